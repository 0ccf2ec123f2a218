#pragma once

#include "shell/FormRegistry.h"

struct App;
class QLabel;
class QTimer;

// Intro screen: title and a short animation, then the main menu.
class FormSplash1 : public KForm {
    Q_OBJECT
public:
    explicit FormSplash1(App& app);

    int animation_step() const { return animation_step_; }
    void Timer2_Timer();
    void leave_intro();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Frames are drawn as they are shown: only the one on screen is held.
    App& app_;
    QLabel* frame_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
    int animation_step_ = 0;
};
