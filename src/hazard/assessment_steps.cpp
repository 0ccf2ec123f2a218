/*
 * Runs a stage assessment as a state machine that gives orders and never touches a player itself.
 * itempos is the step and slen the length it waits for; tick compares the reported positions with
 * slen and moves on. The caller carries out the returned orders and answers through sound_started,
 * grace_over, clip_loaded and score_shown, which set up the next wait. A clip normally passes
 * through steps 1, 2, 3, 99, 4 and 5, then the next starts at 1 or the closing at 6. Missing media
 * is passed over instead of waited for.
 */
#include "assessment_steps.h"

#include "content/resource_store.h"
#include "hazard/hazard_run.h"

#include <array>

namespace {
struct ClipRow {
    const char* voice;
    const char* clip;
    const char* review;
};

// Three clips a stage, in the order they are played.
constexpr std::array<ClipRow, kAssessmentClips> kClips{{
    {"1_1.mp3", "08.MPG", "1_1_8VOX.MPG"},
    {"1-4-26.mp3", "026.MPG", "1_4_26VO.MPG"},
    {"1-6-65.mp3", "065.MPG", "1_6_65VO.MPG"},
    {"2-1-13.mp3", "013.MPG", "2_1_13VO.MPG"},
    {"2-4-86.mp3", "086.MPG", "2_4_86VO.MPG"},
    {"2-5-126.mp3", "126.MPG", "2_5_126V.MPG"},
    {"3-1-94.mp3", "094.MPG", "3_1_94VO.MPG"},
    {"3-2-92.mp3", "092.MPG", "3_2_92VO.MPG"},
    {"3-4-111.mp3", "111.MPG", "3_4_111V.MPG"},
    {"4-1-109.mp3", "109.MPG", "4_1_109V.MPG"},
    {"4-2-75.mp3", "075.MPG", "4_2_75VO.MPG"},
    {"4-3-28.mp3", "028.MPG", "4_3_28VO.MPG"},
}};

// tick has no case for this value, so the timer changes nothing until score_shown moves on.
constexpr int kSteps = 99; // score on show: the score timer moves on
const QString kWatchAgain = QStringLiteral("LetsWatchAgain.mp3");
} // namespace

AssessmentClipNames assessment_clip_names(int clip)
{
    if (clip < 1 || clip > kAssessmentClips)
        return {};
    const ClipRow& row = kClips[size_t(clip - 1)];
    return {QString::fromLatin1(row.voice), QString::fromLatin1(row.clip), QString::fromLatin1(row.review)};
}

int assessment_stage(int hazard_stage)
{
    return hazard_stage <= 0 ? 1 : hazard_stage;
}

QString stage_intro_sound(int stage)
{
    return QStringLiteral("intro_%1.mp3").arg(stage);
}

QString stage_closing_sound(int stage)
{
    return QStringLiteral("End%1.mp3").arg(stage);
}

QString training_video_name(int hazard_stage)
{
    return QStringLiteral("HT%1.WMV").arg(hazard_stage);
}

QString missing_clip_text(int clip_in_stage)
{
    return QStringLiteral("Clip %1 of this assessment could not be played, so it is skipped.")
        .arg(clip_in_stage);
}

AssessmentSteps::AssessmentSteps(HazardRun& run, MediaCheck has_media)
    : run_(run), has_media_(std::move(has_media))
{
    // Calling an empty std::function throws, so the default check must be in place before the
    // first sound.
    if (!has_media_)
        has_media_ = [](const QString& name) { return resource_exists(name); };
}

AssessmentActions AssessmentSteps::start()
{
    run_.hazard_stage = assessment_stage(run_.hazard_stage);
    // First of the stage's three clips: stage 1 gives 1, stage 2 gives 4, stage 4 gives 10.
    run_.hazard_assess_clip = 3 * run_.hazard_stage - 2;
    clips_done = 0;
    AssessmentActions actions = play_sound(stage_intro_sound(run_.hazard_stage));
    itempos = 1;
    return actions;
}

// When the media exists, slen is left for sound_started to fill in. Otherwise a length of 0 makes
// sound_ended true whether or not a sound is playing.
AssessmentActions AssessmentSteps::play_sound(const QString& name)
{
    if (has_media_(name))
        return {{AssessmentOrder::PlaySound, name}};
    // Nothing to hear: the step after it may run at the next tick.
    slen = QStringLiteral("0");
    waiting = false;
    return {};
}

void AssessmentSteps::sound_started(double duration)
{
    slen = QString::number(duration);
    // A sound still opening can report position 0, which sound_ended takes for finished, so tick
    // is held back until grace_over.
    waiting = true;
}

