// The car pictures of the "Show me, Tell me" answers.
#include "showme_draw.h"
#include "showme_pictures.h"

#include <QPainterPath>

#include <cmath>

using namespace showme_draw;

namespace {

// Paints the car answer pictures, from the engine bay and dashboard controls to the lamps and
// tyres. The entry point at the end matches the name inside the lambda given to picture(), and the
// chosen branch calls one scene or combines several helpers, such as the bay with a close-up laid
// over it. Coordinates are fixed and painting runs from back to front, so order decides what hides
// what. Highlights repeat the positions of the parts they mark instead of deriving them, so both
// must be changed together.
const QColor kCoolant(236, 112, 168);
const QColor kBrakeFluid(214, 176, 70);
const QColor kWasher(70, 140, 230);
const QColor kYellow(250, 200, 0);
const QColor kSkin(236, 188, 150);

enum class BayPart { None, Dipstick, Coolant, Washer, BrakeFluid };

// The open engine bay seen from in front of the car, bonnet propped up.
void engine_bay(QPainter& p, BayPart focus)
{
    // The bay is the same for each value of `focus`; only the ring added at the end differs.
    // Callers lay their close-up over the finished bay, which is why the engine in the middle may
    // be hidden.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kBody.darker(115));
    p.drawPolygon(QPolygonF({{14, 0}, {226, 0}, {212, 28}, {28, 28}}));
    p.setBrush(QColor(96, 96, 102));
    p.drawPolygon(QPolygonF({{26, 3}, {214, 3}, {204, 24}, {36, 24}}));
    p.setBrush(QColor(58, 60, 64));
    p.drawPolygon(QPolygonF({{28, 28}, {212, 28}, {228, 150}, {12, 150}}));
    p.setPen(QPen(QColor(200, 200, 206), 2.2));
    p.drawLine(QPointF(204, 26), QPointF(216, 84)); // bonnet stay

    // Engine with its cover.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(126, 128, 134));
    p.drawRoundedRect(QRectF(76, 46, 98, 80), 8, 8);
    p.setBrush(QColor(92, 94, 100));
    p.drawRoundedRect(QRectF(84, 52, 74, 40), 6, 6);
    p.setPen(QPen(QColor(110, 112, 118), 2));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(92 + i * 17, 58), QPointF(92 + i * 17, 86));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 24, 26));
    p.drawEllipse(QPointF(112, 104), 8, 8); // oil filler cap
    p.setBrush(QColor(72, 74, 80));
    p.drawRoundedRect(QRectF(86, 116, 84, 22), 5, 5);

    // Hose from the expansion tank.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(22, 22, 24), 4, Qt::SolidLine, Qt::RoundCap));
    QPainterPath hose(QPointF(194, 90));
    // The hose leaves the bottom edge of the coolant tank, y = 54 + 36 = 90, and ends at the
    // engine's right side. The battery is painted later, so the hose passes behind it.
    hose.cubicTo(QPointF(194, 112), QPointF(178, 110), QPointF(172, 110));
    p.drawPath(hose);

    // Dipstick: a yellow loop handle on a tube into the engine.
    p.setPen(QPen(QColor(150, 150, 156), 2.5));
    p.drawLine(QPointF(164, 66), QPointF(160, 112));
    p.setPen(QPen(kYellow, 4));
    // This stays an open loop only because the hose left the brush at NoBrush. Its lower edge, 58
    // + 6 plus half the pen, is 66, exactly where the tube starts.
    p.drawEllipse(QPointF(165, 58), 9, 6);

    reservoir(p, QRectF(181, 54, 28, 36), kCoolant, 0.5, QColor(24, 24, 26), false);
    reservoir(p, QRectF(44, 38, 24, 20), kBrakeFluid, 0.55, QColor(24, 24, 26), false);
    reservoir(p, QRectF(24, 90, 34, 42), kWasher, 0.6, QColor(40, 100, 220), false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 32));
    p.drawRoundedRect(QRectF(178, 104, 38, 28), 3, 3); // battery
    p.setBrush(QColor(200, 40, 40));
    p.drawRect(QRectF(184, 100, 7, 5));
    p.setBrush(QColor(40, 40, 44));
    p.drawRect(QRectF(203, 100, 7, 5));

    // Front panel, lamps and grille.
    p.setBrush(kBody);
    // Starts at y = 146, over the bay floor that runs down to 150, so no seam shows between the
    // two.
    p.drawRoundedRect(QRectF(4, 146, 232, 36), 10, 10);
    p.setBrush(QColor(36, 38, 42));
    p.drawRoundedRect(QRectF(78, 152, 84, 14), 5, 5);
    p.setBrush(QColor(226, 230, 236));
    p.drawRoundedRect(QRectF(16, 151, 46, 14), 5, 5);
    p.drawRoundedRect(QRectF(178, 151, 46, 14), 5, 5);

    // Each ring is centred by hand on its part, a little above the middle for the reservoirs: the
    // coolant tank's centre is (195, 72) and its ring's is (195, 70). Moving a part above means
    // moving its ring here.
    switch (focus) {
    case BayPart::Dipstick:
        ring(p, QPointF(165, 60), 17, 15);
        break;
    case BayPart::Coolant:
        ring(p, QPointF(195, 70), 22, 26);
        break;
    case BayPart::Washer:
        ring(p, QPointF(41, 108), 24, 28);
        break;
    case BayPart::BrakeFluid:
        ring(p, QPointF(56, 46), 20, 18);
        break;
    case BayPart::None:
        break;
    }
    p.restore();
}

