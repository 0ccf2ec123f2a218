#include "HazardEntries.h"

#include "Ctrl_Video.h"
#include "FormAssessment.h"
#include "FormHazard.h"
#include "Form_HazardHelp.h"
#include "assessment_steps.h"
#include "shell/global_state.h"

namespace {
void unload_window_of(QWidget* from, QWidget* keep)
{
    if (!from)
        return;
    if (auto* form = qobject_cast<KForm*>(from->window()); form && form != keep)
        form->unload();
}
} // namespace

FormHazard* open_hazard_host(QWidget* from, HazardPanel panel)
{
    auto* host = load_form<FormHazard>();
    unload_window_of(from, host);
    host->show();
    switch (panel) {
    case HazardPanel::TrainingMenu:
        host->show_training_menu();
        break;
    case HazardPanel::IntroductionVideo:
        global_state.hazard.hazard_stage = 0;
        global_state.hazard.video_name = training_video_name(0);
        host->show_video_panel(false);
        host->video()->playvideo();
        break;
    case HazardPanel::Guidelines:
        host->show_guidelines_panel(false);
        break;
    }
    return host;
}

bool open_hazard_assessment(QWidget* from, int stage)
{
    if (stage < 1 || stage > kAssessmentStages)
        return false;
    global_state.hazard.hazard_stage = stage;
    // One assessment at a time: a new one starts afresh.
    unload_form(QStringLiteral("FormAssessment"));
    auto* form = new FormAssessment;
    unload_window_of(from, form);
    form->show();
    form->start_assessment();
    return true;
}

Form_HazardHelp* open_hazard_help(QWidget* from)
{
    auto* form = load_form<Form_HazardHelp>();
    unload_window_of(from, form);
    form->show();
    return form;
}
