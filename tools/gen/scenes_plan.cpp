// Question pictures drawn flat: two junctions seen from above and a warning
// light on the instrument panel.
#include "pictures.h"
#include "scenes.h"

#include <QPainterPath>

#include <cmath>

namespace {

const QColor kAsphalt(110, 112, 116);
const QColor kPaving(190, 188, 182);
const QColor kGrass(120, 165, 90);
const QColor kWhite(245, 245, 240);

QImage canvas(int k)
{
    QImage img(kPictureW * k, kPictureH * k, QImage::Format_RGB32);
    img.fill(kGrass);
    return img;
}

QImage reduce(const QImage& big)
{
    return big.scaled(kPictureW, kPictureH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A house roof seen from above: a rectangle split along its ridge.
void roof(QPainter& p, const QRectF& r, const QColor& c, bool ridge_across)
{
    p.setPen(QPen(c.darker(140), 1));
    p.setBrush(c);
    p.drawRect(r);
    p.setBrush(c.darker(115));
    if (ridge_across)
        p.drawRect(QRectF(r.left(), r.center().y(), r.width(), r.height() / 2));
    else
        p.drawRect(QRectF(r.center().x(), r.top(), r.width() / 2, r.height()));
}

// A car from above, pointing `angle` degrees clockwise from up.
void car_top(QPainter& p, QPointF centre, double angle, const QColor& colour, int indicator = 0)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.setPen(QPen(colour.darker(160), 1.2));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(-9, -19, 18, 38), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 70, 90));
    p.drawRoundedRect(QRectF(-7, -9, 14, 6), 2, 2); // windscreen
    p.drawRoundedRect(QRectF(-7, 10, 14, 4), 2, 2); // rear window
    p.setBrush(colour.lighter(115));
    p.drawRect(QRectF(-6.5, -3, 13, 12)); // roof
    p.setBrush(QColor(250, 250, 220));
    p.drawRect(QRectF(-8, -19, 4, 2));
    p.drawRect(QRectF(4, -19, 4, 2));
    if (indicator != 0) {
        const double x = indicator < 0 ? -9.5 : 6.5;
        p.setBrush(QColor(255, 170, 20));
        p.drawEllipse(QRectF(x, -20.5, 3.5, 3.5));
        p.drawEllipse(QRectF(x, 17, 3.5, 3.5));
        // A little glow so the lamp reads as lit.
        p.setBrush(QColor(255, 190, 40, 90));
        p.drawEllipse(QPointF(x + 1.75, -18.75), 5.5, 5.5);
        p.drawEllipse(QPointF(x + 1.75, 18.75), 5.5, 5.5);
    }
    p.restore();
}

// A walker from above: shoulders, head, and a stride.
void walker_top(QPainter& p, QPointF at, double angle, const QColor& coat)
{
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 50));
    p.drawEllipse(QRectF(-4.5, -8, 3.5, 6)); // front foot
    p.drawEllipse(QRectF(1.0, 2, 3.5, 6));   // back foot
    p.setBrush(coat);
    p.drawEllipse(QRectF(-8, -4, 16, 8));
    p.setBrush(QColor(90, 60, 35));
    p.drawEllipse(QPointF(0, 0), 4, 4);
    p.restore();
}

