// The motorcycle pictures of the "Show me, Tell me" answers.
#include "showme_draw.h"
#include "showme_pictures.h"

#include <QPainterPath>

#include <cmath>

using namespace showme_draw;

namespace {

// Paints the motorcycle answer pictures, one scene per name, on the painter that picture() passes
// to the lambda at the end. Scenes are built from back to front in fixed coordinates, so later
// shapes cover earlier ones, and a part that moves must take its rings, arrows and marks along.
// Pens, brushes and mirroring are kept between save() and restore(), so that one step does not
// disturb the next.
const QColor kTank(196, 40, 40);
const QColor kOil(170, 110, 20);

// A toothed sprocket.
void sprocket(QPainter& p, QPointF c, double r, int teeth)
{
    p.save();
    QPolygonF outline;
    for (int i = 0; i < teeth * 2; ++i) {
        // The step is half a tooth, so points alternate between tip and root: 12 teeth give 24
        // points, 15 degrees apart. Even points lie at r + 4, so the sprocket reaches beyond the
        // radius passed in.
        const double a = i * M_PI / teeth;
        const double rr = i % 2 ? r : r + 4;
        outline << c + QPointF(std::cos(a), std::sin(a)) * rr;
    }
    p.setPen(QPen(QColor(110, 112, 118), 1));
    p.setBrush(kMetal);
    p.drawPolygon(outline);
    p.setBrush(QColor(120, 124, 130));
    p.drawEllipse(c, r * 0.45, r * 0.45);
    p.setBrush(QColor(60, 62, 66));
    p.drawEllipse(c, r * 0.15, r * 0.15);
    p.restore();
}

void chain_check(QPainter& p)
{
    const QPointF front(56, 92), rear(176, 92);
    const double rf = 18, rr = 40;
    sprocket(p, front, rf, 12);
    sprocket(p, rear, rr, 26);
    p.save();
    // The runs of the chain; the lower one sags a little.
    QPen chain(QColor(30, 30, 32), 6, Qt::SolidLine, Qt::RoundCap);
    p.setPen(chain);
    p.setBrush(Qt::NoBrush);
    // The chain runs at r + 2, midway between the tooth roots and tips. Radii 18 and 40 take the
    // upper run from (56, 72) to (176, 50).
    p.drawLine(front + QPointF(0, -rf - 2), rear + QPointF(0, -rr - 2));
    QPainterPath lower(front + QPointF(0, rf + 2));
    // The control point only pulls the curve: its middle lies at y = 0.25 * 112 + 0.5 * 128 + 0.25
    // * 134 = 125.5, against 123 for a straight run. The ring and arrows are set around that spot
    // by hand.
    lower.quadTo(QPointF(116, 128), rear + QPointF(0, rr + 2));
    p.drawPath(lower);
    p.setPen(QPen(QColor(150, 150, 156), 1.5, Qt::DotLine));
    p.drawLine(front + QPointF(0, -rf - 2), rear + QPointF(0, -rr - 2));
    p.drawPath(lower);
    p.restore();
    // Up and down at the middle of the lower run.
    arrow(p, QPointF(116, 120), QPointF(116, 102), kHighlight, 2.6);
    arrow(p, QPointF(116, 128), QPointF(116, 150), kHighlight, 2.6);
    ring(p, QPointF(116, 124), 16, 12);
}

// The motorcycle from the front or from behind.
void bike_end_on(QPainter& p, bool rear, int lit_indicator, bool brake_light, bool headlamp)
{
    // `brake_light` counts only in the view from behind and `headlamp` only from the front. The
    // ground is painted first because the tyre, ending at y = 168, stands 8 units into it.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 164, 170));
    p.drawRect(QRectF(0, 160, kW, 20)); // ground
    p.setBrush(kRubber);
    p.drawRoundedRect(QRectF(rear ? 108 : 112, 112, rear ? 24 : 16, 56), 8, 8); // tyre
    p.setBrush(QColor(70, 72, 78));
    p.drawRoundedRect(QRectF(104, 104, 32, 14), 6, 6); // mudguard
    if (!rear) {
        p.setPen(QPen(kMetal, 5));
        p.drawLine(QPointF(108, 58), QPointF(110, 118));
        p.drawLine(QPointF(132, 58), QPointF(130, 118));
        p.setPen(Qt::NoPen);
    }
    // Body and tank.
    p.setBrush(kTank);
    if (rear)
        p.drawRoundedRect(QRectF(92, 44, 56, 44), 14, 14);
    else
        p.drawRoundedRect(QRectF(102, 26, 36, 22), 10, 10);
    // Handlebars and mirrors.
    p.setPen(QPen(QColor(40, 40, 44), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(56, 40), QPointF(184, 40));
    p.setPen(QPen(QColor(110, 112, 118), 2));
    p.drawLine(QPointF(70, 38), QPointF(64, 16));
    p.drawLine(QPointF(170, 38), QPointF(176, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 52, 58));
    p.drawEllipse(QPointF(62, 14), 10, 7);
    p.drawEllipse(QPointF(178, 14), 10, 7);
    if (rear) {
        p.setBrush(QColor(40, 40, 44));
        p.drawRoundedRect(QRectF(96, 86, 48, 12), 4, 4); // seat end
        p.setBrush(brake_light ? kLampRed.lighter(130) : QColor(150, 26, 26));
        p.drawRoundedRect(QRectF(106, 96, 28, 10), 4, 4);
        p.setBrush(QColor(250, 208, 30));
        p.drawRect(QRectF(100, 120, 40, 26)); // plate
        if (brake_light)
            glow(p, QPointF(120, 101), 9, kLampRed);
    } else {
        // Painted before the lamp, so the rim of radius 19 covers the middle and only what reaches
        // past it can show. The brake light's glow goes over its lamp instead.
        if (headlamp)
            glow(p, QPointF(120, 66), 12, QColor(240, 200, 40));
        p.setBrush(QColor(60, 62, 66));
        p.drawEllipse(QPointF(120, 66), 19, 19);
        p.setBrush(headlamp ? QColor(255, 252, 220) : QColor(200, 204, 210));
        p.drawEllipse(QPointF(120, 66), 16, 16);
    }
    // Indicators on stalks.
    const double iy = rear ? 102 : 66;
    for (int side : {-1, 1}) {
        // Side -1 gives x = 62 and side 1 gives x = 178. The -1 passed for SMBIKE05 therefore
        // lights the lamp at 62, the rider's left seen from behind.
        const double x = 120 + side * 58;
        p.setPen(QPen(QColor(40, 40, 44), 3));
        p.drawLine(QPointF(120 + side * 26, iy), QPointF(x, iy));
        p.setPen(Qt::NoPen);
        // From behind, the rider's left is the picture's left; from the
        // front it is the picture's right.
        const bool lit = lit_indicator != 0 && (rear ? side == -1 : side == 1);
        p.setBrush(lit ? QColor(255, 196, 60) : QColor(196, 120, 30));
        p.drawEllipse(QPointF(x, iy), 7, 5);
        if (lit)
            glow(p, QPointF(x, iy), 6, kAmber);
    }
    p.restore();
}

// The right or left end of the handlebars seen from the rider's seat.
void bar_end(QPainter& p, bool right)
{
    p.save();
    if (!right) {
        // Mirrors the right end into the left one: x becomes kW - x. The translation must come
        // before the scale, or the drawing would land at negative x, off the picture.
        p.translate(kW, 0);
        p.scale(-1, 1);
    }
    p.setPen(QPen(QColor(60, 62, 66), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 86), QPointF(120, 86));
    p.setPen(Qt::NoPen);
    p.setBrush(kRubber);
    p.drawRoundedRect(QRectF(128, 74, 104, 24), 10, 10); // grip
    p.setPen(QPen(QColor(56, 56, 60), 1));
    for (double x = 136; x < 228; x += 6)
        p.drawLine(QPointF(x, 76), QPointF(x, 96));
    p.restore();
}

void front_brake_lever(QPainter& p)
{
    bar_end(p, true);
    p.save();
    p.setPen(Qt::NoPen);
    // Switch housing and the master cylinder with its reservoir window.
    p.setBrush(QColor(40, 40, 44));
    p.drawRoundedRect(QRectF(92, 64, 36, 44), 6, 6);
    p.setBrush(QColor(26, 26, 28));
    p.drawRoundedRect(QRectF(96, 40, 30, 22), 4, 4);
    p.setBrush(QColor(230, 200, 110));
    p.drawEllipse(QPointF(111, 51), 6, 6);
    // The lever, pulled, still well clear of the grip.
    p.setPen(QPen(kMetal, 8, Qt::SolidLine, Qt::RoundCap));
    QPainterPath lever(QPointF(120, 112));
    lever.quadTo(QPointF(170, 132), QPointF(226, 126));
    // Qt fills even an open path, so with the window's brush still set the hollow of the lever's
    // curve would be coloured in.
    p.setBrush(Qt::NoBrush);
    p.drawPath(lever);
    p.restore();
    // The gap between lever and grip.
    p.save();
    p.setPen(QPen(QColor(40, 150, 60), 2));
    // The mark fits between the grip's lower edge at y = 98 and the lever, whose curve is at about
    // 127 here and, with its 8 wide pen, reaches up to about 123. A new lever curve needs a new
    // mark.
    p.drawLine(QPointF(196, 100), QPointF(196, 122));
    p.drawLine(QPointF(190, 100), QPointF(202, 100));
    p.drawLine(QPointF(190, 122), QPointF(202, 122));
    p.restore();
    arrow(p, QPointF(170, 160), QPointF(170, 134), kHighlight, 3);
}

void horn_switch(QPainter& p)
{
    bar_end(p, false);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 44));
    p.drawRoundedRect(QRectF(58, 52, 52, 70), 8, 8); // switch housing
    // Indicator switch.
    p.setBrush(QColor(70, 72, 78));
    p.drawRoundedRect(QRectF(66, 60, 36, 14), 4, 4);
    caption(p, QRectF(66, 60, 36, 14), QStringLiteral("\u25C0 \u25B6"), 6, kAmber);
    // Horn button.
    p.setBrush(QColor(90, 92, 98));
    p.drawEllipse(QPointF(84, 100), 12, 12);
    p.setBrush(QColor(235, 235, 235));
    const QPointF c(84, 100);
    const double s = 3;
    p.drawPolygon(QPolygonF({c + QPointF(-2.2 * s, -0.4 * s), c + QPointF(0.4 * s, -0.4 * s),
                             c + QPointF(1.8 * s, -1.5 * s), c + QPointF(1.8 * s, 1.5 * s),
                             c + QPointF(0.4 * s, 0.4 * s), c + QPointF(-2.2 * s, 0.4 * s)}));
    p.restore();
    ring(p, QPointF(84, 100), 19, 19);
    p.save();
    // Flips left and right about the button, so the waves start at x = 84 - 24 = 60, just outside
    // the ring's left edge at 65.
    p.translate(84, 100);
    p.scale(-1, 1);
    sound_waves(p, QPointF(24, 0), 40);
    p.restore();
}

