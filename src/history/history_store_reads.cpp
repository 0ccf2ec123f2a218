// The store's reads: what the screens and the hazard pages look up.
#include "clip_detail.h"
#include "history_store.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace {
QDateTime from_stamp(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms);
}
} // namespace

std::unique_ptr<QSqlQuery> HistoryStore::profile_query(const QString& profile, const QString& sql,
                                                       const QVariantList& values) const
{
    auto* self = const_cast<HistoryStore*>(this);
    if (self->open() == Mode::Closed)
        return nullptr;
    const qint64 id = profile_id(profile, false);
    if (id < 0)
        return nullptr;
    auto q = std::make_unique<QSqlQuery>(QSqlDatabase::database(connection_, false));
    q->setForwardOnly(true);
    q->prepare(sql);
    q->addBindValue(id);
    for (const QVariant& value : values)
        q->addBindValue(value);
    if (!q->exec())
        return nullptr;
    return q;
}

int HistoryStore::best_points(const QString& profile_key, const QString& clip) const
{
    const std::unique_ptr<QSqlQuery> q = profile_query(
        profile_key, QStringLiteral("SELECT MAX(points) FROM clips WHERE profile = ? AND clip = ?"), {clip});
    if (!q || !q->next() || q->value(0).isNull())
        return -1;
    return q->value(0).toInt();
}

QList<ClipAttempt> HistoryStore::clip_attempts(const QString& profile_key, const QString& clip) const
{
    QList<ClipAttempt> out;
    const std::unique_ptr<QSqlQuery> q =
        profile_query(profile_key,
                      QStringLiteral("SELECT context, points, void_reason, detail, at FROM clips"
                                     " WHERE profile = ? AND clip = ? ORDER BY at DESC, id DESC"),
                      {clip});
    if (!q)
        return out;
    while (q->next()) {
        ClipAttempt a;
        a.clip = clip;
        a.context = context_of(q->value(0).toString());
        read_clip_detail(q->value(3).toString(), a.record);
        a.record.played = true;
        a.record.points = q->value(1).toInt();
        a.record.void_info.reason = void_of(q->value(2).toString());
        a.when = from_stamp(q->value(4).toLongLong());
        out << a;
    }
    return out;
}

QList<TestRecord> HistoryStore::tests(const QString& profile, const QString& kind) const
{
    QList<TestRecord> out;
    const std::unique_ptr<QSqlQuery> q = profile_query(
        profile,
        QStringLiteral("SELECT bank, kind, topic, score, length, pass_mark, passed, finished, seconds, at"
                       " FROM tests WHERE profile = ? AND (? = '' OR kind = ?) ORDER BY at, id"),
        {kind.isNull() ? QStringLiteral("") : kind, kind.isNull() ? QStringLiteral("") : kind});
    if (!q)
        return out;
    while (q->next()) {
        TestRecord t;
        t.bank = q->value(0).toString();
        t.kind = q->value(1).toString();
        t.topic = q->value(2).toString();
        t.score = q->value(3).toInt();
        t.length = q->value(4).toInt();
        t.pass_mark = q->value(5).toInt();
        t.passed = q->value(6).toBool();
        t.finished = q->value(7).toBool();
        t.seconds = q->value(8).toInt();
        t.when = from_stamp(q->value(9).toLongLong());
        out << t;
    }
    return out;
}

QList<HazardTotalRecord> HistoryStore::hazard_totals(const QString& profile) const
{
    QList<HazardTotalRecord> out;
    const std::unique_ptr<QSqlQuery> q =
        profile_query(profile, QStringLiteral("SELECT total, maximum, pass_mark, passed, at FROM "
                                              "hazard_tests WHERE profile = ? ORDER BY at, id"));
    if (!q)
        return out;
    while (q->next()) {
        HazardTotalRecord t;
        t.total = q->value(0).toInt();
        t.maximum = q->value(1).toInt();
        t.pass_mark = q->value(2).toInt();
        t.passed = q->value(3).toBool();
        t.when = from_stamp(q->value(4).toLongLong());
        out << t;
    }
    return out;
}

QList<TopicAccuracy> HistoryStore::topic_accuracy(const QString& profile, const QString& bank) const
{
    QList<TopicAccuracy> out;
    const std::unique_ptr<QSqlQuery> q =
        profile_query(profile,
                      QStringLiteral("SELECT s.topic, SUM(t.answered), SUM(t.right) FROM question_stats t"
                                     " JOIN questions s ON s.bank = t.bank AND s.question = t.question"
                                     " WHERE t.profile = ? AND t.bank = ? GROUP BY s.topic"),
                      {bank});
    if (!q)
        return out;
    while (q->next()) {
        TopicAccuracy t;
        t.topic = q->value(0).toString();
        t.answered = q->value(1).toInt();
        t.right = q->value(2).toInt();
        if (!t.topic.isEmpty())
            out << t;
    }
    std::stable_sort(out.begin(), out.end(), [](const TopicAccuracy& a, const TopicAccuracy& b) {
        return a.percent() < b.percent() || (a.percent() == b.percent() && a.topic < b.topic);
    });
    return out;
}

QList<qint64> HistoryStore::due_questions(const QString& profile, const QString& bank,
                                          const QDate& today) const
{
    QList<qint64> out;
    const std::unique_ptr<QSqlQuery> q =
        profile_query(profile,
                      QStringLiteral("SELECT question FROM question_stats WHERE profile = ? AND bank = ?"
                                     " AND due_day > 0 AND due_day <= ? ORDER BY due_day, last_wrong"),
                      {bank, today.toJulianDay()});
    if (!q)
        return out;
    while (q->next())
        out << q->value(0).toLongLong();
    return out;
}

QList<MistakeEntry> HistoryStore::mistakes(const QString& profile, const QString& bank) const
{
    QList<MistakeEntry> out;
    const std::unique_ptr<QSqlQuery> q = profile_query(
        profile,
        QStringLiteral("SELECT t.question, t.last_wrong, t.wrong_letters, t.times_wrong, s.topic, s.text,"
                       " s.explanation, s.correct_text FROM question_stats t"
                       " LEFT JOIN questions s ON s.bank = t.bank AND s.question = t.question"
                       " WHERE t.profile = ? AND t.bank = ? AND t.times_wrong > 0"
                       " ORDER BY t.last_wrong DESC"),
        {bank});
    if (!q)
        return out;
    while (q->next()) {
        MistakeEntry m;
        m.question = q->value(0).toLongLong();
        m.bank = bank;
        m.when = from_stamp(q->value(1).toLongLong());
        m.letters = q->value(2).toString();
        m.times_wrong = q->value(3).toInt();
        m.topic = q->value(4).toString();
        m.text = q->value(5).toString();
        m.explanation = q->value(6).toString();
        m.correct_text = q->value(7).toString();
        out << m;
    }
    return out;
}

int HistoryStore::answer_count(const QString& profile) const
{
    const std::unique_ptr<QSqlQuery> q =
        profile_query(profile, QStringLiteral("SELECT COUNT(*) FROM answers WHERE profile = ?"));
    return q && q->next() ? q->value(0).toInt() : 0;
}
