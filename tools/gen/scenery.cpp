#include "rng.h"
#include "things.h"

#include <cmath>

namespace {

QColor shade(const QColor& c, double k)
{
    return QColor(std::clamp(int(c.red() * k), 0, 255), std::clamp(int(c.green() * k), 0, 255),
                  std::clamp(int(c.blue() * k), 0, 255));
}

void quad(View& view, const std::array<Vec3, 4>& q, const QColor& colour)
{
    view.polygon({q[0], q[1], q[2], q[3]}, colour);
}

} // namespace

Thing house_thing(const House& h)
{
    Thing t;
    t.x0 = h.x - h.depth / 2;
    t.x1 = h.x + h.depth / 2;
    t.s0 = h.s - h.width / 2;
    t.s1 = h.s + h.width / 2;
    t.draw = [h](View& view) {
        const Solid walls{h.x, h.s, 0, h.width / 2, h.depth / 2, 0, h.height};
        const bool on_left = h.x < 0;
        const int front_side = h.front >= 0 ? h.front : (on_left ? 3 : 2);
        Rng rng(std::uint64_t(h.seed) * 7919u + 17u);
        const QColor frame(245, 245, 240);
        const QColor glass(70, 90, 110);
        const QColor door = rng.chance(0.5) ? QColor(30, 60, 110) : QColor(120, 30, 35);
        const bool door_first = rng.chance(0.5);
        draw_solid(
            view, walls,
            {shade(h.wall, 0.8), shade(h.wall, 0.75), shade(h.wall, on_left ? 0.6 : 0.95),
             shade(h.wall, on_left ? 0.95 : 0.6), shade(h.roof, 1.0)},
            [&](int side, const std::array<Vec3, 4>& f) {
                if (side != front_side)
                    return;
                // u runs along the road (for a left house from far to near).
                for (int row = 0; row < 2; ++row) {
                    const double v0 = row == 0 ? 0.12 : 0.58, v1 = row == 0 ? 0.4 : 0.84;
                    for (int col = 0; col < 2; ++col) {
                        const bool is_door = row == 0 && (col == 0) == door_first;
                        const double u0 = col == 0 ? 0.14 : 0.6, u1 = col == 0 ? 0.4 : 0.86;
                        if (is_door) {
                            quad(view, View::sub_quad(f, u0 + 0.06, u0 + 0.18, 0.0, 0.42), frame);
                            quad(view, View::sub_quad(f, u0 + 0.075, u0 + 0.165, 0.0, 0.4), door);
                            continue;
                        }
                        quad(view, View::sub_quad(f, u0, u1, v0, v1), frame);
                        quad(view, View::sub_quad(f, u0 + 0.015, u1 - 0.015, v0 + 0.03, v1 - 0.03), glass);
                        quad(view, View::sub_quad(f, (u0 + u1) / 2 - 0.006, (u0 + u1) / 2 + 0.006, v0, v1),
                             frame);
                    }
                }
            });
        // Pitched roof, ridge along the road.
        const double ridge = h.height + 2.6;
        const double x0 = h.x - h.depth / 2 - 0.2, x1 = h.x + h.depth / 2 + 0.2;
        const double s0 = h.s - h.width / 2 - 0.2, s1 = h.s + h.width / 2 + 0.2;
        const Vec3 inside{h.x, h.height + 0.8, h.s};
        const std::array<Vec3, 4> near_slope{Vec3{x1, h.height, s0}, Vec3{x1, h.height, s1},
                                             Vec3{h.x, ridge, s1}, Vec3{h.x, ridge, s0}};
        const std::array<Vec3, 4> far_slope{Vec3{x0, h.height, s1}, Vec3{x0, h.height, s0},
                                            Vec3{h.x, ridge, s0}, Vec3{h.x, ridge, s1}};
        const std::array<Vec3, 4> gable_front{Vec3{x0, h.height, s0}, Vec3{x1, h.height, s0},
                                              Vec3{h.x, ridge, s0}, Vec3{h.x, ridge, s0}};
        const std::array<Vec3, 4> gable_back{Vec3{x1, h.height, s1}, Vec3{x0, h.height, s1},
                                             Vec3{h.x, ridge, s1}, Vec3{h.x, ridge, s1}};
        auto tri = [&](const std::array<Vec3, 4>& q, const QColor& c) {
            if (view.faces_camera(q, inside))
                view.polygon({q[0], q[1], q[2]}, c);
        };
        tri(gable_front, shade(h.wall, 0.8));
        tri(gable_back, shade(h.wall, 0.75));
        view.face(near_slope, shade(h.roof, on_left ? 1.1 : 0.8), inside);
        view.face(far_slope, shade(h.roof, on_left ? 0.8 : 1.1), inside);
        // Chimney.
        const Solid chimney{h.x, h.s + h.width * 0.3, 0, 0.35, 0.5, ridge - 1.2, ridge + 0.9};
        draw_solid(view, chimney,
                   {shade(h.wall, 0.8), shade(h.wall, 0.75), shade(h.wall, 0.7), shade(h.wall, 0.9),
                    shade(h.wall, 0.6)});
    };
    return t;
}

