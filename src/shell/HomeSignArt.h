#pragma once

#include <QPointF>
#include <QSizeF>

class QPainter;

// The home screen's direction sign, drawn as vectors at any size.
void paint_home_sign(QPainter& painter, const QSizeF& size);

// Where the arms of the junction end, as fractions of the sign's size; the
// captions sit beside them.
enum class SignArm { UpperLeft, Top, UpperRight, LowerLeft, LowerRight };
QPointF sign_arm_end(SignArm arm, const QSizeF& size);
