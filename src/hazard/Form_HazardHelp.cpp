/*
 * Hosts the help lesson beside a navigation column and ties the lesson's recording to the window's
 * life. The lesson starts once, after the first show, and is stopped both by a navigation click
 * and when the window unloads.
 */
#include "Form_HazardHelp.h"

#include "Ctrl_HazardHelp.h"
#include "HazardEntries.h"
#include "hazard/hazard_run.h"
#include "profile/signed_in_profile.h"
#include "shell/UiHelpers.h"
#include "shell/app_look.h"
#include "shell/twips.h"

#include <QTimer>

namespace {
constexpr int kColumnWidth = 2280;
} // namespace

Form_HazardHelp::Form_HazardHelp(const HazardValues& values)
    : SectionWindow(QStringLiteral("Form_HazardHelp")), profile_(values.profile), run_(values.run),
      history_(values.history)
{
    fit_form(this);
    setWindowTitle(app_look().app_title);
    paint_background(this, Qt::white);
    set_quits_on_close(true);
    // The Menu entry writes this->values() because the constructor's parameter of the same name
    // hides the method.
    build_nav(
        {ColumnLook::Painted, QStringLiteral("Image4"), kColumnWidth, QStringLiteral("Image_navbuttons")},
        {{0, "Home", 1305, [this] { go_home(); }},
         {2, "Menu", 1935, [this] { open_hazard_host(this->values(), this); }},
         {3, "Orvan Online", -2, [this] { open_brand_page(); }},
         {4, "Quit", -1, [this] { show_quit_card(); }}},
        [this](int index) { Image_navbuttons_Click(index); });

    lesson_ = new Ctrl_HazardHelp(profile_, this);
    lesson_->setObjectName(QStringLiteral("Ctrl_HazardHelp1"));
    place(lesson_, 2430, 525, 9315, 7845);

    QWidget* quit = add_quit_card();
    quit->move(twips(2430) + (twips(9315) - quit->width()) / 2, (twips(7845) - quit->height()) / 2);

    connect(this, &KForm::unloaded, lesson_, &Ctrl_HazardHelp::mstop);
}

void Form_HazardHelp::showEvent(QShowEvent* event)
{
    SectionWindow::showEvent(event);
    if (started_)
        return;
    // A window can be shown many times, after being minimised for one; the flag keeps the lesson
    // from starting again.
    started_ = true;
    // The lesson starts once the window is up (its first recording waits).
    QTimer::singleShot(0, lesson_, [lesson = lesson_] {
        if (!lesson->started())
            lesson->start_lesson();
    });
}

// The recording stops even when nothing follows: with an empty profile label the click ends there
// and no window opens.
void Form_HazardHelp::Image_navbuttons_Click(int index)
{
    if (!nav_button(index))
        return;
    lesson_->mstop();
    if (profile_.profile_label.isEmpty())
        return;
    run_nav_action(index);
}
