/*
 * Checks what it is told about answers, tests, clips and hazard totals, then passes each accepted
 * record to the one store it owns. Records without a profile are dropped silently. The clock and
 * the count of right answers restart in theory_test_started(), and the clock supplies a test's
 * time when its record has none.
 */
#include "history_recorder.h"

HistoryRecorder::HistoryRecorder(std::unique_ptr<HistoryStore> store) : store_(std::move(store))
{
    if (!store_)
        store_ = std::make_unique<HistoryStore>();
}

HistoryRecorder::~HistoryRecorder() = default;

HistoryStore& HistoryRecorder::store()
{
    return *store_;
}

void HistoryRecorder::answer(const QString& profile, const AnswerRecord& answer)
{
    if (profile.isEmpty() || answer.question == 0)
        return;
    right_ += answer.correct ? 1 : 0;
    store_->record_answer(profile, answer);
}

void HistoryRecorder::test(const QString& profile, TestRecord test)
{
    if (profile.isEmpty() || test.length <= 0)
        return;
    if (!test.when.isValid())
        test.when = QDateTime::currentDateTime();
    // Zero or less means the caller gave no time. The clock counts whole seconds, so 59,900 ms
    // becomes 59.
    if (test.seconds <= 0)
        test.seconds = theory_test_seconds();
    store_->record_test(profile, test);
}

void HistoryRecorder::clip(const QString& profile, const ClipAttempt& attempt)
{
    if (!profile.isEmpty() && !attempt.clip.isEmpty())
        store_->record_clip(profile, attempt);
}

void HistoryRecorder::hazard_total(const QString& profile, const HazardTotalRecord& total)
{
    if (!profile.isEmpty())
        store_->record_hazard_total(profile, total);
}

void HistoryRecorder::theory_test_started(const QString& kind)
{
    test_clock_.start();
    kind_ = kind;
    right_ = 0;
}

int HistoryRecorder::theory_test_seconds() const
{
    return test_clock_.isValid() ? int(test_clock_.elapsed() / 1000) : 0;
}

QString theory_test_kind(bool random_test, bool signs_mode, int topic, bool practising_mistakes)
{
    // The flags are tried in this order, so practising mistakes wins even if random_test is also
    // set; topic 0 with no flag is plain practice.
    if (practising_mistakes)
        return test_kind::kMistakes;
    if (signs_mode)
        return test_kind::kSigns;
    if (random_test)
        return test_kind::kMock;
    return topic > 0 ? test_kind::kTopic : test_kind::kPractice;
}
