#include "HazardTestEntry.h"

#include "app/Ctrl_ResultsH.h"
#include "app/FormMenu2.h"
#include "app/ProgressPractice.h"
#include "hazard/Form_Hazard_Test.h"
#include "hazard/Form_results.h"
#include "hazard/hazard_links.h"
#include "history/FormProgress.h"
#include "history/ProgressEntry.h"
#include "history/history_recorder.h"
#include "profile/profile_store.h"
#include "replay/ClipLibrary.h"
#include "replay/ReplayWindow.h"
#include "speech/Speakers.h"
#include "theory/Ctrl_Theory_Review.h"
#include "theory/FormTheoryTest2.h"

#include "app/app_state.h"
#include "shell/HomeLink.h"

#include <QGuiApplication>
#include <QScreen>

Form_Hazard_Test* start_hazard_test(MediaPlayer* player)
{
    if (auto* running = find_form<Form_Hazard_Test>()) {
        running->activateWindow();
        return running;
    }
    auto* form =
        new Form_Hazard_Test(app_state().profile, app_state().hazard, app_state().final_flags, player);
    // Without a window manager, full screen alone leaves the window small.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        form->setGeometry(screen->geometry());
    form->showFullScreen();
    form->activateWindow();
    form->setFocus(Qt::OtherFocusReason);
    return form;
}

void show_hazard_results()
{
    FormTheoryTest2* host = theory_host();
    if (!host)
        host = new FormTheoryTest2(TheoryValues(app_state()));
    auto* results = qobject_cast<Ctrl_ResultsH*>(host->hazard_results_panel());
    if (!results) {
        results = new Ctrl_ResultsH(host);
        host->set_hazard_results_panel(results);
    }
    host->show_hazard_results();
    results->init();
    host->show();
    host->activateWindow();
}

void show_hazard_report()
{
    Form_results* report = load_form<Form_results>(app_state().hazard);
    report->fill();
    report->show();
    report->raise();
    report->activateWindow();
}

void connect_sections(HistoryRecorder& history)
{
    set_history_recorder(&history);
    watch_media_players();
    set_home_loader([]() -> KForm* { return load_form<FormMenu2>(); });
    Form_Hazard_Test::set_results_opener([] { show_hazard_results(); });
    set_hazard_links({[](QWidget* from, const std::array<HazardClipRecord, 15>& report, int row) -> QWidget* {
                          return open_report_replay(from, report, row);
                      },
                      [](QWidget* from, const HazardClipRecord& record, int entry) -> QWidget* {
                          return open_assessment_replay(from, record, entry);
                      },
                      [&history](QWidget* from) {
                          open_clip_library(from, &history.store(),
                                            profile_key(app_state().profile.profile_type,
                                                        app_state().profile.profile_label));
                      }});
    Ctrl_Theory_Review::set_final_test_handover([] {
        // The test first, so the program never finds itself without a window.
        start_hazard_test();
        unload_test_host();
    });
    ProgressActions progress;
    progress.practise_topic = [](const QString& topic) { start_topic_practice(topic); };
    progress.practise_mistakes = [](const QList<qint64>& due) { start_mistakes_practice(due); };
    progress.go_home = [] {
        FormMenu2* menu = load_form<FormMenu2>();
        menu->show();
        unload_other_forms(menu);
    };
    set_progress_actions(std::move(progress));
}
