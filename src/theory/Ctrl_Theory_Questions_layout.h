#pragma once

// Measures of the question screen, shared by its layout and its handlers.

#include "shell/UiHelpers.h"
#include "shell/layout.h"

#include <QWidget>

namespace question_screen {
constexpr int kScreenWidth = kWorkAreaWidth;
constexpr int kScreenHeight = kWorkAreaHeight;
constexpr int kFlashInterval = 250;
constexpr int kFlashTicks = 6;
constexpr double kFlashGrowth = 2.0;

constexpr int kBandTop = 7290;
constexpr double kQuestionPoints = 11.25;
constexpr double kInfoPoints = 10;
constexpr double kSmallestPoints = 7.5;
constexpr int kQuestionPictureLeft = 5670;
constexpr int kQuestionPictureBottom = 3360;
constexpr int kBandLine = 285;

// The screen's texts let the pointer through to the screen beneath.
inline LabelStyle screen_text(const QFont& font, const QColor& colour, Qt::Alignment alignment,
                              bool wrap = false)
{
    return {font, colour, alignment, wrap, true};
}

inline bool shown_on(const QWidget* widget, const QWidget* screen)
{
    return widget && widget->isVisibleTo(screen);
}
} // namespace question_screen
