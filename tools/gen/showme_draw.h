#pragma once

// Shared pieces of the "Show me, Tell me" answer pictures: flat drawings on a
// 240 x 180 grid, drawn large and then reduced.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>

namespace showme_draw {

constexpr double kW = 240, kH = 180;

const QColor kBackdrop(228, 234, 240);
const QColor kHighlight(240, 118, 0);
const QColor kInk(40, 42, 46);
const QColor kBody(46, 96, 168); // the car's paint
const QColor kRubber(38, 38, 40);
const QColor kMetal(172, 176, 182);
const QColor kAmber(255, 168, 20);
const QColor kLampRed(226, 30, 30);

// Draws on the 240 x 180 grid and returns the picture at `size`.
QImage picture(const QSize& size, const std::function<void(QPainter&)>& draw);

// An orange ring drawing the eye to a part.
void ring(QPainter& p, QPointF centre, double rx, double ry);
// A bold arrow from `from` to `to`.
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, double width = 3);
// A line of text centred in `box`.
void caption(QPainter& p, const QRectF& box, const QString& text, double points, const QColor& colour,
             bool bold = true, int flags = Qt::AlignCenter);
// A round close-up of a detail, framed like a magnifier; `draw` works in the
// circle's own coordinates, centred on 0, 0 with the given radius.
void inset(QPainter& p, QPointF centre, double radius, const std::function<void(QPainter&, double)>& draw);
// Rays round a lit lamp.
void glow(QPainter& p, QPointF centre, double radius, const QColor& colour);
// Curved sound waves spreading to the right of `from`.
void sound_waves(QPainter& p, QPointF from, double size);
// A see-through reservoir with MIN and MAX marks, filled to `level` (0..1 of
// its height), seen side-on.
void reservoir(QPainter& p, const QRectF& r, const QColor& fluid, double level, const QColor& cap,
               bool marks = true);
// A wheel side-on: tyre, rim and hub.
void wheel(QPainter& p, QPointF centre, double radius, double tyre_depth, bool spokes);
// A tyre pressure gauge pushed on a valve at `valve`, its body running up and
// to the right.
void pressure_gauge(QPainter& p, QPointF valve);
// A strip of tread seen face on, with the band the law measures across
// marked and its depth written beside it.
void tread_strip(QPainter& p, const QRectF& r, double band_fraction, const QString& depth, bool rounded);

} // namespace showme_draw
