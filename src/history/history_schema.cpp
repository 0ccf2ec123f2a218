/*
 * Defines the database layout as a list of upgrade steps and converts question_stats columns to
 * and from ReviewState. The element at index v takes a file from version v to v + 1, so list order
 * is version order. rebuild_review_states() replays the stored answers through review_step() and
 * updates existing question_stats rows; it opens no transaction, so the caller decides whether its
 * updates are kept or rolled back. Reading and writing share one convention: 0 in a day column
 * means no day.
 */
#include "history_schema.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

// Each version's statements, applied in order from the one the file has.
// Never change a step that has shipped: add the next one.
const QList<QStringList>& history_migrations()
{
    // In the second step the order of statements matters: the day column must exist before the
    // UPDATE fills it, and question_stats needs its rows before wrong_letters is looked up.
    // SQLite's julianday() of a date ends in .5, whereas QDate counts whole days, so 2451544.5 +
    // 0.5 is stored as 2451545. The review columns stay 0 here, since the schedule is worked out
    // in C++ afterwards.
    static const QList<QStringList> steps = {
        // 1: the first release.
        {
            QStringLiteral("CREATE TABLE profiles(id INTEGER PRIMARY KEY, key TEXT NOT NULL UNIQUE)"),
            QStringLiteral(
                "CREATE TABLE answers(id INTEGER PRIMARY KEY, profile INTEGER NOT NULL, bank TEXT NOT NULL,"
                " question INTEGER NOT NULL, letters TEXT NOT NULL, correct INTEGER NOT NULL,"
                " kind TEXT NOT NULL, at INTEGER NOT NULL)"),
            QStringLiteral("CREATE INDEX answers_by_question ON answers(profile, bank, question, at)"),
            QStringLiteral(
                "CREATE TABLE tests(id INTEGER PRIMARY KEY, profile INTEGER NOT NULL, bank TEXT NOT NULL,"
                " kind TEXT NOT NULL, topic TEXT NOT NULL, score INTEGER NOT NULL, length INTEGER NOT NULL,"
                " passed INTEGER NOT NULL, finished INTEGER NOT NULL, seconds INTEGER NOT NULL,"
                " at INTEGER NOT NULL)"),
            QStringLiteral(
                "CREATE TABLE clips(id INTEGER PRIMARY KEY, profile INTEGER NOT NULL, clip TEXT NOT NULL,"
                " context TEXT NOT NULL, points INTEGER NOT NULL, clicks INTEGER NOT NULL,"
                " void_reason TEXT NOT NULL, detail TEXT NOT NULL, at INTEGER NOT NULL)"),
            QStringLiteral("CREATE INDEX clips_by_clip ON clips(profile, clip, at)"),
            QStringLiteral("CREATE TABLE hazard_tests(id INTEGER PRIMARY KEY, profile INTEGER NOT NULL,"
                           " total INTEGER NOT NULL, maximum INTEGER NOT NULL, pass_mark INTEGER NOT NULL,"
                           " passed INTEGER NOT NULL, at INTEGER NOT NULL)"),
        },
        // 2: the questions' texts for the mistakes list, tests' pass marks for
        // the chart, each answer's local day for the review schedule, and a
        // running tally per question so the screens need not read every answer.
        {
            QStringLiteral(
                "CREATE TABLE questions(bank TEXT NOT NULL, question INTEGER NOT NULL, topic TEXT NOT NULL,"
                " text TEXT NOT NULL, explanation TEXT NOT NULL, correct_text TEXT NOT NULL,"
                " PRIMARY KEY(bank, question)) WITHOUT ROWID"),
            QStringLiteral("ALTER TABLE tests ADD COLUMN pass_mark INTEGER NOT NULL DEFAULT 0"),
            QStringLiteral("CREATE INDEX tests_by_time ON tests(profile, at)"),
            QStringLiteral("ALTER TABLE answers ADD COLUMN day INTEGER NOT NULL DEFAULT 0"),
            // Julian day numbers as QDate counts them (days start at local midnight).
            QStringLiteral("UPDATE answers SET day ="
                           " CAST(julianday(date(at / 1000, 'unixepoch', 'localtime')) + 0.5 AS INTEGER)"),
            QStringLiteral(
                "CREATE TABLE question_stats(profile INTEGER NOT NULL, bank TEXT NOT NULL,"
                " question INTEGER NOT NULL, answered INTEGER NOT NULL, right INTEGER NOT NULL,"
                " times_wrong INTEGER NOT NULL, last_wrong INTEGER NOT NULL, wrong_letters TEXT NOT NULL,"
                " review_step INTEGER NOT NULL DEFAULT 0, due_day INTEGER NOT NULL DEFAULT 0,"
                " last_right_day INTEGER NOT NULL DEFAULT 0,"
                " PRIMARY KEY(profile, bank, question)) WITHOUT ROWID"),
            QStringLiteral(
                "INSERT INTO question_stats(profile, bank, question, answered, right, times_wrong,"
                " last_wrong, wrong_letters) SELECT profile, bank, question, COUNT(*), SUM(correct),"
                " SUM(1 - correct), MAX(CASE WHEN correct = 0 THEN at ELSE 0 END), '' FROM answers"
                " GROUP BY profile, bank, question"),
            QStringLiteral("UPDATE question_stats SET wrong_letters = (SELECT letters FROM answers a"
                           " WHERE a.profile = question_stats.profile AND a.bank = question_stats.bank"
                           " AND a.question = question_stats.question AND a.correct = 0"
                           " ORDER BY a.at DESC LIMIT 1) WHERE times_wrong > 0"),
        },
    };
    return steps;
}