// A close-up of a reservoir's side in a round inset.
void reservoir_inset(QPainter& p, QPointF centre, const QColor& fluid)
{
    // Coordinates inside the callback are relative to the inset's centre. The background fills the
    // whole square from -r to r, so nothing from the engine bay shows around the reservoir.
    inset(p, centre, 44, [&](QPainter& q, double r) {
        q.fillRect(QRectF(-r, -r, 2 * r, 2 * r), QColor(70, 72, 78));
        reservoir(q, QRectF(-26, -22, 52, 62), fluid, 0.5, QColor(24, 24, 26), true);
    });
}

void dipstick_close_up(QPainter& p)
{
    p.save();
    const double y = 96;
    // Handle.
    p.setPen(QPen(kYellow, 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(26, y), 14, 10);
    // Blade.
    p.setPen(Qt::NoPen);
    p.setBrush(kMetal);
    QPainterPath blade;
    blade.addRoundedRect(QRectF(40, y - 5, 190, 10), 5, 5);
    p.drawPath(blade);
    // Oil film from the tip up to between the marks.
    QColor oil(150, 96, 20, 210);
    p.setBrush(oil);
    // The film runs from x = 172 to the tip at 230. The tip is on the right, so more oil means a
    // smaller left edge; the arrow at the end repeats 172 and must follow it.
    p.drawRoundedRect(QRectF(172, y - 5, 58, 10), 5, 5);
    // Hatched zone between the marks.
    const double max_x = 150, min_x = 198;
    p.setPen(QPen(QColor(70, 70, 74), 1));
    // Eight strokes start at 154 to 196, each leaning 5 units to the right. They come after the
    // oil film so that the zone stays visible where the film covers it.
    for (double x = max_x + 4; x < min_x; x += 6)
        p.drawLine(QPointF(x, y - 5), QPointF(x + 5, y + 5));
    p.setPen(QPen(kInk, 2));
    p.drawLine(QPointF(max_x, y - 12), QPointF(max_x, y + 12));
    p.drawLine(QPointF(min_x, y - 12), QPointF(min_x, y + 12));
    caption(p, QRectF(max_x - 30, y - 40, 60, 20), QStringLiteral("MAX"), 11, kInk);
    caption(p, QRectF(min_x - 30, y - 40, 60, 20), QStringLiteral("MIN"), 11, kInk);
    // The level, pointed out.
    arrow(p, QPointF(172, y + 44), QPointF(172, y + 10), kHighlight, 2.6);
    p.restore();
}

// The steering wheel seen from the driver's seat.
void steering_wheel(QPainter& p, QPointF c, double r, bool horn)
{
    p.save();
    // Sizes are fractions of r, so the wheel keeps its proportions at radius 64 and at 72. The
    // spokes, round caps included, reach 1.02 r and end within the rim, whose outer edge is at
    // 1.08 r.
    p.setPen(QPen(QColor(34, 34, 38), r * 0.16));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(52, 52, 58), r * 0.14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(-r * 0.95, r * 0.1));
    p.drawLine(c, c + QPointF(r * 0.95, r * 0.1));
    p.drawLine(c, c + QPointF(0, r * 0.95));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(44, 44, 50));
    p.drawRoundedRect(QRectF(c.x() - r * 0.38, c.y() - r * 0.3, r * 0.76, r * 0.62), r * 0.14, r * 0.14);
    if (horn) {
        // A horn: a trumpet side-on on the pad.
        p.setBrush(QColor(235, 235, 235));
        // One unit of the trumpet: at r = 72 it is 9.36, so the shape spans about 21 left to 17
        // right of the centre, inside the pad's half width of 27.
        const double s = r * 0.13;
        QPolygonF trumpet({c + QPointF(-2.2 * s, -0.4 * s), c + QPointF(0.4 * s, -0.4 * s),
                           c + QPointF(1.8 * s, -1.5 * s), c + QPointF(1.8 * s, 1.5 * s),
                           c + QPointF(0.4 * s, 0.4 * s), c + QPointF(-2.2 * s, 0.4 * s)});
        p.drawPolygon(trumpet);
    }
    p.restore();
}

