/*
 * Opens the hazard windows and unloads the one the user came from. Each entry creates or loads its
 * window first, then unloads the old one while sparing the new, and only then shows it. The stage
 * and video name are written to the shared run, where the windows can find them.
 */
#include "HazardEntries.h"

#include "Ctrl_Video.h"
#include "FormAssessment.h"
#include "FormHazard.h"
#include "Form_HazardHelp.h"
#include "assessment_steps.h"
#include "hazard/hazard_values.h"

namespace {
// Does nothing if the widget's top-level window is not a KForm or is the very window being opened,
// as when a panel of the hazard section asks for another panel.
void unload_window_of(QWidget* from, QWidget* keep)
{
    if (!from)
        return;
    if (auto* form = qobject_cast<KForm*>(from->window()); form && form != keep)
        form->unload();
}
} // namespace

FormHazard* open_hazard_host(const HazardValues& values, QWidget* from, HazardPanel panel)
{
    auto* host = load_form<FormHazard>(values);
    unload_window_of(from, host);
    host->show();
    switch (panel) {
    case HazardPanel::TrainingMenu:
        host->show_training_menu();
        break;
    case HazardPanel::IntroductionVideo:
        // The run gets its stage and video name before the panel is shown and playback starts.
        values.run.hazard_stage = 0;
        values.run.video_name = training_video_name(0);
        host->show_video_panel(false);
        host->video()->playvideo();
        break;
    case HazardPanel::Guidelines:
        host->show_guidelines_panel(false);
        break;
    }
    return host;
}

bool open_hazard_assessment(const HazardValues& values, QWidget* from, int stage)
{
    // Checked before anything is touched, so stage 0, for example, leaves the run and the windows
    // as they were.
    if (stage < 1 || stage > kAssessmentStages)
        return false;
    values.run.hazard_stage = stage;
    // One assessment at a time: a new one starts afresh.
    unload_form(QStringLiteral("FormAssessment"));
    auto* form = new FormAssessment(values);
    unload_window_of(from, form);
    form->show();
    form->start_assessment();
    return true;
}

Form_HazardHelp* open_hazard_help(const HazardValues& values, QWidget* from)
{
    auto* form = load_form<Form_HazardHelp>(values);
    unload_window_of(from, form);
    form->show();
    return form;
}
