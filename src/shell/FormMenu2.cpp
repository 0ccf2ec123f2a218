#include "FormMenu2.h"
#include "layout.h"

#include "Ctrl_Driving_Wheel.h"
#include "Ctrl_QuitYesNo.h"
#include "MenuHost.h"
#include "PictureButton.h"
#include "SplashArt.h"
#include "UiHelpers.h"
#include "WebLinks.h"
#include "global_state.h"
#include "help/Ctrl_Help_Guidelines.h"
#include "help/Ctrl_Help_Main.h"
#include "history/ProgressButton.h"
#include "history/history_recorder.h"
#include "profile/Ctrl_Progress_Chart.h"
#include "profile/Ctrl_User_Login.h"
#include "profile/profile_store.h"
#include "twips.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {
struct NavEntry {
    int index;
    const char* caption;
    int top; // twips; -1 and -2: counted up from the bottom in button heights
};

// In the column's order from the top.
constexpr NavEntry kNav[] = {
    {0, "Home", 1305}, {1, "Profile", 1935},    {5, "Guidelines", 2565},
    {2, "Help", 3195}, {3, "Orvan Online", -2}, {4, "Quit", -1},
};
constexpr int kNavHeight = kButtonHeight;

void report_on_current_screen(const QString& text)
{
    QWidget* screen = QApplication::activeWindow();
    if (!screen && !loaded_forms().isEmpty())
        screen = loaded_forms().constFirst();
    report_problem(screen, text);
}
} // namespace

FormMenu2::FormMenu2() : KForm(QStringLiteral("FormMenu2"))
{
    fit_form(this);
    set_quits_on_close(true);
    global_state.final_test = false;
    global_state.from_chart = false;
    setWindowTitle(global_state.app_title);
    paint_background(this, Qt::white);
    setMouseTracking(true);
    set_profile_problem_handler(report_on_current_screen);

    // Back to front, so that the first of the table ends up in front.
    auto* bar_top = new QLabel(this);
    bar_top->setObjectName(QStringLiteral("Image4(0)"));
    place(bar_top, 0, 0, 12015, 420);
    paint_background(bar_top, QColor(16, 70, 160));
    auto* bar_left = new QLabel(this);
    bar_left->setObjectName(QStringLiteral("Image4(1)"));
    place(bar_left, 0, 420, 2280, 9000);
    paint_background(bar_left, QColor(16, 70, 160));
    auto* strip = new QLabel(this);
    strip->setObjectName(QStringLiteral("Image4(2)"));
    place(strip, 0, 420, 2280, 825);
    strip->setPixmap(draw_brand_logo(twips_size(720, 720)));
    strip->setAlignment(Qt::AlignCenter);
    // Who is signed in, on the bar over every panel.
    signed_in_ = make_label(this, QStringLiteral("Label_signed_in"), QString(),
                            {arial(9.75, true), Qt::white, Qt::AlignRight | Qt::AlignVCenter, false, true});
    place(signed_in_, 2460, 30, 9375, 360);
    show_signed_in();
    for (QLabel* bar : {bar_top, bar_left, strip}) {
        bar->setMouseTracking(true);
        bar->installEventFilter(this);
    }

    for (const NavEntry& entry : kNav) {
        auto* button = new PictureButton(QStringLiteral("Image_navbuttons(%1)").arg(entry.index),
                                         QString::fromLatin1(entry.caption), this);
        ButtonArt art;
        art.font_points = 10.5;
        button->set_art(art);
        button->set_hover_swaps(false);
        if (entry.top >= 0)
            place(button, 0, entry.top, 2280, kNavHeight);
        const int index = entry.index;
        connect(button, &PictureButton::clicked, this, [this, index] { Image_navbuttons_Click(index); });
        connect(button, &PictureButton::hovered, this, [this, index] { resetnav(index); });
        button->installEventFilter(this);
        nav_[size_t(index)] = button;
    }
    for (size_t i = 0; i + 1 < std::size(kNav); ++i)
        setTabOrder(nav_[size_t(kNav[i].index)], nav_[size_t(kNav[i + 1].index)]);
    place_bottom_buttons();
    // History: "Your progress" under the column's buttons; its problems are told like the profile's.
    history_recorder().store().set_message_handler(report_on_current_screen);
    place(new ProgressButton(this,
                             [] {
                                 return ProgressProfile{history_profile(global_state),
                                                        global_state.profile_label,
                                                        global_state.profile_type};
                             }),
          0, 3825, 2280, kNavHeight + 300);

    chart_ = new Ctrl_Progress_Chart(this);
    chart_->setObjectName(QStringLiteral("Ctrl_Progress_Chart1"));
    QWidget* chart = chart_;
    place(chart, 2460, 480, 9435, 8550 - 480);
    auto* wheel = new Ctrl_Driving_Wheel(this);
    wheel->setObjectName(QStringLiteral("Ctrl_Driving_Wheel1"));
    place(wheel, 4020, 1290, 5970, 6555);
    auto* help = new Ctrl_Help_Main(this);
    help->setObjectName(QStringLiteral("Ctrl_Help_Main1"));
    place(help, 2430, 525, 9315, 7605);
    auto* guidelines = new Ctrl_Help_Guidelines(this);
    place(guidelines, 2430, 525, 9225, 7665);
    for (HelpSequence* pages : {static_cast<HelpSequence*>(help), static_cast<HelpSequence*>(guidelines)})
        connect(pages, &HelpSequence::pointer_moved, this, [this] { resetnav(); });
    auto* quit = new Ctrl_QuitYesNo(this);
    quit->setObjectName(QStringLiteral("Ctrl_QuitYesNo1"));
    place(quit, 4770, 3405, 4965, 2190);
    auto* login = new Ctrl_User_Login(this);
    login->setObjectName(QStringLiteral("Ctrl_User_Login1"));
    place(login, 3150, 540, 7920, 8235);

    chart->hide();
    help->hide();
    guidelines->hide();
    quit->hide();
    if (global_state.profile_label.isEmpty()) {
        // Until a profile is chosen only the login panel, Quit and the close
        // box answer: the home screen waits hidden, out of reach of the
        // mouse and of Tab.
        for (PictureButton* button : nav_)
            button->setVisible(button == nav_[kNavQuit]);
        wheel->hide();
        login->show();
    } else {
        login->hide();
    }
}

