/*
 * Joins the hazard, theory, replay and progress sections, so that each can open another through a
 * function it was given. connect_sections installs those functions at start-up. The others open
 * the hazard test, its results panel inside the theory window, and the report window. The App
 * passed in carries the shared state: flags, profile and history.
 */
#include "HazardTestEntry.h"

#include "app/Ctrl_ResultsH.h"
#include "app/FormMenu2.h"
#include "app/ProgressPractice.h"
#include "hazard/Form_Hazard_Test.h"
#include "hazard/Form_results.h"
#include "hazard/hazard_links.h"
#include "history/FormProgress.h"
#include "history/ProgressEntry.h"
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

// Only one test runs at a time. If one is open it is brought forward and returned, and the player
// passed in is not used.
Form_Hazard_Test* start_hazard_test(App& app, MediaPlayer* player)
{
    if (auto* running = find_form<Form_Hazard_Test>()) {
        running->activateWindow();
        return running;
    }
    auto* form = new Form_Hazard_Test(app.hazard_values(), app.state.final_flags, player);
    // Without a window manager, full screen alone leaves the window small.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        form->setGeometry(screen->geometry());
    form->showFullScreen();
    form->activateWindow();
    form->setFocus(Qt::OtherFocusReason);
    return form;
}

void show_hazard_results(App& app)
{
    FormTheoryTest2* host = theory_host();
    if (!host)
        host = new FormTheoryTest2(app.theory_values());
    // The cast gives null when the host has no results panel yet, so the panel is made once per
    // host and reused after that.
    auto* results = qobject_cast<Ctrl_ResultsH*>(host->hazard_results_panel());
    if (!results) {
        results = new Ctrl_ResultsH(app.state, host);
        host->set_hazard_results_panel(results);
    }
    host->show_hazard_results();
    // Called on each showing, because a reused panel still holds the previous result.
    results->init();
    host->show();
    host->activateWindow();
}

void show_hazard_report(const HazardRun& run)
{
    Form_results* report = load_form<Form_results>(run);
    report->fill();
    report->show();
    report->raise();
    report->activateWindow();
}

// The functions below capture app by reference and read it when they are called, not here.
void connect_sections(App& app)
{
    watch_media_players();
    set_home_loader([&app]() -> KForm* { return load_form<FormMenu2>(app); });
    Form_Hazard_Test::set_results_opener([&app] { show_hazard_results(app); });
    set_hazard_links({[](QWidget* from, const std::array<HazardClipRecord, 15>& report, int row) -> QWidget* {
                          return open_report_replay(from, report, row);
                      },
                      [](QWidget* from, const HazardClipRecord& record, int entry) -> QWidget* {
                          return open_assessment_replay(from, record, entry);
                      },
                      [&app](QWidget* from) {
                          // Looked up at the moment of opening, so the library gets the key of
                          // whoever is signed in then.
                          const SignedInProfile& profile = app.state.profile;
                          open_clip_library(from, &app.history.store(),
                                            profile_key(profile.profile_type, profile.profile_label));
                      }});
    Ctrl_Theory_Review::set_final_test_handover([&app] {
        // The test first, so the program never finds itself without a window.
        start_hazard_test(app);
        unload_test_host();
    });
    ProgressActions progress;
    progress.practise_topic = [&app](const QString& topic) { start_topic_practice(app, topic); };
    progress.practise_mistakes = [&app](const QList<qint64>& due) { start_mistakes_practice(app, due); };
    progress.go_home = [&app] {
        FormMenu2* menu = load_form<FormMenu2>(app);
        // The menu is shown before the other forms are unloaded, so a window stays on screen
        // throughout.
        menu->show();
        unload_other_forms(menu);
    };
    // Moved only after its three functions are set; progress must not be used after this.
    set_progress_actions(std::move(progress));
}
