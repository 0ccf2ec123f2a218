#pragma once

#include <QString>

#include <array>

constexpr int kHazardTestClips = 14;
constexpr int kHazardPoolSize = 24;
constexpr int kHazardTestMaxTotal = 75;
constexpr int kHazardPassMark = 44;
inline const QString kHazardListName = QStringLiteral("hazardlist.txt");
// Every pool entry plays this clip in the present content set.
inline const QString kHazardPoolClip = QStringLiteral("0_002.MPG");

// Entries 1..14: pool entries (1..24) of one mock test, all different, at most
// one of the two-window entries, never 18 after 17. Ends whatever the list
// holds; leaves the window arrays as the last entry looked at left them.
std::array<int, 15> draw_hazard_test();

// "Pass" or "Fail" of the results panel, from global_state: the hazard total
// beside the theory part of a final test (or alone, with hazard_only).
QString hazard_verdict();

// Why the last hazard test cannot be marked: clips of it could not be played
// (the report holds why). Empty when every clip it reached played; a test
// with such clips is not taken, neither passed nor failed.
QString hazard_not_taken_reason();

// Questions of the theory part the results panel counts against: 100 for an
// ADI profile, else 10.
int hazard_theory_length();

// A new test begins: the report of the last one is gone, so nothing of it can
// read as this test's.
void clear_hazard_report();