// J7503: a T-junction with a side road on the left; a red car turning left
// into it, a pedestrian halfway across its mouth.
QImage j7503()
{
    const int k = 3;
    QImage big = canvas(k);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.scale(k, k);
        // Main road running up the picture, side road to the left.
        const double rx0 = 140, rx1 = 200; // main road edges
        const double sy0 = 80, sy1 = 130;  // side road edges
        p.fillRect(QRectF(rx0 - 16, 0, rx1 - rx0 + 32, kPictureH), kPaving);
        p.fillRect(QRectF(0, sy0 - 16, rx0, sy1 - sy0 + 32), kPaving);
        p.fillRect(QRectF(rx0, 0, rx1 - rx0, kPictureH), kAsphalt);
        p.fillRect(QRectF(0, sy0, rx0 + 1, sy1 - sy0), kAsphalt);
        // Kerb corners rounded into the side road.
        p.setPen(Qt::NoPen);
        p.setBrush(kAsphalt);
        p.drawPie(QRectF(rx0 - 24, sy0 - 24, 24, 24).translated(0, 0), 270 * 16, 90 * 16);
        // Centre lines, give-way lines at the side road.
        p.setPen(QPen(kWhite, 2, Qt::SolidLine, Qt::FlatCap));
        for (double y = 2; y < kPictureH; y += 16)
            p.drawLine(QPointF(170, y), QPointF(170, y + 8));
        for (double x = 4; x < rx0 - 10; x += 16)
            p.drawLine(QPointF(x, 105), QPointF(x + 8, 105));
        p.setPen(QPen(kWhite, 2, Qt::DashLine, Qt::FlatCap));
        p.drawLine(QPointF(rx0 - 4, sy0 + 26), QPointF(rx0 - 4, sy1 - 1));
        p.drawLine(QPointF(rx0 - 8, sy0 + 26), QPointF(rx0 - 8, sy1 - 1));
        // Houses on the corners and across the road.
        roof(p, QRectF(20, 6, 46, 38), QColor(150, 80, 60), true);
        roof(p, QRectF(76, 8, 42, 36), QColor(120, 90, 70), true);
        roof(p, QRectF(20, 168, 46, 40), QColor(140, 75, 55), true);
        roof(p, QRectF(76, 170, 42, 38), QColor(110, 85, 70), true);
        roof(p, QRectF(222, 20, 40, 52), QColor(150, 80, 60), false);
        roof(p, QRectF(222, 120, 40, 56), QColor(120, 90, 70), false);
        // The pedestrian crossing the mouth of the side road along the pavement line.
        walker_top(p, QPointF(rx0 - 8, 102), 0, QColor(40, 120, 200));
        // The red car on the main road, signalling left, and the path it will take.
        car_top(p, QPointF(155, 170), 0, QColor(200, 30, 30), -1);
        QPainterPath turn;
        turn.moveTo(155, 146);
        turn.cubicTo(155, 118, 140, 112, 108, 114);
        p.setPen(QPen(QColor(255, 255, 255), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(turn);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(98, 114.5), QPointF(110, 107), QPointF(110, 122)}));
    }
    return reduce(big);
}

// J7515: an unmarked crossroads of two equal roads, houses on every corner,
// a car coming along two of the roads.
QImage j7515()
{
    const int k = 3;
    QImage big = canvas(k);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.scale(k, k);
        const double cx = 135, cy = 112, half = 24, pave = 12;
        p.fillRect(QRectF(cx - half - pave, 0, 2 * (half + pave), kPictureH), kPaving);
        p.fillRect(QRectF(0, cy - half - pave, kPictureW, 2 * (half + pave)), kPaving);
        p.fillRect(QRectF(cx - half, 0, 2 * half, kPictureH), kAsphalt);
        p.fillRect(QRectF(0, cy - half, kPictureW, 2 * half), kAsphalt);
        const QColor roofs[] = {QColor(150, 80, 60), QColor(120, 90, 70), QColor(140, 75, 55),
                                QColor(110, 85, 70)};
        int n = 0;
        for (int sx : {-1, 1})
            for (int sy : {-1, 1}) {
                const double x = cx + sx * (half + pave + 8) + (sx < 0 ? -50 : 0);
                const double y = cy + sy * (half + pave + 8) + (sy < 0 ? -46 : 0);
                roof(p, QRectF(x, y, 50, 46), roofs[n++], sx < 0);
                // Garden hedges along the corner.
                p.setPen(QPen(QColor(60, 110, 50), 4));
                p.drawLine(QPointF(cx + sx * (half + pave + 3), cy + sy * (half + pave + 3)),
                           QPointF(cx + sx * (half + pave + 3), cy + sy * (half + pave + 70)));
                p.drawLine(QPointF(cx + sx * (half + pave + 3), cy + sy * (half + pave + 3)),
                           QPointF(cx + sx * (half + pave + 80), cy + sy * (half + pave + 3)));
            }
        // One car coming up from the bottom, one from the left, each on its left side.
        car_top(p, QPointF(cx - half / 2, cy + 70), 0, QColor(30, 80, 170));
        car_top(p, QPointF(cx - 72, cy + half / 2), 90, QColor(230, 180, 30));
    }
    return reduce(big);
}

