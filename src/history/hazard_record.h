#pragma once

#include <QString>
#include <QVector>

#include <array>

// Why a clip scored nothing although the user clicked.
enum class HazardVoidReason {
    None,
    Rhythm,        // clicks in a steady rhythm
    TooManyClicks, // more clicks than the clip allows
};

struct HazardVoid {
    HazardVoidReason reason = HazardVoidReason::None;
    int clicks = 0;  // clicks that fired the rule
    double span = 0; // seconds those clicks lay within (rhythm only)
};

// Everything the report and the timeline strip show of one scored clip.
struct HazardClipRecord {
    bool played = false;
    int pool_entry = 0;
    double clip_length = 0; // seconds; 0 when unknown
    std::array<double, 2> window_start{};
    std::array<double, 2> window_end{};
    QVector<double> click_times;              // every click, in order
    std::array<int, 2> scoring_click{-1, -1}; // index into click_times per window
    std::array<int, 2> window_points{};       // earned per window, before any void
    int points = 0;                           // what the clip scored
    int max_points = 0;                       // 5, or 10 with two windows
    HazardVoid void_info;
    QString problem; // why the clip could not be played; empty when it played
};
