#include "SplashArt.h"

#include "UiHelpers.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
void draw_l_plate(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(60, 60, 60), qMax(0.5, r.width() * 0.04)));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 20, 30));
    const qreal w = r.width(), h = r.height();
    p.drawRect(QRectF(r.left() + w * 0.28, r.top() + h * 0.18, w * 0.16, h * 0.64));
    p.drawRect(QRectF(r.left() + w * 0.28, r.top() + h * 0.66, w * 0.44, h * 0.16));
}

// Front view of a small hatchback filling `r`.
void draw_car_front(QPainter& p, const QRectF& r)
{
    const qreal w = r.width(), h = r.height();
    p.setRenderHint(QPainter::Antialiasing);
    // shadow
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(QRectF(r.left() - w * 0.02, r.bottom() - h * 0.08, w * 1.04, h * 0.14));
    // tyres
    p.setBrush(QColor(30, 30, 30));
    p.drawRoundedRect(QRectF(r.left() + w * 0.06, r.top() + h * 0.78, w * 0.16, h * 0.2), w * 0.03, w * 0.03);
    p.drawRoundedRect(QRectF(r.right() - w * 0.22, r.top() + h * 0.78, w * 0.16, h * 0.2), w * 0.03,
                      w * 0.03);
    // body
    QPainterPath body;
    body.moveTo(r.left() + w * 0.02, r.top() + h * 0.86);
    body.lineTo(r.left() + w * 0.02, r.top() + h * 0.55);
    body.quadTo(r.left() + w * 0.04, r.top() + h * 0.45, r.left() + w * 0.14, r.top() + h * 0.42);
    body.lineTo(r.left() + w * 0.22, r.top() + h * 0.12);
    body.quadTo(r.left() + w * 0.5, r.top() + h * 0.04, r.right() - w * 0.22, r.top() + h * 0.12);
    body.lineTo(r.right() - w * 0.14, r.top() + h * 0.42);
    body.quadTo(r.right() - w * 0.04, r.top() + h * 0.45, r.right() - w * 0.02, r.top() + h * 0.55);
    body.lineTo(r.right() - w * 0.02, r.top() + h * 0.86);
    body.closeSubpath();
    QLinearGradient paint(r.topLeft(), r.bottomLeft());
    paint.setColorAt(0, QColor(70, 140, 230));
    paint.setColorAt(1, QColor(20, 70, 160));
    p.setBrush(paint);
    p.setPen(QPen(QColor(10, 40, 100), qMax(0.6, w * 0.01)));
    p.drawPath(body);
    // windscreen
    QPainterPath glass;
    glass.moveTo(r.left() + w * 0.2, r.top() + h * 0.42);
    glass.lineTo(r.left() + w * 0.27, r.top() + h * 0.17);
    glass.quadTo(r.left() + w * 0.5, r.top() + h * 0.11, r.right() - w * 0.27, r.top() + h * 0.17);
    glass.lineTo(r.right() - w * 0.2, r.top() + h * 0.42);
    glass.closeSubpath();
    QLinearGradient sky(r.topLeft(), QPointF(r.left(), r.top() + h * 0.42));
    sky.setColorAt(0, QColor(200, 230, 255));
    sky.setColorAt(1, QColor(110, 150, 190));
    p.setBrush(sky);
    p.setPen(Qt::NoPen);
    p.drawPath(glass);
    // lights and grille
    p.setBrush(QColor(255, 250, 210));
    p.drawEllipse(QRectF(r.left() + w * 0.07, r.top() + h * 0.52, w * 0.16, h * 0.1));
    p.drawEllipse(QRectF(r.right() - w * 0.23, r.top() + h * 0.52, w * 0.16, h * 0.1));
    p.setBrush(QColor(25, 25, 35));
    p.drawRoundedRect(QRectF(r.left() + w * 0.32, r.top() + h * 0.56, w * 0.36, h * 0.08), w * 0.02,
                      w * 0.02);
    // front number plate replaced by an L plate
    draw_l_plate(p, QRectF(r.left() + w * 0.41, r.top() + h * 0.67, w * 0.18, h * 0.16));
}
} // namespace

QPixmap load_startup_picture(const QSize& size)
{
    // Drawn by the content generator with its text already set: the first
    // window then needs no font, and the font system loads after it shows.
    QImageReader reader(QStringLiteral(":/art/splash.png"), "png");
    reader.setAutoDetectImageFormat(false);
    const qreal dpr = qMax<qreal>(1.0, qApp ? qApp->devicePixelRatio() : 1.0);
    const QSize pixels = (QSizeF(size) * dpr).toSize();
    reader.setScaledSize(pixels);
    QImage image = reader.read();
    if (image.isNull()) {
        image = QImage(pixels, QImage::Format_RGB32);
        image.fill(QColor(0xC0, 0x40, 0x00));
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

QPixmap draw_learner_car_frame(int frame, const QSize& size)
{
    QPixmap pixmap = drawing_surface(size);
    QPainter p(&pixmap);
    const qreal scale = 0.18 + 0.82 * (qBound(1, frame, 10) - 1) / 9.0;
    const qreal w = size.width() * 0.92 * scale;
    const qreal h = w * 0.7;
    const QRectF car((size.width() - w) / 2, size.height() * 0.95 - h, w, h);
    draw_car_front(p, car);
    return pixmap;
}

QPixmap draw_brand_logo(const QSize& size)
{
    QPixmap pixmap = drawing_surface(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    p.setBrush(QColor(240, 118, 0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(r.adjusted(2, 2, -2, -2));
    p.setBrush(Qt::white);
    p.drawEllipse(r.adjusted(r.width() * 0.18, r.height() * 0.18, -r.width() * 0.18, -r.height() * 0.18));
    p.setPen(QColor(240, 118, 0));
    // Sized by the picture, which already follows the layout scale.
    QFont letters = arial(10, true);
    letters.setPixelSize(qMax(8, qRound(size.height() * 0.37)));
    p.setFont(letters);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("K!"));
    return pixmap;
}
