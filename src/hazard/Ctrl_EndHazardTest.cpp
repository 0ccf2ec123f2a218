#include "Ctrl_EndHazardTest.h"

#include "Form_Hazard_Test.h"

namespace {
constexpr int kWidth = 6600;
constexpr int kHeight = 2700;
} // namespace

Ctrl_EndHazardTest::Ctrl_EndHazardTest(QWidget* parent)
    : ConfirmationCard(parent, kWidth, kHeight, QStringLiteral("Image1"),
                       {QColor(62, 66, 76), QColor(34, 37, 44), QColor(240, 118, 0)})
{
    setObjectName(QStringLiteral("Ctrl_EndHazardTest1"));
    add_line(QStringLiteral("Label1"),
             QStringLiteral("End the test now? The clips not yet played will score nothing."), 240, 180,
             kWidth - 480, 1200);
    place_buttons(840, 3480, 1620);
}

void Ctrl_EndHazardTest::Image_yes_Click()
{
    hide();
    if (auto* test = qobject_cast<Form_Hazard_Test*>(window()))
        test->Label2_Click();
}

void Ctrl_EndHazardTest::Image_cancel_Click()
{
    hide();
}
