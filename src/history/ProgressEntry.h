#pragma once

#include <QString>

struct ProgressActions;
class FormProgress;
class HistoryStore;
class QWidget;

// Who "Your progress" is about.
struct ProgressProfile {
    QString key;  // profile_key()
    QString name; // as shown
    QString bank; // the profile's type word, which names its bank
};

// What "Your progress" leads to outside the history (a practice test, the
// home screen); the top of the program installs them at start.
void set_progress_actions(ProgressActions actions);

// Opens "Your progress" in place of `from` (the home screen or the chart).
FormProgress* open_your_progress(HistoryStore& store, QWidget* from, const ProgressProfile& who);
