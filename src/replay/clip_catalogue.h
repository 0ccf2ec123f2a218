#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// One developing hazard of a clip, as the content's record holds it.
struct ClipHazard {
    QString kind;        // "pedestrian", "child", ...
    QString description; // "A child runs out from between parked cars"
    int onset_frame = 0; // the frame it starts to develop
};

// One clip of the content set with what the library and the replay show.
struct ClipInfo {
    QString clip;  // resource name, "0_007.MPG"
    QString list;  // "HAZARDLIST.TXT" or "ALIST.TXT"
    int entry = 0; // the clip's number in its window list
    QString road;
    QString conditions;
    int frames = 0;
    QVector<ClipHazard> hazards; // in the order of their windows
};

// Reads the record of the hazard clips (HAZARDS.JSON). A record that does
// not read gives no clips and says why in `problem`.
QVector<ClipInfo> parse_clip_catalogue(const QByteArray& json, QString* problem = nullptr);

// The practice drives of the mock test's pool (0_001..0_024), by entry.
QVector<ClipInfo> practice_drives(const QVector<ClipInfo>& catalogue);
// The clip of that name; null when the record does not hold it.
const ClipInfo* find_clip(const QVector<ClipInfo>& catalogue, const QString& clip);

// The clip of a window list's entry ("ALIST.TXT", 4); null when there is none.
const ClipInfo* find_entry(const QVector<ClipInfo>& catalogue, const QString& list, int entry);

// Distinct roads or conditions, sorted, for the library's filters.
QStringList clip_roads(const QVector<ClipInfo>& clips);
QStringList clip_conditions(const QVector<ClipInfo>& clips);
// An empty filter lets every clip through.
bool clip_matches(const ClipInfo& clip, const QString& road, const QString& conditions);

// The frame of the thumbnail: two seconds in, or earlier when a hazard
// starts sooner, so the picture never gives a hazard away.
int thumbnail_frame(const ClipInfo& clip);
// "0_007.MPG" -> "0_007.THUMB.JPG".
QString thumbnail_resource(const QString& clip);

// "Best 4 of 5", "Not tried yet".
QString best_score_text(int best_points, int max_points);
