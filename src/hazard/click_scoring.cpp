#include "click_scoring.h"

#include "hazard/hazard_windows.h"

#include <algorithm>
#include <cmath>

namespace {
// Seconds to whole hundredths, rounded: window times are whole frames, so
// they are exact here and every comparison below is one of integers.
qint64 hundredths_rounded(double seconds)
{
    if (!std::isfinite(seconds))
        return 0;
    return qint64(std::llround(std::clamp(seconds, -1e9, 1e9) * 100.0));
}

// The play position to the hundredth below it. A position read in
// milliseconds carries binary noise (22.68 is stored as 22.67999...), which
// must not cost a hundredth.
qint64 hundredths_truncated(double seconds)
{
    if (!std::isfinite(seconds) || seconds <= 0)
        return 0;
    return qint64(std::floor(std::min(seconds, 1e9) * 100.0 + 1e-6));
}

int window_slot(int index)
{
    return std::clamp(index, 0, 1);
}
} // namespace

void prepare_clip(HazardRun& run, ClickRing& ring)
{
    for (int i = 0; i <= 1; ++i)
        run.hazard_band_width[size_t(i)] =
            (run.hazard_window_end[size_t(i)] - run.hazard_window_start[size_t(i)]) / 5;
    ring.click_times.fill(0);
    ring.ring_pos = 0;
    run.hazard_window_points = {};
    run.hazard_click_count = 0;
    run.hazard_rhythm_detected = false;
    run.clip_max_points = has_second_window(run) ? 10 : 5;
    run.hazard_click_log.clear();
    run.hazard_scoring_click = {-1, -1};
    run.hazard_void = HazardVoid{};
}

int evaluate_points(HazardRun& run, double position)
{
    const qint64 t = hundredths_truncated(position);
    const int w = t > hundredths_rounded(run.hazard_window_end[0]) ? 1 : 0;
    run.hazard_window_index = w;
    const qint64 start = hundredths_rounded(run.hazard_window_start[size_t(w)]);
    const qint64 end = hundredths_rounded(run.hazard_window_end[size_t(w)]);
    if (t < start || t >= end)
        return 0;
    // Five equal bands of (end - start) / 5; with d the offset into the
    // window, the band is floor(5d / length). An offset exactly on an inner
    // edge belongs to the later band.
    const qint64 band = (5 * (t - start)) / (end - start);
    return int(5 - band);
}

void register_click(HazardRun& run, ClickRing& ring, int points_now, double click_time, int rhythm_clicks)
{
    run.hazard_click_count += 1;
    const int w = window_slot(run.hazard_window_index);
    const bool scores = points_now > 0 && run.hazard_window_points[size_t(w)] == 0;
    if (scores)
        run.hazard_window_points[size_t(w)] = std::clamp(points_now, 0, 5);
    if (run.hazard_click_log.size() < kClickLogLimit) {
        if (scores)
            run.hazard_scoring_click[size_t(w)] = int(run.hazard_click_log.size());
        run.hazard_click_log.append(click_time);
    }

    const int pos = std::clamp(ring.ring_pos, 0, 5);
    ring.click_times[size_t(pos)] = click_time;
    ring.ring_pos = pos + 1 == 6 ? 0 : pos + 1;

    int n = 0;
    double lo = 99;
    double hi = 0;
    for (int i = 0; i < 6; ++i) {
        const double c = ring.click_times[size_t(i)];
        if (!(c > 0))
            continue;
        ++n;
        lo = std::min(lo, c);
        hi = std::max(hi, c);
    }
    // Compared in whole milliseconds: 12.1 - 10.1 is a hair over 2.0 in binary.
    const bool close = std::llround((hi - lo) * 1000.0) <= std::llround(kRhythmSpanSeconds * 1000.0);
    if (close && n == rhythm_clicks && !run.hazard_rhythm_detected) {
        run.hazard_rhythm_detected = true;
        run.hazard_void.clicks = n;
        run.hazard_void.span = std::max(0.0, hi - lo);
    }
}

bool clip_is_void(HazardRun& run, int r)
{
    const bool too_many = run.hazard_click_count > kClicksNeverVoid + r;
    if (run.hazard_rhythm_detected) {
        run.hazard_void.reason = HazardVoidReason::Rhythm;
        return true;
    }
    if (too_many) {
        run.hazard_void.reason = HazardVoidReason::TooManyClicks;
        run.hazard_void.clicks = run.hazard_click_count;
        run.hazard_void.span = 0;
        return true;
    }
    run.hazard_void = HazardVoid{};
    return false;
}

HazardClipRecord current_clip_record(const HazardRun& run)
{
    HazardClipRecord record;
    record.played = true;
    for (int i = 0; i <= 1; ++i) {
        record.window_start[size_t(i)] = run.hazard_window_start[size_t(i)];
        record.window_end[size_t(i)] = run.hazard_window_end[size_t(i)];
        record.window_points[size_t(i)] = run.hazard_window_points[size_t(i)];
    }
    record.click_times = run.hazard_click_log;
    record.scoring_click = run.hazard_scoring_click;
    record.max_points = has_second_window(run) ? 10 : 5;
    record.void_info = run.hazard_void;
    record.points = record.void_info.reason == HazardVoidReason::None
                        ? record.window_points[0] + record.window_points[1]
                        : 0;
    return record;
}

QString hazard_void_text(const HazardVoid& info)
{
    switch (info.reason) {
    case HazardVoidReason::Rhythm: {
        // Rounded up to the tenth: "within" must stay true.
        const double tenths = std::ceil(info.span * 10.0 - 1e-6) / 10.0;
        return QStringLiteral("%1 clicks within %2 seconds").arg(info.clicks).arg(tenths, 0, 'f', 1);
    }
    case HazardVoidReason::TooManyClicks:
        return QStringLiteral("%1 clicks in one clip").arg(info.clicks);
    case HazardVoidReason::None:
        break;
    }
    return {};
}
