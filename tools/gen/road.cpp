#include "road.h"

#include "rng.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

QColor car_colour(int index)
{
    static const QColor palette[] = {QColor(180, 28, 30),   QColor(30, 60, 140),   QColor(200, 200, 205),
                                     QColor(30, 30, 34),    QColor(235, 235, 232), QColor(40, 110, 70),
                                     QColor(120, 122, 128), QColor(150, 30, 90),   QColor(210, 160, 40),
                                     QColor(70, 130, 180),  QColor(90, 60, 40),    QColor(160, 165, 170)};
    const int n = int(sizeof(palette) / sizeof(palette[0]));
    return palette[((index % n) + n) % n];
}

void draw_sky(QPainter& p, const Camera& cam, const RoadStyle& style, double heading)
{
    const double w = cam.width, h = cam.horizon;
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, style.sky_top);
    g.setColorAt(1, style.sky_low);
    p.fillRect(QRectF(0, 0, w, h + 1), g);
    const double shift = -heading * cam.focal;
    p.setRenderHint(QPainter::Antialiasing, true);
    if (style.clouds) {
        Rng rng(11);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 7; ++i) {
            const double cx = std::fmod(rng.range(0, 1.6) * w + shift * 0.3 + 4 * w, 1.6 * w) - 0.3 * w;
            const double cy = rng.range(0.08, 0.45) * h;
            const double r = rng.range(0.05, 0.1) * w;
            p.setBrush(QColor(255, 255, 255, 200));
            for (int k = 0; k < 4; ++k)
                p.drawEllipse(QPointF(cx + (k - 1.5) * r * 0.7, cy + (k % 2) * r * 0.15), r * 0.7, r * 0.38);
        }
    }
    // A far line of hills and trees along the horizon.
    QPainterPath hills;
    hills.moveTo(0, h + 1);
    Rng rng(23);
    const int n = 40;
    double phase[4];
    for (double& v : phase)
        v = rng.range(0, 6.28);
    for (int i = 0; i <= n; ++i) {
        const double x = w * i / n;
        const double u = (x - shift * 0.5) / w;
        const double y = h - (0.05 + 0.03 * std::sin(u * 5 + phase[0]) + 0.02 * std::sin(u * 13 + phase[1]) +
                              0.012 * std::sin(u * 29 + phase[2])) *
                                 h;
        hills.lineTo(x, y);
    }
    hills.lineTo(w, h + 1);
    hills.closeSubpath();
    p.fillPath(hills, style.hills);
}

namespace {

// Stretches of one side's edge that are not broken by a side road.
std::vector<std::pair<double, double>> edge_runs(const World& world, int side, double from, double to,
                                                 double pad)
{
    std::vector<std::pair<double, double>> gaps;
    for (const SideRoad& r : world.side_roads)
        if (r.side == side)
            gaps.push_back({r.s - pad, r.s + r.width + pad});
    std::sort(gaps.begin(), gaps.end());
    std::vector<std::pair<double, double>> runs;
    double at = from;
    for (const auto& g : gaps) {
        if (g.first > at)
            runs.push_back({at, std::min(g.first, to)});
        at = std::max(at, g.second);
    }
    if (at < to)
        runs.push_back({at, to});
    return runs;
}

void dashes(View& view, double x, double width, double dash, double gap, double from, double to,
            const QColor& colour, double offset = 0)
{
    const double period = dash + gap;
    double start = std::floor((from - offset) / period) * period + offset;
    for (double s = start; s < to; s += period) {
        const double a = std::max(s, from), b = std::min(s + dash, to);
        if (b > a)
            view.ground(x - width / 2, x + width / 2, a, b, colour, 0.005);
    }
}

void zigzag(View& view, double x, double from, double to, const QColor& colour)
{
    const double step = 2.0, amp = 0.25;
    for (double s = from; s < to - 0.01; s += step) {
        const double s1 = std::min(s + step, to);
        const bool up = int(std::round((s - from) / step)) % 2 == 0;
        const double xa = x + (up ? -amp : amp), xb = x + (up ? amp : -amp);
        view.polygon(
            {{xa - 0.05, 0.005, s}, {xa + 0.05, 0.005, s}, {xb + 0.05, 0.005, s1}, {xb - 0.05, 0.005, s1}},
            colour);
    }
}

} // namespace

