#pragma once

#include <QRect>
#include <QSize>
#include <QtMath>

// Layouts are written in twips; the screen works in logical pixels.
constexpr int kTwipsPerPixel = 15;

constexpr int twips(int t)
{
    return t >= 0 ? (t + kTwipsPerPixel / 2) / kTwipsPerPixel : -((-t + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int to_twips(int px)
{
    return px * kTwipsPerPixel;
}

inline QRect twips_rect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

inline QSize twips_size(int width, int height)
{
    return QSize(twips(width), twips(height));
}

// Inner area of a fitted full-size window (12015 x 9000 twips outside).
constexpr int kFormClientWidth = 795;
constexpr int kFormClientHeight = 570;
