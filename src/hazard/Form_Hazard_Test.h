#pragma once

#include <functional>

#include "hazard/click_scoring.h"
#include "hazard/mock_test_rules.h"
#include "shell/FormRegistry.h"

#include <QPointer>
#include <QVector>

#include <array>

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
    explicit Form_Hazard_Test(MediaPlayer* player = nullptr);
    // What the end of a test opens: the results live above this section.
    static void set_results_opener(std::function<void()> open);

    struct TestClip {
        int pool_entry = 0;
        QString file_name;
        int points = 0;
    };

    // Timer handlers, public so that tests can run time on without waiting.
    void Timer1_Timer(); // countdown, then the clip starts
    void Timer2_Timer(); // end-of-clip watch
    void Timer3_Timer(); // the pause after a clip is over
    void Timer4_Timer(); // band evaluation
    void Timer5_Timer(); // break

    // A click anywhere on the screen (or the space bar).
    void Image1_MouseDown();
    // "X": ends the test at once.
    void Label2_Click();
    void next_clip();
    void end_clip();

    MediaPlayer* player() const { return player_; }
    QTimer* timer(int n) const;
    const std::array<TestClip, 15>& test_clips() const { return test_clips_; }
    int clip_number() const { return clip_number_; }
    int current_points() const { return current_points_; }
    int flag_index() const { return flag_index_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void close_requested_by_user() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void lay_out();
    void draw_clips();
    void show_marker();
    void remove_markers();
    void clip_over(); // the player reached the end of the clip
    void skip_clip(const QString& why);
    void finish_test();
    void stop_all_timers();
    void move_pointer_to_bar(int x);
    void show_message(const QString& text, bool red_x);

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

    std::array<QString, kHazardPoolSize + 1> pool_clip_names_;
    std::array<bool, kHazardPoolSize + 1> pool_used_{};
    std::array<TestClip, 15> test_clips_{};
    int clip_number_ = 0;
    int report_index_ = 1;
    int countdown_ = 6;
    int break_minutes_ = 3;
    int break_seconds_ = 0;
    int flag_index_ = -1;
    int current_points_ = 0;
    ClickRing ring_;
    double clip_length_ = 0;
    int silent_ticks_ = 0; // end-of-clip watches with a playing clip of no length
    int still_ticks_ = 0;  // end-of-clip watches with the position standing still
    double last_position_ = -1;
    QString clip_problem_;
    HazardClipRecord pending_record_; // the ended clip, for the report
    bool ended_ = false;
};
