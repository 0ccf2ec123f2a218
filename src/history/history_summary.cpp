#include "history_summary.h"

#include <QtMath>

#include <algorithm>

QString percent_text(double percent)
{
    return QStringLiteral("%1 %").arg(qRound(percent));
}

namespace {
QString mock_sentence(const QList<TestRecord>& tests)
{
    QList<TestRecord> mocks;
    for (const TestRecord& t : tests)
        if (t.kind == test_kind::kMock && t.finished)
            mocks << t;
    if (mocks.isEmpty())
        return QStringLiteral("No mock theory test yet: take one to see where you stand.");
    const int last = std::min<int>(5, mocks.size());
    int passed = 0;
    for (int i = mocks.size() - last; i < mocks.size(); ++i)
        passed += mocks.at(i).passed ? 1 : 0;
    if (last == 1)
        return mocks.last().passed ? QStringLiteral("Your mock theory test passed.")
                                   : QStringLiteral("Your mock theory test did not pass.");
    if (passed == last)
        return QStringLiteral("All of your last %1 mock theory tests passed.").arg(last);
    return QStringLiteral("%1 of your last %2 mock theory tests passed.").arg(passed).arg(last);
}

QString weakest_sentence(const QList<TopicAccuracy>& topics)
{
    QStringList weak;
    for (const TopicAccuracy& t : topics) {
        if (t.answered < kSummaryMinimumAnswers || t.right >= t.answered)
            continue;
        weak << QStringLiteral("%1 %2").arg(t.topic, percent_text(t.percent()));
        if (weak.size() == 2)
            break;
    }
    if (weak.isEmpty())
        return QString();
    return QStringLiteral("Weakest: %1.").arg(weak.join(QStringLiteral(", ")));
}

QString hazard_sentence(const QList<HazardTotalRecord>& hazard)
{
    if (hazard.isEmpty())
        return QStringLiteral("No mock hazard perception test yet.");
    int run = 0;
    for (auto it = hazard.crbegin(); it != hazard.crend() && it->passed; ++it)
        ++run;
    if (run >= 2)
        return QStringLiteral("%1 hazard tests passed in a row.").arg(run);
    const HazardTotalRecord& last = hazard.last();
    if (run == 1)
        return QStringLiteral("Your last hazard test passed with %1 of %2.")
            .arg(last.total)
            .arg(last.maximum);
    return QStringLiteral("Your last hazard test scored %1 of %2; the pass mark is %3.")
        .arg(last.total)
        .arg(last.maximum)
        .arg(last.pass_mark);
}
} // namespace

QStringList history_summary(const QList<TestRecord>& tests, const QList<HazardTotalRecord>& hazard,
                            const QList<TopicAccuracy>& topics)
{
    QStringList lines;
    lines << mock_sentence(tests);
    const QString weakest = weakest_sentence(topics);
    if (!weakest.isEmpty())
        lines << weakest;
    lines << hazard_sentence(hazard);
    return lines;
}
