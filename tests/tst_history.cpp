/*
 * Exercises the history store, question keys, review schedule and summary text with Qt Test,
 * mostly against real SQLite files. The helpers at the top build records with fixed dates and
 * scores; the tests that need a file make their own temporary folder, so no database passes from
 * one test to the next. A second, plain SQL connection is used to look at or prepare a file
 * without going through the store. The executable has two roles, chosen in main by an environment
 * variable: the test run, or a child process that writes answers until the test run kills it.
 */
#include "history/history_recorder.h"
#include "history/history_store.h"
#include "history/history_summary.h"
#include "history/question_key.h"
#include "history/review_schedule.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <array>
#include <atomic>
#include <thread>

namespace {
// The migration fixture writes the same profile key and bank name as SQL literals, so a change
// here must be made there too, or the migrated rows won't be found.
const QString kLearner = QStringLiteral("CAlex");
const QString kOther = QStringLiteral("CSam");
const QString kCar = QStringLiteral("Car");

// A question of a bank, shaped as the program's own records are.
struct BankQuestion {
    QString text;
    std::array<QString, 6> answers;
    // A letter names a slot of answers, with "a" for slot 0. Only the first correct_count entries
    // are filled; the rest stay empty.
    std::array<QString, 5> correct_letters;
    int correct_count = 0;
    QString explanation;
};

// Answers not given stay empty strings. At most five letters fit, since they are copied into the
// fixed array by index with no check.
BankQuestion question(const QString& text, std::array<QString, 6> answers, QStringList letters)
{
    BankQuestion q;
    q.text = text;
    q.answers = std::move(answers);
    for (int i = 0; i < letters.size(); ++i)
        q.correct_letters[size_t(i)] = letters.at(i);
    q.correct_count = int(letters.size());
    return q;
}

// The key also goes into the text, so a test can tell which record it got back: key 42 gives
// "Question 42". Letters follow the correct flag, "a" for right and "b" for wrong, so the two
// always agree.
AnswerRecord answer(qint64 key, bool correct, const QDateTime& when,
                    const QString& topic = QStringLiteral("Alertness"))
{
    AnswerRecord a;
    a.bank = kCar;
    a.question = key;
    a.letters = correct ? QStringLiteral("a") : QStringLiteral("b");
    a.correct = correct;
    a.test_kind = test_kind::kPractice;
    a.when = when;
    a.topic = topic;
    a.text = QStringLiteral("Question %1").arg(key);
    a.explanation = QStringLiteral("Because.");
    a.correct_text = QStringLiteral("Right");
    return a;
}

// Length and pass mark are fixed at 35 and 30, but passed is stored as given and not worked out
// from the score. Callers keep the two in step, as in 31 with true and 25 with false.
TestRecord mock(int score, bool passed, const QDateTime& when)
{
    TestRecord t;
    t.bank = kCar;
    t.kind = test_kind::kMock;
    t.score = score;
    t.length = 35;
    t.pass_mark = 30;
    t.passed = passed;
    t.when = when;
    return t;
}

// Day 0 is 1 March 2026 in local time, and n counts calendar days from it. The hour only matters
// where two records of one day need an order.
QDateTime day(int n, int hour = 10)
{
    return QDateTime(QDate(2026, 3, 1).addDays(n), QTime(hour, 0));
}

// Reads the schema version over a connection of its own, so the result is what the file holds and
// not what the store believes. Gives -1 if the file can't be opened or the query fails.
int user_version(const QString& path)
{
    // The inner block ends the life of the database handle and the query before removeDatabase is
    // called; Qt warns about a connection still in use if either is alive at that point.
    int version = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next())
                version = q.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return version;
}

// Runs the statements in order, each committed by itself. After the first failure the && skips the
// rest, and the result is false.
bool run_sql(const QString& path, const QStringList& statements)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery q(db);
        for (const QString& s : statements)
            ok = ok && q.exec(s);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    return ok;
}

// A copy of the program answering until it is killed; it prints each answer's
// number once its transaction is committed.
const char kWriterVariable[] = "KERBO_TEST_HISTORY_WRITER";

