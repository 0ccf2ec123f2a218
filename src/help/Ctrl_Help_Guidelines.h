#pragma once

#include "shell/HelpSequence.h"

// "Theory Test Guidelines": three pages on what the test is and how its two
// parts are run.
class Ctrl_Help_Guidelines : public HelpSequence {
    Q_OBJECT
public:
    explicit Ctrl_Help_Guidelines(QWidget* parent = nullptr);
};
