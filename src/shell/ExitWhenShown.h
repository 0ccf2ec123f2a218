#pragma once

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

// For launch measurements (KERBO_EXIT_WHEN_SHOWN): ends the process at once when a window is first shown on
// the screen (its first expose): `name` empty for any window, else the objectName of a widget. What the
// launch costs up to that moment is all a measurement then sees.
class ExitWhenShown : public QObject {
public:
    explicit ExitWhenShown(QString name) : name_(std::move(name)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed() && matches(window)) {
                std::fflush(nullptr);
                std::_Exit(0);
            }
        }
        return false;
    }

private:
    bool matches(QWindow* window) const
    {
        if (name_.isEmpty())
            return true;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->windowHandle() == window && widget->objectName() == name_)
                return true;
        return false;
    }

    QString name_;
};
