#pragma once

#include <QList>
#include <QString>

#include <functional>

struct SignedInProfile;

// Every profile is one line of the file's only section: the type letter and
// the user name as key, the 33 progress letters as value.
constexpr int kProgressLength = 33;
// Longer names would push the type out of sight in the login list.
constexpr int kMaxNameLength = 30;
inline const QString kProfileSection = QStringLiteral("orvan");

// What is read of a name from the file; a longer one is listed as unusable.
constexpr int kMaxStoredNameLength = 254;

struct ProfileEntry {
    QString name;    // as stored, without the type
    QString type;    // "Car", "Bike" or "ADI"
    QString problem; // why the profile cannot be used; empty when it can
    // "Learner - Car"; an unusable one shows its name made safe and the reason.
    QString item_text() const;
};

// The login list: the key lines of the [orvan] section, in file order; lines
// whose first letter is not C, B or A are left out, and of keys that differ
// only in case (one profile to the file) the first is listed.
QList<ProfileEntry> read_profile_list(const QString& path);
// Why a name met in the file cannot be used (a control character, which no
// save could store, or a hostile length), or empty.
QString stored_name_problem(const QString& name);

// "Car" for 'C', "Bike" for 'B', "ADI" for 'A'; empty for anything else.
QString type_word_for_letter(QChar letter);
// Type letter (first letter of the type word) followed by the name.
QString profile_key(const QString& type_word, const QString& name);

// Why a typed name cannot be kept as a profile name, or empty when it can
// (empty, too long, or not storable as one line of the file).
QString profile_name_problem(const QString& name);

// A stored progress value made up to 33 letters with "f".
QString complete_progress(const QString& stored);

// Letter by letter: a part done in either string is done in the result (a
// pass saved by another copy of the program is never undone).
QString merge_progress(const QString& stored, const QString& ours);
// Saves a profile's progress merged with what the file holds under the key,
// and on success leaves the merged letters in `progress`. A failed save is
// reported once through the handler until a later one succeeds; the caller
// keeps its letters in memory.
bool save_progress(const QString& profile_path, const QString& key, QString& progress);
// Whether the current profile's last save failed.
bool progress_unsaved();
// Saves the signed-in profile again if its last save failed (what quitting
// does); true when nothing is left unsaved.
bool retry_unsaved_progress(SignedInProfile& profile);
void set_profile_problem_handler(std::function<void(const QString& text)> handler);
