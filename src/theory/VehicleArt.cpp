#include "VehicleArt.h"
#include "profile/signed_in_profile.h"

#include "shell/UiHelpers.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

namespace {
void draw_wheel(QPainter& p, const QPointF& centre, qreal radius)
{
    p.setBrush(QColor(40, 40, 45));
    p.drawEllipse(centre, radius, radius);
    p.setBrush(QColor(200, 200, 205));
    p.drawEllipse(centre, radius * 0.55, radius * 0.55);
    p.setBrush(QColor(120, 120, 128));
    p.drawEllipse(centre, radius * 0.18, radius * 0.18);
}

// A hatchback seen from the side, filling `r` (about 2.4 : 1).
void draw_car(QPainter& p, const QRectF& r)
{
    const qreal w = r.width(), h = r.height();
    auto at = [&](qreal x, qreal y) { return QPointF(r.left() + w * x, r.top() + h * y); };
    QPainterPath body;
    body.moveTo(at(0.03, 0.78));
    body.lineTo(at(0.02, 0.52));
    body.quadTo(at(0.03, 0.42), at(0.14, 0.40));
    body.lineTo(at(0.30, 0.36));
    body.lineTo(at(0.42, 0.08));
    body.quadTo(at(0.46, 0.04), at(0.55, 0.04));
    body.lineTo(at(0.78, 0.05));
    body.quadTo(at(0.86, 0.06), at(0.90, 0.20));
    body.lineTo(at(0.97, 0.42));
    body.quadTo(at(0.99, 0.48), at(0.98, 0.78));
    body.closeSubpath();
    p.setPen(QPen(QColor(10, 40, 100), qMax(1.0, w * 0.006)));
    p.setBrush(QColor(40, 100, 200));
    p.drawPath(body);

    QPainterPath glass;
    glass.moveTo(at(0.33, 0.37));
    glass.lineTo(at(0.44, 0.11));
    glass.lineTo(at(0.62, 0.10));
    glass.lineTo(at(0.62, 0.37));
    glass.closeSubpath();
    glass.moveTo(at(0.65, 0.37));
    glass.lineTo(at(0.65, 0.10));
    glass.lineTo(at(0.80, 0.10));
    glass.quadTo(at(0.85, 0.12), at(0.88, 0.37));
    glass.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 220, 245));
    p.drawPath(glass);

    p.setPen(QPen(QColor(10, 40, 100), qMax(1.0, w * 0.004)));
    p.drawLine(at(0.63, 0.40), at(0.63, 0.74));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 170));
    p.drawRoundedRect(QRectF(at(0.02, 0.47), QSizeF(w * 0.04, h * 0.08)), 2, 2);
    p.setBrush(QColor(210, 40, 40));
    p.drawRoundedRect(QRectF(at(0.955, 0.47), QSizeF(w * 0.03, h * 0.1)), 2, 2);
    draw_wheel(p, at(0.22, 0.80), h * 0.18);
    draw_wheel(p, at(0.80, 0.80), h * 0.18);
}

// A road motorcycle seen from the side, filling `r` (about 1.6 : 1).
void draw_motorcycle(QPainter& p, const QRectF& r)
{
    const qreal w = r.width(), h = r.height();
    auto at = [&](qreal x, qreal y) { return QPointF(r.left() + w * x, r.top() + h * y); };
    const qreal wheel = h * 0.25;
    p.setPen(QPen(QColor(60, 60, 70), qMax(2.0, w * 0.02), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(0.80, 0.72), at(0.68, 0.18)); // forks
    p.drawLine(at(0.20, 0.72), at(0.42, 0.62)); // swing arm
    p.drawLine(at(0.64, 0.16), at(0.74, 0.12)); // handlebar
    p.setPen(QPen(QColor(10, 40, 100), qMax(1.0, w * 0.006)));
    p.setBrush(QColor(40, 100, 200));
    QPainterPath tank;
    tank.moveTo(at(0.36, 0.40));
    tank.quadTo(at(0.45, 0.22), at(0.66, 0.26));
    tank.lineTo(at(0.70, 0.46));
    tank.lineTo(at(0.44, 0.62));
    tank.closeSubpath();
    p.drawPath(tank);
    p.setBrush(QColor(30, 30, 35));
    QPainterPath seat;
    seat.moveTo(at(0.14, 0.38));
    seat.quadTo(at(0.25, 0.30), at(0.40, 0.36));
    seat.lineTo(at(0.38, 0.44));
    seat.lineTo(at(0.16, 0.46));
    seat.closeSubpath();
    p.drawPath(seat);
    p.setBrush(QColor(150, 150, 160));
    p.drawRoundedRect(QRectF(at(0.40, 0.52), QSizeF(w * 0.18, h * 0.16)), 3, 3); // engine
    p.setBrush(QColor(255, 240, 170));
    p.drawEllipse(QRectF(at(0.72, 0.20), QSizeF(w * 0.06, h * 0.1)));
    draw_wheel(p, at(0.20, 0.72), wheel);
    draw_wheel(p, at(0.80, 0.72), wheel);
}
} // namespace

QPixmap draw_vehicle_picture(const QSize& size, bool motorcycle, qreal opacity)
{
    QPixmap pixmap = drawing_surface(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(qBound<qreal>(0, opacity, 1));
    const qreal ratio = motorcycle ? 1.6 : 2.4;
    qreal w = size.width() * 0.92;
    qreal h = w / ratio;
    if (h > size.height() * 0.92) {
        h = size.height() * 0.92;
        w = h * ratio;
    }
    const QRectF area((size.width() - w) / 2, (size.height() - h) / 2, w, h);
    if (motorcycle)
        draw_motorcycle(p, area);
    else
        draw_car(p, area);
    return pixmap;
}

QPixmap draw_profile_vehicle(const SignedInProfile& profile, const QSize& size, qreal opacity)
{
    return draw_vehicle_picture(size, profile.profile_type == QLatin1String("Bike"), opacity);
}

ProfileVehiclePicture::ProfileVehiclePicture(const SignedInProfile& profile, const QString& name,
                                             QWidget* parent, qreal opacity)
    : QLabel(parent), profile_(profile), opacity_(opacity)
{
    setObjectName(name);
}

void ProfileVehiclePicture::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    setPixmap(draw_profile_vehicle(profile_, size(), opacity_));
}
