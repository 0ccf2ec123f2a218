#pragma once

class QWidget;

// The chart's ways into the hazard perception section. Each opens its window,
// unloads `menu` and returns true; it returns false, changing nothing, while
// this build has no window for it.

enum class HazardEntry {
    Guidelines,   // the hazard host on its guideline pages
    Introduction, // the hazard host playing the introduction video
    Training,     // the hazard host's training section `stage` (1..4)
};

bool open_hazard_host(QWidget* menu, HazardEntry entry, int stage = 0);
bool open_hazard_help(QWidget* menu);
// The stage assessment for hazard_stage 1..4.
bool open_stage_assessment(QWidget* menu, int stage);
// The hazard perception mock test on its own (hazard_only set by the caller).
bool open_hazard_test(QWidget* menu);
