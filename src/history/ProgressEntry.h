#pragma once

#include <QList>
#include <QString>

class FormProgress;
class QWidget;

// Who "Your progress" is about.
struct ProgressProfile {
    QString key;  // profile_key()
    QString name; // as shown
    QString bank; // the profile's type word, which names its bank
};

// Opens "Your progress" in place of `from` (the home screen or the chart).
FormProgress* open_your_progress(QWidget* from, const ProgressProfile& who);

// A practice test of one topic, set up as the theory section's own choice
// of topic does; false when the theory section could not open.
bool practise_topic(const QString& bank, const QString& topic);
// A practice test of the questions due, most overdue first.
bool practise_mistakes(const QList<qint64>& due);
