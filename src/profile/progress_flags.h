#pragma once

#include <QString>

struct SignedInProfile;

// Turns the progress letter of a completed part to done and saves the profile.
// `place` picks the letter of a part with several: the topic for "theory",
// the stage for "hazardtrain" and "hazardass". Without a chosen profile
// nothing changes and nothing is written.
void mark_done(SignedInProfile& profile, const QString& key_word, int place = 0);
// Sets the letter at position 1..33 to "t"; other positions are ignored.
void set_progress_letter(QString& progress, int position);
