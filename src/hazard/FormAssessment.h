#pragma once

#include "HazardHosts.h"
#include "assessment_steps.h"
#include "hazard/click_scoring.h"
#include "shell/SectionWindow.h"

#include <array>

#include "hazard/hazard_values.h"

class Ctrl_Hazard_Assessment;
class Ctrl_hazard_result;
class MediaPlayer;
class QLabel;
class QPushButton;
class QTimer;

// A stage assessment: spoken introduction, then per clip the lead-in, the
// clip scored by clicks, its score, "LetsWatchAgain.mp3" and the clip with
// its commentary, and the spoken closing. The order of things is decided by
// AssessmentSteps; this window plays, shows and times what it asks for.
class FormAssessment : public SectionWindow, public AssessmentHost {
    Q_OBJECT
public:
    // The assessment of the run's stage, marked for the signed-in profile.
    explicit FormAssessment(const HazardValues& values);

    // Begins with the stage introduction of hazard_stage.
    void start_assessment();
    // Plays a voice-over on the form's own (unseen) player.
    void playwav(const QString& name);

    // 0 back to the hazard section, 4 quit confirmation, 7 the brand's page.
    void Image_nav_Click(int index);

    // The step timer (750 ms), the score timer and the grace timer (5 s).
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer4_Timer();
    // A press on the picture (or the space bar).
    void Image_clickarea_MouseDown();

    void start_grace() override;

    AssessmentSteps& steps() { return steps_; }
    MediaPlayer* sound_player() const { return player_; }
    Ctrl_Hazard_Assessment* clip_panel() const { return clip_; }
    Ctrl_hazard_result* result_panel() const { return result_; }
    QTimer* timer(int number) const;

protected:
    void close_requested_by_user() override;

private:
    SignedInProfile& profile_;
    HazardRun& run_;
    HistoryRecorder& history_;
    HazardValues values() const { return {profile_, run_, history_}; }
    void carry_out(const AssessmentActions& actions);
    void load_clip(const QString& name, bool scored);
    // Back to the hazard section's training menu.
    void leave();
    void stop_everything();
    // The line over the picture area saying where the assessment is.
    void show_progress();
    void show_result();

    AssessmentSteps steps_;
    ClickRing ring_;
    double clip_length_ = 0;
    MediaPlayer* player_ = nullptr;
    Ctrl_Hazard_Assessment* clip_ = nullptr;
    Ctrl_hazard_result* result_ = nullptr;
    QPushButton* replay_button_ = nullptr;
    QWidget* clickarea_ = nullptr;
    QLabel* caption_ = nullptr;
    QLabel* sound_note_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
    QTimer* timer4_ = nullptr;
};
