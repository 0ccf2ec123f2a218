#pragma once

#include "shell/HelpSequence.h"

// The four-page guide to "Show me, Tell me", stepped with Previous and Next.
class Ctrl_ShowMeHelp : public HelpSequence {
    Q_OBJECT
public:
    explicit Ctrl_ShowMeHelp(QWidget* parent = nullptr);
};
