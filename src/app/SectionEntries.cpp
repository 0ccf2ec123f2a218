#include "SectionEntries.h"

#include "app/app_state.h"
#include "shell/Dialog1.h"
#include "hazard/HazardEntries.h"
#include "shell/FormRegistry.h"
#include "showme/Form_Showme.h"
#include "theory/Ctrl_Num_Questions.h"
#include "theory/FormTheoryTest2.h"

#include <QWidget>

void open_theory_section(QWidget* menu)
{
    unload_test_host();
    auto* host = new FormTheoryTest2(TheoryValues(app_state()));
    if (auto* form = qobject_cast<KForm*>(menu))
        form->unload();
    host->show();
    host->panels().count->init();
}

bool start_sign_checker(QWidget* from)
{
    app_state().theory.random_test = false;
    app_state().theory.signs_mode = true;
    // The bank is read before the windows close, so a missing bank leaves the
    // user on the screen they were on, with the reason, instead of ending the
    // program.
    const int count = load_question_bank(
        app_state().bank, question_bank_name(app_state().profile.profile_type, app_state().theory.signs_mode),
        from);
    if (count <= 0) {
        app_state().theory.signs_mode = false;
        return false;
    }
    app_state().bank.question_count = count;
    open_sign_checker();
    return true;
}

void open_sign_checker()
{
    unload_all_forms();
    (new FormTheoryTest2(TheoryValues(app_state())))->show();
}

void open_hazard_section(QWidget* menu)
{
    open_hazard_host(app_state().profile, app_state().hazard, menu);
}

Form_Showme* open_showme_section(QWidget* menu)
{
    Form_Showme* form = load_form<Form_Showme>(app_state().profile);
    if (auto* host = qobject_cast<KForm*>(menu); host && host != form)
        host->unload();
    form->show();
    return form;
}
