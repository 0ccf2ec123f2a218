/*
 * Runs a mock test as a state machine: one Break, then Countdown, Clip and Pause for clip after
 * clip, then Ended. The window reports ticks, clicks and player state; an event that does not fit
 * the phase changes no state, and one that does returns the actions to carry out, in order. The
 * way round is next_clip(), clip_opened(), countdown_tick(), then end_clip() or skip_clip(), which
 * both lead to Pause, and pause_over(), which books the points and calls next_clip() again. The
 * scoring functions share run_, which holds the current clip's windows and points and the report.
 */
#include "mock_test_steps.h"

#include "content/random_between.h"
#include "hazard/hazard_windows.h"

namespace {
// Seconds before the end at which the watch takes a clip as over: one of 60 s ends once its
// position reaches 59.5.
constexpr double kUnplayedTail = 0.5;
// End-of-clip watches (300 ms) a started clip may stay without a length
// before it counts as one that cannot be played.
constexpr int kSilentTicksAllowed = 20;
// Watches a playing clip's position may stand still before the clip counts as
// stuck (about ten seconds).
constexpr int kStillTicksAllowed = 34;

MockAction order(MockOrder o, const QString& text = QString(), int number = 0, bool flag = false)
{
    return MockAction{o, text, number, flag};
}
} // namespace

QString mock_void_message()
{
    return QStringLiteral(
        "You failed to score in that clip because you either clicked rhythmically or too many times.");
}

MockTestSteps::MockTestSteps(HazardRun& run, const std::array<int, 15>& entries,
                             std::function<int()> void_draw)
    : run_(run), void_draw_(std::move(void_draw))
{
    if (!void_draw_)
        void_draw_ = [] { return random_between(0, 4); };
    // Slot 0 stays unused, so clip numbers index the array directly. An entry of 0, left by a draw
    // that ran out, gets no file name; next_clip() then finds no windows for it and skips it.
    for (int k = 1; k <= kHazardTestClips; ++k) {
        const int e = entries[size_t(k)];
        test_clips_[size_t(k)] = {e, e >= 1 ? hazard_pool_clip(e) : QString(), 0};
    }
}

MockTestSteps::Timers MockTestSteps::timers() const
{
    Timers t;
    switch (phase_) {
    case Phase::Break:
        t.break_time = true;
        break;
    case Phase::Countdown:
        // Evaluate already ticks here but evaluate() ignores it until the phase is Clip.
        t.countdown = t.evaluate = t.watch = true;
        break;
    case Phase::Clip:
        t.evaluate = t.watch = true;
        break;
    case Phase::Pause:
        t.pause = true;
        break;
    case Phase::Ended:
        break;
    }
    return t;
}

MockActions MockTestSteps::break_tick(double position)
{
    if (phase_ != Phase::Break)
        return {};
    // The time is shown before it is lowered, so the first tick shows 3:00 and the second 2:59.
    // The tick that shows 0:00 takes both seconds and minutes below zero and starts the test
    // through click().
    MockActions actions{
        order(MockOrder::ShowBreakTime,
              QStringLiteral("%1:%2").arg(break_minutes_).arg(break_seconds_, 2, 10, QLatin1Char('0')))};
    break_seconds_ -= 1;
    if (break_seconds_ < 0) {
        break_minutes_ -= 1;
        if (break_minutes_ < 0)
            actions += click(position);
        break_seconds_ = 59;
    }
    return actions;
}

MockActions MockTestSteps::click(double position)
{
    if (ended())
        return {};
    MockActions actions{order(MockOrder::PointerToBar)};
    if (phase_ == Phase::Break)
        return actions + start_test();
    // Clicks between clips are ignored.
    if (phase_ != Phase::Clip)
        return actions;
    flag_index_ += 1;
    // Markers count from 0 because flag_index_ rests at -1 between clips.
    actions += order(MockOrder::ShowMarker, QString(), flag_index_);
    // current_points_ is what the latest evaluate() call stored, so the band handed over is the
    // one seen at that tick, not one worked out afresh for this click.
    register_click(run_, ring_, current_points_, position, kRhythmClicksTest);
    return actions;
}

