#pragma once

#include "history/hazard_record.h"

#include <QVector>

// Where things fall on the strip of a whole clip, as drawn on a bar `width`
// pixels wide: it runs from x = 1 to x = width - 1, the clip's start to its
// end. The report's strips and the replay bar both draw through these.

// Seconds the strip spans: the clip's length, or enough for its windows and
// clicks when the length is not known.
double timeline_span_seconds(const HazardClipRecord& record);

// x of a moment, unrounded; clamped to the bar.
double timeline_x(double seconds, double span, double width);
// The moment under x, clamped to 0..span.
double timeline_seconds_at(double x, double span, double width);

struct TimelineBand {
    int window = 0; // 0 or 1
    int points = 5; // 5 down to 1
    int left = 0;   // pixels, rounded
    int right = 0;
};
// Every scoring window's five bands, earliest first.
QVector<TimelineBand> timeline_bands(const HazardClipRecord& record, double width);

struct TimelineTick {
    int click = 0; // index into click_times
    int x = 0;
    bool scoring = false;
};
// Every click that falls on the clip, in click order.
QVector<TimelineTick> timeline_ticks(const HazardClipRecord& record, double width);

constexpr double kReplayFramesPerSecond = 25.0;

// A move of `delta` seconds from `position`, kept within the clip.
double replay_seek(double position, double delta, double duration);
// `frames` whole frames on from the frame showing at `position`.
double replay_frame_step(double position, int frames, double duration);

// The window whose start was passed while playing on from `from` to `to`
// (from < start <= to); -1 for none, or when the move is longer than a
// playing tick (a seek passes starts without stopping at them).
int replay_window_started(const HazardClipRecord& record, double from, double to);
