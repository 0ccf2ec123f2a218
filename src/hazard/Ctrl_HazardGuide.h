#pragma once

#include "shell/HelpSequence.h"

// "Hazard Guidelines": two pages about the hazard perception test, shown on
// the hazard section's window (child Ctrl_HazardGuide1). The host connects
// pointer_moved to restore its navigation buttons 1 and 2.
class Ctrl_HazardGuide : public HelpSequence {
    Q_OBJECT
public:
    explicit Ctrl_HazardGuide(QWidget* parent = nullptr);
};
