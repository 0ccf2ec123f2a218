#pragma once

#include "FormRegistry.h"

#include <array>

class Ctrl_Progress_Chart;
class PictureButton;

// The main menu: the navigation column and, beside it, one panel at a time
// (home screen, progress chart, help, guidelines, or the login panel while
// no profile is chosen), with the quit confirmation in front.
class FormMenu2 : public KForm {
    Q_OBJECT
public:
    FormMenu2();

    // Navigation indexes: 0 Home, 1 Profile, 2 Help, 3 Orvan Online, 4 Quit,
    // 5 Guidelines.
    static constexpr int kNavCount = 6;

    PictureButton* nav_button(int index) const;

public slots:
    void Image_navbuttons_Click(int index);
    // Normal pictures on every button and every other window unloaded;
    // `hovered` (a navigation index) then takes its highlighted picture.
    void resetnav(int hovered = -1);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void place_bottom_buttons();
    QWidget* panel(const char* name) const;

    std::array<PictureButton*, kNavCount> nav_{};
    Ctrl_Progress_Chart* chart_ = nullptr;
};
