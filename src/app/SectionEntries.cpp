#include "SectionEntries.h"

#include "app/app_state.h"
#include "hazard/HazardEntries.h"
#include "shell/Dialog1.h"
#include "shell/FormRegistry.h"
#include "showme/Form_Showme.h"
#include "theory/Ctrl_Num_Questions.h"
#include "theory/FormTheoryTest2.h"

#include <QWidget>

void open_theory_section(App& app, QWidget* menu)
{
    unload_test_host();
    auto* host = new FormTheoryTest2(app.theory_values());
    if (auto* form = qobject_cast<KForm*>(menu))
        form->unload();
    host->show();
    host->panels().count->init();
}

bool start_sign_checker(App& app, QWidget* from)
{
    AppState& g = app.state;
    g.theory.random_test = false;
    g.theory.signs_mode = true;
    // The bank is read before the windows close, so a missing bank leaves the
    // user on the screen they were on, with the reason, instead of ending the
    // program.
    const int count =
        load_question_bank(g.bank, question_bank_name(g.profile.profile_type, g.theory.signs_mode), from);
    if (count <= 0) {
        g.theory.signs_mode = false;
        return false;
    }
    g.bank.question_count = count;
    open_sign_checker(app);
    return true;
}

void open_sign_checker(App& app)
{
    unload_all_forms();
    (new FormTheoryTest2(app.theory_values()))->show();
}

void open_hazard_section(App& app, QWidget* menu)
{
    open_hazard_host(app.hazard_values(), menu);
}

Form_Showme* open_showme_section(App& app, QWidget* menu)
{
    Form_Showme* form = load_form<Form_Showme>(app.state.profile);
    if (auto* host = qobject_cast<KForm*>(menu); host && host != form)
        host->unload();
    form->show();
    return form;
}
