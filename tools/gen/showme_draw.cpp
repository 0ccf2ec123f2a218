#include "showme_draw.h"

#include <QPainterPath>

#include <cmath>

namespace showme_draw {

QImage picture(const QSize& size, const std::function<void(QPainter&)>& draw)
{
    const int k = 4; // drawn large, then reduced, for clean edges
    QImage big(int(kW) * k, int(kH) * k, QImage::Format_RGB32);
    big.fill(kBackdrop);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(k, k);
        draw(p);
    }
    return big.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void ring(QPainter& p, QPointF centre, double rx, double ry)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 200), 5));
    p.drawEllipse(centre, rx, ry);
    p.setPen(QPen(kHighlight, 3));
    p.drawEllipse(centre, rx, ry);
    p.restore();
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, double width)
{
    p.save();
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1) {
        p.restore();
        return;
    }
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    const double head = width * 3.2;
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to - u * head * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const QPointF base = to - u * head;
    p.drawPolygon(QPolygonF({to, base + n * head * 0.6, base - n * head * 0.6}));
    p.restore();
}

void caption(QPainter& p, const QRectF& box, const QString& text, double points, const QColor& colour,
             bool bold, int flags)
{
    p.save();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, flags, text);
    p.restore();
}

void inset(QPainter& p, QPointF centre, double radius, const std::function<void(QPainter&, double)>& draw)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(centre + QPointF(2, 2.5), radius + 2, radius + 2);
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(centre, radius, radius);
    QPainterPath clip;
    clip.addEllipse(centre, radius, radius);
    p.setClipPath(clip);
    p.translate(centre);
    draw(p, radius);
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kHighlight, 3));
    p.drawEllipse(QPointF(0, 0), radius, radius);
    p.restore();
}

void glow(QPainter& p, QPointF centre, double radius, const QColor& colour)
{
    p.save();
    QColor soft = colour;
    soft.setAlpha(70);
    p.setPen(Qt::NoPen);
    p.setBrush(soft);
    p.drawEllipse(centre, radius * 1.9, radius * 1.9);
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + M_PI / 8;
        const QPointF u(std::cos(a), std::sin(a));
        p.drawLine(centre + u * radius * 2.1, centre + u * radius * 2.9);
    }
    p.restore();
}

void sound_waves(QPainter& p, QPointF from, double size)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kHighlight, 2.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i <= 3; ++i) {
        const double r = size * i / 3.0;
        p.drawArc(QRectF(from.x() - r, from.y() - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
    }
    p.restore();
}

void reservoir(QPainter& p, const QRectF& r, const QColor& fluid, double level, const QColor& cap, bool marks)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(244, 244, 236));
    p.drawRoundedRect(r, 4, 4);
    const double top = r.bottom() - r.height() * level;
    QColor f = fluid;
    f.setAlpha(200);
    p.setBrush(f);
    p.drawRoundedRect(QRectF(r.left(), top, r.width(), r.bottom() - top), 4, 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 150, 140), 1.2));
    p.drawRoundedRect(r, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(cap);
    const double cw = r.width() * 0.45;
    p.drawRoundedRect(QRectF(r.center().x() - cw / 2, r.top() - r.height() * 0.14, cw, r.height() * 0.16), 2,
                      2);
    if (marks) {
        p.setPen(QPen(kInk, 1.3));
        const double max_y = r.top() + r.height() * 0.25;
        const double min_y = r.top() + r.height() * 0.7;
        p.drawLine(QPointF(r.left() + 2, max_y), QPointF(r.left() + r.width() * 0.35, max_y));
        p.drawLine(QPointF(r.left() + 2, min_y), QPointF(r.left() + r.width() * 0.35, min_y));
        const double pts = std::max(4.0, r.height() * 0.09);
        caption(p, QRectF(r.left() + r.width() * 0.38, max_y - 6, r.width() * 0.6, 12), QStringLiteral("MAX"),
                pts, kInk, true, Qt::AlignLeft | Qt::AlignVCenter);
        caption(p, QRectF(r.left() + r.width() * 0.38, min_y - 6, r.width() * 0.6, 12), QStringLiteral("MIN"),
                pts, kInk, true, Qt::AlignLeft | Qt::AlignVCenter);
    }
    p.restore();
}