void AssessmentSteps::grace_over(double sound_duration)
{
    waiting = false;
    // In steps 3 and 5 slen is the clip's length from clip_loaded; a late grace timer must not
    // replace it with a sound's.
    if (itempos != 3 && itempos != 5)
        slen = QString::number(sound_duration);
}

bool AssessmentSteps::sound_ended(const SoundNow& sound) const
{
    // An unknown length means keep waiting, unlike "0", which means nothing to wait for.
    if (slen.isEmpty())
        return false;
    // A sound that stopped, or never opened, has nothing more to say.
    return !sound.playing || sound.position <= 0 || sound.position >= slen.toDouble();
}

AssessmentActions AssessmentSteps::tick(const SoundNow& sound, double clip_position)
{
    if (waiting || loading_)
        return {};
    const AssessmentClipNames names = assessment_clip_names(run_.hazard_assess_clip);
    switch (itempos) {
    case 1: {
        if (!sound_ended(sound))
            return {};
        // Cleared so the introduction's length cannot end the lead-in before sound_started reports
        // the new one.
        slen.clear();
        itempos = 2;
        return play_sound(names.voice);
    }
    case 2:
        if (!sound_ended(sound))
            return {};
        if (!has_media_(names.clip))
            return skip_clip();
        loading_ = true;
        return {{AssessmentOrder::LoadClip, names.clip}};
    case 3:
        // With slen "60.5" a position of 60.2 still waits, while the 9999 of a stopped clip moves
        // on at once.
        if (slen.isEmpty() || clip_position < slen.toDouble())
            return {};
        itempos = kSteps;
        return {{AssessmentOrder::EndClip, {}}, {AssessmentOrder::StartScoreTimer, {}}};
    case 4:
        if (!sound_ended(sound))
            return {};
        // The clip already has its score, so a missing commentary moves on without the
        // missing-clip message.
        if (!has_media_(names.review))
            return next_clip();
        loading_ = true;
        return {{AssessmentOrder::LoadReview, names.review}};
    case 5:
        if (slen.isEmpty() || clip_position < slen.toDouble())
            return {};
        // HideClip comes first in the list, ahead of a closing sound that next_clip may add.
        return AssessmentActions{{AssessmentOrder::HideClip, {}}} + next_clip();
    case 6:
        // The closing is heard to its end (at least the grace period).
        if (!sound_ended(sound))
            return {};
        // Back to 0 so that later ticks cannot order the closing steps twice.
        itempos = 0;
        return {{AssessmentOrder::MarkDone, {}}, {AssessmentOrder::Close, {}}};
    default:
        return {};
    }
}

AssessmentActions AssessmentSteps::clip_loaded(const QString& length)
{
    loading_ = false;
    // Text that is not a number converts to 0 and so counts as a failed load too. itempos is still
    // the step that asked for the clip: 4 for the commentary, otherwise the scored clip.
    if (length.isEmpty() || length.toDouble() <= 0) {
        if (itempos == 4)
            return next_clip();
        return skip_clip();
    }
    slen = length;
    if (itempos == 4) {
        itempos = 5;
        return {{AssessmentOrder::ShowClip, {}}};
    }
    itempos = 3;
    return {{AssessmentOrder::ShowClip, {}}, {AssessmentOrder::StartScoring, {}}};
}

AssessmentActions AssessmentSteps::skip_clip()
{
    // Place within the stage, 1 to 3: clip 5 in stage 2 gives 5 - 6 + 3 = 2.
    const int in_stage = run_.hazard_assess_clip - 3 * run_.hazard_stage + 3;
    // The message shares step 99 with a real score; this flag makes score_shown go to the next
    // clip instead of the commentary.
    skipping_ = true;
    itempos = kSteps;
    return {{AssessmentOrder::ShowMissing, missing_clip_text(in_stage)},
            {AssessmentOrder::StartScoreTimer, {}}};
}

AssessmentActions AssessmentSteps::score_shown()
{
    // A score timer firing in another step is ignored.
    if (itempos != kSteps)
        return {};
    AssessmentActions actions{{AssessmentOrder::HideResult, {}}};
    if (skipping_) {
        skipping_ = false;
        return actions + next_clip();
    }
    itempos = 4;
    return actions + play_sound(kWatchAgain);
}

AssessmentActions AssessmentSteps::next_clip()
{
    // Skipped clips count as well, so a stage ends after three clips however many could be played.
    run_.hazard_assess_clip += 1;
    clips_done += 1;
    // Nothing left to wait for: the next lead-in (or the closing) follows.
    slen = QStringLiteral("0");
    if (clips_done >= kAssessmentClipLimit) {
        itempos = 6;
        return play_sound(stage_closing_sound(run_.hazard_stage));
    }
    // With slen at "0" the next tick treats the introduction as over and starts the next lead-in.
    itempos = 1;
    return {};
}
