/*
 * Converts between seconds of a clip and pixels on a bar, and works out the moves of a replay.
 * Bands and ticks both take their span from timeline_span_seconds() and their x from timeline_x(),
 * so they line up for the same record and width. The replay functions work in seconds alone and
 * keep no state.
 */
#include "replay_bar.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kLongestTick = 0.6; // seconds; anything longer was a seek

bool has_window(const HazardClipRecord& record, int w)
{
    const double start = record.window_start[size_t(w)];
    const double end = record.window_end[size_t(w)];
    // A second window starting at 0 is absent, while the first may start at 0.
    if (w == 1 && !(start > 0))
        return false;
    return end > start;
}
} // namespace

double timeline_span_seconds(const HazardClipRecord& record)
{
    if (record.clip_length > 0)
        return record.clip_length;
    double last = 0;
    for (int i = 0; i < 2; ++i)
        last = std::max(last, record.window_end[size_t(i)]);
    // Clicks of 10000 s or more are left out so that a stray value cannot stretch the strip. With
    // a last window end of 11.6 and a last click at 14.2, the span is 16.2 rounded up, 17.
    for (double c : record.click_times)
        if (std::isfinite(c) && c < 10000)
            last = std::max(last, c);
    return std::max(10.0, std::ceil(last + 2.0));
}

double timeline_x(double seconds, double span, double width)
{
    const double f = span > 0 && std::isfinite(seconds) ? std::clamp(seconds / span, 0.0, 1.0) : 0.0;
    return 1.0 + (width - 2.0) * f;
}

double timeline_seconds_at(double x, double span, double width)
{
    // Guards the division below; otherwise this inverts timeline_x(): at width 102 and span 50, x
    // = 51 gives 25 s.
    if (!(width > 2.0) || !(span > 0))
        return 0;
    return std::clamp((x - 1.0) / (width - 2.0), 0.0, 1.0) * span;
}

QVector<TimelineBand> timeline_bands(const HazardClipRecord& record, double width)
{
    QVector<TimelineBand> bands;
    const double span = timeline_span_seconds(record);
    for (int w = 0; w < 2; ++w) {
        if (!has_window(record, w))
            continue;
        const double start = record.window_start[size_t(w)];
        const double band = (record.window_end[size_t(w)] - start) / 5;
        // A window from 10 to 15 gives 5 points for 10 to 11 and 1 point for 14 to 15. Neighbours
        // compute their shared edge alike, so rounding leaves no gap.
        for (int k = 0; k < 5; ++k)
            bands.append({w, 5 - k, int(std::lround(timeline_x(start + k * band, span, width))),
                          int(std::lround(timeline_x(start + (k + 1) * band, span, width)))});
    }
    return bands;
}

QVector<TimelineTick> timeline_ticks(const HazardClipRecord& record, double width)
{
    QVector<TimelineTick> ticks;
    const double span = timeline_span_seconds(record);
    const auto& clicks = record.click_times;
    for (int i = 0; i < clicks.size(); ++i) {
        const double c = clicks.at(i);
        // Dropped, not clamped, so no tick piles up at the ends. The index i still counts these
        // clicks, as scoring_click refers to click_times.
        if (!std::isfinite(c) || c < 0 || c > span)
            continue;
        const bool scoring = record.scoring_click[0] == i || record.scoring_click[1] == i;
        ticks.append({i, int(std::lround(timeline_x(c, span, width))), scoring});
    }
    return ticks;
}

double replay_seek(double position, double delta, double duration)
{
    const double to = (std::isfinite(position) ? position : 0) + delta;
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    return std::clamp(to, 0.0, std::max(0.0, duration));
}

double replay_frame_step(double position, int frames, double duration)
{
    // The frame showing is the one started last; small noise in a position
    // read in milliseconds must not skip one.
    const double frame = std::floor(std::max(0.0, position) * kReplayFramesPerSecond + 1e-6);
    // From 1.03 s the frame showing is 25, so one step on gives 1.04 and one back 0.96.
    return replay_seek((frame + frames) / kReplayFramesPerSecond, 0, duration);
}

int replay_window_started(const HazardClipRecord& record, double from, double to)
{
    if (!(to > from) || to - from > kLongestTick)
        return -1;
    for (int w = 0; w < 2; ++w) {
        if (!has_window(record, w))
            continue;
        const double start = record.window_start[size_t(w)];
        // Open at `from` and closed at `to`, so ticks that follow on from each other report a
        // start once: with a start of 11.6, 11.5 to 11.6 reports it and 11.6 to 11.7 does not.
        if (from < start && start <= to)
            return w;
    }
    return -1;
}
