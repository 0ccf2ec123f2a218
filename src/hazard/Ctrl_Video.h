#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>

struct HazardRun;
struct SignedInProfile;

class HazardSectionHost;
class MediaPlayer;
class PictureButton;
class QLabel;
class QTimer;

// The training video player: the picture in a grey frame and three buttons
// of its own below it: back to the training menu, play/pause, and rewind
// (held down, it runs the video back in half-second steps).
class Ctrl_Video : public QWidget {
    Q_OBJECT
public:
    // Plays and marks the training videos of the run's stage for the profile.
    Ctrl_Video(SignedInProfile& profile, HazardRun& run, QWidget* parent = nullptr);
    ~Ctrl_Video() override;

    void set_host(HazardSectionHost* host) { host_ = host; }

    // Plays video_name from its start.
    void playvideo();
    void stopvideo();

    // 0 back, 1 play/pause, 2 rewind.
    void Image_controls_Click(int index);
    void Image_controls_MouseDown(int index);
    void Image_controls_MouseUp(int index);
    // One half-second step back, while the rewind button is held.
    void rewind_step();
    // The end of the video: recorded, and back to the training menu.
    void WindowsMediaPlayer1_PlayStateChange(int new_state);

    bool paused() const { return paused_; }
    bool rewinding() const { return rewinding_; }
    // "pause" while the video plays, "play" while it is paused: the symbol
    // button 1 shows.
    QString play_pause_symbol() const { return paused_ ? QStringLiteral("play") : QStringLiteral("pause"); }
    MediaPlayer* player() const { return player_; }
    // Why the video cannot be shown; empty while it plays.
    QString problem_text() const;

    static constexpr double kRewindStep = 0.5;
    static constexpr int kRewindInterval = 100; // ms between steps while held

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    SignedInProfile& profile_;
    HazardRun& run_;
    void show_play_pause(bool highlighted);
    void show_problem(const QString& text);

    HazardSectionHost* host_ = nullptr;
    MediaPlayer* player_ = nullptr;
    QWidget* frame_ = nullptr;
    QLabel* problem_ = nullptr;
    std::array<PictureButton*, 3> controls_{};
    // Image_play(0) / Image_pause(0) normal, (1) highlighted.
    std::array<QPixmap, 2> play_pictures_;
    std::array<QPixmap, 2> pause_pictures_;
    QTimer* rewind_timer_ = nullptr;
    bool paused_ = false;
    bool rewinding_ = false;
    bool end_armed_ = false;
};