MockActions MockTestSteps::start_test()
{
    phase_ = Phase::Countdown;
    return MockActions{order(MockOrder::HideBreak)} + next_clip();
}

MockActions MockTestSteps::next_clip()
{
    if (ended())
        return {};
    clip_number_ += 1;
    if (clip_number_ > kHazardTestClips) {
        phase_ = Phase::Ended;
        run_.hazard_clip = false;
        int total = 0;
        // Points reach test_clips_ in pause_over(), so clips that were not booked add 0 here.
        for (int k = 1; k <= kHazardTestClips; ++k)
            total += test_clips_[size_t(k)].points;
        run_.hazard_total = total;
        return {order(MockOrder::Finish)};
    }
    phase_ = Phase::Countdown;
    MockActions actions{order(MockOrder::HidePicture)};
    const MockTestClip& clip = test_clips_[size_t(clip_number_)];
    clip_problem_.clear();
    clip_length_ = 0;
    silent_ticks_ = 0;
    still_ticks_ = 0;
    last_position_ = -1;
    // Cleared first: a window the list cannot give must not be the last clip's.
    run_.hazard_window_start = {};
    run_.hazard_window_end = {};
    QString problem;
    // The order matters: the new windows must be in run_ before prepare_clip(), and
    // clip_max_points is read after it. The maximum is stored even when the list had a problem,
    // because skip_clip() quotes it in its message.
    load_hazard_windows(run_, QStringLiteral("Hazardlist.txt"), clip.pool_entry, &problem);
    prepare_clip(run_, ring_);
    run_.hazard_report_max[size_t(report_index_)] = run_.clip_max_points;
    if (!problem.isEmpty())
        return actions + skip_clip(problem);
    actions += order(MockOrder::OpenClip, clip.file_name);
    return actions;
}

MockActions MockTestSteps::clip_opened(const QString& problem)
{
    if (phase_ != Phase::Countdown)
        return {};
    if (!problem.isEmpty())
        return skip_clip(problem);
    // Set afresh once the clip is open, whatever ticks came before: the next tick shows 5, and the
    // sixth reaches 0 and starts the clip.
    countdown_ = 6;
    return {};
}

MockActions MockTestSteps::countdown_tick()
{
    if (phase_ != Phase::Countdown)
        return {};
    countdown_ -= 1;
    MockActions actions{order(MockOrder::ShowDigit, QString::number(countdown_))};
    if (countdown_ > 0)
        return actions;
    phase_ = Phase::Clip;
    run_.hazard_clip = true;
    actions += order(MockOrder::StartClip);
    return actions;
}

void MockTestSteps::evaluate(double position)
{
    if (phase_ != Phase::Clip || !run_.hazard_clip)
        return;
    current_points_ = evaluate_points(run_, position);
}

MockActions MockTestSteps::watch_tick(const MockPlayerNow& player)
{
    if (phase_ != Phase::Countdown && phase_ != Phase::Clip)
        return {};
    // These checks wait for the Clip phase because during the countdown the clip is held still and
    // would look stuck.
    if (phase_ == Phase::Clip) {
        if (!player.error.isEmpty())
            return skip_clip(player.error);
        // The 21st watch without a length gives up, after about 6 seconds. The count is not reset
        // within a clip.
        if (player.duration <= 0 && ++silent_ticks_ > kSilentTicksAllowed)
            return skip_clip(QStringLiteral("its video would not open"));
        // next_clip() sets last_position_ to -1, so a first reading of 0 does not count as
        // standing still. Any movement starts the count again.
        still_ticks_ = player.position == last_position_ ? still_ticks_ + 1 : 0;
        last_position_ = player.position;
        if (still_ticks_ > kStillTicksAllowed)
            return skip_clip(QStringLiteral("its video stopped"));
    }
    if (player.duration > 0 && player.position >= player.duration - kUnplayedTail)
        return clip_over(player.duration);
    return {};
}

MockActions MockTestSteps::media_ended(double duration)
{
    // The watch may have ended this clip already; the phase is then Pause and the late signal is
    // dropped, so a clip is not ended twice.
    if (phase_ != Phase::Clip)
        return {};
    return clip_over(duration);
}