void oil_sight_glass(QPainter& p)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 164, 170));
    p.drawRect(QRectF(0, 164, kW, 16)); // level ground
    // Engine side cover.
    p.setBrush(QColor(140, 144, 150));
    QPainterPath engine;
    engine.addRoundedRect(QRectF(20, 60, 150, 96), 22, 22);
    p.drawPath(engine);
    p.setBrush(QColor(120, 124, 130));
    p.drawEllipse(QPointF(70, 104), 30, 30);
    p.setBrush(QColor(40, 40, 44));
    p.drawEllipse(QPointF(130, 132), 10, 10);
    p.setBrush(QColor(250, 250, 245));
    p.drawEllipse(QPointF(130, 132), 7, 7);
    p.setBrush(kOil);
    // Chord angles are sixteenths of a degree, counterclockwise from three o'clock. Running from
    // 200 to 340 leaves both ends 20 degrees below the horizontal, which keeps the oil surface
    // level.
    p.drawChord(QRectF(123, 125, 14, 14), 200 * 16, 140 * 16);
    p.restore();
    ring(p, QPointF(130, 132), 14, 14);
    p.save();
    p.setPen(QPen(kHighlight, 2, Qt::DashLine));
    // The pointer stops 40 units from the inset's centre, within its 44, so the inset painted next
    // covers the end and no gap shows.
    p.drawLine(QPointF(140, 124), QPointF(166, 92));
    p.restore();
    inset(p, QPointF(190, 60), 44, [](QPainter& q, double r) {
        q.fillRect(QRectF(-r, -r, 2 * r, 2 * r), QColor(140, 144, 150));
        q.setPen(Qt::NoPen);
        q.setBrush(QColor(40, 40, 44));
        q.drawEllipse(QPointF(0, 0), 32, 32);
        q.setBrush(QColor(250, 250, 245));
        q.drawEllipse(QPointF(0, 0), 26, 26);
        q.setBrush(QColor(kOil.red(), kOil.green(), kOil.blue(), 220));
        // From 195 to 345 degrees the surface lies 26 * sin(15), about 6.7 units, below the
        // centre: between the upper mark at -9 and the lower one at 12. Unequal angles would tilt
        // it.
        q.drawChord(QRectF(-26, -26, 52, 52), 195 * 16, 150 * 16);
        q.setPen(QPen(kInk, 2));
        q.drawLine(QPointF(-20, -9), QPointF(20, -9)); // upper mark
        q.drawLine(QPointF(-20, 12), QPointF(20, 12)); // lower mark
    });
}

