#include "frmSplash.h"

#include "FormSplash1.h"
#include "app/app_state.h"
#include "shell/SplashArt.h"
#include "shell/UiHelpers.h"
#include "shell/twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

frmSplash::frmSplash(App& app)
    : KForm(QStringLiteral("frmSplash"), nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), app_(app)
{
    setFixedSize(twips_size(4530, 3030));
    paint_background(this, vb_colour(0x000040C0));
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(rect());
    picture->setPixmap(load_startup_picture(size()));
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    initialise_app_state(app_.state);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    timer1_->start();
}

void frmSplash::Timer1_Timer()
{
    timer1_->stop();
    auto* intro = load_form<FormSplash1>(app_);
    intro->show();
    unload();
}
