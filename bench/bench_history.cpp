// The learner's history at the size of a keen learner's year: 100,000 answers
// and 1,000 tests. Each figure is printed beside its reference.
#include "history/FormProgress.h"
#include "history/history_schema.h"
#include "history/history_store.h"
#include "profile/profile_store.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
const QString kLearner = QStringLiteral("CBench");
const QString kCar = QStringLiteral("Car");
constexpr int kAnswers = 100000;
constexpr int kTests = 1000;
constexpr int kQuestions = 1001;
constexpr int kTopics = 14;

double percentile(std::vector<double> ms, double p)
{
    std::sort(ms.begin(), ms.end());
    return ms.empty() ? 0 : ms[size_t(std::min<double>(ms.size() - 1, p * ms.size()))];
}

QString topic_of(int q)
{
    return QStringLiteral("Topic %1").arg(1 + q % kTopics);
}

// The history as a year of use leaves it, written in one go.
void fill(const QString& folder)
{
    {
        HistoryStore store(folder);
        store.open();
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(folder + QLatin1Char('/') + kHistoryFileName);
        db.open();
        QSqlQuery q(db);
        db.transaction();
        q.exec(QStringLiteral("INSERT INTO profiles(id, key) VALUES(1, '%1')").arg(kLearner));
        q.prepare(QStringLiteral("INSERT INTO questions VALUES('Car', ?, ?, ?, ?, ?)"));
        for (int n = 1; n <= kQuestions; ++n) {
            q.addBindValue(qint64(n) * 7919 * 104729);
            q.addBindValue(topic_of(n));
            q.addBindValue(QStringLiteral("What should you do when question %1 asks something of a driver "
                                          "on a busy road in the rain?")
                               .arg(n));
            q.addBindValue(QStringLiteral("Because the rule says so, and it keeps everyone safe."));
            q.addBindValue(QStringLiteral("Slow down and keep well back"));
            q.exec();
        }
        const qint64 start = QDateTime::currentDateTime().addDays(-365).toMSecsSinceEpoch();
        q.prepare(
            QStringLiteral("INSERT INTO answers(profile, bank, question, letters, correct, kind, at, day)"
                           " VALUES(1, 'Car', ?, ?, ?, 'practice', ?, ?)"));
        quint32 seed = 12345;
        auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
        for (int i = 0; i < kAnswers; ++i) {
            const int n = 1 + int(next() >> 8) % kQuestions;
            const bool right = (next() >> 8) % 100 < 100 - (n % kTopics) * 3;
            q.addBindValue(qint64(n) * 7919 * 104729);
            q.addBindValue(right ? QStringLiteral("a") : QStringLiteral("bd"));
            q.addBindValue(right ? 1 : 0);
            const qint64 at = start + qint64(i) * 365 * 86400000LL / kAnswers;
            q.addBindValue(at);
            q.addBindValue(QDateTime::fromMSecsSinceEpoch(at).date().toJulianDay());
            q.exec();
        }
        q.prepare(
            QStringLiteral("INSERT INTO tests(profile, bank, kind, topic, score, length, pass_mark, passed,"
                           " finished, seconds, at) VALUES(1, 'Car', ?, '', ?, 35, 24, ?, 1, 1500, ?)"));
        for (int i = 0; i < kTests; ++i) {
            const int score = 18 + int(next() >> 8) % 18;
            q.addBindValue(i % 3 ? QStringLiteral("mock") : QStringLiteral("topic"));
            q.addBindValue(score);
            q.addBindValue(score >= 24 ? 1 : 0);
            q.addBindValue(start + qint64(i) * 365 * 86400000LL / kTests);
            q.exec();
        }
        // The running tally per question, as recording keeps it.
        q.exec(QStringLiteral(
            "INSERT INTO question_stats(profile, bank, question, answered, right, times_wrong,"
            " last_wrong, wrong_letters) SELECT profile, bank, question, COUNT(*), SUM(correct),"
            " SUM(1 - correct), MAX(CASE WHEN correct = 0 THEN at ELSE 0 END), 'bd' FROM answers"
            " GROUP BY profile, bank, question"));
        rebuild_review_states(db);
        db.commit();
        q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

double ms_since(const QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e6;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // KERBO_BENCH_KEEP=1 leaves the generated history behind for a closer look.
    dir.setAutoRemove(!qEnvironmentVariableIsSet("KERBO_BENCH_KEEP"));
    const QString folder = dir.path() + QStringLiteral("/kerbo");
    fill(folder);
    const QString db_path = folder + QLatin1Char('/') + kHistoryFileName;
    const qint64 filled_size = QFileInfo(db_path).size();

    // Opening "Your progress" to its first paint, the history opened afresh;
    // beside it the same window on an empty history.
    auto first_paint = [](HistoryStore& store) {
        QElapsedTimer t;
        t.start();
        FormProgress form(store, kLearner, QStringLiteral("Bench"), kCar, {});
        form.show();
        QImage image(form.size(), QImage::Format_ARGB32);
        form.render(&image); // what the first paint draws, charts included
        const double ms = ms_since(t);
        return ms;
    };
    double open_ms = 0;
    double empty_ms = 0;
    {
        HistoryStore store(folder);
        open_ms = first_paint(store);
    }
    {
        QTemporaryDir empty;
        HistoryStore store(empty.path());
        empty_ms = first_paint(store);
    }

    // Choosing the due questions.
    std::vector<double> due_ms;
    qsizetype due_count = 0;
    {
        HistoryStore store(folder);
        store.open();
        for (int i = 0; i < 20; ++i) {
            QElapsedTimer t;
            t.start();
            due_count = store.due_questions(kLearner, kCar, QDate::currentDate()).size();
            due_ms.push_back(ms_since(t));
        }
    }

    // Recording one answer, against the profile file's own save.
    std::vector<double> record_ms;
    std::vector<double> save_ms;
    {
        HistoryStore store(folder);
        store.open();
        for (int i = 0; i < 2000; ++i) {
            AnswerRecord a;
            a.bank = kCar;
            a.question = qint64(1 + i % kQuestions) * 7919 * 104729;
            a.letters = QStringLiteral("a");
            a.correct = i % 4 != 0;
            a.test_kind = test_kind::kPractice;
            a.topic = topic_of(i);
            a.text = QStringLiteral("Question");
            QElapsedTimer t;
            t.start();
            store.record_answer(kLearner, a);
            record_ms.push_back(ms_since(t));
        }
        const QString profile_path = dir.path() + QStringLiteral("/orvan.ini");
        for (int i = 0; i < 2000; ++i) {
            QString progress = QString(33, QLatin1Char('f'));
            progress[i % 33] = QLatin1Char('t');
            QElapsedTimer t;
            t.start();
            save_progress(profile_path, kLearner, progress);
            save_ms.push_back(ms_since(t));
        }
    }
    const qint64 final_size = QFileInfo(db_path).size() + QFileInfo(db_path + QStringLiteral("-wal")).size();

    if (!dir.autoRemove())
        std::printf("kept in %s\n", qPrintable(folder));
    std::printf("history: %d answers, %d tests, %lld questions due\n", kAnswers, kTests,
                qlonglong(due_count));
    std::printf(
        "record one answer        p50 %.3f ms  p99 %.3f ms   | profile file save p50 %.3f ms  p99 %.3f "
        "ms   (limit p99 2 ms)\n",
        percentile(record_ms, 0.5), percentile(record_ms, 0.99), percentile(save_ms, 0.5),
        percentile(save_ms, 0.99));
    std::printf(
        "                         %lld of %d over 2 ms, p95 %.3f ms\n",
        qlonglong(std::count_if(record_ms.begin(), record_ms.end(), [](double ms) { return ms > 2; })),
        int(record_ms.size()), percentile(record_ms, 0.95));
    std::printf(
        "open Your progress       %.1f ms to first paint | same window, empty history %.1f ms   (limit "
        "150 ms)\n",
        open_ms, empty_ms);
    std::printf("choose due questions     p50 %.2f ms  max %.2f ms   (limit 20 ms)\n",
                percentile(due_ms, 0.5), percentile(due_ms, 1.0));
    std::printf(
        "database size            %.2f MB filled, %.2f MB with the WAL after 2,000 more   (limit 15 MB)\n",
        filled_size / 1048576.0, final_size / 1048576.0);
    return 0;
}
