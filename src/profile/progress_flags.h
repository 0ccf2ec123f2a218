#pragma once

#include <QString>

// Turns the progress letter of a completed part to done and saves the profile.
// Without a chosen profile nothing changes and nothing is written.
void mark_done(const QString& key_word);
// Sets the letter at position 1..33 to "t"; other positions are ignored.
void set_progress_letter(int position);
