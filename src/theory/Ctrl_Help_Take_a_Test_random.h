#pragma once

#include "shell/InstructionPage.h"

// Instructions for a random test.
class Ctrl_Help_Take_a_Test_random : public InstructionPage {
    Q_OBJECT
public:
    explicit Ctrl_Help_Take_a_Test_random(QWidget* parent = nullptr);
};
