#pragma once

#include "history/hazard_record.h"
#include "replay/clip_catalogue.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

// One attempt to watch again: the clip, what the attempt scored, and the
// description of each window's hazard.
struct ReplayClip {
    QString clip;  // resource name, "0_007.MPG"
    QString title; // "Clip 3 of 14"
    HazardClipRecord record;
    QStringList descriptions; // by window
};

// The descriptions of a clip's hazards, by window.
QStringList hazard_descriptions(const ClipInfo* clip);

// The played clips of a mock test's report (entries 1..14), in report order,
// each with its clip found in the catalogue by its pool entry. `index_of` maps
// a report row (0..13) to its place in the list, -1 for a row not played.
QVector<ReplayClip> replay_clips_from_report(const std::array<HazardClipRecord, 15>& report,
                                             const QVector<ClipInfo>& catalogue,
                                             std::array<int, 14>* index_of = nullptr);

// "Void: 6 clicks within 1.4 seconds"; empty for a clip that was not void.
QString replay_void_text(const HazardClipRecord& record);
