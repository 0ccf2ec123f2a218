#pragma once

#include "replay/replay_clips.h"

#include <QVector>
#include <QWidget>

class MediaPlayer;
class QLabel;
class QPushButton;
class QTimer;
class ReplayBar;

// Watching a scored clip again: the picture, the strip of the whole clip
// with the attempt's windows, clicks and a playhead under it, and the usual
// controls. It pauses a moment where each window opens to tell what the
// hazard was. It only reads the attempt: no score or chart changes here.
class ReplayWindow : public QWidget {
    Q_OBJECT
public:
    // Shows clips[index]; with more than one clip, "Previous clip" and "Next
    // clip" move through them. A null player takes one from the factory.
    ReplayWindow(QVector<ReplayClip> clips, int index, MediaPlayer* player = nullptr,
                 QWidget* parent = nullptr);
    ~ReplayWindow() override;

    // How long the replay stops where a window opens.
    static constexpr int kWindowPauseMs = 2500;
    static constexpr int kTickMs = 40;

    void show_clip(int index);
    int clip_index() const { return index_; }
    MediaPlayer* player() const { return player_; }
    ReplayBar* bar() const { return bar_; }

    void play_pause();
    void seek_to(double seconds);
    void step_seconds(double delta);
    void step_frames(int frames);
    // Moves the bar and the notes on to the player's position; the timer's tick.
    void tick();
    // The end of a window's pause.
    void resume_after_window();
    bool holding_at_window() const { return holding_ != -1; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void show_note(double position);
    void update_play_button();
    double duration() const;

    QVector<ReplayClip> clips_;
    int index_ = 0;
    MediaPlayer* player_ = nullptr;
    QWidget* screen_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* time_ = nullptr;
    ReplayBar* bar_ = nullptr;
    QPushButton* play_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QTimer* timer_ = nullptr;
    QTimer* hold_timer_ = nullptr;
    double last_position_ = 0;
    int holding_ = -1; // the window it stopped at
    bool user_paused_ = false;
};

// A replay window over the clips, at `index`, shown and deleted on close.
ReplayWindow* open_replay(QWidget* from, QVector<ReplayClip> clips, int index);

// The replay of a mock test's report from row `row` (0..13) on; the clips come
// from the content's record of hazards. Null when that row was not played.
ReplayWindow* open_report_replay(QWidget* from, const std::array<HazardClipRecord, 15>& report, int row);

// The replay of a stage assessment's clip just scored, by its entry in the
// assessment's window list. Null when the record of hazards has no such clip.
ReplayWindow* open_assessment_replay(QWidget* from, const HazardClipRecord& record, int entry);
