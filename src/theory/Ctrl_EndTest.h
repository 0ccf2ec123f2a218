#pragma once

#include "shell/ConfirmationCard.h"

// "Do you want to change sections?" (host child Ctrl_EndTest1): Yes runs the
// strip action the host is holding in navto, Cancel leaves the test as it was.
struct TheoryRun;

class Ctrl_EndTest : public ConfirmationCard {
    Q_OBJECT
public:
    // Yes confirms the end of `run`.
    explicit Ctrl_EndTest(TheoryRun& run, QWidget* parent = nullptr);

    void Image_yes_Click() override;
    void Image_cancel_Click() override;

private:
    TheoryRun& run_;
};