Thing tree_thing(double x, double s, double height, int seed)
{
    Thing t;
    const double r = height * 0.32;
    t.x0 = x - 0.3;
    t.x1 = x + 0.3;
    t.s0 = s - 0.3;
    t.s1 = s + 0.3;
    t.draw = [=](View& view) {
        QPainter& p = view.painter();
        p.save();
        if (billboard(view, x, s)) {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(95, 70, 45));
            p.drawRect(QRectF(-0.18, -height * 0.6, 0.36, height * 0.6));
            Rng rng(std::uint64_t(seed) * 104729u + 3u);
            const QColor greens[3] = {QColor(52, 102, 45), QColor(70, 125, 55), QColor(92, 145, 68)};
            for (int i = 0; i < 9; ++i) {
                const double cx = rng.range(-r * 0.6, r * 0.6);
                const double cy = -height + r + rng.range(-r * 0.55, r * 0.5);
                const double rr = r * rng.range(0.45, 0.7);
                p.setBrush(greens[i % 3]);
                p.drawEllipse(QPointF(cx, cy), rr, rr * 0.92);
            }
        }
        p.restore();
    };
    return t;
}

Thing lamp_thing(double x, double s, int side)
{
    Thing t;
    t.x0 = x - 0.1;
    t.x1 = x + 0.1;
    t.s0 = s - 0.1;
    t.s1 = s + 0.1;
    t.draw = [=](View& view) {
        QPainter& p = view.painter();
        p.save();
        if (billboard(view, x, s)) {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(110, 115, 120));
            p.drawRect(QRectF(-0.07, -6.0, 0.14, 6.0));
            const double reach = side < 0 ? 1.2 : -1.2;
            p.drawRect(QRectF(std::min(0.0, reach), -6.05, std::abs(reach), 0.1));
            p.setBrush(QColor(200, 200, 190));
            p.drawRect(QRectF(reach - (reach > 0 ? 0.1 : -0.1) - 0.3, -6.1, 0.6, 0.18));
        }
        p.restore();
    };
    return t;
}

Thing wall_thing(double x, double s0, double s1, double height, const QColor& colour, double thickness)
{
    Thing t;
    t.x0 = x - thickness / 2;
    t.x1 = x + thickness / 2;
    t.s0 = s0;
    t.s1 = s1;
    t.draw = [=](View& view) {
        const Solid w{x, (s0 + s1) / 2, 0, (s1 - s0) / 2, thickness / 2, 0, height};
        draw_solid(view, w,
                   {shade(colour, 0.8), shade(colour, 0.8), shade(colour, 0.7), shade(colour, 0.9),
                    shade(colour, 1.05)});
    };
    return t;
}

Thing hedge_thing(double x, double s0, double s1, double height, const QColor& colour)
{
    Thing t = wall_thing(x, s0, s1, height, colour, 1.0);
    t.draw = [=](View& view) {
        const Solid w{x, (s0 + s1) / 2, 0, (s1 - s0) / 2, 0.5, 0, height};
        draw_solid(view, w,
                   {shade(colour, 0.85), shade(colour, 0.85), shade(colour, 0.75), shade(colour, 0.95),
                    shade(colour, 1.1)},
                   [&](int side, const std::array<Vec3, 4>& f) {
                       if ((side != 2 && side != 3) || colour.lightness() > 200)
                           return;
                       // A few darker tufts so the hedge shows its movement.
                       for (int i = 0; i < 4; ++i) {
                           const double u = 0.1 + i * 0.22;
                           const auto q = View::sub_quad(f, u, u + 0.08, 0.2, 0.8);
                           view.polygon({q[0], q[1], q[2], q[3]}, shade(colour, 0.7));
                       }
                   });
    };
    return t;
}

Thing beacon_thing(double x, double s, bool lit)
{
    Thing t;
    t.x0 = x - 0.1;
    t.x1 = x + 0.1;
    t.s0 = s - 0.1;
    t.s1 = s + 0.1;
    t.draw = [=](View& view) {
        QPainter& p = view.painter();
        p.save();
        if (billboard(view, x, s)) {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            for (int i = 0; i < 7; ++i) {
                p.setBrush(i % 2 ? QColor(240, 240, 240) : QColor(20, 20, 20));
                p.drawRect(QRectF(-0.05, -2.5 + i * 0.357, 0.1, 0.357));
            }
            p.setBrush(lit ? QColor(255, 190, 40) : QColor(200, 130, 30));
            p.drawEllipse(QPointF(0, -2.7), 0.19, 0.19);
            if (lit) {
                QRadialGradient g(QPointF(0, -2.7), 0.6);
                g.setColorAt(0, QColor(255, 200, 60, 160));
                g.setColorAt(1, QColor(255, 200, 60, 0));
                p.setBrush(g);
                p.drawEllipse(QPointF(0, -2.7), 0.6, 0.6);
            }
        }
        p.restore();
    };
    return t;
}

Thing sign_thing(double x, double s, double size, double post, const std::function<void(QPainter&)>& paint,
                 double aspect)
{
    Thing t;
    t.x0 = x - size / 2;
    t.x1 = x + size / 2;
    t.s0 = s - 0.1;
    t.s1 = s + 0.1;
    t.draw = [=](View& view) {
        QPainter& p = view.painter();
        p.save();
        if (billboard(view, x, s)) {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(120, 122, 125));
            p.drawRect(QRectF(-0.04, -post, 0.08, post));
            p.translate(-size * aspect / 2, -post - size);
            p.scale(size, size);
            paint(p);
        }
        p.restore();
    };
    return t;
}
