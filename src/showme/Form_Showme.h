#pragma once

#include "shell/FormRegistry.h"

#include <array>

class Ctrl_ShowMeHelp;
class Ctrl_showme;
class PictureButton;

// The "Show me, Tell me" window: the navigation column and, beside it, the
// guide or the question pages, with the quit confirmation in front.
class Form_Showme : public KForm {
    Q_OBJECT
public:
    Form_Showme();

    // Navigation indexes: 0 Home, 1 Start, 2 Help, 3 Orvan Online, 4 Quit.
    static constexpr int kNavCount = 5;

    void Image_navbuttons_Click(int index);
    // Every navigation button back to normal; `hovered` then highlighted.
    void navreset(int hovered = -1);

    PictureButton* nav_button(int index) const;
    Ctrl_ShowMeHelp* guide() const { return guide_; }
    Ctrl_showme* questions() const { return questions_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void place_bottom_buttons();

    std::array<PictureButton*, kNavCount> nav_{};
    Ctrl_ShowMeHelp* guide_ = nullptr;
    Ctrl_showme* questions_ = nullptr;
    QWidget* quit_ = nullptr;
    bool shown_before_ = false;
};
