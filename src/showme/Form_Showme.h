#pragma once

#include "shell/SectionWindow.h"

class Ctrl_ShowMeHelp;
class Ctrl_showme;
struct SignedInProfile;

// The "Show me, Tell me" window: the navigation column and, beside it, the
// guide or the question pages, with the quit confirmation in front.
class Form_Showme : public SectionWindow {
    Q_OBJECT
public:
    // `profile` is the signed-in learner the section shows and marks.
    explicit Form_Showme(SignedInProfile& profile);

    // Navigation indexes: 0 Home, 1 Start, 2 Help, 3 Orvan Online, 4 Quit.
    static constexpr int kNavCount = 5;

    void Image_navbuttons_Click(int index);

    Ctrl_ShowMeHelp* guide() const { return guide_; }
    Ctrl_showme* questions() const { return questions_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void show_questions();
    void show_guide();

    SignedInProfile& profile_;
    Ctrl_ShowMeHelp* guide_ = nullptr;
    Ctrl_showme* questions_ = nullptr;
    bool shown_before_ = false;
};
