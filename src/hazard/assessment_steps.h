#pragma once

#include <QString>
#include <QVector>

#include <functional>

struct HazardRun;

// The running order of a stage assessment: the stage introduction, then per
// clip its lead-in, the clip scored by clicks, the score for 5 seconds,
// "LetsWatchAgain.mp3" and the clip again with its commentary, and finally
// the stage closing. The rules live here; the assessment form carries out the
// orders they give and reports back what its players did.

constexpr int kAssessmentClipLimit = 3; // clips an assessment plays
constexpr int kAssessmentStages = 4;
constexpr int kAssessmentClips = 12;

// Names of assessment clip 1..12; all empty outside that range.
struct AssessmentClipNames {
    QString voice;  // spoken lead-in
    QString clip;   // the clip that is scored
    QString review; // the same clip with its commentary
};
AssessmentClipNames assessment_clip_names(int clip);

// The stage an assessment runs for: 0 or less counts as 1.
int assessment_stage(int hazard_stage);
QString stage_intro_sound(int stage);
QString stage_closing_sound(int stage);
QString training_video_name(int hazard_stage);

// Whether a name is among the program's resources; resource_exists unless a
// test says.
using MediaCheck = std::function<bool(const QString& name)>;

// Shown in the result panel's place when a clip cannot be played.
QString missing_clip_text(int clip_in_stage);

enum class AssessmentOrder {
    PlaySound,    // playwav(name), then sound_started
    LoadClip,     // windows of hazard_assess_clip, clip preparation, loadmovie(name), then clip_loaded
    LoadReview,   // loadmovie(name) of the clip with commentary, then clip_loaded
    ShowClip,     // show the clip panel
    StartScoring, // hazard_clip on: evaluations run and clicks count
    HideClip,     // hide the clip panel
    EndClip,      // stopvideo, hazard_clip off, the clip's score in the result panel
    ShowMissing,  // the result panel shows name as a message
    HideResult,   // hide the result panel
    StartScoreTimer,
    MarkDone, // mark_done("hazardass")
    Close,    // close the form; the hazard host's training menu follows
};

struct AssessmentAction {
    AssessmentOrder order;
    QString name;
};
using AssessmentActions = QVector<AssessmentAction>;

// What the form's sound player is doing when the step timer ticks.
struct SoundNow {
    bool playing = false;
    double position = 0;
};

class AssessmentSteps {
public:
    // `run` holds the stage and the clip of the stage being assessed.
    explicit AssessmentSteps(HazardRun& run, MediaCheck has_media = {});

    // Step of the assessment: 1 stage introduction, 2 lead-in, 3 clip scored,
    // 99 score on show, 4 "LetsWatchAgain.mp3", 5 clip with commentary,
    // 6 closing; 0 before the start.
    int itempos = 0;
    // Length in seconds of what the step waits for; empty: not known.
    QString slen;
    // The grace period after a start: no step advances.
    bool waiting = true;
    int clips_done = 0;

    // Sets hazard_stage (at least 1) and hazard_assess_clip of the run and
    // plays the stage introduction.
    AssessmentActions start();
    // The 750 ms step timer. `clip_position` is Getpos: 9999 once the clip
    // has stopped or been unloaded.
    AssessmentActions tick(const SoundNow& sound, double clip_position);
    // The 5 s score timer.
    AssessmentActions score_shown();
    // The 5 s grace timer; the sound's length is known by then.
    void grace_over(double sound_duration);

    // The form started a sound of this length (0 while it is opening).
    void sound_started(double duration);
    // loadmovie returned: the clip's length, or an empty text when the clip
    // could not be opened.
    AssessmentActions clip_loaded(const QString& length);

    // A clip is loading: the step timer must not start it a second time.
    bool loading() const { return loading_; }

private:
    AssessmentActions play_sound(const QString& name);
    AssessmentActions next_clip();
    AssessmentActions skip_clip();
    bool sound_ended(const SoundNow& sound) const;

    HazardRun& run_;
    MediaCheck has_media_;
    bool loading_ = false;
    bool skipping_ = false; // the score panel shows a missing clip's message
};
