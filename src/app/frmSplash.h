#pragma once

#include "shell/FormRegistry.h"

struct App;
class QLabel;
class QTimer;

// The small borderless window shown first; hands over to the intro screen.
class frmSplash : public KForm {
    Q_OBJECT
public:
    explicit frmSplash(App& app);
    void Timer1_Timer();

private:
    App& app_;
    QTimer* timer1_;
};
