#pragma once

#include <QString>

struct HazardRun;

#include <array>

constexpr int kHazardTestClips = 14;
constexpr int kHazardPoolSize = 24;
constexpr int kHazardTestMaxTotal = 75;
// Points of 75 that pass the hazard perception part: the car and motorcycle
// tests' mark, and the higher mark of the ADI theory test.
constexpr int kHazardPassMark = 44;
constexpr int kAdiHazardPassMark = 57;
inline const QString kHazardListName = QStringLiteral("hazardlist.txt");
// Clip file of pool entry n (1..24): "0_0" + two-digit n + ".MPG".
inline QString hazard_pool_clip(int entry)
{
    return QStringLiteral("0_0%1.MPG").arg(entry, 2, 10, QLatin1Char('0'));
}

// Entries 1..14: pool entries (1..24) of one mock test, all different, at most
// one of the two-window entries, never 18 after 17. Ends whatever the list
// holds; leaves the window arrays as the last entry looked at left them.
std::array<int, 15> draw_hazard_test();

// The hazard pass mark for a profile type ("Car", "Bike" or "ADI").
int hazard_pass_mark(const QString& profile_type);

// Why the last hazard test cannot be marked: clips of it could not be played
// (the report holds why). Empty when every clip it reached played; a test
// with such clips is not taken, neither passed nor failed.
QString hazard_not_taken_reason(const HazardRun& run);

// A new test begins: the report of the last one is gone, so nothing of it can
// read as this test's.
void clear_hazard_report(HazardRun& run);
