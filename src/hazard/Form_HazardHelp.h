#pragma once

#include "shell/FormRegistry.h"

#include <array>

class Ctrl_HazardHelp;
class NavColumn;
class PictureButton;

// The hazard help lesson's window: the lesson panel beside a navigation
// column (Home, Menu, Orvan Online, Quit). Every way out stops the
// recording first; the close box ends the program.
class Form_HazardHelp : public KForm {
    Q_OBJECT
public:
    Form_HazardHelp();

    // 0 main menu, 2 hazard section, 3 the brand's web page, 4 quit confirmation.
    void Image_navbuttons_Click(int index);
    void resetnav(int hovered = -1);

    Ctrl_HazardHelp* lesson() const { return lesson_; }
    PictureButton* nav_button(int index) const;

protected:
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    NavColumn* column_ = nullptr;
    std::array<PictureButton*, 5> nav_{};
    Ctrl_HazardHelp* lesson_ = nullptr;
    QWidget* quit_ = nullptr;
    bool started_ = false;
};
