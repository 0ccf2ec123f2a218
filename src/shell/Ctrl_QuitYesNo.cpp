#include "Ctrl_QuitYesNo.h"

#include "FormRegistry.h"

// A dark card with an orange rim, standing out from the blue home sign and
// the white pages alike.
Ctrl_QuitYesNo::Ctrl_QuitYesNo(QWidget* parent)
    : ConfirmationCard(parent, 4965, 2070, QStringLiteral("Image2"),
                       {QColor(62, 66, 76), QColor(34, 37, 44), QColor(240, 118, 0)})
{
    setObjectName(QStringLiteral("Ctrl_QuitYesNo"));
    add_line(QStringLiteral("Label1"), QStringLiteral("Are you sure you want to exit?"), 180, 180, 4605,
             1080);
    place_buttons(135, 2565, 1335);
}

void Ctrl_QuitYesNo::Image_yes_Click()
{
    unload_all_forms();
}

void Ctrl_QuitYesNo::Image_cancel_Click()
{
    const QString name = QStringLiteral("Ctrl_QuitYesNo1");
    QWidget* confirmation = objectName() == name ? this : child_named(window(), name);
    if (confirmation)
        confirmation->hide();
}