void wheel(QPainter& p, QPointF centre, double radius, double tyre_depth, bool spokes)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kRubber);
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(70, 70, 74), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius - tyre_depth * 0.35, radius - tyre_depth * 0.35);
    const double rim = radius - tyre_depth;
    p.setPen(QPen(QColor(120, 124, 130), 1));
    p.setBrush(kMetal);
    p.drawEllipse(centre, rim, rim);
    p.setBrush(QColor(150, 154, 160));
    p.drawEllipse(centre, rim * 0.82, rim * 0.82);
    if (spokes) {
        p.setPen(QPen(QColor(205, 208, 212), rim * 0.12, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * M_PI / 5 - M_PI / 2;
            p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * rim * 0.22,
                       centre + QPointF(std::cos(a), std::sin(a)) * rim * 0.78);
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 94, 100));
    p.drawEllipse(centre, rim * 0.2, rim * 0.2);
    p.restore();
}

void pressure_gauge(QPainter& p, QPointF valve)
{
    p.save();
    p.translate(valve);
    p.rotate(-35);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 64));
    p.drawRoundedRect(QRectF(-3, -10, 6, 12), 1.5, 1.5); // chuck on the valve
    p.setBrush(QColor(200, 40, 40));
    p.drawRoundedRect(QRectF(-5, -40, 10, 32), 3, 3); // body
    p.translate(0, -52);
    p.setBrush(QColor(60, 60, 64));
    p.drawEllipse(QPointF(0, 0), 17, 17);
    p.setBrush(QColor(250, 250, 245));
    p.drawEllipse(QPointF(0, 0), 14, 14);
    p.setPen(QPen(kInk, 1));
    for (int i = 0; i <= 8; ++i) {
        const double a = (135 + i * 33.75) * M_PI / 180;
        p.drawLine(QPointF(std::cos(a), std::sin(a)) * 11, QPointF(std::cos(a), std::sin(a)) * 13.5);
    }
    p.setPen(QPen(QColor(210, 30, 30), 1.8, Qt::SolidLine, Qt::RoundCap));
    const double a = (135 + 4.6 * 33.75) * M_PI / 180;
    p.drawLine(QPointF(0, 0), QPointF(std::cos(a), std::sin(a)) * 11);
    p.restore();
}

void tread_strip(QPainter& p, const QRectF& r, double band_fraction, const QString& depth, bool rounded)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kRubber);
    p.drawRoundedRect(r, rounded ? r.width() * 0.45 : 8, rounded ? r.width() * 0.2 : 8);
    // Grooves: zig-zags running round the tyre.
    p.setPen(QPen(QColor(10, 10, 12), 2.2));
    p.setBrush(Qt::NoBrush);
    const int grooves = rounded ? 3 : 4;
    for (int g = 0; g < grooves; ++g) {
        const double x = r.left() + r.width() * (g + 1) / (grooves + 1);
        QPolygonF zig;
        for (double y = r.top() + 6; y < r.bottom() - 6; y += 8)
            zig << QPointF(x + ((int(y) / 8) % 2 ? 3 : -3), y);
        p.drawPolyline(zig);
    }
    // Sipes between them.
    p.setPen(QPen(QColor(16, 16, 18), 1));
    for (double y = r.top() + 10; y < r.bottom() - 6; y += 12)
        p.drawLine(QPointF(r.left() + r.width() * 0.08, y), QPointF(r.left() + r.width() * 0.16, y + 4));
    // The measured band.
    const double band = r.width() * band_fraction;
    const QRectF b(r.center().x() - band / 2, r.top() - 6, band, r.height() + 12);
    QColor fill = kHighlight;
    fill.setAlpha(28);
    p.setPen(QPen(kHighlight, 2, Qt::DashLine));
    p.setBrush(fill);
    p.drawRect(b);
    arrow(p, QPointF(b.center().x(), b.top() - 8), QPointF(b.left(), b.top() - 8), kHighlight, 2);
    arrow(p, QPointF(b.center().x(), b.top() - 8), QPointF(b.right(), b.top() - 8), kHighlight, 2);
    caption(p, QRectF(r.right() + 4, r.center().y() - 14, 60, 28), depth, 11, kInk, true,
            Qt::AlignLeft | Qt::AlignVCenter);
    p.restore();
}

} // namespace showme_draw
