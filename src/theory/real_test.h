#pragma once

#include "shell/final_test_flags.h"
#include "theory/theory_run.h"

#include <QString>

// "Real test conditions" for a random Car or Bike test: 35 questions, a
// 40-minute clock on screen, and the verdict of the real test of 2004/2005
// (30 of 35 to pass) beside the program's own.

constexpr int kRealTestLength = 35;
constexpr int kRealTestPassMark = 30;
constexpr int kRealTestSeconds = 40 * 60;

// The count screen offers real conditions: a random test for a Car or Bike
// profile, outside the sign checker, the final test and the chart's quick test.
bool real_conditions_offered(const QString& profile_type, const TheoryRun& run,
                             const FinalTestFlags& final_flags);
// Sets the clock to its full time; it runs when the test is under real conditions.
void start_real_clock(TheoryRun& run);
// One second off the running clock. True when the time is up (and stays true
// until the caller stops the clock).
bool tick_real_clock(TheoryRun& run);
// "Time left 39:59".
QString real_clock_text(int seconds_left);
// "Pass" or "Fail" by the real test's mark for `score` right answers.
QString real_test_verdict(int score);