void draw_ground(View& view, const World& world)
{
    const RoadStyle& st = world.style;
    const double from = view.s_min(), to = std::min(view.s_max(), world.road_end);
    const double hw = st.half_width;
    const double outer = hw + (st.pavements ? st.pavement : 1.5);
    const QColor white(238, 238, 232);

    // Pavements or verges, with the side roads' own corners.
    for (int side : {-1, 1}) {
        for (const auto& run : edge_runs(world, side, from, to, 0)) {
            const double x0 = side < 0 ? -outer : hw, x1 = side < 0 ? -hw : outer;
            view.ground(x0, x1, run.first, run.second, st.pavements ? st.paving : st.verge);
            if (st.pavements)
                view.ground(side < 0 ? -hw - 0.18 : hw, side < 0 ? -hw : hw + 0.18, run.first, run.second,
                            st.kerb, 0.003);
        }
    }
    for (const SideRoad& r : world.side_roads) {
        const double x_in = r.side < 0 ? -hw : hw;
        const double x_out = r.side < 0 ? -hw - 60 : hw + 60;
        view.ground(std::min(x_in, x_out), std::max(x_in, x_out), r.s, r.s + r.width, st.asphalt);
        if (st.pavements) {
            const double p0 = r.side < 0 ? -60 - hw : outer, p1 = r.side < 0 ? -outer : 60 + hw;
            view.ground(p0, p1, r.s - st.pavement, r.s, st.paving);
            view.ground(p0, p1, r.s + r.width, r.s + r.width + st.pavement, st.paving);
        }
    }
    // The carriageway.
    view.ground(-hw - 0.01, hw + 0.01, from, to, st.asphalt);
    // Repaired patches, so the surface shows its movement.
    {
        Rng rng(std::uint64_t(world.patches_seed * 1000));
        for (double s = 0; s < to; s += 9) {
            const double a = rng.range(0, 9), len = rng.range(1.2, 3.5);
            const double x = rng.range(-hw + 0.6, hw - 1.6), wdt = rng.range(0.6, 1.6);
            const bool dark = rng.chance(0.5);
            if (s + a + len < from || s + a > to)
                continue;
            view.ground(x, x + wdt, s + a, s + a + len,
                        st.snow ? QColor(226, 228, 232)
                                : (dark ? st.asphalt.darker(112) : st.asphalt.lighter(108)),
                        0.002);
        }
    }
    if (st.snow) {
        // Packed snow with two darker wheel tracks on each side.
        view.ground(-hw, hw, from, to, QColor(236, 238, 242), 0.002);
        for (double x : {-hw + 1.0, -hw + 2.6, 0.9, 2.5})
            view.ground(x, x + 0.55, from, to, QColor(176, 178, 184), 0.004);
    }
    for (const SideRoad& r : world.side_roads) {
        if (!r.give_way)
            continue;
        // Double broken give-way line across the mouth and the triangle behind it.
        const double sign = r.side;
        for (double d : {0.25, 0.65}) {
            const double x = sign * (hw + d);
            for (double s = r.s + 0.2; s < r.s + r.width / 2; s += 1.0)
                view.ground(x - 0.08, x + 0.08, s, std::min(s + 0.6, r.s + r.width / 2), white, 0.006);
        }
        const double tx = sign * (hw + 4.5), ts = r.s + r.width * 0.28;
        view.polygon({{tx - sign * 1.5, 0.006, ts},
                      {tx + sign * 1.2, 0.006, ts - 0.7},
                      {tx + sign * 1.2, 0.006, ts + 0.7}},
                     white);
        if (r.centre_line)
            for (double x = hw + 6; x < hw + 60; x += 4)
                view.ground(sign * x - (sign < 0 ? 2 : 0), sign * x + (sign > 0 ? 2 : 0),
                            r.s + r.width / 2 - 0.06, r.s + r.width / 2 + 0.06, white, 0.006);
    }
    if (st.lanes > 1) {
        // Motorway: lane lines, edge lines and a hard shoulder on the left.
        const double lane = 2 * hw / st.lanes;
        for (int i = 1; i < st.lanes; ++i)
            dashes(view, -hw + i * lane, 0.15, 2, 7, from, to, white);
        view.ground(-hw + 0.1, -hw + 0.3, from, to, white, 0.005);
        view.ground(hw - 0.3, hw - 0.1, from, to, white, 0.005);
    } else if (st.centre_line && !st.snow) {
        // Centre line, broken round each side road and at zebra crossings.
        std::vector<std::pair<double, double>> skip;
        for (const Zebra& z : world.zebras)
            skip.push_back({z.s - 1.5, z.s + 4.5});
        double a = from;
        std::sort(skip.begin(), skip.end());
        for (const auto& k : skip) {
            if (k.first > a)
                dashes(view, 0, 0.12, 4, 5, a, std::min(k.first, to), white);
            a = std::max(a, k.second);
        }
        if (a < to)
            dashes(view, 0, 0.12, 4, 5, a, to, white);
    }
    if (st.double_yellow_left) {
        const QColor yellow(240, 200, 40);
        view.ground(-hw + 0.15, -hw + 0.25, from, to, yellow, 0.006);
        view.ground(-hw + 0.38, -hw + 0.48, from, to, yellow, 0.006);
    }
    for (const Zebra& z : world.zebras) {
        for (int i = 0; i * 0.6 < 2 * hw - 0.1; ++i) {
            const double x = -hw + i * 0.6;
            view.ground(x, x + 0.6, z.s, z.s + 3, i % 2 ? QColor(40, 40, 42) : white, 0.006);
        }
        // Give-way lines and zigzags on the approach from both sides.
        for (double x = -hw + 0.2; x < hw; x += 0.9)
            view.ground(x, x + 0.5, z.s - 1.2, z.s - 1.0, white, 0.006);
        for (double x = -hw + 0.2; x < hw; x += 0.9)
            view.ground(x, x + 0.5, z.s + 4.0, z.s + 4.2, white, 0.006);
        for (double x : {-hw + 0.35, hw - 0.35}) {
            zigzag(view, x, z.s - 17, z.s - 1.5, white);
            zigzag(view, x, z.s + 4.5, z.s + 20, white);
        }
    }
    if (world.extra_ground)
        world.extra_ground(view);
}

