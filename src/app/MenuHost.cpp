/*
 * Finds the menu window a panel belongs to, and the nearest HoverHost above a widget; both give
 * null if there is none.
 */
#include "MenuHost.h"

#include "shell/HoverHost.h"

#include <QWidget>

MenuHost* menu_host(QWidget* panel)
{
    return panel ? dynamic_cast<MenuHost*>(panel->window()) : nullptr;
}

HoverHost* hover_host(QWidget* widget)
{
    // Starts at the parent, so a widget never finds itself.
    for (QWidget* host = widget ? widget->parentWidget() : nullptr; host; host = host->parentWidget())
        if (auto* found = dynamic_cast<HoverHost*>(host))
            return found;
    return nullptr;
}
