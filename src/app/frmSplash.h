#pragma once

#include "shell/FormRegistry.h"

class QLabel;
class QTimer;

// The small borderless window shown first; hands over to the intro screen.
class frmSplash : public KForm {
    Q_OBJECT
public:
    frmSplash();
    void Timer1_Timer();

private:
    QTimer* timer1_;
};
