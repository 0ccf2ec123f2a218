#pragma once

#include "FormRegistry.h"

#include <QPixmap>
#include <array>

class QLabel;
class QTimer;

// Intro screen: title and a short animation, then the main menu.
class FormSplash1 : public KForm {
    Q_OBJECT
public:
    FormSplash1();

    int animation_step() const { return animation_step_; }
    void Timer2_Timer();
    void leave_intro();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* frame_ = nullptr;
    std::array<QPixmap, 11> frames_;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
    int animation_step_ = 0;
};
