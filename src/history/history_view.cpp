#include "history_view.h"

#include "history_store.h"
#include "history_summary.h"

#include <QHash>

HistoryView load_history_view(const HistoryStore& store, const QString& profile, const QString& bank,
                              const QDate& today)
{
    HistoryView v;
    v.profile = profile;
    v.bank = bank;
    v.tests = store.tests(profile);
    v.hazard = store.hazard_totals(profile);
    v.topics = store.topic_accuracy(profile, bank);
    v.summary = history_summary(v.tests, v.hazard, v.topics);
    v.due = store.due_questions(profile, bank, today);
    v.mistakes = store.mistakes(profile, bank);
    return v;
}

QList<MistakeEntry> due_mistakes(const HistoryView& view)
{
    QHash<qint64, int> index;
    for (int i = 0; i < view.mistakes.size(); ++i)
        index.insert(view.mistakes.at(i).question, i);
    QList<MistakeEntry> out;
    for (qint64 key : view.due)
        if (const auto found = index.constFind(key); found != index.constEnd())
            out << view.mistakes.at(found.value());
    return out;
}

QString test_description(const TestRecord& t)
{
    QString what;
    if (t.kind == test_kind::kMock)
        what = QStringLiteral("Mock test");
    else if (t.kind == test_kind::kTopic)
        what = t.topic.isEmpty() ? QStringLiteral("Topic test") : QStringLiteral("Topic: %1").arg(t.topic);
    else if (t.kind == test_kind::kSigns)
        what = QStringLiteral("Road signs");
    else if (t.kind == test_kind::kMistakes)
        what = QStringLiteral("Practising mistakes");
    else
        what = QStringLiteral("Practice test");
    if (!t.finished)
        what += QStringLiteral(" (left early)");
    return what;
}
