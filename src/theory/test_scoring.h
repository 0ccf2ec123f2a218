#pragma once

#include "shell/final_test_flags.h"
#include "test_routing.h"
#include "theory/theory_run.h"

#include <QString>

#include <array>

constexpr double kPassPercent = 66.0;
constexpr double kAdiPassPercent = 85.0;
constexpr int kAdiBandPassMark = 20;

// Marks every slot into score_count and, for the ADI random test, section_scores.
void score_test(const QuestionBank& bank, TheoryRun& run, const QString& profile_type);
// Where a scored test goes: the hazard test in a final test, otherwise the
// results. Changes nothing.
TheoryPanel scored_test_destination(const FinalTestFlags& final_flags);
// Hands the theory part's score_count to the final test's results
// (final_theory_score).
void keep_final_theory_score(const TheoryRun& run, FinalTestFlags& final_flags);

// score / length x 100; false when length is not positive (no percentage).
bool score_percentage(int score, int length, double* percent);
bool band_passed(int band_score);
bool theory_test_passed(int score, int length, bool adi_random, const std::array<int, 5>& section_scores);

// The outcome of the test just scored, as the results panel shows it.
struct TestResult {
    int score = 0;
    int length = 0;
    bool pass = false;
    QString verdict;           // "Pass" or "Fail"
    bool offer_review = false; // a random or topic test with at least one wrong answer
    bool offer_retry = false;  // a topic test: the same topic and length again
    bool show_bands = false;   // the ADI random test's per-band scores
    QString progress_word;     // mark_done key word on a pass, else empty
    QString real_verdict;      // under real test conditions: "Pass" or "Fail" by the real test's mark
};
TestResult current_test_result(const TheoryRun& run, const QString& profile_type);

// Before a random test is ended: the slots Review incomplete would visit
// (nothing or the wrong number of answers chosen) and the flagged ones.
struct TestTally {
    int incomplete = 0;
    int flagged = 0;
};
TestTally test_tally(const QuestionBank& bank, const TheoryRun& run);
// The review panel's line: the counts and, while the real test's clock
// runs, the time left.
QString review_summary(const TestTally& tally, bool clock_running, int seconds_left);
// End test asks first while any question is unanswered or flagged; the
// question names both counts. Empty when there is nothing to ask.
QString end_test_question(const TestTally& tally);
