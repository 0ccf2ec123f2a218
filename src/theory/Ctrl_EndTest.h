#pragma once

#include "shell/ConfirmationCard.h"

// "Do you want to change sections?" (host child Ctrl_EndTest1): Yes runs the
// strip action the host is holding in navto, Cancel leaves the test as it was.
class Ctrl_EndTest : public ConfirmationCard {
    Q_OBJECT
public:
    explicit Ctrl_EndTest(QWidget* parent = nullptr);

    void Image_yes_Click() override;
    void Image_cancel_Click() override;
};
