#pragma once

#include "shell/ConfirmationCard.h"

// "End the hazard perception test now?" (the test window's Ctrl_EndHazardTest1),
// asked when Escape is pressed during the test: Yes ends it as the "X" does,
// Cancel leaves it running.
class Ctrl_EndHazardTest : public ConfirmationCard {
    Q_OBJECT
public:
    explicit Ctrl_EndHazardTest(QWidget* parent = nullptr);

    void Image_yes_Click() override;
    void Image_cancel_Click() override;
};
