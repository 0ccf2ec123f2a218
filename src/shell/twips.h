#pragma once

#include <QRect>
#include <QSize>
#include <QtMath>

// Layouts are written in twips; the screen works in logical pixels. At scale 1
// a pixel is 15 twips; the scale enlarges every layout written in twips in
// proportion, so the windows can fill a large screen.
constexpr int kTwipsPerPixel = 15;

double layout_scale();
// Takes effect for everything placed from now on.
void set_layout_scale(double scale);

inline int twips(int t)
{
    return qRound(double(t) * layout_scale() / kTwipsPerPixel);
}

inline int to_twips(int px)
{
    return qRound(double(px) * kTwipsPerPixel / layout_scale());
}

inline QRect twips_rect(int left, int top, int width, int height)
{
    // Edges, not sizes, are rounded, so neighbours stay flush at any scale.
    const int x = twips(left), y = twips(top);
    return QRect(x, y, twips(left + width) - x, twips(top + height) - y);
}

// A rectangle drawn up in pixels at scale 1 (15 twips each), at the present
// scale.
inline QRect design_rect(const QRect& pixels)
{
    return twips_rect(pixels.x() * kTwipsPerPixel, pixels.y() * kTwipsPerPixel,
                      pixels.width() * kTwipsPerPixel, pixels.height() * kTwipsPerPixel);
}

inline QSize twips_size(int width, int height)
{
    return QSize(twips(width), twips(height));
}

// Font sizes follow the layout.
inline double scaled_points(double points)
{
    return points * layout_scale();
}

// Inner area of a fitted full-size window (12015 x 9000 twips outside), at
// scale 1.
constexpr int kFormClientWidth = 795;
constexpr int kFormClientHeight = 570;
