#include "RealTestClock.h"
#include "access/AccessibleWidgets.h"
#include "access/time_announcement.h"
#include "theory/theory_run.h"

#include "real_test.h"

#include <QTimer>

RealTestClock::RealTestClock(TheoryRun& run, QWidget* parent) : QLabel(parent), run_(run)
{
    setObjectName(QStringLiteral("Label_clock"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer_clock"));
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &RealTestClock::Timer_clock_Timer);
    hide();
}

void RealTestClock::start()
{
    start_real_clock(run_);
    if (!run_.real_clock_running) {
        stop();
        return;
    }
    setText(real_clock_text(run_.real_seconds_left));
    show();
    timer_->start();
}

void RealTestClock::stop()
{
    timer_->stop();
    run_.real_clock_running = false;
    hide();
}

bool RealTestClock::running() const
{
    return timer_->isActive();
}

void RealTestClock::Timer_clock_Timer()
{
    if (!run_.real_clock_running) {
        // The test was scored some other way.
        stop();
        return;
    }
    const bool up = tick_real_clock(run_);
    setText(real_clock_text(run_.real_seconds_left));
    const QString said = time_left_announcement(run_.real_seconds_left);
    if (!said.isEmpty())
        announce(this, said, false);
    if (up)
        emit time_up();
}
