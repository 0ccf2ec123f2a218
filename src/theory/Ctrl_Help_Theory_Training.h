#pragma once

#include "shell/HelpSequence.h"

// "Theory Training": how to answer multiple-choice questions, with four
// worked examples. The general advice (control 6) comes first.
class Ctrl_Help_Theory_Training : public HelpSequence {
    Q_OBJECT
public:
    explicit Ctrl_Help_Theory_Training(QWidget* parent = nullptr);
};