// A hand gripping the rim at angle `deg` (0 = right, clockwise positive),
// the forearm reaching up from the foot of the picture.
void hand_on_rim(QPainter& p, QPointF c, double r, double deg)
{
    const double a = deg * M_PI / 180;
    // Sine is added to a y that grows downwards, so negative angles lie above the centre. For
    // centre (112, 96) and radius 64, -150 degrees gives about (57, 64) and -30 gives (167, 64).
    const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * r;
    p.save();
    const double side = at.x() < c.x() ? -1 : 1;
    p.setPen(QPen(QColor(60, 80, 120), 16, Qt::SolidLine, Qt::RoundCap));
    // The arm slants outwards on its own side and ends 10 units below the picture, more than the 8
    // of its round cap, so the cap stays out of sight. The hand comes afterwards and covers the
    // upper end.
    p.drawLine(at + QPointF(side * 4, 10), QPointF(at.x() + side * 30, kH + 10));
    p.setPen(QPen(kSkin.darker(130), 1));
    p.setBrush(kSkin);
    p.drawEllipse(at, 11, 9);
    p.restore();
}

// The rear of the car; `indicating` flashes its left indicators, `braking`
// lights every brake light.
void car_rear(QPainter& p, bool indicating, bool braking)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 164, 170));
    p.drawRect(QRectF(0, 150, kW, 30)); // ground
    p.setBrush(kRubber);
    p.drawRoundedRect(QRectF(46, 128, 30, 30), 4, 4);
    p.drawRoundedRect(QRectF(164, 128, 30, 30), 4, 4);
    p.setBrush(kBody);
    p.drawPolygon(QPolygonF({{66, 34}, {174, 34}, {196, 70}, {44, 70}}));
    p.drawRoundedRect(QRectF(34, 66, 172, 74), 12, 12);
    p.setBrush(QColor(70, 90, 118));
    p.drawPolygon(QPolygonF({{72, 40}, {168, 40}, {186, 66}, {54, 66}}));
    p.setBrush(QColor(44, 46, 50));
    p.drawRoundedRect(QRectF(30, 118, 180, 20), 6, 6); // bumper
    p.setBrush(QColor(250, 208, 30));
    p.drawRect(QRectF(94, 100, 52, 14)); // rear plate
    // Lamp clusters: red above, amber indicator below.
    for (double x : {40.0, 170.0}) {
        p.setBrush(braking ? kLampRed.lighter(130) : QColor(150, 24, 24));
        p.drawRoundedRect(QRectF(x, 76, 30, 14), 3, 3);
        // The clusters start at x = 40 and x = 170, so the test picks the picture's left one,
        // which from behind is also the car's left.
        const bool lit = indicating && x < 100;
        p.setBrush(lit ? QColor(255, 196, 60) : QColor(196, 120, 30));
        p.drawRoundedRect(QRectF(x, 91, 30, 10), 3, 3);
        if (lit)
            glow(p, QPointF(x + 15, 96), 6, kAmber);
        if (braking)
            glow(p, QPointF(x + 15, 83), 7, kLampRed);
    }
    p.setBrush(braking ? kLampRed.lighter(130) : QColor(120, 30, 30));
    p.drawRoundedRect(QRectF(104, 36, 32, 4), 2, 2); // high-level brake light
    if (braking)
        glow(p, QPointF(120, 38), 4, kLampRed);
    p.restore();
}

