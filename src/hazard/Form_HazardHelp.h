#pragma once

#include "shell/SectionWindow.h"

#include "hazard/hazard_values.h"

class Ctrl_HazardHelp;

// The hazard help lesson's window: the lesson panel beside a navigation
// column (Home, Menu, Orvan Online, Quit). Every way out stops the
// recording first; the close box ends the program.
class Form_HazardHelp : public SectionWindow {
    Q_OBJECT
public:
    // The lesson of the signed-in profile; the run goes on to the section's menu.
    explicit Form_HazardHelp(const HazardValues& values);

    // 0 main menu, 2 hazard section, 3 the brand's web page, 4 quit confirmation.
    void Image_navbuttons_Click(int index);

    Ctrl_HazardHelp* lesson() const { return lesson_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    SignedInProfile& profile_;
    HazardRun& run_;
    HistoryRecorder& history_;
    HazardValues values() const { return {profile_, run_, history_}; }
    Ctrl_HazardHelp* lesson_ = nullptr;
    bool started_ = false;
};