// VL2006: the oil pressure warning lit on a dark instrument panel.
QImage vl2006()
{
    const int k = 3;
    QImage big(kPictureW * k, kPictureH * k, QImage::Format_RGB32);
    big.fill(QColor(18, 18, 20));
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.scale(k, k);
        QLinearGradient g(0, 0, 0, kPictureH);
        g.setColorAt(0, QColor(34, 34, 38));
        g.setColorAt(1, QColor(14, 14, 16));
        p.fillRect(QRectF(0, 0, kPictureW, kPictureH), g);
        // Edges of the two dials at the sides.
        p.setPen(QPen(QColor(70, 70, 76), 3));
        p.setBrush(QColor(10, 10, 12));
        p.drawEllipse(QPointF(-30, 110), 95, 95);
        p.drawEllipse(QPointF(300, 110), 95, 95);
        p.setPen(QPen(QColor(120, 120, 126), 2));
        for (int i = 0; i < 9; ++i) {
            const double a = (200 + i * 18) * M_PI / 180.0;
            p.drawLine(QPointF(-30 + 80 * std::cos(a + M_PI), 110 + 80 * std::sin(a + M_PI)),
                       QPointF(-30 + 90 * std::cos(a + M_PI), 110 + 90 * std::sin(a + M_PI)));
            p.drawLine(QPointF(300 + 80 * std::cos(a), 110 + 80 * std::sin(a)),
                       QPointF(300 + 90 * std::cos(a), 110 + 90 * std::sin(a)));
        }
        // Unlit warning lamps in a row below, dark grey.
        const QColor off(62, 62, 66);
        p.setPen(Qt::NoPen);
        p.setBrush(off);
        p.drawRoundedRect(QRectF(84, 168, 22, 14), 2, 2); // battery
        p.drawEllipse(QPointF(127, 175), 8, 8);           // brake
        p.drawEllipse(QPointF(152, 175), 6, 6);
        p.drawRoundedRect(QRectF(170, 168, 16, 14), 3, 3);
        p.setBrush(QColor(18, 18, 20));
        p.drawEllipse(QPointF(127, 175), 5, 5);
        // The lit oil can: glow, then the can itself.
        const QPointF c(135, 95);
        QRadialGradient glow(c, 62);
        glow.setColorAt(0, QColor(255, 40, 30, 110));
        glow.setColorAt(1, QColor(255, 40, 30, 0));
        p.setBrush(glow);
        p.drawEllipse(c, 62, 62);
        const QColor red(255, 40, 30);
        p.setBrush(red);
        QPainterPath can;
        can.moveTo(95, 120);  // bottom left
        can.lineTo(150, 120); // bottom right
        can.lineTo(160, 100); // up towards the spout
        can.lineTo(180, 88);  // spout
        can.lineTo(183, 93);
        can.lineTo(165, 108);
        can.lineTo(157, 122);
        can.lineTo(95, 126);
        can.closeSubpath();
        p.drawPath(can);
        p.drawRoundedRect(QRectF(95, 96, 58, 28), 3, 3); // body
        p.drawRect(QRectF(112, 86, 10, 12));             // filler
        p.drawRect(QRectF(106, 82, 22, 6));
        p.setPen(QPen(red, 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(76, 92, 30, 26), 90 * 16, 180 * 16); // handle at the back
        // One drop falling from the spout.
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        QPainterPath drop;
        drop.moveTo(183, 104);
        drop.cubicTo(187, 112, 189, 116, 183, 118);
        drop.cubicTo(177, 116, 179, 112, 183, 104);
        p.drawPath(drop);
    }
    return reduce(big);
}

} // namespace

QImage plan_scene(const QString& name)
{
    if (name == QLatin1String("J7503"))
        return j7503();
    if (name == QLatin1String("J7515"))
        return j7515();
    if (name == QLatin1String("VL2006"))
        return vl2006();
    return {};
}
