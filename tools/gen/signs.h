#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

#include <functional>

// UK road signs, drawn to fill a square (warning triangles, discs) or a
// rectangle (motorway signs) with their own proportions.
namespace signs {

const QColor kRed(200, 16, 46);
const QColor kBlue(0, 83, 159);
const QColor kBlack(20, 20, 20);
const QColor kWhite(255, 255, 255);

// Frames. Each draws the sign's ground and border and returns the area left
// for the symbol.
QRectF warning_triangle(QPainter& p, const QRectF& box);
QRectF give_way_triangle(QPainter& p, const QRectF& box);
QRectF prohibition_disc(QPainter& p, const QRectF& box);
QRectF mandatory_disc(QPainter& p, const QRectF& box);

// Symbols, drawn in black (or white on blue) inside `area`.
void bicycle(QPainter& p, const QRectF& area, const QColor& colour);
void motorcycle(QPainter& p, const QRectF& area, const QColor& colour);
void car_side(QPainter& p, const QRectF& area, const QColor& colour);
void bus_side(QPainter& p, const QRectF& area, const QColor& colour);
void tram(QPainter& p, const QRectF& area);
void elderly(QPainter& p, const QRectF& area);
void steep_hill(QPainter& p, const QRectF& area);
void locomotive(QPainter& p, const QRectF& area);
void roundabout(QPainter& p, const QRectF& area, const QColor& colour = kBlack);
void children(QPainter& p, const QRectF& area);
void road_narrows(QPainter& p, const QRectF& area);
void exclamation(QPainter& p, const QRectF& area);
void arrow(QPainter& p, const QRectF& area, double degrees, const QColor& colour);

// Whole signs by picture name ("TS4050", ...); false when the name is not a sign.
bool draw_named(QPainter& p, const QString& name, const QRectF& box);

// A plate under a sign: white with a black edge and text.
void plate(QPainter& p, const QRectF& box, const QString& text);

} // namespace signs
