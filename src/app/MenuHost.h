#pragma once

class QWidget;

// What the main menu's panels (login, home screen, progress chart, help
// pages) call on the menu. The menu implements it; a test may stub it.
class MenuHost {
public:
    virtual ~MenuHost() = default;
    // Navigation action: 0 Home, 1 Profile, 2 Help, 3 web page, 4 Quit, 5 Guidelines.
    virtual void Image_navbuttons_Click(int index) = 0;
    // Every navigation button normal and every other window unloaded;
    // `hovered` then highlighted.
    virtual void resetnav(int hovered = -1) = 0;
};

// The menu a panel sits on (its window), or null.
MenuHost* menu_host(QWidget* panel);
