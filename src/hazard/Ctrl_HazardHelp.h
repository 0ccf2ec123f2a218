#pragma once

#include "HazardHosts.h"

#include <QWidget>

#include <array>

struct SignedInProfile;

class Ctrl_prev_next;
class HazardHelpPage;
class MediaPlayer;
class QLabel;

// The hazard help lesson: an introduction, two spoken questions whose
// answers the user asks for, and a closing page, one page at a time with
// Previous and Next below. Next on a question page waits until the answer's
// recording has been heard.
class Ctrl_HazardHelp : public QWidget, public HazardLessonHost {
    Q_OBJECT
public:
    // The lesson for the signed-in profile, which it marks done at its end.
    explicit Ctrl_HazardHelp(SignedInProfile& profile, QWidget* parent = nullptr);

    int lesson_page = 0;
    // The recording started last is an answer.
    bool answer_audio = false;

    // Starts the lesson on its introduction (nothing without a profile).
    void start_lesson();
    bool started() const { return started_; }
    // Starts the recording of that name; one that cannot be played counts as
    // heard at once.
    void play(const QString& name, const QString& text = QString()) override;
    bool answer_visible() const override { return answer_visible_; }
    void set_answer_visible(bool visible) override { answer_visible_ = visible; }
    void mstop();

    void Ctrl_prev_next1_nclick();
    void Ctrl_prev_next1_pclick();
    void WindowsMediaPlayer1_PlayStateChange(int new_state);

    HazardHelpPage* page(int index) const;
    Ctrl_prev_next* prev_next() const { return prev_next_; }
    MediaPlayer* player() const { return player_; }

    static constexpr int kPlayWaitMs = 1000;

private:
    SignedInProfile& profile_;
    void show_page(int index);
    void recording_ended();
    // Once per lesson: why the recordings cannot be heard.
    void say_not_heard(const QString& why);

    std::array<HazardHelpPage*, 4> pages_{};
    Ctrl_prev_next* prev_next_ = nullptr;
    MediaPlayer* player_ = nullptr;
    QLabel* sound_note_ = nullptr;
    int play_serial_ = 0;
    bool started_ = false;
    bool answer_visible_ = false;
};
