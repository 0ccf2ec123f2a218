#include "HazardTestEntry.h"

#include "app/Ctrl_ResultsH.h"
#include "app/FormMenu2.h"
#include "hazard/Form_Hazard_Test.h"
#include "hazard/Form_results.h"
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

void connect_sections()
{
    set_home_loader([]() -> KForm* { return load_form<FormMenu2>(); });
    Form_Hazard_Test::set_results_opener([] { show_hazard_results(); });
    Ctrl_Theory_Review::set_final_test_handover([] {
        // The test first, so the program never finds itself without a window.
        start_hazard_test();
        unload_test_host();
    });
}
