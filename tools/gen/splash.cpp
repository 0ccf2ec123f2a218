// The start-up picture of the program's first window. Stored as a PNG so the
// program can show it before it has loaded any font.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace {
QFont splash_font(double points, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies(
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
} // namespace

// `scale` pixels per logical pixel of the 302 x 202 window.
int make_splash(const QString& path, int scale)
{
    const QSizeF size(302, 202);
    QImage image((size * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.setDotsPerMeterX(3780); // 96 dpi: point sizes as on the screen
    image.setDotsPerMeterY(3780);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), size);
    p.fillRect(r, QColor(0xC0, 0x40, 0x00));
    // road fading to the horizon
    QPainterPath road;
    road.moveTo(r.width() * 0.1, r.height());
    road.lineTo(r.width() * 0.47, r.height() * 0.45);
    road.lineTo(r.width() * 0.53, r.height() * 0.45);
    road.lineTo(r.width() * 0.9, r.height());
    road.closeSubpath();
    p.fillPath(road, QColor(70, 30, 20, 150));
    p.setPen(QPen(QColor(255, 220, 170), 3, Qt::DashLine));
    p.drawLine(QPointF(r.width() / 2, r.height()), QPointF(r.width() / 2, r.height() * 0.47));
    p.setPen(Qt::white);
    p.setFont(splash_font(24, true));
    p.drawText(QRectF(0, 12, r.width(), 44), Qt::AlignCenter, QStringLiteral("Kerbo!"));
    p.setFont(splash_font(13, false));
    p.drawText(QRectF(0, 52, r.width(), 26), Qt::AlignCenter, QStringLiteral("with Orvan"));
    // L plate
    const QRectF plate(r.width() / 2 - 22, r.height() - 62, 44, 40);
    p.setPen(QPen(QColor(60, 60, 60), qMax(0.5, plate.width() * 0.04)));
    p.setBrush(Qt::white);
    p.drawRect(plate);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 20, 30));
    const qreal w = plate.width(), h = plate.height();
    p.drawRect(QRectF(plate.left() + w * 0.28, plate.top() + h * 0.18, w * 0.16, h * 0.64));
    p.drawRect(QRectF(plate.left() + w * 0.28, plate.top() + h * 0.66, w * 0.44, h * 0.16));
    p.end();
    return image.save(path, "PNG") ? 0 : 1;
}
