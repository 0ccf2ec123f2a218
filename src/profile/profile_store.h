#pragma once

#include <QList>
#include <QString>

#include <functional>

// Every profile is one line of the file's only section: the type letter and
// the user name as key, the 33 progress letters as value.
constexpr int kProgressLength = 33;
// Longer names would push the type out of sight in the login list.
constexpr int kMaxNameLength = 30;
inline const QString kProfileSection = QStringLiteral("orvan");

struct ProfileEntry {
    QString name; // as stored, without the type
    QString type; // "Car", "Bike" or "ADI"
    QString item_text() const { return name + QStringLiteral(" - ") + type; }
};

// The login list: the file's lines after the first, in file order; lines
// without "=" or whose first letter is not C, B or A are left out.
QList<ProfileEntry> read_profile_list(const QString& path);

// "Car" for 'C', "Bike" for 'B', "ADI" for 'A'; empty for anything else.
QString type_word_for_letter(QChar letter);
// Type letter (first letter of the type word) followed by the name.
QString profile_key(const QString& type_word, const QString& name);

// Why a typed name cannot be kept as a profile name, or empty when it can
// (empty, too long, or not storable as one line of the file).
QString profile_name_problem(const QString& name);

// A stored progress value made up to 33 letters with "f".
QString complete_progress(const QString& stored);

// Writes one profile line. A failed write is reported once through the
// handler until a later write succeeds; the caller keeps its data in memory.
bool save_profile_value(const QString& key, const QString& value);
void set_profile_problem_handler(std::function<void(const QString& text)> handler);