MockActions MockTestSteps::clip_over(double duration)
{
    clip_length_ = duration;
    return MockActions{order(MockOrder::StopMedia)} + end_clip();
}

MockActions MockTestSteps::end_clip()
{
    if (phase_ != Phase::Countdown && phase_ != Phase::Clip)
        return {};
    run_.hazard_clip = false;
    phase_ = Phase::Pause;
    flag_index_ = -1;
    MockActions actions{order(MockOrder::RemoveMarkers)};
    // The verdict comes first, then the record, then the zeroing below: the record is built while
    // run_ still holds the verdict and the points the windows had earned. pause_over() later sets
    // the record's own points to the zeroed sum.
    const bool void_clip = clip_is_void(run_, void_draw_());
    pending_record_ = current_clip_record(run_);
    if (void_clip) {
        run_.hazard_window_points = {};
        actions += order(MockOrder::ShowMessage,
                         mock_void_message() + QStringLiteral("\n(") + hazard_void_text(run_.hazard_void) +
                             QStringLiteral(")"),
                         0, true);
    }
    actions += order(MockOrder::HidePicture);
    return actions;
}

// Ends a clip that has no windows, would not open or failed while playing. It goes to Pause like a
// clip that ended normally, so pause_over() books it and the test moves on; clip_length_ stays 0.
MockActions MockTestSteps::skip_clip(const QString& why)
{
    run_.hazard_clip = false;
    phase_ = Phase::Pause;
    flag_index_ = -1;
    MockActions actions{order(MockOrder::HideDigit), order(MockOrder::StopMedia, QString(), 0, true),
                        order(MockOrder::RemoveMarkers)};
    // Must not be empty: hazard_not_taken_reason() takes a clip with an empty problem as played.
    clip_problem_ = why.isEmpty() ? QStringLiteral("it could not be played") : why;
    // It scores nothing; its clicks and windows do not count either.
    run_.hazard_window_points = {};
    run_.hazard_void = HazardVoid{};
    pending_record_ = current_clip_record(run_);
    actions +=
        order(MockOrder::ShowMessage,
              QStringLiteral("Clip %1 could not be played (%2), so it scores 0 of %3. The test goes on.")
                  .arg(clip_number_)
                  .arg(clip_problem_)
                  .arg(run_.hazard_report_max[size_t(qBound(1, report_index_, kHazardTestClips))]));
    actions += order(MockOrder::HidePicture);
    return actions;
}

MockActions MockTestSteps::pause_over()
{
    if (phase_ != Phase::Pause)
        return {};
    MockActions actions{order(MockOrder::HideMessage)};
    // Void and skipped clips had their window points zeroed, so they book 0 by this same route.
    const int points =
        run_.hazard_window_points[0] + run_.hazard_window_points[1] + run_.hazard_window_points[2];
    test_clips_[size_t(clip_number_)].points = points;
    countdown_ = 6;
    // report_index_ and clip_number_ move together, both 1 for the first clip. After the 14th
    // booking the index is 15, and next_clip() ends the test before using it.
    if (report_index_ >= 1 && report_index_ <= kHazardTestClips) {
        HazardClipRecord record = pending_record_;
        record.pool_entry = test_clips_[size_t(clip_number_)].pool_entry;
        record.clip_length = clip_length_;
        record.points = points;
        record.max_points = run_.hazard_report_max[size_t(report_index_)];
        record.problem = clip_problem_;
        run_.hazard_report_scores[size_t(report_index_)] =
            run_.hazard_window_points[0] + run_.hazard_window_points[1];
        run_.hazard_report_clips[size_t(report_index_)] = record;
        report_index_ += 1;
    }
    return actions + next_clip();
}

MockActions MockTestSteps::end_pressed()
{
    if (ended())
        return {};
    MockActions actions{order(MockOrder::StopIfPlaying)};
    run_.hazard_clip = false;
    // next_clip() raises this past the last clip and so takes its finishing branch, which sums the
    // booked points and orders Finish. It works from any phase, the break included, where the
    // total is 0.
    clip_number_ = kHazardTestClips + 1;
    return actions + next_clip();
}