void parking_brake(QPainter& p)
{
    p.save();
    const QPointF pivot(70, 134);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 72, 78));
    p.drawRoundedRect(QRectF(14, 128, 212, 40), 8, 8); // console
    // Ratchet quadrant.
    p.setBrush(QColor(140, 144, 150));
    // Pie and arc angles count counterclockwise in sixteenths of a degree, so upwards is positive
    // here. The cos and sin points below need the negated angle, because y grows downwards.
    p.drawPie(QRectF(pivot.x() - 30, pivot.y() - 30, 60, 60), 0, 75 * 16);
    p.setPen(QPen(QColor(90, 92, 96), 1.4));
    // Notches at 4, 11 and so on up to 74 degrees stay within the 75 degree quadrant and end on
    // its edge at radius 30.
    for (int deg = 4; deg < 75; deg += 7) {
        const double a = -deg * M_PI / 180;
        p.drawLine(pivot + QPointF(std::cos(a), std::sin(a)) * 24,
                   pivot + QPointF(std::cos(a), std::sin(a)) * 30);
    }
    auto lever = [&](double deg, bool ghost) {
        const double a = -deg * M_PI / 180;
        // The angle is measured up from horizontal: 30 degrees puts the end of the lever near
        // (181, 70) and 70 degrees near (114, 14).
        const QPointF end = pivot + QPointF(std::cos(a), std::sin(a)) * 128;
        if (ghost) {
            p.setPen(QPen(QColor(120, 124, 130), 2, Qt::DashLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawLine(pivot, end);
            return;
        }
        p.setPen(QPen(QColor(40, 40, 44), 12, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(pivot, end);
        p.setPen(QPen(QColor(24, 24, 26), 15, Qt::SolidLine, Qt::RoundCap));
        // The thicker grip covers the last 38 percent of the lever, whatever its angle.
        p.drawLine(pivot + (end - pivot) * 0.62, end);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 40, 40));
        p.drawEllipse(end, 4, 4); // release button
    };
    lever(70, true); // the end of its travel
    lever(30, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 32));
    p.drawEllipse(pivot, 7, 7);
    // Travel used, and the margin left before the end.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kHighlight, 3, Qt::SolidLine, Qt::RoundCap));
    // The solid arc ends at 30 degrees, where the lever stands. The dotted one starts at 32,
    // leaving a small gap, and spans 38 to end at 70 with the dashed lever. Changing either lever
    // angle means changing these.
    p.drawArc(QRectF(pivot.x() - 60, pivot.y() - 60, 120, 120), 0, 30 * 16);
    p.setPen(QPen(QColor(40, 150, 60), 3, Qt::DotLine, Qt::RoundCap));
    p.drawArc(QRectF(pivot.x() - 60, pivot.y() - 60, 120, 120), 32 * 16, 38 * 16);
    p.restore();
}

