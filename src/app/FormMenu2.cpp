/*
 * Builds the main menu and switches between its panels, which all exist from the start and are
 * shown or hidden. A button press goes to Image_navbuttons_Click, which checks that a profile is
 * chosen and then runs the action given to build_nav, in most cases a show_page call. The login
 * panel fills the shared profile in app_.state and comes back through the same method with index
 * 0. Pointer moves end in pointer_moved, which unloads other forms and sets the highlight.
 */
#include "FormMenu2.h"
#include "shell/layout.h"

#include "Ctrl_Driving_Wheel.h"
#include "MenuHost.h"
#include "app/Ctrl_Progress_Chart.h"
#include "app/Ctrl_User_Login.h"
#include "app/app_state.h"
#include "help/Ctrl_Help_Guidelines.h"
#include "help/Ctrl_Help_Main.h"
#include "history/ProgressButton.h"
#include "history/history_recorder.h"
#include "profile/profile_store.h"
#include "profile/progress_flags.h"
#include "shell/Ctrl_QuitYesNo.h"
#include "shell/PictureButton.h"
#include "shell/SplashArt.h"
#include "shell/UiHelpers.h"
#include "shell/WebLinks.h"
#include "shell/app_look.h"
#include "shell/twips.h"

#include <QApplication>
#include <QLabel>

namespace {
// Prefers the active window, then the first loaded form, and passes null if there is neither.
// Being a plain function, it holds no pointer to a menu that may be gone when a problem is
// reported.
void report_on_current_screen(const QString& text)
{
    QWidget* screen = QApplication::activeWindow();
    if (!screen && !loaded_forms().isEmpty())
        screen = loaded_forms().constFirst();
    report_problem(screen, text);
}
} // namespace

FormMenu2::FormMenu2(App& app) : SectionWindow(QStringLiteral("FormMenu2")), app_(app)
{
    fit_form(this);
    set_quits_on_close(true);
    // These flags live in the application state, which outlasts this window, so a newly built menu
    // clears what an earlier test left set.
    app_.state.final_flags.final_test = false;
    app_.state.theory.from_chart = false;
    setWindowTitle(app_look().app_title);
    paint_background(this, Qt::white);
    set_profile_problem_handler(report_on_current_screen);

    // In the column's order from the top.
    build_nav({ColumnLook::Bars, QStringLiteral("Image4(2)"), 2280, QStringLiteral("Image_navbuttons")},
              {{kNavHome, "Home", 1305, [this] { show_page(wheel_); }},
               {kNavProfile, "Profile", 1935, [this] { show_page(chart_); }},
               {kNavGuidelines, "Guidelines", 2565, [this] { show_page(guidelines_); }},
               {kNavHelp, "Help", 3195, [this] { show_page(help_); }},
               {kNavWebPage, "Orvan Online", -2, [this] { open_brand_page(); }},
               {kNavQuit, "Quit", -1, [this] { show_quit_card(); }}},
              [this](int index) { Image_navbuttons_Click(index); });
    // Who is signed in, on the bar over every panel.
    signed_in_ = make_label(this, QStringLiteral("Label_signed_in"), QString(),
                            {arial(9.75, true), Qt::white, Qt::AlignRight | Qt::AlignVCenter, false, true});
    place(signed_in_, 2460, 30, 9375, 360);
    // History: "Your progress" under the column's buttons; its problems are told like the profile's.
    app_.history.store().set_message_handler(report_on_current_screen);
    // The profile is read when the function is called, not now, so one chosen later on the login
    // panel is the one used.
    progress_ = new ProgressButton(this, app_.history.store(), [this] {
        const SignedInProfile& profile = app_.state.profile;
        return ProgressProfile{history_profile(profile), profile.profile_label, profile.profile_type};
    });
    // The last button above starts at 3195 and the rows are 630 apart, so 3825 is the next row.
    place(progress_, 0, 3825, 2280, kButtonHeight + 300);
    show_signed_in();

    chart_ = new Ctrl_Progress_Chart(app_, this);
    chart_->setObjectName(QStringLiteral("Ctrl_Progress_Chart1"));
    place(chart_, 2460, 480, 9435, 8550 - 480);
    wheel_ = new Ctrl_Driving_Wheel(app_, this);
    wheel_->setObjectName(QStringLiteral("Ctrl_Driving_Wheel1"));
    place(wheel_, 4020, 1290, 5970, 6555);
    auto* help = new Ctrl_Help_Main(this);
    help->setObjectName(QStringLiteral("Ctrl_Help_Main1"));
    place(help, 2430, 525, 9315, 7605);
    auto* guidelines = new Ctrl_Help_Guidelines(this);
    place(guidelines, 2430, 525, 9225, 7665);
    // The casts give both pages their common base type, so one loop can connect them.
    for (HelpSequence* pages : {static_cast<HelpSequence*>(help), static_cast<HelpSequence*>(guidelines)}) {
        // A move over a help page counts as a move over no button: -1 clears the highlight.
        connect(pages, &HelpSequence::pointer_moved, this, [this] { pointer_moved(-1); });
        connect(pages, &HelpSequence::part_done, this,
                [this](const QString& key_word) { mark_done(app_.state.profile, key_word); });
    }
    // Kept as plain QWidget pointers for show_page; the signals above needed the HelpSequence
    // type.
    help_ = help;
    guidelines_ = guidelines;
    place(add_quit_card(), 4770, 3405, 4965, 2190);
    login_ = new Ctrl_User_Login(app_.state.profile, this);
    login_->setObjectName(QStringLiteral("Ctrl_User_Login1"));
    place(login_, 3150, 540, 7920, 8235);

    // wheel_ is not hidden here, so when a menu is loaded with a profile already signed in, the
    // home screen is what shows.
    chart_->hide();
    help_->hide();
    guidelines_->hide();
    if (app_.state.profile.profile_label.isEmpty()) {
        // Until a profile is chosen only the login panel, Quit and the close
        // box answer: the home screen waits hidden, out of reach of the
        // mouse and of Tab.
        for (int i = 0; i < kNavCount; ++i)
            nav_button(i)->setVisible(i == kNavQuit);
        wheel_->hide();
        login_->show();
    } else {
        login_->hide();
    }
}

