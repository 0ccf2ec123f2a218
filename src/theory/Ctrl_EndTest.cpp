#include "Ctrl_EndTest.h"
#include "theory/theory_run.h"

#include "FormTheoryTest2.h"
#include "shell/FormRegistry.h"

namespace {
constexpr int kWidth = 7200;
constexpr int kHeight = 3075;
} // namespace

Ctrl_EndTest::Ctrl_EndTest(TheoryRun& run, QWidget* parent)
    : ConfirmationCard(parent, kWidth, kHeight, QStringLiteral("Image1"),
                       {QColor(28, 86, 178), QColor(12, 56, 136), Qt::white}),
      run_(run)
{
    setObjectName(QStringLiteral("Ctrl_EndTest1"));
    add_line(QStringLiteral("Label1"), QStringLiteral("If you change sections now you'll lose your score! "),
             240, 180, kWidth - 480, 1140);
    add_line(QStringLiteral("Label2"), QStringLiteral("Do you want to change sections?"), 240, 1320,
             kWidth - 480, 600);
    place_buttons(1140, 3780, 2160);
}

void Ctrl_EndTest::Image_yes_Click()
{
    run_.end_confirmed = true;
    if (FormTheoryTest2* host = theory_host(this))
        host->Image_nav_Click(host->navto);
}

void Ctrl_EndTest::Image_cancel_Click()
{
    hide();
}
