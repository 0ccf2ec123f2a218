#pragma once

#include "history/hazard_record.h"

#include <QString>
#include <QVector>

#include <array>

// The hazard perception run in progress: the clip's scoring windows and
// clicks, the stage assessment's place and the mock test's report.
struct HazardRun {
    std::array<double, 3> hazard_window_start{};
    std::array<double, 3> hazard_window_end{};
    std::array<double, 3> hazard_band_width{};
    int hazard_window_index = 0;
    std::array<int, 3> hazard_window_points{};
    int clip_max_points = 0;  // 5, or 10 with two windows
    bool hazard_clip = false; // clicks count while a scored clip plays
    int hazard_click_count = 0;
    bool hazard_rhythm_detected = false;
    // Every click of the clip in progress, its scoring click per window (an
    // index into the log, -1 for none) and why it was void.
    QVector<double> hazard_click_log;
    std::array<int, 2> hazard_scoring_click{-1, -1};
    HazardVoid hazard_void;

    int hazard_stage = 0;
    int hazard_assess_clip = 0;
    QString video_name; // the training video of the stage

    int hazard_total = 0;
    std::array<int, 15> hazard_report_scores{};
    std::array<int, 15> hazard_report_max{};
    // The mock test's clips as the report shows them (entries 1..14).
    std::array<HazardClipRecord, 15> hazard_report_clips{};
};
