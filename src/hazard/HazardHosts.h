#pragma once

#include <QString>

// What the hazard panels ask of the window they sit on. Each window
// implements its interface and hands itself to its panels; tests hand them a
// stub.

// The hazard section window, for the training menu and the training player.
class HazardSectionHost {
public:
    virtual ~HazardSectionHost() = default;
    // 0 main menu, 1 back to the training menu, 2 quit confirmation, 4 web page.
    virtual void Image_nav_Click(int index) = 0;
    // The introduction (stage 0) or a training section's video.
    virtual void play_training_video(int stage) = 0;
    virtual void open_assessment(int stage) = 0;
    virtual void show_guidelines() = 0;
    virtual void open_hazard_help() = 0;
};

// The assessment form, for its clip panel.
class AssessmentHost {
public:
    virtual ~AssessmentHost() = default;
    // A clip has started: steps wait out the grace period.
    virtual void start_grace() = 0;
};

// The lesson panel, for its question pages.
class HazardLessonHost {
public:
    virtual ~HazardLessonHost() = default;
    virtual void play(const QString& name, const QString& text = QString()) = 0;
    // Whether a question page shows its Answer button now.
    virtual bool answer_visible() const = 0;
    virtual void set_answer_visible(bool visible) = 0;
};
