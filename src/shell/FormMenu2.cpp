#include "FormMenu2.h"

#include "UiHelpers.h"
#include "global_state.h"

FormMenu2::FormMenu2() : KForm(QStringLiteral("FormMenu2"))
{
    setWindowTitle(global_state.app_title);
    fit_form(this);
    set_quits_on_close(true);
    paint_background(this, Qt::white);
}
