#pragma once

#include "HazardHosts.h"
#include "shell/SectionWindow.h"

#include "hazard/hazard_values.h"

class Ctrl_Driving_Wheel_Hazard_Training;
class Ctrl_Video;

// The hazard perception section's window: the navigation column on the left
// and one centre panel at a time: the training menu, the training video or
// the hazard guidelines.
class FormHazard : public SectionWindow, public HazardSectionHost {
    Q_OBJECT
public:
    // The section is handed the signed-in profile and the hazard run.
    explicit FormHazard(const HazardValues& values);

    // 0 main menu, 1 back to the training menu, 2 quit confirmation, 4 the
    // brand's web page.
    void Image_nav_Click(int index) override;
    void play_training_video(int stage) override;
    void open_assessment(int stage) override;
    void show_guidelines() override;
    void open_hazard_help() override;

    // The progress chart opens the window straight on a panel, without the
    // back button (the player's own back button leads back).
    void show_training_menu();
    void show_video_panel(bool back_button);
    void show_guidelines_panel(bool back_button);

    Ctrl_Video* video() const { return video_; }
    Ctrl_Driving_Wheel_Hazard_Training* training_menu() const { return menu_; }
    QWidget* guidelines() const { return guide_; }

    static constexpr int kStripWidth = 2175;
    static constexpr int kWorkLeft = 2190;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SignedInProfile& profile_;
    HazardRun& run_;
    HistoryRecorder& history_;
    HazardValues values() const { return {profile_, run_, history_}; }
    void stop_video_if_shown();
    void open_clip_library();

    Ctrl_Driving_Wheel_Hazard_Training* menu_ = nullptr;
    Ctrl_Video* video_ = nullptr;
    QWidget* guide_ = nullptr;
};
