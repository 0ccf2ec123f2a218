#pragma once

#include "history/hazard_record.h"

#include <array>
#include <functional>

class QWidget;

// What the hazard screens offer but a part of the program above them builds:
// watching a scored clip again and the clip library. The app installs them;
// without one the matching button or entry is left out.
struct HazardLinks {
    // Opens a replay over `from` and returns its window (null when the clip
    // cannot be replayed); the caller waits until the window is destroyed.
    std::function<QWidget*(QWidget* from, const std::array<HazardClipRecord, 15>& report, int row)>
        report_replay;
    std::function<QWidget*(QWidget* from, const HazardClipRecord& record, int entry)> assessment_replay;
    std::function<void(QWidget* from)> clip_library;
};

void set_hazard_links(HazardLinks links);
const HazardLinks& hazard_links();