void pedals(QPainter& p)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 72, 78));
    p.drawRect(QRectF(0, 158, kW, 22)); // floor
    p.setBrush(QColor(96, 98, 104));
    p.drawRect(QRectF(0, 0, kW, 14)); // under the dashboard
    // `x` is the pedal's middle and `pad_y` the top of its pad. `pressed` only darkens the pad;
    // the lower position is already in the numbers, 112 for the pressed pedal against 96 for the
    // one on its left.
    struct Pedal {
        double x, w, pad_y, pad_h;
        bool pressed;
    };
    const Pedal all[] = {{58, 30, 96, 18, false}, {118, 40, 112, 18, true}, {188, 18, 84, 44, false}};
    for (const Pedal& pedal : all) {
        p.setPen(QPen(QColor(150, 152, 158), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(pedal.x, 14), QPointF(pedal.x, pedal.pad_y));
        p.setPen(Qt::NoPen);
        p.setBrush(pedal.pressed ? QColor(40, 40, 44) : QColor(54, 54, 58));
        p.drawRoundedRect(QRectF(pedal.x - pedal.w / 2, pedal.pad_y, pedal.w, pedal.pad_h), 4, 4);
    }
    arrow(p, QPointF(118, 58), QPointF(118, 104), kHighlight, 3);
    // The gap left above the floor when pressed.
    p.setPen(QPen(QColor(40, 150, 60), 2));
    // The pressed pad ends at 112 + 18 = 130 and the floor begins at 158, so the mark keeps 1 unit
    // clear of both.
    p.drawLine(QPointF(146, 131), QPointF(146, 157));
    p.drawLine(QPointF(140, 131), QPointF(152, 131));
    p.drawLine(QPointF(140, 157), QPointF(152, 157));
    p.restore();
}

void pressure_check(QPainter& p)
{
    wheel(p, QPointF(92, 104), 70, 22, true);
    const double a = 40 * M_PI / 180;
    // Placed below and to the right of the hub, at about (128, 134), and painted after the wheel
    // so that it lies on top.
    pressure_gauge(p, QPointF(92, 104) + QPointF(std::cos(a), std::sin(a)) * 47);
    // The pressures label inside the door frame.
    p.save();
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(QColor(252, 252, 252));
    // The rows and the column line are derived from this rectangle, but the ring at the end
    // repeats its centre (199, 40) as numbers.
    const QRectF label(170, 18, 58, 44);
    p.drawRoundedRect(label, 3, 3);
    p.setPen(QPen(kInk, 1));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(label.left() + 4, label.top() + i * 10 + 2),
                   QPointF(label.right() - 4, label.top() + i * 10 + 2));
    p.drawLine(QPointF(label.center().x(), label.top() + 6), QPointF(label.center().x(), label.bottom() - 4));
    p.restore();
    ring(p, QPointF(199, 40), 36, 30);
}

