#pragma once

#include <QLabel>

struct TheoryRun;

class QTimer;

// The clock of a test under real test conditions (Label_clock): the time left,
// one tick a second; time_up when it has run out.
class RealTestClock : public QLabel {
    Q_OBJECT
public:
    // The clock of `run`.
    explicit RealTestClock(TheoryRun& run, QWidget* parent = nullptr);

    // Starts the full time when the test runs under real conditions; otherwise
    // stops and hides the clock.
    void start();
    void stop();
    bool running() const;
    // One second of the clock (the timer's handler).
    void Timer_clock_Timer();

signals:
    // Sent every tick once the time is up, until the clock is stopped.
    void time_up();

private:
    TheoryRun& run_;
    QTimer* timer_;
};
