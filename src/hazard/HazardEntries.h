#pragma once

class FormHazard;
class Form_HazardHelp;
class QWidget;
struct HazardValues;

// Ways into the hazard perception section, for the home screen, the progress
// chart and the hazard windows themselves. `from` is a widget of the window
// that goes (it is unloaded once the new window is up); null leaves every
// window as it is. The windows are handed the signed-in profile, the hazard
// run and the history recorder.

enum class HazardPanel {
    TrainingMenu,
    IntroductionVideo, // plays "HT0.WMV" at once
    Guidelines,
};

// The hazard section window on that panel. Opened from elsewhere than the
// training menu, the video and guidelines panels come without the window's
// back button; the video's own back button leads to the menu.
FormHazard* open_hazard_host(const HazardValues& values, QWidget* from,
                             HazardPanel panel = HazardPanel::TrainingMenu);

// The assessment of stage 1..4. Returns false, changing nothing, for any other
// stage.
bool open_hazard_assessment(const HazardValues& values, QWidget* from, int stage);

// The hazard help lesson.
Form_HazardHelp* open_hazard_help(const HazardValues& values, QWidget* from);