ReviewState review_from_columns(int step, qint64 due_day, qint64 last_right_day)
{
    ReviewState r;
    // A positive due day is what puts a question on the list; the step is kept either way. With
    // due_day 0 and last_right_day 2451545, the question is off the list, due stays as constructed
    // and last_right is set.
    r.on_list = due_day > 0;
    r.step = step;
    if (due_day > 0)
        r.due = QDate::fromJulianDay(due_day);
    if (last_right_day > 0)
        r.last_right = QDate::fromJulianDay(last_right_day);
    return r;
}

bool rebuild_review_states(QSqlDatabase& db)
{
    QSqlQuery read(db);
    // The rows are read once from front to back, so forward-only mode spares Qt from caching the
    // whole result.
    read.setForwardOnly(true);
    // Sorting by profile, bank and question puts a question's answers next to each other; time,
    // then id, settles their order even within the same millisecond.
    if (!read.exec(QStringLiteral("SELECT profile, bank, question, day, correct FROM answers"
                                  " ORDER BY profile, bank, question, at, id")))
        return false;
    QSqlQuery write(db);
    if (!write.prepare(
            QStringLiteral("UPDATE question_stats SET review_step = ?, due_day = ?, last_right_day = ?"
                           " WHERE profile = ? AND bank = ? AND question = ?")))
        return false;
    struct Key {
        // -1 stands for no group yet, so nothing is written before the first row or when there are
        // no answers.
        qint64 profile = -1;
        QString bank;
        qint64 question = 0;
        bool operator==(const Key& o) const
        {
            return profile == o.profile && question == o.question && bank == o.bank;
        }
    };
    Key current;
    ReviewState state;
    bool ok = true;
    auto flush = [&] {
        write.addBindValue(state.step);
        write.addBindValue(state.on_list ? state.due.toJulianDay() : qint64(0));
        write.addBindValue(state.last_right.isValid() ? state.last_right.toJulianDay() : qint64(0));
        write.addBindValue(current.profile);
        write.addBindValue(current.bank);
        write.addBindValue(current.question);
        // exec() comes first so that one failed update does not stop the later ones, while ok
        // stays false once one has failed.
        ok = write.exec() && ok;
    };
    while (read.next()) {
        const Key key{read.value(0).toLongLong(), read.value(1).toString(), read.value(2).toLongLong()};
        // A new key means the previous question is complete: write it, then start from a blank
        // state so that no progress carries over.
        if (!(key == current)) {
            if (current.profile >= 0)
                flush();
            current = key;
            state = ReviewState{};
        }
        state =
            review_step(state, {QDate::fromJulianDay(read.value(3).toLongLong()), read.value(4).toBool()});
    }
    // The loop writes only when the key changes, so the last question is still waiting here.
    if (current.profile >= 0)
        flush();
    return ok;
}
