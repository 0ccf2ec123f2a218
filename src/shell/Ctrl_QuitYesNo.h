#pragma once

#include "ConfirmationCard.h"

#include <functional>

// "Are you sure you want to exit?" (Ctrl_QuitYesNo1 on its window): Yes ends
// the program, Cancel hides the card and leaves everything else as it was. Progress that
// could not be saved is tried again when the card shows; if it still cannot
// be, the card says so before the user leaves.
class Ctrl_QuitYesNo : public ConfirmationCard {
    Q_OBJECT
public:
    explicit Ctrl_QuitYesNo(QWidget* parent = nullptr);

    // How the card saves again what could not be saved: true when nothing
    // is left unsaved. The top of the program installs it (connect_sections());
    // without it the card asks the plain question.
    static void set_progress_retry(std::function<bool()> retry);

    void Image_yes_Click() override;
    void Image_cancel_Click() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* question_ = nullptr;
};
