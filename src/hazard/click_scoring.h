#pragma once

#include "hazard/hazard_run.h"

#include <QString>

#include <array>

// The ring of the last click times of a clip, one per scoring screen.
struct ClickRing {
    std::array<double, 7> click_times{}; // 0 = empty slot
    int ring_pos = 0;                    // slot for the next click time, 0..5
};

constexpr int kRhythmClicksAssessment = 4;
constexpr int kRhythmClicksTest = 6;
constexpr double kRhythmSpanSeconds = 2.0;
constexpr int kClicksNeverVoid = 17;
// Clicks kept per clip for the timeline; the count goes on past it.
constexpr int kClickLogLimit = 1000;

// Band widths, ring, window points, click count, rhythm flag, clip_max_points (5
// or 10), the click log and the void reason, before a clip plays.
void prepare_clip(HazardRun& run, ClickRing& ring);

// Points a click would earn at this play position, 0..5; sets
// hazard_window_index. The position counts to the hundredth below it, and an
// exact hundredth stays itself. The caller evaluates only while hazard_clip.
int evaluate_points(HazardRun& run, double position);

// One click while hazard_clip: counts it, takes points_now for the window when
// it is the window's first scoring click, logs its time and runs the rhythm
// test over `rhythm_clicks` (4 on the assessment screen, 6 in the mock test).
void register_click(HazardRun& run, ClickRing& ring, int points_now, double click_time, int rhythm_clicks);

// Whether the ended clip is void, given r = random_between(0, 4); records why
// in hazard_void.
bool clip_is_void(HazardRun& run, int r);

// The clip in progress as the report and the timeline show it.
HazardClipRecord current_clip_record(const HazardRun& run);

// "6 clicks within 1.4 seconds", "23 clicks in one clip"; empty when not void.
QString hazard_void_text(const HazardVoid& info);
