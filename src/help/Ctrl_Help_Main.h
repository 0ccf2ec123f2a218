#pragma once

#include "shell/HelpSequence.h"

// "How to use Kerbo!": seven pages about the program's sections, the
// contact page with its two web links, and the credits.
class Ctrl_Help_Main : public HelpSequence {
    Q_OBJECT
public:
    explicit Ctrl_Help_Main(QWidget* parent = nullptr);
};
