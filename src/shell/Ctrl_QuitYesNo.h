#pragma once

#include "ConfirmationCard.h"

// "Are you sure you want to exit?": Yes ends the program, Cancel hides the
// host's Ctrl_QuitYesNo1 and leaves everything else as it was.
class Ctrl_QuitYesNo : public ConfirmationCard {
    Q_OBJECT
public:
    explicit Ctrl_QuitYesNo(QWidget* parent = nullptr);

    void Image_yes_Click() override;
    void Image_cancel_Click() override;
};