void draw_things(View& view, std::vector<Thing> things, QHash<QString, QRectF>* tags)
{
    const Camera& cam = view.camera();
    auto dist = [&](const Thing& t) {
        const double dx = std::clamp(cam.x, t.x0, t.x1) - cam.x;
        const double ds = std::clamp(cam.s, t.s0, t.s1) - cam.s;
        return std::hypot(dx, ds);
    };
    things.erase(std::remove_if(
                     things.begin(), things.end(),
                     [&](const Thing& t) { return t.s1 < view.s_min() - 0.5 || t.s0 > view.s_max() + 0.5; }),
                 things.end());
    std::stable_sort(things.begin(), things.end(),
                     [&](const Thing& a, const Thing& b) { return dist(a) > dist(b); });
    for (const Thing& t : things)
        if (t.ground)
            t.ground(view);
    for (const Thing& t : things) {
        view.painter().save();
        t.draw(view);
        view.painter().restore();
        if (tags && !t.tag.isEmpty()) {
            QRectF r;
            bool any = false;
            for (double x : {t.x0, t.x1})
                for (double s : {t.s0, t.s1})
                    for (double y : {0.0, 1.8}) {
                        QPointF q;
                        if (!view.project({x, y, s}, &q))
                            continue;
                        r = any ? r.united(QRectF(q, QSizeF(0.01, 0.01))) : QRectF(q, QSizeF(0.01, 0.01));
                        any = true;
                    }
            if (any)
                tags->insert(t.tag, r);
        }
    }
}

