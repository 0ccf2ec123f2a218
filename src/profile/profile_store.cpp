#include "profile_store.h"

#include "ini_file.h"
#include "signed_in_profile.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>

namespace {
std::function<void(const QString&)>& problem_handler()
{
    static std::function<void(const QString&)> handler;
    return handler;
}

bool g_failure_reported = false;
// The key of a profile whose last save failed; empty when all is saved.
QString g_unsaved_key;

// What no line of the file can hold, or no list can show as it is.
bool is_control(QChar ch)
{
    return ch.category() == QChar::Other_Control || ch == QChar::LineSeparator ||
           ch == QChar::ParagraphSeparator;
}
} // namespace

QList<ProfileEntry> read_profile_list(const QString& path)
{
    QList<ProfileEntry> list;
    // Keys ignore case, so "CSam" and "CSAM" are one profile: the first line
    // is the one every read and write finds.
    QSet<QString> seen;
    for (const IniEntry& entry : read_ini_section(path, kProfileSection)) {
        if (entry.key.size() < 2)
            continue;
        const QString type = type_word_for_letter(entry.key.at(0));
        if (type.isEmpty())
            continue;
        const QString folded = entry.key.toCaseFolded();
        if (seen.contains(folded))
            continue;
        seen.insert(folded);
        const QString name = entry.key.mid(1);
        list.append({name, type, stored_name_problem(name)});
    }
    return list;
}

QString ProfileEntry::item_text() const
{
    // Enough to know the name, short enough to leave room for the reason.
    constexpr int kShownNameLength = 12;
    if (problem.isEmpty())
        return name + QStringLiteral(" - ") + type;
    // What a hostile name holds is not drawn as it is: a control character
    // shows as a mark, and a long name is cut.
    QString shown;
    for (QChar ch : name.left(kShownNameLength))
        shown += is_control(ch) ? QChar(QChar::ReplacementCharacter) : ch;
    if (name.size() > kShownNameLength)
        shown += QChar(0x2026);
    return shown + QStringLiteral(" - ") + type + QStringLiteral(" (cannot be used: ") + problem +
           QLatin1Char(')');
}

QString stored_name_problem(const QString& name)
{
    if (name.size() > kMaxStoredNameLength)
        return QStringLiteral("name too long");
    if (std::any_of(name.begin(), name.end(), is_control))
        return QStringLiteral("control character in the name");
    return {};
}

QString type_word_for_letter(QChar letter)
{
    if (letter == QLatin1Char('C'))
        return QStringLiteral("Car");
    if (letter == QLatin1Char('B'))
        return QStringLiteral("Bike");
    if (letter == QLatin1Char('A'))
        return QStringLiteral("ADI");
    return {};
}

QString profile_key(const QString& type_word, const QString& name)
{
    return type_word.left(1) + name;
}

QString profile_name_problem(const QString& name)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("Please type a name for the new profile.");
    if (name.size() > kMaxNameLength)
        return QStringLiteral("A name can be at most %1 characters long. Please choose a shorter name.")
            .arg(kMaxNameLength);
    if (name != name.trimmed())
        return QStringLiteral("Please remove the blank spaces at the start or end of the name.");
    for (QChar ch : name) {
        if (ch == QLatin1Char('=') || ch == QLatin1Char('[') || ch == QLatin1Char(']'))
            return QStringLiteral(
                "A name cannot contain the characters =, [ or ]. Please choose another name.");
        if (is_control(ch))
            return QStringLiteral(
                "A name cannot contain line breaks or control characters. Please type it again.");
    }
    if (name.contains(QStringLiteral(" - ")))
        return QStringLiteral(
            "A name cannot contain \" - \" (a dash between blanks). Please choose another name.");
    return {};
}

QString complete_progress(const QString& stored)
{
    return stored.size() >= kProgressLength ? stored
                                            : stored.leftJustified(kProgressLength, QLatin1Char('f'));
}

QString merge_progress(const QString& stored, const QString& ours)
{
    QString merged = complete_progress(ours);
    for (qsizetype i = 0; i < merged.size() && i < stored.size(); ++i)
        if (stored.at(i) == QLatin1Char('t'))
            merged[i] = QLatin1Char('t');
    return merged;
}

bool save_progress(const QString& profile_path, const QString& key, QString& progress)
{
    const QString& path = profile_path;
    QString merged;
    // Another copy of the program may have saved passes of its own since this
    // one read the profile: both are kept.
    const bool saved =
        update_ini_value(path, kProfileSection, key, [&](const std::optional<QString>& stored) {
            merged = merge_progress(stored.value_or(QString()), progress);
            return merged;
        });
    if (saved) {
        progress = merged;
        g_unsaved_key.clear();
        g_failure_reported = false;
        return true;
    }
    g_unsaved_key = key;
    if (!g_failure_reported) {
        g_failure_reported = true;
        if (problem_handler())
            problem_handler()(QStringLiteral("Your progress could not be saved to the profile file %1. "
                                             "It is kept while the program runs and will be saved again "
                                             "when you complete the next section, or when you quit.")
                                  .arg(QDir::toNativeSeparators(path)));
    }
    return false;
}

bool progress_unsaved()
{
    return !g_unsaved_key.isEmpty();
}

bool retry_unsaved_progress(SignedInProfile& profile)
{
    if (g_unsaved_key.isEmpty())
        return true;
    // The profile is the one in use; its letters in memory are the newest.
    const QString key = profile_key(profile.profile_type, profile.profile_label);
    if (key != g_unsaved_key) {
        g_unsaved_key.clear();
        return true;
    }
    // A retry that fails again is not news: the caller says so itself.
    g_failure_reported = true;
    return save_progress(profile.profile_path, key, profile.progress_string);
}

void set_profile_problem_handler(std::function<void(const QString&)> handler)
{
    problem_handler() = std::move(handler);
}
