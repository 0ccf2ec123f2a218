#include "things.h"

#include <QPainterPath>

#include <cmath>

bool billboard(View& view, double x, double s, double y)
{
    const CamPt c = view.to_camera({x, y, s});
    if (c.z < view.near_plane())
        return false;
    const QPointF at = view.to_screen(c);
    const double k = view.camera().focal / c.z;
    QPainter& p = view.painter();
    p.translate(at);
    p.scale(k, k);
    return true;
}

namespace {

void limb(QPainter& p, QPointF from, double length, double angle_deg, double width, const QColor& colour)
{
    const double a = angle_deg * M_PI / 180.0;
    const QPointF to(from.x() + std::sin(a) * length, from.y() + std::cos(a) * length);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
}

QColor darker(const QColor& c, int f = 125)
{
    return c.darker(f);
}

void head(QPainter& p, const Person& person, QPointF centre, double r, Person::Facing facing)
{
    p.setPen(Qt::NoPen);
    if (person.helmet) {
        p.setBrush(person.helmet_colour);
        p.drawEllipse(centre, r * 1.25, r * 1.2);
        if (facing != Person::Away) {
            p.setBrush(QColor(30, 40, 60));
            if (facing == Person::Toward)
                p.drawRect(QRectF(centre.x() - r * 0.8, centre.y() - r * 0.3, r * 1.6, r * 0.5));
            else
                p.drawRect(QRectF(centre.x() + (facing == Person::Right ? 0.2 : -1.2) * r,
                                  centre.y() - r * 0.3, r, r * 0.5));
        }
        return;
    }
    p.setBrush(person.skin);
    p.drawEllipse(centre, r * 0.9, r);
    p.setBrush(person.hair);
    switch (facing) {
    case Person::Away:
        p.drawEllipse(centre, r * 0.95, r * 1.02);
        break;
    case Person::Toward:
        p.drawChord(QRectF(centre.x() - r, centre.y() - r * 1.08, 2 * r, 1.7 * r), 0, 180 * 16);
        break;
    case Person::Right:
        p.drawPie(QRectF(centre.x() - r * 0.98, centre.y() - r * 1.05, 2 * r, 2 * r), 80 * 16, 140 * 16);
        break;
    case Person::Left:
        p.drawPie(QRectF(centre.x() - r * 1.02, centre.y() - r * 1.05, 2 * r, 2 * r), -40 * 16, 140 * 16);
        break;
    }
}

} // namespace

