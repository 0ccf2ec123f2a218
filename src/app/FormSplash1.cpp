/*
 * Shows the title screen with a short drawn animation and then opens the main menu. Two timers
 * start in the constructor: timer2_ steps the picture and stops itself, while timer1_ ends the
 * intro after five seconds. A mouse press on the form or on the picture ends it sooner, and all
 * these ways meet in leave_intro.
 */
#include "FormSplash1.h"

#include "FormMenu2.h"
#include "shell/SplashArt.h"
#include "shell/UiHelpers.h"
#include "shell/app_look.h"
#include "shell/twips.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

FormSplash1::FormSplash1(App& app) : KForm(QStringLiteral("FormSplash1")), app_(app)
{
    setWindowTitle(app_look().app_title);
    fit_form(this);
    set_quits_on_close(true);
    paint_background(this, Qt::white);

    auto* bar_left = new QLabel(this);
    bar_left->setObjectName(QStringLiteral("Image_bar_left"));
    place(bar_left, 0, 0, 900, 9000);
    paint_background(bar_left, vb_colour(kColourOrange));
    auto* bar_top = new QLabel(this);
    bar_top->setObjectName(QStringLiteral("Image_bar_top"));
    place(bar_top, 900, 0, 11100, 420);
    paint_background(bar_top, QColor(16, 70, 160));
    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("Image_logo"));
    place(logo, 90, 90, 720, 720);
    logo->setPixmap(draw_brand_logo(logo->size()));

    auto* title = new QLabel(QStringLiteral("Kerbo!"), this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setFont(arial(41.25, true));
    place(title, 1500, 720, 5200, 1100);
    auto* with = new QLabel(QStringLiteral("with Orvan"), this);
    with->setObjectName(QStringLiteral("Label2"));
    with->setFont(arial(27.75));
    place(with, 6500, 930, 4600, 800);
    auto* subtitle =
        new QLabel(QStringLiteral("the complete guide to the Theory       and Hazard Perception Test"), this);
    subtitle->setObjectName(QStringLiteral("Label3"));
    subtitle->setFont(arial(14.25));
    subtitle->setWordWrap(true);
    subtitle->setStyleSheet(QStringLiteral("color: %1;").arg(vb_colour(kColourOrange).name()));
    place(subtitle, 1560, 1950, 5200, 800);

    frame_ = new QLabel(this);
    frame_->setObjectName(QStringLiteral("Image1(0)"));
    place(frame_, 2700, 3000, 7200, 5400);
    // The picture is a child widget, so a press on it is caught in eventFilter.
    frame_->installEventFilter(this);
    // Draws the first frame at once, so the picture is not blank until the timer's first tick.
    frame_->setPixmap(draw_learner_car_frame(1, frame_->size()));

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    // In milliseconds. The timer repeats, which is one reason leave_intro checks is_unloading.
    timer1_->setInterval(5000);
    connect(timer1_, &QTimer::timeout, this, &FormSplash1::leave_intro);
    timer1_->start();
    animation_step_ = 0;

    timer2_ = new QTimer(this);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    timer2_->setInterval(25);
    connect(timer2_, &QTimer::timeout, this, &FormSplash1::Timer2_Timer);
    timer2_->start();
}

// Ticks 1 to 10 draw frames 1 to 10, the last after about 250 ms. Tick 11 only stops the timer, so
// frame 10 stays on screen.
void FormSplash1::Timer2_Timer()
{
    animation_step_ += 1;
    if (animation_step_ >= 11) {
        timer2_->stop();
        return;
    }
    frame_->setPixmap(draw_learner_car_frame(animation_step_, frame_->size()));
}

void FormSplash1::leave_intro()
{
    // A press and the timeout can both arrive; the second must not load the menu again.
    if (is_unloading())
        return;
    // Loaded before unload() because it needs app_; afterwards only the local pointer is used,
    // nothing of this form.
    auto* menu = load_form<FormMenu2>(app_);
    unload();
    menu->show();
}

void FormSplash1::mousePressEvent(QMouseEvent*)
{
    leave_intro();
}

bool FormSplash1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == frame_ && event->type() == QEvent::MouseButtonPress) {
        // Returning true ends the press here, so it does not go on to mousePressEvent and call
        // leave_intro again.
        leave_intro();
        return true;
    }
    return KForm::eventFilter(watched, event);
}