void steering_lock(QPainter& p)
{
    p.save();
    const QPointF head(120, 110);
    // Front wheel and forks from above.
    p.setPen(Qt::NoPen);
    p.setBrush(kRubber);
    p.drawRoundedRect(QRectF(112, 16, 16, 84), 7, 7);
    p.setBrush(kTank);
    p.drawRoundedRect(QRectF(96, 120, 48, 60), 20, 20);
    p.setBrush(QColor(80, 82, 88));
    p.drawEllipse(head, 12, 12);
    p.setPen(QPen(QColor(60, 62, 66), 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath bars(QPointF(36, 118));
    bars.quadTo(QPointF(120, 90), QPointF(204, 118));
    p.drawPath(bars);
    p.setPen(QPen(kRubber, 11, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 124), QPointF(40, 117));
    p.drawLine(QPointF(200, 117), QPointF(222, 124));
    // Turned from lock to lock.
    p.setPen(QPen(kHighlight, 3, Qt::SolidLine, Qt::RoundCap));
    const QRectF arc(head.x() - 96, head.y() - 96, 192, 192);
    // One arc spans 150 to 180 degrees and the other 0 to 30, mirror images about the steering
    // head. The arrows below follow them downwards using offsets from the same centre.
    p.drawArc(arc, 150 * 16, 30 * 16);
    p.drawArc(arc, 0, 30 * 16);
    p.restore();
    arrow(p, QPointF(head.x() - 84, head.y() - 44), QPointF(head.x() - 94, head.y() - 16), kHighlight, 3);
    arrow(p, QPointF(head.x() + 84, head.y() - 44), QPointF(head.x() + 94, head.y() - 16), kHighlight, 3);
}

} // namespace

// A name that matches no branch leaves the canvas as picture() prepared it; draw_showme_picture()
// filters names before calling. The lambda holds `name` by reference, so it is good only during
// this call.
QImage showme_bike_picture(const QString& name, const QSize& size)
{
    return picture(size, [&](QPainter& p) {
        if (name == QLatin1String("SMBIKE01")) {
            chain_check(p);
        } else if (name == QLatin1String("SMBIKE02")) {
            wheel(p, QPointF(96, 100), 70, 16, true);
            const double a = 40 * M_PI / 180;
            // With y growing downwards a positive angle points below the centre: 40 degrees at
            // distance 52 puts the gauge near (136, 133), at the wheel's lower right.
            pressure_gauge(p, QPointF(96, 100) + QPointF(std::cos(a), std::sin(a)) * 52);
        } else if (name == QLatin1String("SMBIKE03")) {
            tread_strip(p, QRectF(62, 22, 92, 146), 0.75, QStringLiteral("1 mm"), true);
        } else if (name == QLatin1String("SMBIKE04")) {
            bike_end_on(p, false, 0, false, true);
        } else if (name == QLatin1String("SMBIKE05")) {
            bike_end_on(p, true, -1, false, false);
        } else if (name == QLatin1String("SMBIKE06")) {
            bike_end_on(p, true, 0, true, false);
        } else if (name == QLatin1String("SMBIKE07")) {
            front_brake_lever(p);
        } else if (name == QLatin1String("SMBIKE08")) {
            horn_switch(p);
        } else if (name == QLatin1String("SMBIKE09")) {
            oil_sight_glass(p);
        } else if (name == QLatin1String("SMBIKE10")) {
            steering_lock(p);
        }
    });
}
