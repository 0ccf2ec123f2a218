#pragma once

#include "MenuHost.h"
#include "shell/SectionWindow.h"

#include <array>

struct App;
class Ctrl_Driving_Wheel;
class Ctrl_Progress_Chart;
class ProgressButton;
class QLabel;

// The main menu: the navigation column and, beside it, one panel at a time
// (home screen, progress chart, help, guidelines, or the login panel while
// no profile is chosen), with the quit confirmation in front.
class FormMenu2 : public SectionWindow, public MenuHost {
    Q_OBJECT
public:
    explicit FormMenu2(App& app);

    // Navigation indexes.
    static constexpr int kNavHome = 0;
    static constexpr int kNavProfile = 1;
    static constexpr int kNavHelp = 2;
    static constexpr int kNavWebPage = 3;
    static constexpr int kNavQuit = 4;
    static constexpr int kNavGuidelines = 5;
    static constexpr int kNavCount = 6;

    void Image_navbuttons_Click(int index) override;
    // What a pointer move over the menu does (see pointer_moved); the panels
    // on the menu call it for moves over them.
    void resetnav(int hovered = -1) override;
    // The home screen.
    Ctrl_Driving_Wheel* wheel() const { return wheel_; }

protected:
    // Windows the sections left loaded close at the first move over the
    // menu; apart from that, the highlight follows the pointer.
    void pointer_moved(int hovered) override;

private:
    void show_signed_in();
    // The one panel beside the column.
    void show_page(QWidget* page);

    App& app_;
    Ctrl_Progress_Chart* chart_ = nullptr;
    Ctrl_Driving_Wheel* wheel_ = nullptr;
    QWidget* help_ = nullptr;
    QWidget* guidelines_ = nullptr;
    QWidget* login_ = nullptr;
    QLabel* signed_in_ = nullptr;
    ProgressButton* progress_ = nullptr;
};
