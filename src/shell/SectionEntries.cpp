#include "SectionEntries.h"

#include "FormRegistry.h"
#include "hazard/HazardEntries.h"
#include "showme/Form_Showme.h"
#include "theory/Ctrl_Num_Questions.h"
#include "theory/FormTheoryTest2.h"

#include <QWidget>

void open_theory_section(QWidget* menu)
{
    unload_test_host();
    auto* host = new FormTheoryTest2;
    if (auto* form = qobject_cast<KForm*>(menu))
        form->unload();
    host->show();
    if (auto* count = child_named<Ctrl_Num_Questions>(host, QStringLiteral("Ctrl_Num_Questions1")))
        count->init();
}

void open_sign_checker()
{
    unload_all_forms();
    (new FormTheoryTest2)->show();
}

bool open_hazard_section(QWidget* menu)
{
    open_hazard_host(menu);
    return true;
}

Form_Showme* open_showme_section(QWidget* menu)
{
    Form_Showme* form = load_form<Form_Showme>();
    if (auto* host = qobject_cast<KForm*>(menu); host && host != form)
        host->unload();
    form->show();
    return form;
}
