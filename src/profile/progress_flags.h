#pragma once

#include <QString>

// Turns the progress letter of a completed part to done and saves the profile.
void mark_done(const QString& key_word);
void set_progress_letter(int position);
