#include "HomeSignArt.h"

#include "UiHelpers.h"

#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {
const QColor kSignBlue(14, 72, 164);
const QColor kSignBlueDeep(8, 52, 128);

QPointF at(const QSizeF& size, double fx, double fy)
{
    return {size.width() * fx, size.height() * fy};
}

QPointF centre_of(const QSizeF& size)
{
    return at(size, 0.5, 0.505);
}

// A white arm from the ring to an arrow tip.
void paint_arm(QPainter& painter, const QPointF& from, const QPointF& tip, double width, double head)
{
    const QLineF line(from, tip);
    const QPointF unit = (tip - from) / line.length();
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = tip - unit * head;
    painter.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, base + unit * 1.0);
    QPolygonF arrow;
    arrow << tip << base + normal * head * 0.72 << base - normal * head * 0.72;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(arrow);
}
} // namespace

QPointF sign_arm_end(SignArm arm, const QSizeF& size)
{
    switch (arm) {
    case SignArm::UpperLeft:
        return at(size, 0.245, 0.375);
    case SignArm::Top:
        return at(size, 0.5, 0.27);
    case SignArm::UpperRight:
        return at(size, 0.755, 0.375);
    case SignArm::LowerLeft:
        return at(size, 0.245, 0.635);
    case SignArm::LowerRight:
        return at(size, 0.755, 0.635);
    }
    return centre_of(size);
}

void paint_home_sign(QPainter& painter, const QSizeF& size)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double unit = w / 400.0;

    // The plate: blue with a white rim, like a motorway direction sign.
    const QRectF plate = QRectF(QPointF(0, 0), size).adjusted(1, 1, -1, -1);
    QLinearGradient fill(plate.topLeft(), plate.bottomLeft());
    fill.setColorAt(0, kSignBlue.lighter(112));
    fill.setColorAt(1, kSignBlueDeep);
    QPainterPath shape;
    shape.addRoundedRect(plate, 20 * unit, 20 * unit);
    painter.fillPath(shape, fill);
    painter.setPen(QPen(QColor(4, 34, 90), 1.2));
    painter.drawPath(shape);
    painter.setPen(QPen(Qt::white, 4 * unit));
    painter.setBrush(Qt::NoBrush);
    const double inset = 8 * unit;
    painter.drawRoundedRect(plate.adjusted(inset, inset, -inset, -inset), 13 * unit, 13 * unit);

    // Title panel.
    painter.setPen(Qt::white);
    QFont title = arial(1, true);
    title.setPixelSize(qRound(30 * unit));
    painter.setFont(title);
    const QRectF title_area(0, 17 * unit, w, 36 * unit);
    painter.drawText(title_area, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Kerbo!"));
    QFont subtitle = arial(1, false);
    subtitle.setPixelSize(qRound(17 * unit));
    painter.setFont(subtitle);
    painter.drawText(QRectF(0, 52 * unit, w, 22 * unit), Qt::AlignHCenter | Qt::AlignVCenter,
                     QStringLiteral("with Orvan"));
    painter.setPen(QPen(QColor(255, 255, 255, 150), 1.5 * unit));
    painter.drawLine(QPointF(w * 0.3, 80 * unit), QPointF(w * 0.7, 80 * unit));

    // The junction: a roundabout with five exits and the approach road.
    const QPointF centre = centre_of(size);
    const double ring = 27 * unit;
    const double arm_width = 12 * unit;
    const double head = 17 * unit;
    for (SignArm arm :
         {SignArm::UpperLeft, SignArm::Top, SignArm::UpperRight, SignArm::LowerLeft, SignArm::LowerRight}) {
        const QPointF tip = sign_arm_end(arm, size);
        const QLineF line(centre, tip);
        const QPointF start = centre + (tip - centre) / line.length() * ring;
        paint_arm(painter, start, tip, arm_width, head);
    }
    // The approach, wider and without an arrow: where the reader stands.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const double stem = 20 * unit;
    painter.drawRect(
        QRectF(centre.x() - stem / 2, centre.y() + ring, stem, size.height() * 0.80 - centre.y() - ring));

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 10 * unit));
    painter.drawEllipse(centre, ring, ring);
    painter.restore();
}