// Answers carry the numbers 1, 2, 3 and so on with one row each, so the last number printed is
// also the count of committed answers. Every third answer is wrong, and each is one second later
// than the one before. A failed write ends the process with 1, which the parent notices as a child
// no longer running.
int run_writer(const QString& folder)
{
    HistoryStore store(folder);
    for (int n = 1; n < 1000000; ++n) {
        if (!store.record_answer(kLearner, answer(n, n % 3 != 0, day(0).addSecs(n))))
            return 1;
        // Printed only after record_answer has returned true, so the parent never counts an answer
        // that is still being written.
        std::printf("%d\n", n);
        // Output to a pipe is buffered in blocks, so without the flush the parent would get the
        // numbers late and in bulk.
        std::fflush(stdout);
    }
    return 0;
}
} // namespace

// QTest::qExec runs the private slots as tests. A slot whose name ends in _data fills the table
// for the test of the same name, which then runs once for each row.
class TestHistory : public QObject {
    Q_OBJECT

private slots:
    // Points QStandardPaths at its test locations, away from the user's real data folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The store is lazy: constructing it touches no disk, and the first record makes the folder,
    // the file and the schema. Folder and file must be open to their owner alone.
    void creates_private_database()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/kerbo");
        HistoryStore store(folder);
        QStringList told;
        store.set_message_handler([&](const QString& t) { told << t; });
        QVERIFY(!QFileInfo::exists(folder)); // nothing until first needed
        QVERIFY(store.record_answer(kLearner, answer(7, false, day(0))));
        QCOMPARE(store.mode(), HistoryStore::Mode::File);
        QVERIFY(told.isEmpty());
        // The mask covers the owner, user, group and other bits. Qt reports the owner's rights a
        // second time as the current user's, hence the pairs; a single group or other bit would
        // make the comparison fail.
        QCOMPARE(QFileInfo(folder).permissions() & 0x7777, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                               QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                                               QFileDevice::WriteUser | QFileDevice::ExeUser);
        QCOMPARE(QFileInfo(store.file_path()).permissions() & 0x7777,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                     QFileDevice::WriteUser);
        // SQLite keeps this side file while a write-ahead log database is open and normally
        // removes it when the last connection closes, so the check has to come while the store is
        // alive.
        QVERIFY(QFileInfo::exists(store.file_path() + QStringLiteral("-wal")));
        QCOMPARE(user_version(store.file_path()), kHistorySchemaVersion);
    }

    // Builds a version 1 file by hand, lets the store upgrade it, then checks that old rows keep
    // their values and that fields the old tables lacked come back as 0 or empty.
    void migrates_first_version()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QLatin1Char('/') + kHistoryFileName;
        // The first release's schema and a little of what it kept.
        QVERIFY(run_sql(
            path,
            {
                QStringLiteral("CREATE TABLE profiles(id INTEGER PRIMARY KEY, key TEXT NOT NULL UNIQUE)"),
                QStringLiteral("CREATE TABLE answers(id INTEGER PRIMARY KEY, profile INTEGER NOT NULL, bank "
                               "TEXT NOT NULL,"
                               " question INTEGER NOT NULL, letters TEXT NOT NULL, correct INTEGER NOT NULL,"
                               " kind TEXT NOT NULL, at INTEGER NOT NULL)"),
                QStringLiteral("CREATE INDEX answers_by_question ON answers(profile, bank, question, at)"),
                QStringLiteral(
                    "CREATE TABLE tests(id INTEGER PRIMARY KEY, profile INTEGER NOT NULL, bank TEXT NOT NULL,"
                    " kind TEXT NOT NULL, topic TEXT NOT NULL, score INTEGER NOT NULL, length INTEGER NOT "
                    "NULL,"
                    " passed INTEGER NOT NULL, finished INTEGER NOT NULL, seconds INTEGER NOT NULL,"
                    " at INTEGER NOT NULL)"),
                QStringLiteral(
                    "CREATE TABLE clips(id INTEGER PRIMARY KEY, profile INTEGER NOT NULL, clip TEXT NOT NULL,"
                    " context TEXT NOT NULL, points INTEGER NOT NULL, clicks INTEGER NOT NULL,"
                    " void_reason TEXT NOT NULL, detail TEXT NOT NULL, at INTEGER NOT NULL)"),
                QStringLiteral("CREATE INDEX clips_by_clip ON clips(profile, clip, at)"),
                QStringLiteral(
                    "CREATE TABLE hazard_tests(id INTEGER PRIMARY KEY, profile INTEGER NOT NULL,"
                    " total INTEGER NOT NULL, maximum INTEGER NOT NULL, pass_mark INTEGER NOT NULL,"
                    " passed INTEGER NOT NULL, at INTEGER NOT NULL)"),
                QStringLiteral("PRAGMA user_version=1"),
                QStringLiteral("INSERT INTO profiles(id, key) VALUES(1, 'CAlex')"),
                QStringLiteral("INSERT INTO answers(profile, bank, question, letters, correct, kind, at)"
                               " VALUES(1, 'Car', 42, 'b', 0, 'practice', %1)")
                    .arg(day(0).toMSecsSinceEpoch()),
                QStringLiteral("INSERT INTO tests(profile, bank, kind, topic, score, length, passed, "
                               "finished, seconds, at)"
                               " VALUES(1, 'Car', 'mock', '', 31, 35, 1, 1, 1500, %1)")
                    .arg(day(1).toMSecsSinceEpoch()),
            }));
        // open() is called outright because the constructor doesn't open the file, and the version
        // is read from disk before any record is written.
        HistoryStore store(dir.path());
        QCOMPARE(store.open(), HistoryStore::Mode::File);
        QCOMPARE(user_version(path), kHistorySchemaVersion);
        const QList<TestRecord> tests = store.tests(kLearner);
        QCOMPARE(tests.size(), 1);
        QCOMPARE(tests[0].score, 31);
        // The old tests table has no pass mark column, so the migrated row reads 0, not the 30
        // that new mock records carry.
        QCOMPARE(tests[0].pass_mark, 0);
        QCOMPARE(tests[0].seconds, 1500);
        const QList<MistakeEntry> wrong = store.mistakes(kLearner, kCar);
        QCOMPARE(wrong.size(), 1);
        QCOMPARE(wrong[0].question, qint64(42));
        QVERIFY(wrong[0].text.isEmpty()); // the first version kept no texts
        // Wrong on day 0 means due from day 1, so the schedule works on migrated answers as well.
        QCOMPARE(store.due_questions(kLearner, kCar, day(1).date()), QList<qint64>{42});
        // The migrated file takes the new version's records.
        QVERIFY(store.record_answer(kLearner, answer(42, true, day(1))));
        // One right answer doesn't take the question off the list. Its entry now has the text that
        // came with the new answer, where it was empty before.
        QCOMPARE(store.mistakes(kLearner, kCar).at(0).text, QStringLiteral("Question 42"));
        // The migrated answer has no topic, so the single entry comes from the answer just
        // recorded.
        QCOMPARE(store.topic_accuracy(kLearner, kCar).size(), 1);
    }

    // A key has to depend on what a question says and not on its number or its answer letters, or
    // a reordered bank would cut learners off from their history.
    void question_key_survives_reordered_bank()
    {
        const QList<BankQuestion> first = {
            question(QStringLiteral("What does a red light mean?"),
                     {QStringLiteral("Stop"), QStringLiteral("Go"), QStringLiteral("Speed up")}, {"a"}),
            question(
                QStringLiteral("When may you use a hard shoulder?"),
                {QStringLiteral("To overtake"), QStringLiteral("In an emergency"), QStringLiteral("To rest")},
                {"b"}),
            question(QStringLiteral("Which TWO are at risk in fog?"),
                     {QStringLiteral("Cyclists"), QStringLiteral("Pedestrians"), QStringLiteral("Trains")},
                     {"a", "b"}),
        };
        // The same questions, numbered otherwise, answers moved under other
        // letters, and spacing and case touched by an editor.
        const QList<BankQuestion> second = {
            question(QStringLiteral("Which TWO are  at risk in fog? "),
                     {QStringLiteral("Trains"), QStringLiteral("pedestrians"), QStringLiteral("Cyclists")},
                     {"c", "b"}),
            question(QStringLiteral("What does a red light mean?"),
                     {QStringLiteral("Go"), QStringLiteral("Speed up"), QStringLiteral("Stop")}, {"c"}),
            question(
                QStringLiteral("When may you use a hard shoulder?"),
                {QStringLiteral("In an emergency"), QStringLiteral("To overtake"), QStringLiteral("To rest")},
                {"a"}),
        };
        // The right answer is "a" in one bank and "c" in the other, but both letters lead to
        // "Stop", so the keys are equal.
        QCOMPARE(question_key_of(first[0]), question_key_of(second[1]));
        QCOMPARE(question_key_of(first[1]), question_key_of(second[2]));
        // This pair also differs in a doubled space, a trailing space and the case of
        // "pedestrians", none of which may change the key.
        QCOMPARE(question_key_of(first[2]), question_key_of(second[0]));
        QVERIFY(question_key_of(first[0]) != question_key_of(first[1]));
        // A changed right answer is another question.
        BankQuestion changed = first[0];
        // Text and choices stay as they were; only the right answer moves from "Stop" to "Go", and
        // that alone must give a new key.
        changed.correct_letters[0] = QStringLiteral("b");
        QVERIFY(question_key_of(changed) != question_key_of(first[0]));

        // Finding the learner's questions in the new bank (slot 0 unused).
        std::array<BankQuestion, 4> table{BankQuestion{}, second[0], second[1], second[2]};
        // The result follows the order of the keys, not of the table. The hard shoulder question
        // sits in slot 3 and the red light one in slot 2, giving 3, 2; 12345 matches no question
        // and is left out.
        const QList<qint64> keys = {question_key_of(first[1]), question_key_of(first[0]), 12345};
        QCOMPARE(question_numbers_of(keys, table, 3), (QList<int>{3, 2}));
    }

    // The rows pin down the intervals. A wrong answer is due the next day, a right review then
    // sets a gap of 3 days, and the next one a gap of 7. A right answer at least 7 days after an
    // earlier right review takes the question off the list.
    void schedule_data()
    {
        QTest::addColumn<QString>("answers"); // "day:R" or "day:W", oldest first
        QTest::addColumn<int>("today");
        QTest::addColumn<bool>("on_list");
        QTest::addColumn<bool>("due");

        QTest::newRow("never wrong") << "0:R 5:R" << 6 << false << false;
        QTest::newRow("wrong, same day") << "0:W" << 0 << true << false;
        QTest::newRow("wrong, next day") << "0:W" << 1 << true << true;
        QTest::newRow("wrong, long after") << "0:W" << 40 << true << true;
        QTest::newRow("right next day, gap of 3") << "0:W 1:R" << 3 << true << false;
        QTest::newRow("right next day, due at 4") << "0:W 1:R" << 4 << true << true;
        // The second right answer falls on day 4, and 4 + 7 = 11, so day 10 is still too early and
        // day 11, in the next row, is the first due day.
        QTest::newRow("second right, gap of 7") << "0:W 1:R 4:R" << 10 << true << false;
        QTest::newRow("second right, due at 11") << "0:W 1:R 4:R" << 11 << true << true;
        QTest::newRow("right 7 days after a right: learnt") << "0:W 1:R 4:R 11:R" << 30 << false << false;
        // Right answers on the day of the mistake don't move the schedule: three of them still
        // leave the question due on day 1.
        QTest::newRow("early right is no review") << "0:W 0:R 0:R 0:R" << 1 << true << true;
        QTest::newRow("right twice close together stays") << "0:W 1:R 4:R" << 5 << true << false;
        // The wrong answer on day 11 discards the progress made so far, so the question is due
        // again on day 12, after one day and not seven.
        QTest::newRow("wrong again starts over") << "0:W 1:R 4:R 11:W" << 12 << true << true;
        // What counts is the real distance between right answers: 20 - 9 = 11 days, which is over
        // 7, so two late reviews are enough.
        QTest::newRow("late reviews keep counting") << "0:W 9:R 20:R" << 21 << false << false;
        // Here the right answers are only 3 days apart, so the question stays on the list and is
        // next due on day 12 + 7 = 19, one day after the day checked.
        QTest::newRow("late first review, then close") << "0:W 9:R 12:R" << 18 << true << false;
    }

    // Turns a row such as "0:W 1:R" into dated answers, oldest first, and checks the two results
    // apart, since a question can be on the list without being due.
    void schedule()
    {
        QFETCH(QString, answers);
        QFETCH(int, today);
        QFETCH(bool, on_list);
        QFETCH(bool, due);
        const QDate start(2026, 3, 1);
        QList<ReviewAnswer> list;
        for (const QString& item : answers.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList parts = item.split(QLatin1Char(':'));
            list.append({start.addDays(parts[0].toInt()), parts[1] == QLatin1String("R")});
        }
        const ReviewState state = review_state(list);
        QCOMPARE(state.on_list, on_list);
        QCOMPARE(review_due(state, start.addDays(today)), due);
    }

    // Runs the same schedule through the database. Question 2, put right on day 1, returns on day
    // 4, while question 1, never answered again, stays due from day 1 on.
    void due_questions_over_days()
    {
        QTemporaryDir dir;
        HistoryStore store(dir.path());
        // Question 1 wrong on day 0; question 2 wrong on day 0 and right on day 1;
        // question 3 never wrong; another profile's mistake on question 4.
        QVERIFY(store.record_answer(kLearner, answer(1, false, day(0))));
        // An hour before the mistake on question 1, which makes question 1 the latest mistake and
        // fixes the order checked at the end.
        QVERIFY(store.record_answer(kLearner, answer(2, false, day(0, 9))));
        QVERIFY(store.record_answer(kLearner, answer(2, true, day(1))));
        QVERIFY(store.record_answer(kLearner, answer(3, true, day(0))));
        QVERIFY(store.record_answer(kOther, answer(4, false, day(0))));
        QCOMPARE(store.due_questions(kLearner, kCar, day(0).date()), QList<qint64>{});
        QCOMPARE(store.due_questions(kLearner, kCar, day(1).date()), QList<qint64>{1});
        QCOMPARE(store.due_questions(kLearner, kCar, day(4).date()), (QList<qint64>{1, 2}));
        QCOMPARE(store.due_questions(kOther, kCar, day(1).date()), QList<qint64>{4});
        const QList<MistakeEntry> wrong = store.mistakes(kLearner, kCar);
        QCOMPARE(wrong.size(), 2);
        QCOMPARE(wrong[0].question, qint64(1)); // the latest mistake first
        QCOMPARE(wrong[0].explanation, QStringLiteral("Because."));
    }

    // Both profiles answer the same question in the same bank, so only the profile separates their
    // rows. Clearing one must empty its answers, tests and clips and leave the other's counts as
    // they were.
    void profiles_kept_apart_and_cleared()
    {
        QTemporaryDir dir;
        HistoryStore store(dir.path());
        QVERIFY(store.record_answer(kLearner, answer(1, false, day(0))));
        QVERIFY(store.record_test(kLearner, mock(31, true, day(0))));
        QVERIFY(store.record_answer(kOther, answer(1, true, day(0))));
        QVERIFY(store.record_test(kOther, mock(20, false, day(0))));
        ClipAttempt attempt;
        attempt.clip = QStringLiteral("0_007.MPG");
        attempt.record.points = 4;
        attempt.record.click_times = {3.5, 7.25};
        attempt.record.scoring_click = {1, -1};
        attempt.when = day(0);
        store.record_clip(kLearner, attempt);
        // The attempt is reused, so the second row differs from the first only in its points, void
        // reason and time.
        attempt.record.points = 2;
        attempt.record.void_info.reason = HazardVoidReason::Rhythm;
        attempt.when = day(1);
        store.record_clip(kLearner, attempt);
        QCOMPARE(store.best_points(kLearner, attempt.clip), 4);
        // -1 means there is no attempt to take points from, which keeps it apart from a real score
        // of 0.
        QCOMPARE(store.best_points(kOther, attempt.clip), -1);
        const QList<ClipAttempt> attempts = store.clip_attempts(kLearner, attempt.clip);
        QCOMPARE(attempts.size(), 2);
        // Attempts come newest first: index 0 is the voided one of day 1, index 1 the one of day 0
        // with its clicks intact.
        QCOMPARE(attempts[0].record.void_info.reason, HazardVoidReason::Rhythm);
        QCOMPARE(attempts[1].record.click_times, (QVector<double>{3.5, 7.25}));
        QCOMPARE(attempts[1].record.scoring_click[0], 1);

        QCOMPARE(store.tests(kOther).size(), 1);
        QCOMPARE(store.tests(kOther).at(0).score, 20);
        QVERIFY(store.clear_profile(kLearner));
        QCOMPARE(store.answer_count(kLearner), 0);
        QVERIFY(store.tests(kLearner).isEmpty());
        QCOMPARE(store.best_points(kLearner, attempt.clip), -1);
        QCOMPARE(store.answer_count(kOther), 1);
        QCOMPARE(store.tests(kOther).size(), 1);
    }

    // A file that isn't a database must not stop the program from recording. It is set aside under
    // a dated name, a new file takes its place, and the learner is told once, not at every write.
    void damaged_file_moved_aside()
    {
        QTemporaryDir dir;
        QFile bad(dir.path() + QLatin1Char('/') + kHistoryFileName);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(QByteArray(8192, 'x'));
        bad.close();
        HistoryStore store(dir.path());
        QStringList told;
        store.set_message_handler([&](const QString& t) { told << t; });
        QVERIFY(store.record_answer(kLearner, answer(1, false, day(0))));
        QVERIFY(store.record_answer(kLearner, answer(2, false, day(0))));
        QCOMPARE(store.mode(), HistoryStore::Mode::File);
        QCOMPARE(told.size(), 1);
        const QString aside =
            kHistoryFileName + QStringLiteral(".damaged-") + QDate::currentDate().toString(Qt::ISODate);
        QVERIFY2(told[0].contains(aside), qPrintable(told[0]));
        // The full 8192 bytes are still there, so the old file was renamed or copied whole and not
        // overwritten.
        QCOMPARE(QFile(dir.path() + QLatin1Char('/') + aside).size(), 8192);
        QCOMPARE(store.answer_count(kLearner), 2);
    }

    // A write that meets another process's lock has to wait for it and then succeed, without
    // falling back to memory or showing a message.
    void second_connection_waits_for_a_lock()
    {
        QTemporaryDir dir;
        HistoryStore first(dir.path());
        QVERIFY(first.record_answer(kLearner, answer(1, false, day(0))));
        // Another copy holds the write lock for a while.
        std::atomic<bool> locked{false};
        // The connection is made, used and closed inside the thread because Qt lets a connection
        // be used only by the thread that created it.
        std::thread holder([&] {
            {
                QSqlDatabase db =
                    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
                db.setDatabaseName(first.file_path());
                db.open();
                QSqlQuery q(db);
                // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the
                // first write.
                q.exec(QStringLiteral("BEGIN IMMEDIATE"));
                q.exec(QStringLiteral("INSERT INTO profiles(key) VALUES('CHolder')"));
                // Set only once the lock is held; the main thread waits for it, so the second
                // store surely meets the lock and not a free file.
                locked = true;
                QThread::msleep(700);
                q.exec(QStringLiteral("COMMIT"));
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        });
        while (!locked)
            QThread::msleep(5);
        HistoryStore second(dir.path());
        QStringList told;
        second.set_message_handler([&](const QString& t) { told << t; });
        const bool written = second.record_answer(kLearner, answer(2, true, day(0)));
        // The join comes before the checks because a failed QVERIFY returns from the test, and
        // destroying a thread that is still joinable ends the whole process.
        holder.join();
        QVERIFY(written);
        QCOMPARE(second.mode(), HistoryStore::Mode::File);
        QVERIFY(told.isEmpty());
        QCOMPARE(first.answer_count(kLearner), 2);
    }

    // The parent of the wanted folder is a plain file, so making the folder fails even for root.
    // Records then go to memory and can still be read back, with one message for the whole
    // session.
    void unwritable_folder_keeps_answers_in_memory()
    {
        QTemporaryDir dir;
        // A folder that cannot be made, whoever runs the test.
        QFile blocker(dir.path() + QStringLiteral("/data"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        HistoryStore store(dir.path() + QStringLiteral("/data/kerbo"));
        QStringList told;
        store.set_message_handler([&](const QString& t) { told << t; });
        QVERIFY(store.record_answer(kLearner, answer(1, false, day(0))));
        QVERIFY(store.record_answer(kLearner, answer(1, true, day(1))));
        QVERIFY(store.record_test(kLearner, mock(30, true, day(1))));
        QCOMPARE(store.mode(), HistoryStore::Mode::Memory);
        QCOMPARE(told.size(), 1);
        QCOMPARE(store.answer_count(kLearner), 2);
        QCOMPARE(store.tests(kLearner).size(), 1);
        // Only the blocking file may be there, which shows that nothing was written somewhere else
        // in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"data"});
    }

    // A file with a higher schema version may be read but never changed: records and clearing are
    // refused with false, and the version number stays as it was.
    void newer_schema_is_only_read()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QLatin1Char('/') + kHistoryFileName;
        {
            // The block closes this store before the version is raised, so the change is made to a
            // file nobody else has open.
            HistoryStore writer(dir.path());
            QVERIFY(writer.record_test(kLearner, mock(33, true, day(0))));
        }
        QVERIFY(run_sql(path, {QStringLiteral("PRAGMA user_version=%1").arg(kHistorySchemaVersion + 1)}));
        HistoryStore store(dir.path());
        QStringList told;
        store.set_message_handler([&](const QString& t) { told << t; });
        QCOMPARE(store.tests(kLearner).size(), 1);
        QCOMPARE(store.mode(), HistoryStore::Mode::ReadOnly);
        QVERIFY(!store.record_test(kLearner, mock(20, false, day(1))));
        QVERIFY(!store.clear_profile(kLearner));
        // Two refused changes, yet still a single message.
        QCOMPARE(told.size(), 1);
        QCOMPARE(store.tests(kLearner).size(), 1);
        QCOMPARE(user_version(path), kHistorySchemaVersion + 1);
    }

    // Starts this same executable as a writer, kills it in mid-stream and opens what is left.
    // Every answer the child reported must be there, and the file must open as usual, with no
    // message and ready for new records.
    void kill_during_writes_loses_nothing_committed()
    {
        QTemporaryDir dir;
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kWriterVariable), dir.path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        int committed = 0;
        // Stops at 300 reported answers, or earlier if the child ends by itself; the check after
        // the kill then fails the test. The inner loop takes whole lines only and keeps the last
        // number.
        while (committed < 300 && child.state() == QProcess::Running) {
            child.waitForReadyRead(5000);
            while (child.canReadLine())
                committed = child.readLine().trimmed().toInt();
        }
        child.kill(); // SIGKILL, somewhere in the middle of a write
        QVERIFY(child.waitForFinished(10000));
        QVERIFY(committed >= 300);
        HistoryStore store(dir.path());
        QStringList told;
        store.set_message_handler([&](const QString& t) { told << t; });
        // At least and not equal: the child may have committed more answers between the last line
        // read here and the kill.
        QVERIFY(store.answer_count(kLearner) >= committed);
        QVERIFY(told.isEmpty());
        QCOMPARE(store.mode(), HistoryStore::Mode::File);
        QVERIFY(store.record_answer(kLearner, answer(1, true, day(9))));
    }

    // Test and hazard lists are given oldest first, and the expected lines come in the order mock
    // tests, weakest topics, hazard tests. A part with nothing to say about topics gives no line.
    void summary_data()
    {
        QTest::addColumn<QList<TestRecord>>("tests");
        QTest::addColumn<QList<HazardTotalRecord>>("hazard");
        QTest::addColumn<QList<TopicAccuracy>>("topics");
        QTest::addColumn<QStringList>("expected");

        auto hazard = [](int total, bool passed) {
            HazardTotalRecord h;
            h.total = total;
            h.maximum = 75;
            h.pass_mark = 44;
            h.passed = passed;
            return h;
        };
        TestRecord practice = mock(10, false, day(0));
        practice.kind = test_kind::kTopic;
        // A mock by kind, but left unfinished, so it must not count as a failed one.
        TestRecord left = mock(3, false, day(0));
        left.finished = false;
        // Only the last five count, so the failure of day 0 drops out: pass, fail, pass, pass,
        // pass gives 4 of 5.
        const QList<TestRecord> six = {mock(20, false, day(0)), mock(31, true, day(1)),
                                       mock(25, false, day(2)), mock(32, true, day(3)),
                                       mock(33, true, day(4)),  mock(34, true, day(5))};
        // Each entry holds the topic, the answers given and how many were right: 29 of 50 is 58 %,
        // 61 of 100 is 61 %. Road signs, with 0 of 3, would be lowest by share but isn't named, as
        // three answers say too little.
        const QList<TopicAccuracy> topics = {{QStringLiteral("Motorway rules"), 50, 29},
                                             {QStringLiteral("Road signs"), 3, 0},
                                             {QStringLiteral("Vehicle loading"), 100, 61},
                                             {QStringLiteral("Alertness"), 40, 38}};

        QTest::newRow("nothing yet") << QList<TestRecord>{} << QList<HazardTotalRecord>{}
                                     << QList<TopicAccuracy>{}
                                     << QStringList{
                                            "No mock theory test yet: take one to see where you stand.",
                                            "No mock hazard perception test yet."};
        // The failed hazard test at 30 comes before the three passes, so the run counted back from
        // the newest is 3.
        QTest::newRow("last five of six, weakest two, a run of three")
            << six
            << QList<HazardTotalRecord>{hazard(30, false), hazard(50, true), hazard(47, true),
                                        hazard(60, true)}
            << topics
            << QStringList{"4 of your last 5 mock theory tests passed.",
                           "Weakest: Motorway rules 58 %, Vehicle loading 61 %.",
                           "3 hazard tests passed in a row."};
        // With the topic test and the unfinished mock left out, one mock remains and the wording
        // turns singular. The newest hazard test failed, so its score is shown and the earlier
        // pass isn't mentioned.
        QTest::newRow("practice and abandoned tests are no mock")
            << QList<TestRecord>{practice, left, mock(31, true, day(1))}
            << QList<HazardTotalRecord>{hazard(60, true), hazard(38, false)}
            << QList<TopicAccuracy>{{QStringLiteral("Alertness"), 10, 10}}
            << QStringList{"Your mock theory test passed.",
                           "Your last hazard test scored 38 of 75; the pass mark is 44."};
        // A single hazard pass is no run yet, so the line gives its score instead of a count.
        QTest::newRow("all passed, one hazard pass")
            << QList<TestRecord>{mock(31, true, day(1)), mock(32, true, day(2))}
            << QList<HazardTotalRecord>{hazard(50, true)} << QList<TopicAccuracy>{}
            << QStringList{"All of your last 2 mock theory tests passed.",
                           "Your last hazard test passed with 50 of 75."};
    }

    void summary()
    {
        QFETCH(QList<TestRecord>, tests);
        QFETCH(QList<HazardTotalRecord>, hazard);
        QFETCH(QList<TopicAccuracy>, topics);
        QFETCH(QStringList, expected);
        QCOMPARE(history_summary(tests, hazard, topics), expected);
    }
};

// Written by hand, without QTEST_MAIN, because the writer role has to be chosen before any test
// starts. Otherwise the child would run the whole suite and start a child of its own.
int main(int argc, char** argv)
{
    // Needed in both roles: Qt loads its SQL driver plugins through the application object, and
    // the kill test asks it for the path of the executable.
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kWriterVariable))
        return run_writer(qEnvironmentVariable(kWriterVariable));
    TestHistory test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_history.moc"