void draw_bonnet(QPainter& p, int width, int height, const QColor& colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const double w = width, h = height;
    QPainterPath bonnet;
    bonnet.moveTo(0, h);
    bonnet.lineTo(0, h - 0.085 * h);
    bonnet.cubicTo(w * 0.25, h - 0.125 * h, w * 0.75, h - 0.125 * h, w, h - 0.085 * h);
    bonnet.lineTo(w, h);
    bonnet.closeSubpath();
    QLinearGradient g(0, h - 0.13 * h, 0, h);
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(0.35, colour);
    g.setColorAt(1, colour.darker(160));
    p.fillPath(bonnet, g);
    // The bottom of the windscreen and the dashboard top.
    QPainterPath dash;
    dash.moveTo(0, h);
    dash.lineTo(0, h - 0.035 * h);
    dash.cubicTo(w * 0.3, h - 0.05 * h, w * 0.7, h - 0.05 * h, w, h - 0.035 * h);
    dash.lineTo(w, h);
    dash.closeSubpath();
    p.fillPath(dash, QColor(28, 28, 30));
    p.restore();
}

QImage render(const World& world, const Frame& frame, QHash<QString, QRectF>* tags)
{
    const int k = std::max(1, frame.supersample);
    Camera cam = frame.camera;
    cam.width *= k;
    cam.height *= k;
    cam.focal *= k;
    cam.horizon *= k;
    QImage big(cam.width, cam.height, QImage::Format_RGB32);
    big.fill(world.style.land);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing, true);
        double heading = cam.yaw;
        if (world.bend)
            heading += std::atan(world.bend(cam.s + 0.5) - world.bend(cam.s - 0.5));
        draw_sky(p, cam, world.style, heading);
        p.fillRect(QRectF(0, cam.horizon, cam.width, cam.height - cam.horizon), world.style.land);
        View view(p, cam, world.bend);
        draw_ground(view, world);
        std::vector<Thing> all = world.things;
        all.insert(all.end(), frame.actors.begin(), frame.actors.end());
        QHash<QString, QRectF> big_tags;
        draw_things(view, std::move(all), tags ? &big_tags : nullptr);
        if (frame.bonnet)
            draw_bonnet(p, cam.width, cam.height, frame.bonnet_colour);
        if (tags)
            for (auto it = big_tags.begin(); it != big_tags.end(); ++it) {
                const QRectF r = it.value();
                tags->insert(it.key(), QRectF(r.x() / k, r.y() / k, r.width() / k, r.height() / k));
            }
    }
    if (k == 1)
        return big;
    return big.scaled(frame.camera.width, frame.camera.height, Qt::IgnoreAspectRatio,
                      Qt::SmoothTransformation);
}

