#pragma once

#include "MenuHost.h"
#include "shell/FormRegistry.h"

#include <array>

class Ctrl_Progress_Chart;
class PictureButton;
class QLabel;

// The main menu: the navigation column and, beside it, one panel at a time
// (home screen, progress chart, help, guidelines, or the login panel while
// no profile is chosen), with the quit confirmation in front.
class FormMenu2 : public KForm, public MenuHost {
    Q_OBJECT
public:
    FormMenu2();

    // Navigation indexes.
    static constexpr int kNavHome = 0;
    static constexpr int kNavProfile = 1;
    static constexpr int kNavHelp = 2;
    static constexpr int kNavWebPage = 3;
    static constexpr int kNavQuit = 4;
    static constexpr int kNavGuidelines = 5;
    static constexpr int kNavCount = 6;

    PictureButton* nav_button(int index) const;

    void Image_navbuttons_Click(int index) override;
    // Normal pictures on every button and every other window unloaded;
    // `hovered` (a navigation index) then takes its highlighted picture.
    void resetnav(int hovered = -1) override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void place_bottom_buttons();
    void show_signed_in();
    QWidget* panel(const char* name) const;

    std::array<PictureButton*, kNavCount> nav_{};
    Ctrl_Progress_Chart* chart_ = nullptr;
    QLabel* signed_in_ = nullptr;
};