void tyre_damage(QPainter& p)
{
    wheel(p, QPointF(110, 92), 82, 28, true);
    p.save();
    // A bulge on the side wall.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(66, 66, 70));
    // About 72 units from the wheel's centre, so within the 82 given to wheel(). The paler
    // ellipse, shifted up and left, makes it look raised.
    p.drawEllipse(QPointF(52, 50), 13, 10);
    p.setBrush(QColor(90, 90, 96));
    p.drawEllipse(QPointF(49, 47), 6, 4);
    // A cut.
    p.setPen(QPen(QColor(150, 150, 156), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPolyline(QPolygonF({{178, 112}, {183, 118}, {181, 124}, {186, 131}}));
    p.restore();
    ring(p, QPointF(52, 50), 22, 20);
    ring(p, QPointF(182, 121), 18, 20);
}

} // namespace

QImage showme_car_picture(const QString& name, const QSize& size)
{
    return picture(size, [&](QPainter& p) {
        if (name == QLatin1String("SMCAR01A")) {
            engine_bay(p, BayPart::Dipstick);
        } else if (name == QLatin1String("SMCAR01B")) {
            dipstick_close_up(p);
        } else if (name == QLatin1String("SMCAR02")) {
            const QPointF c(112, 96);
            // The wheel, both hands and the arrow share `c`, and the hands need the same radius of
            // 64 to sit on the rim.
            steering_wheel(p, c, 64, false);
            hand_on_rim(p, c, 64, -150);
            hand_on_rim(p, c, 64, -30);
            arrow(p, c + QPointF(46, -72), c + QPointF(72, -42), kHighlight, 3);
            // The key turned to start.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(60, 62, 66));
            p.drawEllipse(QPointF(206, 146), 14, 14);
            p.setBrush(kMetal);
            p.drawRoundedRect(QRectF(199, 128, 14, 24), 3, 3);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(kHighlight, 2.4));
            // A negative span runs clockwise: from 60 degrees through 80 to -20, about the centre
            // of the lock at (206, 146).
            p.drawArc(QRectF(184, 124, 44, 44), 60 * 16, -80 * 16);
        } else if (name == QLatin1String("SMCAR03")) {
            engine_bay(p, BayPart::Coolant);
            // The inset ends at x = 118 + 44 = 162, clear of the coolant ring, which begins at 195
            // - 22 = 173.
            reservoir_inset(p, QPointF(118, 60), kCoolant);
        } else if (name == QLatin1String("SMCAR04")) {
            engine_bay(p, BayPart::Washer);
            inset(p, QPointF(124, 62), 40, [](QPainter& q, double r) {
                q.fillRect(QRectF(-r, -r, 2 * r, 2 * r), QColor(40, 100, 220));
                // A windscreen with a spray of water.
                q.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                q.setBrush(Qt::NoBrush);
                QPainterPath screen(QPointF(-24, 16));
                // The control point lifts the top edge only to y = 3, half way to its own height
                // of -10. The line after it closes the shape along the bottom.
                screen.quadTo(QPointF(0, -10), QPointF(24, 16));
                screen.lineTo(QPointF(-24, 16));
                q.drawPath(screen);
                q.setPen(QPen(Qt::white, 2, Qt::DotLine, Qt::RoundCap));
                q.drawLine(QPointF(-8, 24), QPointF(-14, 6));
                q.drawLine(QPointF(8, 24), QPointF(14, 6));
            });
        } else if (name == QLatin1String("SMCAR05")) {
            engine_bay(p, BayPart::BrakeFluid);
            // Set 4 units further right than the coolant inset: its left edge at 78 just misses
            // the brake fluid ring, which ends at 76.
            reservoir_inset(p, QPointF(122, 60), kBrakeFluid);
        } else if (name == QLatin1String("SMCAR06")) {
            parking_brake(p);
        } else if (name == QLatin1String("SMCAR07")) {
            steering_wheel(p, QPointF(104, 92), 72, true);
            sound_waves(p, QPointF(150, 92), 60);
        } else if (name == QLatin1String("SMCAR08")) {
            pedals(p);
        } else if (name == QLatin1String("SMCAR09")) {
            car_rear(p, true, false);
        } else if (name == QLatin1String("SMCAR10")) {
            car_rear(p, false, true);
        } else if (name == QLatin1String("SMCAR11")) {
            pressure_check(p);
        } else if (name == QLatin1String("SMCAR12")) {
            tread_strip(p, QRectF(50, 22, 116, 146), 0.75, QStringLiteral("1.6 mm"), false);
        } else if (name == QLatin1String("SMCAR13")) {
            tyre_damage(p);
        }
    });
}
