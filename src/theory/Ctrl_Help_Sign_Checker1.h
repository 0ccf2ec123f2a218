#pragma once

#include "shell/InstructionPage.h"

// The sign checker's page above its question-count slider.
class Ctrl_Help_Sign_Checker1 : public InstructionPage {
    Q_OBJECT
public:
    explicit Ctrl_Help_Sign_Checker1(QWidget* parent = nullptr);
};
