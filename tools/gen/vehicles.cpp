#include "things.h"

#include <cmath>

namespace {

const QColor kGlass(52, 62, 78);
const QColor kTyre(22, 22, 24);
const QColor kTail(150, 20, 20);
const QColor kTailLit(255, 40, 30);
const QColor kAmber(255, 170, 20);
const QColor kAmberOff(150, 105, 40);
const QColor kHead(235, 235, 215);
const QColor kPlateRear(245, 205, 40);
const QColor kPlateFront(240, 240, 235);

QColor shade(const QColor& c, double k)
{
    return QColor(std::clamp(int(c.red() * k), 0, 255), std::clamp(int(c.green() * k), 0, 255),
                  std::clamp(int(c.blue() * k), 0, 255));
}

std::array<QColor, 5> lit(const QColor& c)
{
    // front, back, left, right, top
    return {shade(c, 0.92), shade(c, 0.82), shade(c, 0.7), shade(c, 0.7), shade(c, 1.08)};
}

struct Shape {
    double length, width;
    double body0, body1;       // body from / to height
    double cab0, cab1;         // glasshouse along the car, from back to front (-1..1 of half length)
    double cab_top, cab_inset; // roof height, how far the glass sits in from the sides
};

Shape shape_of(Vehicle::Kind kind)
{
    switch (kind) {
    case Vehicle::Hatch:
        return {3.9, 1.7, 0.28, 0.9, -0.92, 0.35, 1.45, 0.1};
    case Vehicle::Van:
    case Vehicle::IceCream:
        return {5.2, 2.0, 0.35, 1.05, -1.0, 0.55, 2.45, 0.0};
    case Vehicle::Bus:
        return {11.0, 2.5, 0.3, 1.15, -1.0, 1.0, 2.95, 0.0};
    case Vehicle::LorryCab:
        return {2.5, 2.5, 0.5, 1.4, -1.0, 1.0, 3.3, 0.0};
    case Vehicle::Trailer:
        return {12.5, 2.55, 1.05, 4.0, 0, 0, 0, 0};
    case Vehicle::Caravan:
        return {5.6, 2.2, 0.35, 2.55, 0, 0, 0, 0};
    case Vehicle::Motorbike:
        return {2.1, 0.7, 0.3, 0.9, 0, 0, 0, 0};
    case Vehicle::Car:
    default:
        return {4.3, 1.78, 0.28, 0.92, -0.62, 0.38, 1.42, 0.12};
    }
}

void lamp(View& view, const std::array<Vec3, 4>& face, double u0, double u1, double v0, double v1,
          const QColor& colour)
{
    const auto q = View::sub_quad(face, u0, u1, v0, v1);
    view.polygon({q[0], q[1], q[2], q[3]}, colour);
}

void quad(View& view, const std::array<Vec3, 4>& q, const QColor& colour)
{
    view.polygon({q[0], q[1], q[2], q[3]}, colour);
}

// Rays of flashing headlamps, drawn flat in screen space round a lamp.
void rays(View& view, const std::array<Vec3, 4>& face, double u, double v)
{
    QPointF c;
    const auto q = View::sub_quad(face, u, u, v, v);
    if (!view.project(q[0], &c))
        return;
    QPointF edge;
    view.project(View::sub_quad(face, u + 0.1, u + 0.1, v, v)[0], &edge);
    const double r = std::max(3.0, std::hypot(edge.x() - c.x(), edge.y() - c.y()) * 1.4);
    QPainter& p = view.painter();
    p.save();
    QRadialGradient glow(c, r * 2.2);
    glow.setColorAt(0, QColor(255, 255, 240, 255));
    glow.setColorAt(0.35, QColor(255, 255, 220, 200));
    glow.setColorAt(1, QColor(255, 255, 220, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r * 2.2, r * 2.2);
    p.setPen(QPen(QColor(255, 255, 225), std::max(1.0, r * 0.22), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + M_PI / 8;
        p.drawLine(QPointF(c.x() + std::cos(a) * r * 1.2, c.y() + std::sin(a) * r * 1.2),
                   QPointF(c.x() + std::cos(a) * r * 3.0, c.y() + std::sin(a) * r * 3.0));
    }
    p.restore();
}

void draw_wheels(View& view, const Vehicle& v, const Shape& sh)
{
    const double r =
        v.kind == Vehicle::Bus || v.kind == Vehicle::LorryCab || v.kind == Vehicle::Trailer ? 0.5 : 0.32;
    const double along = sh.length / 2 - (v.kind == Vehicle::Bus ? 2.4 : r * 2.4);
    std::vector<double> axles{along, -along};
    if (v.kind == Vehicle::LorryCab)
        axles = {0.4};
    if (v.kind == Vehicle::Trailer)
        axles = {-sh.length / 2 + 1.4, -sh.length / 2 + 2.7, -sh.length / 2 + 4.0};
    if (v.kind == Vehicle::Caravan)
        axles = {0};
    for (double a : axles) {
        for (double side : {-1.0, 1.0}) {
            Solid w;
            const Solid body{v.x, v.s, v.heading, sh.length / 2, sh.width / 2, 0, 1};
            const Vec3 c = body.local(a, side * (sh.width / 2 - 0.14), 0);
            w.x = c.x;
            w.s = c.s;
            w.heading = v.heading;
            w.half_length = r;
            w.half_width = 0.13;
            w.y0 = 0;
            w.y1 = r * 1.9;
            draw_solid(view, w, {kTyre, kTyre, kTyre, kTyre, kTyre});
        }
    }
}

void draw_motorbike(View& view, const Vehicle& v)
{
    Solid b{v.x, v.s, v.heading, 1.0, 0.18, 0.25, 0.85};
    draw_wheels(view, v, shape_of(Vehicle::Motorbike));
    draw_solid(view, b, lit(v.colour));
}

} // namespace

double vehicle_length(Vehicle::Kind kind)
{
    return shape_of(kind).length;
}

double vehicle_width(Vehicle::Kind kind)
{
    return shape_of(kind).width;
}

void draw_vehicle(View& view, const Vehicle& v)
{
    if (v.kind == Vehicle::Motorbike) {
        draw_motorbike(view, v);
        return;
    }
    const Shape sh = shape_of(v.kind);
    draw_wheels(view, v, sh);

    const double front_cut = v.crumple * 0.5;
    Solid body{v.x, v.s, v.heading, sh.length / 2, sh.width / 2, sh.body0, sh.body1};
    if (front_cut > 0) {
        const Vec3 c = body.local(-front_cut / 2, 0, 0);
        body.x = c.x;
        body.s = c.s;
        body.half_length -= front_cut / 2;
    }
    const bool lamp_on = v.lamp_phase;
    const bool left_ind = (v.indicator == -1 || v.indicator == 2) && lamp_on;
    const bool right_ind = (v.indicator == 1 || v.indicator == 2) && lamp_on;

    auto decorate_body = [&](int side, const std::array<Vec3, 4>& f) {
        if (v.kind == Vehicle::Trailer) {
            if (side == 1) {
                lamp(view, f, 0.03, 0.12, 0.03, 0.1, v.brake ? kTailLit : kTail);
                lamp(view, f, 0.88, 0.97, 0.03, 0.1, v.brake ? kTailLit : kTail);
                lamp(view, f, 0.14, 0.2, 0.03, 0.1, left_ind ? kAmber : kAmberOff);
                lamp(view, f, 0.8, 0.86, 0.03, 0.1, right_ind ? kAmber : kAmberOff);
                quad(view, View::sub_quad(f, 0.0, 1.0, 0.0, 0.02), QColor(200, 60, 40));
            }
            if (side == 2 || side == 3) {
                // Side marker lamps along the trailer.
                for (int i = 0; i < 4; ++i) {
                    const double u = 0.12 + i * 0.25;
                    lamp(view, f, u, u + 0.025, 0.05, 0.09, kAmber);
                }
                const bool left = side == 2;
                if ((left && left_ind) || (!left && right_ind))
                    lamp(view, f, left ? 0.02 : 0.93, left ? 0.07 : 0.98, 0.05, 0.12, kAmber);
            }
            return;
        }
        if (v.kind == Vehicle::Caravan) {
            if (side == 1) {
                lamp(view, f, 0.15, 0.85, 0.45, 0.8, kGlass);
                lamp(view, f, 0.04, 0.14, 0.06, 0.14, v.brake ? kTailLit : kTail);
                lamp(view, f, 0.86, 0.96, 0.06, 0.14, v.brake ? kTailLit : kTail);
                lamp(view, f, 0.4, 0.6, 0.05, 0.13, kPlateRear);
            }
            if (side == 2 || side == 3) {
                lamp(view, f, 0.12, 0.35, 0.5, 0.78, kGlass);
                lamp(view, f, 0.6, 0.85, 0.5, 0.78, kGlass);
                quad(view, View::sub_quad(f, 0, 1, 0.35, 0.4), QColor(120, 40, 40));
            }
            return;
        }
        const double lamp_v0 = v.kind == Vehicle::Bus ? 0.1 : 0.5,
                     lamp_v1 = v.kind == Vehicle::Bus ? 0.25 : 0.82;
        if (side == 1) { // back: u runs from the vehicle's left to its right
            lamp(view, f, 0.03, 0.2, lamp_v0, lamp_v1,
                 v.brake ? kTailLit : (v.tail_lamps ? QColor(210, 30, 25) : kTail));
            lamp(view, f, 0.8, 0.97, lamp_v0, lamp_v1,
                 v.brake ? kTailLit : (v.tail_lamps ? QColor(210, 30, 25) : kTail));
            lamp(view, f, 0.03, 0.2, lamp_v1 - 0.02, std::min(0.98, lamp_v1 + 0.14),
                 left_ind ? kAmber : kAmberOff);
            lamp(view, f, 0.8, 0.97, lamp_v1 - 0.02, std::min(0.98, lamp_v1 + 0.14),
                 right_ind ? kAmber : kAmberOff);
            lamp(view, f, 0.36, 0.64, 0.12, 0.36, kPlateRear);
            if (v.brake)
                lamp(view, f, 0.4, 0.6, 0.93, 0.99, kTailLit);
        } else if (side == 0) { // front: u runs from the vehicle's right to its left
            const QColor head = v.dipped || v.headlamp_flash ? QColor(255, 255, 235) : kHead;
            lamp(view, f, 0.04, 0.24, 0.52, 0.8, head);
            lamp(view, f, 0.76, 0.96, 0.52, 0.8, head);
            lamp(view, f, 0.3, 0.7, 0.45, 0.75, QColor(40, 40, 45));
            lamp(view, f, 0.36, 0.64, 0.12, 0.34, kPlateFront);
            lamp(view, f, 0.0, 0.04, 0.5, 0.8, right_ind ? kAmber : kAmberOff);
            lamp(view, f, 0.96, 1.0, 0.5, 0.8, left_ind ? kAmber : kAmberOff);
            if (v.headlamp_flash) {
                rays(view, f, 0.14, 0.66);
                rays(view, f, 0.86, 0.66);
            }
        } else if (side == 2 || side == 3) {
            // Side repeaters and a door line.
            const bool left = side == 2;
            const bool on = left ? left_ind : right_ind;
            const double u = left ? 0.12 : 0.84;
            lamp(view, f, u, u + 0.04, 0.7, 0.8, on ? kAmber : shade(v.colour, 0.6));
            quad(view, View::sub_quad(f, 0.5, 0.505, 0.05, 0.95), shade(v.colour, 0.5));
            if (v.crumple > 0 && !left) {
                // The crushed front wing.
                const auto wing = View::sub_quad(f, 0.82, 1.0, 0.05, 0.95);
                view.polygon({wing[0], wing[1], wing[2], wing[3]}, shade(v.colour, 0.45));
                for (int i = 0; i < 3; ++i) {
                    const auto crease = View::sub_quad(f, 0.84 + i * 0.05, 0.86 + i * 0.05, 0.1, 0.9);
                    view.polygon({crease[0], crease[2], crease[1]}, shade(v.colour, 0.25));
                }
            }
            if (v.kind == Vehicle::IceCream)
                for (int i = 0; i < 3; ++i) {
                    const double u0 = 0.25 + i * 0.12;
                    const auto cone = View::sub_quad(f, u0, u0 + 0.07, 0.1, 0.9);
                    // A cornet: an upside-down triangle with a scoop on top.
                    const Vec3 tip = (cone[0] + cone[1]) * 0.5;
                    const Vec3 l = cone[3] + (cone[0] - cone[3]) * 0.45;
                    const Vec3 r = cone[2] + (cone[1] - cone[2]) * 0.45;
                    view.polygon({tip, r, l}, QColor(205, 150, 70));
                    view.polygon({l, r, cone[2], cone[3]}, QColor(250, 170, 190));
                }
        }
    };
    draw_solid(view, body, lit(v.colour), decorate_body);

    if (v.kind == Vehicle::Trailer || v.kind == Vehicle::Caravan)
        return;

    // Glasshouse or upper body.
    const double L = body.half_length;
    const double back = sh.cab0 * sh.length / 2;
    const double front = std::min(L - 0.05, sh.cab1 * sh.length / 2);
    Solid cab;
    const Vec3 mid = body.local((back + front) / 2, 0, 0);
    cab.x = mid.x;
    cab.s = mid.s;
    cab.heading = v.heading;
    cab.half_length = (front - back) / 2;
    cab.half_width = sh.width / 2 - sh.cab_inset;
    cab.y0 = sh.body1;
    cab.y1 = sh.cab_top;
    const bool tall = v.kind == Vehicle::Van || v.kind == Vehicle::IceCream || v.kind == Vehicle::Bus ||
                      v.kind == Vehicle::LorryCab;
    auto decorate_cab = [&](int side, const std::array<Vec3, 4>& f) {
        if (side == 4)
            return;
        if (!tall) {
            const double u0 = 0.07, u1 = 0.93;
            if (side == 2 || side == 3) {
                quad(view, View::sub_quad(f, 0.06, 0.47, 0.1, 0.88), kGlass);
                quad(view, View::sub_quad(f, 0.53, 0.92, 0.1, 0.88), kGlass);
            } else {
                quad(view, View::sub_quad(f, u0, u1, 0.1, 0.88), kGlass);
            }
            if (v.driver > 0 && (side == 0 || side == 3)) {
                // The driver's head, seen through the windscreen or the front
                // side window (the driver sits on the right).
                const auto head = side == 0 ? View::sub_quad(f, 0.18, 0.36, 0.3, 0.78)
                                            : View::sub_quad(f, 0.62, 0.8, 0.3, 0.8);
                view.polygon({head[0], head[1], head[2], head[3]}, QColor(205, 160, 130));
                const auto hair = side == 0 ? View::sub_quad(f, 0.18, 0.36, 0.66, 0.8)
                                            : View::sub_quad(f, 0.62, 0.8, 0.66, 0.82);
                view.polygon({hair[0], hair[1], hair[2], hair[3]}, QColor(70, 50, 35));
            }
            return;
        }
        if (v.kind == Vehicle::Bus) {
            if (side == 2 || side == 3)
                for (int i = 0; i < 6; ++i) {
                    const double u0 = 0.03 + i * 0.16;
                    quad(view, View::sub_quad(f, u0, u0 + 0.14, 0.15, 0.8), kGlass);
                }
            else {
                quad(view, View::sub_quad(f, 0.06, 0.94, side == 0 ? 0.08 : 0.3, 0.78), kGlass);
                quad(view, View::sub_quad(f, 0.15, 0.85, 0.82, 0.96), QColor(20, 20, 20));
                if (side == 0)
                    quad(view, View::sub_quad(f, 0.2, 0.8, 0.85, 0.93), QColor(255, 160, 30));
            }
            return;
        }
        // Vans, ice-cream vans and lorry cabs: windscreen in the front's top part.
        if (side == 0)
            quad(view, View::sub_quad(f, 0.06, 0.94, v.kind == Vehicle::LorryCab ? 0.35 : 0.05, 0.6), kGlass);
        if (side == 1 && v.kind != Vehicle::LorryCab) {
            quad(view, View::sub_quad(f, 0.49, 0.51, 0.0, 1.0), shade(v.colour, 0.5));
            if (v.kind == Vehicle::IceCream) {
                // A cornet painted on each rear door, and the pink band.
                quad(view, View::sub_quad(f, 0.0, 1.0, 0.0, 0.12), QColor(240, 120, 170));
                for (double u : {0.18, 0.62}) {
                    const auto c = View::sub_quad(f, u, u + 0.2, 0.2, 0.85);
                    const Vec3 tip = (c[0] + c[1]) * 0.5;
                    const Vec3 l = c[3] + (c[0] - c[3]) * 0.45;
                    const Vec3 r = c[2] + (c[1] - c[2]) * 0.45;
                    view.polygon({tip, r, l}, QColor(205, 150, 70));
                    view.polygon({l, r, c[2], c[3]}, QColor(250, 170, 190));
                }
            }
        }
        if ((side == 2 || side == 3) && v.kind == Vehicle::LorryCab)
            quad(view, View::sub_quad(f, side == 2 ? 0.55 : 0.1, side == 2 ? 0.9 : 0.45, 0.4, 0.65), kGlass);
        if ((side == 2 || side == 3) && v.kind != Vehicle::LorryCab) {
            const bool left = side == 2;
            // Cab door window at the front end of the side.
            quad(view, View::sub_quad(f, left ? 0.78 : 0.06, left ? 0.94 : 0.22, 0.05, 0.5), kGlass);
            if (v.kind == Vehicle::IceCream && left) {
                const auto hatch = View::sub_quad(f, 0.25, 0.62, 0.1, 0.55);
                quad(view, hatch, v.hatch_open ? QColor(35, 30, 30) : shade(v.colour, 0.85));
                if (v.hatch_open)
                    quad(view, View::sub_quad(f, 0.27, 0.6, 0.1, 0.18), QColor(230, 230, 235));
                quad(view, View::sub_quad(f, 0.0, 1.0, 0.75, 0.85), QColor(240, 120, 170));
            }
            if (v.kind == Vehicle::IceCream)
                quad(view, View::sub_quad(f, 0.0, 1.0, 0.0, 0.1), QColor(240, 120, 170));
        }
    };
    std::array<QColor, 5> cab_colours = lit(v.colour);
    if (!tall)
        cab_colours = lit(shade(v.colour, 0.95));
    draw_solid(view, cab, cab_colours, decorate_cab);
}

Thing vehicle_thing(const Vehicle& v, const QString& tag)
{
    const Shape sh = shape_of(v.kind);
    const double r = std::hypot(sh.length, sh.width) / 2;
    Thing t;
    t.x0 = v.x - r * std::abs(std::sin(v.heading)) - sh.width / 2 * std::abs(std::cos(v.heading));
    t.x1 = v.x + r * std::abs(std::sin(v.heading)) + sh.width / 2 * std::abs(std::cos(v.heading));
    t.s0 = v.s - sh.length / 2 * std::abs(std::cos(v.heading)) - sh.width / 2 * std::abs(std::sin(v.heading));
    t.s1 = v.s + sh.length / 2 * std::abs(std::cos(v.heading)) + sh.width / 2 * std::abs(std::sin(v.heading));
    t.tag = tag;
    t.draw = [v](View& view) { draw_vehicle(view, v); };
    t.ground = [v, sh](View& view) {
        const Solid foot{v.x, v.s, v.heading, sh.length / 2 + 0.15, sh.width / 2 + 0.12, 0.01, 0.01};
        const auto q = foot.side(4);
        view.polygon({q[0], q[1], q[2], q[3]}, QColor(0, 0, 0, 70));
    };
    return t;
}
