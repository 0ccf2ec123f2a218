#pragma once

#include <QPainter>
#include <QStringList>

namespace signs {

// Draws the black symbol of warning sign `name` (SG01 to SG26) inside `area`;
// false for any other name.
bool draw_warning_symbol(QPainter& p, const QString& name, const QRectF& area);
QStringList warning_names();

} // namespace signs