PictureButton* FormMenu2::nav_button(int index) const
{
    return index >= 0 && index < kNavCount ? nav_[size_t(index)] : nullptr;
}

QWidget* FormMenu2::panel(const char* name) const
{
    return child_named(const_cast<FormMenu2*>(this), QString::fromLatin1(name));
}

void FormMenu2::place_bottom_buttons()
{
    // The two last buttons sit at the foot of the column whatever the
    // window's inner height.
    const int h = twips(kNavHeight);
    nav_[4]->setGeometry(0, height() - h, twips(2280), h);
    nav_[3]->setGeometry(0, height() - 2 * h, twips(2280), h);
}

void FormMenu2::showEvent(QShowEvent* event)
{
    KForm::showEvent(event);
    place_bottom_buttons();
}

void FormMenu2::show_signed_in()
{
    const GlobalState& g = global_state;
    if (auto* progress = findChild<ProgressButton*>())
        progress->refresh(); // History
    signed_in_->setText(g.profile_label.isEmpty()
                            ? QString()
                            : QStringLiteral("Signed in: %1 (%2)").arg(g.profile_label, g.profile_type));
}

void FormMenu2::Image_navbuttons_Click(int index)
{
    if (index < 0 || index >= kNavCount)
        return;
    if (index == kNavQuit) {
        if (QWidget* quit = panel("Ctrl_QuitYesNo1")) {
            quit->show();
            quit->raise();
        }
        return;
    }
    // Nothing but Quit opens before a profile is chosen.
    if (global_state.profile_label.isEmpty())
        return;
    show_signed_in();
    for (PictureButton* button : nav_)
        button->show();
    if (index == kNavWebPage) {
        open_web_page(this, WebPage::Brand);
        return;
    }
    for (const char* name : {"Ctrl_Help_Guidelines", "Ctrl_Driving_Wheel1", "Ctrl_Progress_Chart1",
                             "Ctrl_User_Login1", "Ctrl_Help_Main1"})
        if (QWidget* page = panel(name))
            page->hide();
    const char* shown = index == kNavHome      ? "Ctrl_Driving_Wheel1"
                        : index == kNavProfile ? "Ctrl_Progress_Chart1"
                        : index == kNavHelp    ? "Ctrl_Help_Main1"
                                               : "Ctrl_Help_Guidelines";
    QWidget* page = panel(shown);
    if (!page)
        return;
    page->show();
    // The chart reads the progress afresh each time it is shown.
    if (page == chart_)
        chart_->refresh_chart();
}

void FormMenu2::resetnav(int hovered)
{
    unload_other_forms(this);
    for (PictureButton* button : nav_)
        button->set_highlighted(false);
    if (PictureButton* button = nav_button(hovered))
        button->set_highlighted(true);
}

void FormMenu2::mouseMoveEvent(QMouseEvent* event)
{
    resetnav();
    KForm::mouseMoveEvent(event);
}

bool FormMenu2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        for (int i = 0; i < kNavCount; ++i) {
            if (watched == nav_[size_t(i)]) {
                resetnav(i);
                return true;
            }
        }
        if (watched->objectName().startsWith(QLatin1String("Image4("))) {
            resetnav();
            return true;
        }
    }
    return KForm::eventFilter(watched, event);
}
