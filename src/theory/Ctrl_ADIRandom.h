#pragma once

#include "shell/InstructionPage.h"

// Instructions for the ADI random test of 100 questions.
class Ctrl_ADIRandom : public InstructionPage {
    Q_OBJECT
public:
    explicit Ctrl_ADIRandom(QWidget* parent = nullptr);
};
