#pragma once

#include "review_schedule.h"

#include <QList>
#include <QStringList>

class QSqlDatabase;

// Each schema version's statements, applied in order from the one a file has.
const QList<QStringList>& history_migrations();

// Works out each question's place in the review schedule again from every
// answer kept (after a migration, or a bulk import).
bool rebuild_review_states(QSqlDatabase& db);

// A question's review state as its row keeps it (days as Julian day numbers, 0 for none).
ReviewState review_from_columns(int step, qint64 due_day, qint64 last_right_day);