// Called from the constructor and on each accepted action except Quit, which is how the bar picks
// up a new sign-in, for example "Signed in: Sam (Car)". The two-argument arg() fills both places
// at once, so a "%2" inside a name is left as typed.
void FormMenu2::show_signed_in()
{
    const AppState& g = app_.state;
    if (progress_)
        progress_->refresh();
    signed_in_->setText(
        g.profile.profile_label.isEmpty()
            ? QString()
            : QStringLiteral("Signed in: %1 (%2)").arg(g.profile.profile_label, g.profile.profile_type));
}

void FormMenu2::Image_navbuttons_Click(int index)
{
    // The indexes are not the order on screen: Guidelines is 5 but stands third in the column.
    if (index < 0 || index >= kNavCount)
        return;
    // Nothing but Quit opens before a profile is chosen.
    if (index != kNavQuit && app_.state.profile.profile_label.isEmpty())
        return;
    if (index != kNavQuit) {
        show_signed_in();
        // Brings back the buttons the constructor hid while no profile was chosen.
        for (int i = 0; i < kNavCount; ++i)
            nav_button(i)->show();
    }
    run_nav_action(index);
}

void FormMenu2::show_page(QWidget* page)
{
    // The requested page is hidden too and then shown again, so at most one of the five is
    // visible. A new panel must be added to this list, or it would stay up beside the others.
    for (QWidget* other :
         {guidelines_, static_cast<QWidget*>(wheel_), static_cast<QWidget*>(chart_), login_, help_})
        other->hide();
    page->show();
    // The chart reads the progress afresh each time it is shown.
    if (page == chart_)
        chart_->refresh_chart();
}

// The public way in for panels, which know the menu only as a MenuHost.
void FormMenu2::resetnav(int hovered)
{
    pointer_moved(hovered);
}

void FormMenu2::pointer_moved(int hovered)
{
    unload_other_forms(this);
    highlight_nav(hovered);
}
