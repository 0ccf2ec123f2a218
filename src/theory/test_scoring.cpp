#include "test_scoring.h"

#include "real_test.h"
#include "test_model.h"
#include "topic_table.h"

#include <algorithm>

void score_test(const QuestionBank& bank, TheoryRun& run, const QString& profile_type)
{
    // A scored test is over: its clock stops.
    run.real_clock_running = false;
    run.score_count = 0;
    for (int band = 1; band <= kAdiBandCount; ++band)
        run.section_scores[size_t(band)] = 0;
    const bool adi = adi_random_test(profile_type, run);
    const int length = std::min(run.test_length, kQuestionCapacity - 1);
    for (int n = 1; n <= length; ++n) {
        if (!mark_slot(bank, run, n))
            continue;
        ++run.score_count;
        if (adi) {
            const int q = run.test_slots[size_t(n)].question;
            const int topic = q >= 0 && q < kQuestionCapacity ? bank.question_table[size_t(q)].section : 0;
            if (const int band = adi_band_of_topic(topic))
                ++run.section_scores[size_t(band)];
        }
    }
}

TheoryPanel scored_test_destination(const FinalTestFlags& final_flags)
{
    return final_flags.final_test ? TheoryPanel::HazardTest : TheoryPanel::Results;
}

void keep_final_theory_score(const TheoryRun& run, FinalTestFlags& final_flags)
{
    final_flags.final_theory_score = run.score_count;
}

bool score_percentage(int score, int length, double* percent)
{
    if (length <= 0)
        return false;
    if (percent)
        *percent = double(score) / double(length) * 100.0;
    return true;
}

bool band_passed(int band_score)
{
    return band_score >= kAdiBandPassMark;
}

namespace {
// Whole-number comparison, so 33 of 50 is exactly 66 %.
bool at_least_percent(int score, int length, double percent)
{
    return length > 0 && double(score) * 100.0 >= percent * double(length);
}
} // namespace

bool theory_test_passed(int score, int length, bool adi_random, const std::array<int, 5>& section_scores)
{
    if (!adi_random)
        return at_least_percent(score, length, kPassPercent);
    for (int band = 1; band <= kAdiBandCount; ++band)
        if (!band_passed(section_scores[size_t(band)]))
            return false;
    return at_least_percent(score, length, kAdiPassPercent);
}

TestResult current_test_result(const TheoryRun& run, const QString& profile_type)
{
    TestResult r;
    r.score = run.score_count;
    r.length = run.test_length;
    r.show_bands = adi_random_test(profile_type, run);
    r.pass = theory_test_passed(r.score, r.length, r.show_bands, run.section_scores);
    r.verdict = r.pass ? QStringLiteral("Pass") : QStringLiteral("Fail");
    r.offer_review = !run.signs_mode && r.length > 0 && r.score < r.length;
    r.offer_retry = !run.random_test && !run.signs_mode && r.length > 0;
    if (run.real_conditions && run.random_test && !run.signs_mode)
        r.real_verdict = real_test_verdict(r.score);
    if (r.pass)
        r.progress_word = run.signs_mode    ? QStringLiteral("signs")
                          : run.random_test ? QStringLiteral("random")
                                            : QStringLiteral("theory");
    return r;
}

TestTally test_tally(const QuestionBank& bank, const TheoryRun& run)
{
    TestTally tally;
    const int length = std::min(run.test_length, kQuestionCapacity - 1);
    for (int n = 1; n <= length; ++n) {
        if (!slot_complete(bank, run, n))
            ++tally.incomplete;
        if (run.test_slots[size_t(n)].flagged)
            ++tally.flagged;
    }
    return tally;
}

namespace {
QString questions(int count)
{
    return count == 1 ? QStringLiteral("1 question") : QStringLiteral("%1 questions").arg(count);
}
} // namespace

QString review_summary(const TestTally& tally, bool clock_running, int seconds_left)
{
    QString text = QStringLiteral("Unanswered or incomplete: %1.  Flagged: %2.")
                       .arg(questions(tally.incomplete), questions(tally.flagged));
    if (clock_running)
        text += QStringLiteral("  ") + real_clock_text(seconds_left) + QLatin1Char('.');
    return text;
}

QString end_test_question(const TestTally& tally)
{
    if (tally.incomplete <= 0 && tally.flagged <= 0)
        return QString();
    const QString unanswered =
        tally.incomplete == 1
            ? QStringLiteral("1 question is unanswered or incomplete")
            : QStringLiteral("%1 questions are unanswered or incomplete").arg(tally.incomplete);
    const QString flagged = tally.flagged == 1 ? QStringLiteral("1 is flagged")
                                               : QStringLiteral("%1 are flagged").arg(tally.flagged);
    return QStringLiteral("%1 and %2. End the test now?").arg(unanswered, flagged);
}