void draw_person_at(QPainter& p, const Person& person)
{
    const double H = person.height;
    const bool walking = person.phase >= 0;
    const double swing = walking ? std::sin(person.phase * 2 * M_PI) : 0.0;
    const double hip_y = -0.5 * H;
    const double leg = 0.5 * H;
    const double lw = 0.085 * H;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);

    // Shadow.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(QPointF(0, 0), 0.22 * H, 0.03 * H);

    if (person.facing == Person::Left || person.facing == Person::Right) {
        if (person.facing == Person::Left)
            p.scale(-1, 1);
        const double lean = person.lean * 14 + person.stoop * 10;
        const double stride = walking ? 22 + person.lean * 18 : 0;
        // Far leg and arm first.
        limb(p, QPointF(0, hip_y), leg, -swing * stride, lw, darker(person.legs));
        const double torso_len = 0.32 * H;
        const double bend = (person.stoop * 38 + lean) * M_PI / 180.0;
        const QPointF shoulder(std::sin(bend) * torso_len, hip_y - std::cos(bend) * torso_len);
        limb(p, shoulder, 0.33 * H, swing * (stride + 6) - person.stoop * 20, lw * 0.8, darker(person.top));
        // Torso.
        p.setPen(QPen(person.top, 0.15 * H, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, hip_y - 0.03 * H), shoulder);
        // Near leg.
        limb(p, QPointF(0, hip_y), leg, swing * stride, lw, person.legs);
        // Near arm.
        const double arm_angle = person.stick ? 30 : -swing * (stride + 6) - person.stoop * 20;
        limb(p, shoulder, 0.33 * H, arm_angle, lw * 0.8, person.top);
        if (person.stick) {
            const double a = 30 * M_PI / 180.0;
            const QPointF hand(shoulder.x() + std::sin(a) * 0.33 * H, shoulder.y() + std::cos(a) * 0.33 * H);
            p.setPen(QPen(QColor(90, 60, 30), 0.025 * H, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(hand, QPointF(hand.x() + 0.06 * H, 0));
        }
        head(p, person, QPointF(shoulder.x() + 0.02 * H, shoulder.y() - 0.1 * H), 0.065 * H, Person::Right);
    } else {
        // Seen from behind or in front: the legs take turns to lift.
        const double lift = walking ? 0.04 * H : 0;
        p.setPen(Qt::NoPen);
        p.setBrush(person.legs);
        p.drawRoundedRect(QRectF(-0.11 * H, hip_y, 0.095 * H, leg - std::max(0.0, swing) * lift), 0.02, 0.02);
        p.drawRoundedRect(QRectF(0.015 * H, hip_y, 0.095 * H, leg - std::max(0.0, -swing) * lift), 0.02,
                          0.02);
        const double top_y = -0.83 * H;
        p.setBrush(person.top);
        p.drawRoundedRect(QRectF(-0.14 * H, top_y, 0.28 * H, 0.36 * H), 0.05 * H, 0.05 * H);
        // Arms.
        p.drawRoundedRect(QRectF(-0.19 * H, top_y + 0.02 * H, 0.065 * H, 0.31 * H), 0.03 * H, 0.03 * H);
        p.drawRoundedRect(QRectF(0.125 * H, top_y + 0.02 * H, 0.065 * H, 0.31 * H), 0.03 * H, 0.03 * H);
        p.setBrush(person.skin);
        p.drawEllipse(QPointF(-0.157 * H, top_y + 0.35 * H), 0.03 * H, 0.03 * H);
        p.drawEllipse(QPointF(0.157 * H, top_y + 0.35 * H), 0.03 * H, 0.03 * H);
        head(p, person, QPointF(0, top_y - 0.085 * H), 0.07 * H, person.facing);
    }
    p.restore();
}

Thing person_thing(const Person& person, const QString& tag)
{
    Thing t;
    t.x0 = person.x - 0.25;
    t.x1 = person.x + 0.25;
    t.s0 = person.s - 0.2;
    t.s1 = person.s + 0.2;
    t.tag = tag;
    t.draw = [person](View& view) {
        QPainter& p = view.painter();
        p.save();
        if (billboard(view, person.x, person.s))
            draw_person_at(p, person);
        p.restore();
    };
    return t;
}

void draw_cyclist_side(QPainter& p, const Cyclist& c, bool facing_left)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    if (facing_left)
        p.scale(-1, 1);
    const double r = 0.34;
    const QPointF back(-0.52, -r), front(0.52, -r);
    p.setPen(QPen(QColor(25, 25, 25), 0.05));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(back, r, r);
    p.drawEllipse(front, r, r);
    const QPointF crank(0, -0.3), saddle(-0.15, -0.95), bars(0.42, -1.0);
    p.setPen(QPen(c.bike, 0.045, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(back, crank);
    p.drawLine(crank, saddle);
    p.drawLine(saddle, QPointF(0.4, -0.85));
    p.drawLine(QPointF(0.4, -0.85), crank);
    p.drawLine(back, saddle);
    p.drawLine(front, bars);
    const double a = c.phase * 2 * M_PI;
    const QPointF pedal1(crank.x() + std::cos(a) * 0.17, crank.y() + std::sin(a) * 0.17);
    const QPointF pedal2(crank.x() - std::cos(a) * 0.17, crank.y() - std::sin(a) * 0.17);
    auto leg = [&](QPointF foot, const QColor& colour) {
        // Knee placed forward of the line between hip and foot.
        const QPointF hip = saddle + QPointF(0, -0.05);
        const QPointF mid = (hip + foot) / 2;
        const double dx = foot.x() - hip.x(), dy = foot.y() - hip.y();
        const double len = std::hypot(dx, dy);
        const double out = std::sqrt(std::max(0.0, 0.45 * 0.45 - len * len / 4));
        const QPointF knee(mid.x() + (-dy / len) * -out, mid.y() + (dx / len) * -out);
        p.setPen(QPen(colour, 0.12, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(hip, knee);
        p.drawLine(knee, foot);
    };
    leg(pedal2, c.legs.darker(130));
    const QPointF shoulder(0.25, -1.5);
    p.setPen(QPen(c.top, 0.22, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(saddle + QPointF(0, -0.08), shoulder);
    leg(pedal1, c.legs);
    p.setPen(QPen(c.top, 0.08, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shoulder, bars);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 190, 160));
    p.drawEllipse(QPointF(0.36, -1.66), 0.1, 0.11);
    p.setBrush(QColor(240, 240, 240));
    p.drawChord(QRectF(0.22, -1.82, 0.3, 0.24), 0, 180 * 16);
    p.restore();
}

Thing cyclist_thing(const Cyclist& c, const QString& tag)
{
    Thing t;
    const bool side = c.facing == Cyclist::Left || c.facing == Cyclist::Right;
    t.x0 = c.x - (side ? 0.9 : 0.3);
    t.x1 = c.x + (side ? 0.9 : 0.3);
    t.s0 = c.s - (side ? 0.3 : 0.9);
    t.s1 = c.s + (side ? 0.3 : 0.9);
    t.tag = tag;
    t.draw = [c](View& view) {
        QPainter& p = view.painter();
        p.save();
        if (!billboard(view, c.x, c.s)) {
            p.restore();
            return;
        }
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawEllipse(QPointF(0, 0), c.facing == Cyclist::Away || c.facing == Cyclist::Toward ? 0.3 : 1.0,
                      0.06);
        if (c.facing == Cyclist::Left || c.facing == Cyclist::Right) {
            draw_cyclist_side(p, c, c.facing == Cyclist::Left);
            p.restore();
            return;
        }
        // From behind or in front: the wheel, the pedalling legs, the rider.
        const bool toward = c.facing == Cyclist::Toward;
        const double a = c.phase * 2 * M_PI;
        p.setBrush(QColor(25, 25, 25));
        p.drawRoundedRect(QRectF(-0.035, -0.7, 0.07, 0.7), 0.03, 0.03);
        p.setBrush(c.bike);
        p.drawRect(QRectF(-0.03, -0.95, 0.06, 0.3));
        p.setBrush(toward ? QColor(255, 255, 230) : QColor(200, 20, 20));
        p.drawRect(QRectF(-0.04, toward ? -1.02 : -0.82, 0.08, 0.06));
        p.setBrush(c.legs);
        for (int side = -1; side <= 1; side += 2) {
            const double lift = std::sin(a + (side > 0 ? M_PI : 0)) * 0.12;
            p.drawRoundedRect(QRectF(side * 0.1 - 0.055, -0.98, 0.11, 0.62 + lift), 0.04, 0.04);
        }
        p.setBrush(c.top);
        p.drawRoundedRect(QRectF(-0.2, -1.48, 0.4, 0.55), 0.08, 0.08);
        p.drawRoundedRect(QRectF(-0.27, -1.42, 0.09, 0.35), 0.04, 0.04);
        p.drawRoundedRect(QRectF(0.18, -1.42, 0.09, 0.35), 0.04, 0.04);
        if (toward) {
            p.setPen(QPen(QColor(60, 60, 60), 0.04));
            p.drawLine(QPointF(-0.3, -1.08), QPointF(0.3, -1.08));
            p.setPen(Qt::NoPen);
        }
        p.setBrush(QColor(232, 190, 160));
        p.drawEllipse(QPointF(0, -1.56), 0.095, 0.1);
        p.setBrush(QColor(240, 240, 240));
        p.drawChord(QRectF(-0.13, -1.72, 0.26, 0.24), 0, 180 * 16);
        p.restore();
    };
    return t;
}
