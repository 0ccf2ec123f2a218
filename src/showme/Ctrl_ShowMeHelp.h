#pragma once

#include "shell/HelpSequence.h"

struct SignedInProfile;

// The four-page guide to "Show me, Tell me", stepped with Previous and Next.
class Ctrl_ShowMeHelp : public HelpSequence {
    Q_OBJECT
public:
    // The pages of the profile's test type (the car or the motorcycle guide).
    explicit Ctrl_ShowMeHelp(const SignedInProfile& profile, QWidget* parent = nullptr);
};
