#pragma once

#include <QList>
#include <QString>

struct App;

// The practice tests "Your progress" leads to, opened in the theory section
// through its host's entry points.

// A practice test of one topic, set up as the theory section's own choice of
// topic does; false when the theory section could not open.
bool start_topic_practice(App& app, const QString& topic);
// A practice test of the questions due, most overdue first.
bool start_mistakes_practice(App& app, const QList<qint64>& due);
