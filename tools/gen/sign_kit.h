#pragma once

// Drawing helpers shared by the sign files of the generator.
#include "signs.h"

#include <QFont>
#include <QPolygonF>

namespace signs {

// Maps a 100 x 100 drawing space onto the middle of an area for its lifetime.
struct Local {
    Local(QPainter& painter, const QRectF& area);
    ~Local();
    QPainter& p;
};

QPolygonF triangle(const QPointF& centre, double side, bool point_up);
void fill_rounded(QPainter& p, const QPolygonF& poly, const QColor& colour, double radius);
QFont sign_font(double px, bool condensed = false);
// Text as outlines, scaled to fill `box`.
void fit_text(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, bool narrow = false);
void stroke(QPainter& p, const QColor& c, double w);
QRectF triangle_frame(QPainter& p, const QRectF& box, bool point_up);
QRectF disc(QPainter& p, const QRectF& box, const QColor& ring, const QColor& ground, double ring_width);
void motorway_symbol(QPainter& p, const QRectF& area);

// The signs, markings and signals named SGnn; false for any other name.
bool draw_more(QPainter& p, const QString& name, const QRectF& box);
QStringList more_sign_names();

} // namespace signs
