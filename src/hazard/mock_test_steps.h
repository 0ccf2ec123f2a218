#pragma once

#include "hazard/click_scoring.h"
#include "history/hazard_record.h"
#include "hazard/mock_test_rules.h"

#include <QString>
#include <QVector>

#include <array>
#include <functional>

// The running order of the mock hazard perception test: a break of up to
// three minutes, then per clip a 5-4-3-2-1 countdown, the clip scored by
// clicks, a pause of 5 seconds (with the void verdict or why the clip could
// not play) and the next clip, and at the end the total for the results. The
// rules live here; the test window plays, draws and times what they ask for.

// Shown for 5 s after a void clip, above the reason.
QString mock_void_message();

enum class MockOrder {
    PointerToBar,  // move the mouse pointer onto the bar, off the picture
    ShowBreakTime, // Label_time shows text
    HideBreak,     // hide the break message and its time
    OpenClip,      // extract clip text, open it held still, then clip_opened
    ShowDigit,     // the countdown shows text
    HideDigit,     // the countdown digit goes
    StartClip,     // hide the digit, seek to 0.1 s, show the picture and play
    ShowMarker,    // a click marker `number` (0 the first of the clip) on the bar
    RemoveMarkers, // every marker of the clip goes
    StopMedia,     // unload the player's media and stop it
    StopIfPlaying, // stop the player if it has a position
    HidePicture,   // the picture off the screen
    ShowMessage,   // Label_error(0) shows text; the red "X" too when `flag`
    HideMessage,   // both Label_error elements hidden
    Finish,        // hazard_total is set: show the results, close the window
};

struct MockAction {
    MockOrder order;
    QString text;
    int number = 0;
    bool flag = false;
};
using MockActions = QVector<MockAction>;

// What the player shows when the end-of-clip watch looks.
struct MockPlayerNow {
    double duration = 0;
    double position = 0;
    QString error; // empty while the player has none
};

struct MockTestClip {
    int pool_entry = 0;
    QString file_name;
    int points = 0;
};

class MockTestSteps {
public:
    enum class Phase { Break, Countdown, Clip, Pause, Ended };

    // Which of the window's timers run in each phase.
    struct Timers {
        bool break_time = false; // 1 s: the break's minutes and seconds
        bool countdown = false;  // 1 s: 5..1, then the clip
        bool evaluate = false;   // 100 ms: the band the position is in
        bool watch = false;      // 300 ms: the end of the clip
        bool pause = false;      // 5 s: the pause after a clip
    };

    // `entries` 1..14: the pool entries drawn (draw_hazard_test). `void_draw`
    // gives r for clip_is_void; random_between(0, 4) unless a test says.
    // `run` holds the clip being scored and the report the test fills.
    MockTestSteps(HazardRun& run, const std::array<int, 15>& entries, std::function<int()> void_draw = {});

    // The break's 1 s tick; its time-out acts as a click.
    MockActions break_tick(double position);
    // A press on the screen (or the space bar) at this play position.
    MockActions click(double position);
    // The window opened the clip of OpenClip; `problem` is empty when it could.
    MockActions clip_opened(const QString& problem);
    MockActions countdown_tick();
    // The 100 ms evaluation: the points a click would earn now.
    void evaluate(double position);
    // The 300 ms end-of-clip watch.
    MockActions watch_tick(const MockPlayerNow& player);
    // The media ended before the watch saw its last half second.
    MockActions media_ended(double duration);
    // The 5 s pause is over: the clip is booked and the next one comes.
    MockActions pause_over();
    // "X" (or the window closed): the test ends at once; finished clips keep
    // their points.
    MockActions end_pressed();

    MockActions next_clip();
    MockActions end_clip();

    Phase phase() const { return phase_; }
    Timers timers() const;
    bool ended() const { return phase_ == Phase::Ended; }
    int clip_number() const { return clip_number_; }
    // Clips booked into the report so far.
    int booked_clips() const { return report_index_ - 1; }
    int current_points() const { return current_points_; }
    int flag_index() const { return flag_index_; }
    int countdown() const { return countdown_; }
    const std::array<MockTestClip, 15>& test_clips() const { return test_clips_; }

private:
    MockActions start_test();
    MockActions clip_over(double duration);
    MockActions skip_clip(const QString& why);

    HazardRun& run_;
    std::function<int()> void_draw_;
    Phase phase_ = Phase::Break;
    std::array<MockTestClip, 15> test_clips_{};
    ClickRing ring_;
    int clip_number_ = 0;
    int report_index_ = 1;
    int countdown_ = 6;
    int break_minutes_ = 3;
    int break_seconds_ = 0;
    int flag_index_ = -1;
    int current_points_ = 0;
    double clip_length_ = 0;
    int silent_ticks_ = 0; // watches with a playing clip of no length
    int still_ticks_ = 0;  // watches with the position standing still
    double last_position_ = -1;
    QString clip_problem_;
    HazardClipRecord pending_record_; // the ended clip, for the report
};
