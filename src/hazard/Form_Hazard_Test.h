#pragma once

#include <functional>

#include "hazard/click_scoring.h"
#include "hazard/mock_test_rules.h"
#include "hazard/mock_test_steps.h"
#include "shell/FormRegistry.h"

#include <QPointer>
#include <QVector>

#include <array>

struct FinalTestFlags;
#include "hazard/hazard_values.h"

class Ctrl_EndHazardTest;
class MediaPlayer;
class QLabel;
class QTimer;

// The mock hazard perception test: a full-screen black window that gives a
// break of up to three minutes, then plays 14 clips drawn from the pool, each
// after a 5-4-3-2-1 countdown, marks every click on the grey bar, voids a clip
// for rhythmic or excessive clicking and hands the total to the results panel
// on the theory host. A click, the space bar or the break running out starts
// the test; "X", Escape or closing the window ends it.
class Form_Hazard_Test : public KForm {
    Q_OBJECT
public:
    // Without a player the form makes its own on Qt Multimedia.
    // The test of the signed-in profile; it fills the run's report. `final_flags`
    // say whether it follows a theory part.
    Form_Hazard_Test(const HazardValues& values, const FinalTestFlags& final_flags,
                     MediaPlayer* player = nullptr);
    // What the end of a test opens: the results live above this section.
    static void set_results_opener(std::function<void()> open);

    using TestClip = MockTestClip;

    // Timer handlers, public so that tests can run time on without waiting.
    void break_tick();     // Timer5, 1 s: the break's time left
    void countdown_tick(); // Timer1, 1 s: 5..1, then the clip starts
    void watch_tick();     // Timer2, 300 ms: the end of the clip
    void pause_over();     // Timer3, 5 s: the pause after a clip is over
    void evaluate_tick();  // Timer4, 100 ms: band evaluation

    // A click anywhere on the screen (or the space bar).
    void Image1_MouseDown();
    // "X": ends the test at once.
    void Label2_Click();
    void next_clip();
    void end_clip();

    MediaPlayer* player() const { return player_; }
    QTimer* timer(int n) const;
    const std::array<TestClip, 15>& test_clips() const { return steps_.test_clips(); }
    int clip_number() const { return steps_.clip_number(); }
    int current_points() const { return steps_.current_points(); }
    int flag_index() const { return steps_.flag_index(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void close_requested_by_user() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SignedInProfile& profile_;
    HazardRun& run_;
    HistoryRecorder& history_;
    const FinalTestFlags& final_flags_;
    void build();
    void lay_out();
    void carry_out(const MockActions& actions);
    void show_marker(int index);
    void remove_markers();
    void open_clip(const QString& file_name);
    void move_pointer_to_bar(int x);
    void show_message(const QString& text, bool red_x);

    MockTestSteps steps_;
    MediaPlayer* player_ = nullptr;
    QWidget* picture_ = nullptr; // WindowsMediaPlayer1
    QWidget* click_area_ = nullptr;
    QWidget* bar_ = nullptr;
    QVector<QLabel*> markers_;
    QLabel* label_start_ = nullptr;
    QLabel* label_time_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    Ctrl_EndHazardTest* end_card_ = nullptr; // asked on Escape
    std::array<QLabel*, 2> label_error_{};
    std::array<QTimer*, 6> timers_{};
};
