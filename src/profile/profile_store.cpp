#include "profile_store.h"

#include "ini_file.h"
#include "shell/global_state.h"

#include <QDir>
#include <QFile>

namespace {
std::function<void(const QString&)>& problem_handler()
{
    static std::function<void(const QString&)> handler;
    return handler;
}

bool g_failure_reported = false;
} // namespace

QList<ProfileEntry> read_profile_list(const QString& path)
{
    QList<ProfileEntry> list;
    if (path.isEmpty())
        return list;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return list;
    const QList<QByteArray> lines = split_ini_lines(file.readAll());
    // The first line is the section header and is never listed.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = decode_ini_line(lines[i]);
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 1)
            continue;
        const QString type = type_word_for_letter(line.at(0));
        if (type.isEmpty())
            continue;
        list.append({line.mid(1, eq - 1), type});
    }
    return list;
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
        if (ch.category() == QChar::Other_Control || ch == QChar::LineSeparator ||
            ch == QChar::ParagraphSeparator)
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

bool save_profile_value(const QString& key, const QString& value)
{
    const QString& path = global_state.profile_path;
    if (write_ini_value(path, kProfileSection, key, value)) {
        g_failure_reported = false;
        return true;
    }
    if (!g_failure_reported) {
        g_failure_reported = true;
        if (problem_handler())
            problem_handler()(QStringLiteral("Your progress could not be saved to the profile file %1. "
                                             "It is kept while the program runs and will be saved again "
                                             "when you complete the next section.")
                                  .arg(QDir::toNativeSeparators(path)));
    }
    return false;
}

void set_profile_problem_handler(std::function<void(const QString&)> handler)
{
    problem_handler() = std::move(handler);
}