void add_town(World& world, const TownOptions& o)
{
    Rng rng(std::uint64_t(o.seed) * 31337u + 5u);
    const RoadStyle& st = world.style;
    const double hw = st.half_width;
    const double building_line = hw + st.pavement + o.garden;
    static const QColor walls[] = {QColor(160, 82, 60),   QColor(178, 104, 72), QColor(200, 180, 150),
                                   QColor(230, 222, 205), QColor(150, 95, 70),  QColor(190, 150, 110)};
    static const QColor roofs[] = {QColor(90, 60, 55), QColor(70, 70, 80), QColor(120, 70, 50)};
    for (int side : {-1, 1}) {
        for (const auto& run : edge_runs(world, side, o.from, o.to, st.pavement + 0.5)) {
            double s = run.first + rng.range(0, 3);
            while (s + 7 < run.second) {
                House h;
                h.width = rng.range(7, 9.5);
                if (s + h.width > run.second)
                    break;
                h.depth = rng.range(7, 9);
                h.height = rng.range(5.0, 5.8);
                h.x = side * (building_line + h.depth / 2);
                h.s = s + h.width / 2;
                h.wall = walls[rng.pick(6)];
                h.roof = roofs[rng.pick(3)];
                h.seed = rng.pick(100000);
                world.things.push_back(house_thing(h));
                // Front garden: a low wall or hedge by the pavement, with a gate gap.
                const double edge = side * (hw + st.pavement + 0.2);
                const bool hedge = rng.chance(0.4);
                const double gate = s + rng.range(1.0, h.width - 2.0);
                for (double a = s; a < s + h.width + 1.5; a += 2.0) {
                    const double b = std::min(a + 2.0, s + h.width + 1.5);
                    if (b > gate && a < gate + 1.2)
                        continue;
                    world.things.push_back(
                        hedge ? hedge_thing(edge + side * 0.3, a, b, 1.0, QColor(60, 110, 50))
                              : wall_thing(edge, a, b, 0.7, QColor(150, 90, 70)));
                }
                if (rng.chance(0.35))
                    world.things.push_back(tree_thing(side * (hw + st.pavement + o.garden * 0.5),
                                                      s + h.width / 2, rng.range(5, 8), rng.pick(10000)));
                s += h.width + rng.range(1.5, 3.5);
            }
        }
    }
    // Street lamps, alternate sides.
    for (double s = o.from + 12; s < o.to; s += 32) {
        const int side = (int(s / 32) % 2) ? 1 : -1;
        bool clear = true;
        for (const SideRoad& r : world.side_roads)
            if (r.side == side && s > r.s - 3 && s < r.s + r.width + 3)
                clear = false;
        if (clear)
            world.things.push_back(lamp_thing(side * (hw + 0.5), s, side));
    }
    // Parked cars in runs along the kerbs.
    for (int side : {-1, 1}) {
        if ((side < 0 && !o.parked_left) || (side > 0 && !o.parked_right))
            continue;
        const auto& keep = side < 0 ? o.no_parking_left : o.no_parking_right;
        for (const auto& run : edge_runs(world, side, o.from, o.to, 8)) {
            double s = run.first + rng.range(2, 12);
            while (s + 5 < run.second) {
                const bool park = rng.chance(side < 0 ? 0.78 : 0.45);
                Vehicle v;
                v.kind = rng.chance(0.3) ? Vehicle::Hatch : (rng.chance(0.12) ? Vehicle::Van : Vehicle::Car);
                const double len = vehicle_length(v.kind);
                bool blocked = false;
                for (const auto& k : keep)
                    if (s + len > k.first && s < k.second)
                        blocked = true;
                for (const Zebra& z : world.zebras)
                    if (s + len > z.s - 20 && s < z.s + 22)
                        blocked = true;
                if (park && !blocked) {
                    v.x = side * (hw - vehicle_width(v.kind) / 2 - 0.15);
                    v.s = s + len / 2;
                    v.heading = side > 0 && rng.chance(0.5) ? M_PI : 0;
                    v.colour = car_colour(rng.pick(12));
                    world.things.push_back(vehicle_thing(v));
                }
                s += len + (park ? rng.range(0.8, 2.5) : rng.range(3, 9));
            }
        }
    }
}

void add_country(World& world, double from, double to, int seed, bool snow)
{
    Rng rng(std::uint64_t(seed) * 7717u + 1u);
    const double hw = world.style.half_width;
    const QColor hedge = snow ? QColor(225, 230, 236) : QColor(62, 104, 48);
    for (int side : {-1, 1}) {
        for (const auto& run : edge_runs(world, side, from, to, 3)) {
            for (double s = run.first; s < run.second; s += 3) {
                const double b = std::min(s + 3, run.second);
                const double h = 1.6 + 0.3 * std::sin(s * 0.37 + side);
                world.things.push_back(hedge_thing(side * (hw + 2.3), s, b, h, hedge));
            }
            for (double s = run.first + rng.range(5, 30); s < run.second; s += rng.range(25, 60))
                world.things.push_back(
                    tree_thing(side * (hw + rng.range(4, 9)), s, rng.range(7, 11), rng.pick(10000)));
        }
    }
}
