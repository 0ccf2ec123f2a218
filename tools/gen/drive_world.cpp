// Roads, roadside, background traffic, light and weather of the table drives.
#include "drive_build.h"

#include <QRadialGradient>

#include <cmath>

Vehicle make_vehicle(Vehicle::Kind kind, double x, double s, double heading, const QColor& colour, bool lamps)
{
    Vehicle v;
    v.kind = kind;
    v.x = x;
    v.s = s;
    v.heading = heading;
    v.colour = colour;
    v.dipped = lamps;
    v.tail_lamps = lamps;
    return v;
}

// A soft light drawn after everything else, so dark and fog do not dim it.
Thing glow(double x, double s, double y, double radius, const QColor& colour)
{
    Thing t;
    t.x0 = x - 0.1;
    t.x1 = x + 0.1;
    t.s0 = -1e6;
    t.s1 = s;
    t.draw = [=](View& view) {
        if (!billboard(view, x, s, y))
            return;
        QPainter& p = view.painter();
        p.setRenderHint(QPainter::Antialiasing, true);
        QRadialGradient g(QPointF(0, 0), radius);
        g.setColorAt(0, colour);
        g.setColorAt(0.25, QColor(colour.red(), colour.green(), colour.blue(), colour.alpha() / 2));
        g.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(0, 0), radius, radius);
    };
    return t;
}

// A veil across everything beyond a distance: fog, or the dark.
Thing veil(double s, const QColor& colour)
{
    Thing t;
    t.x0 = -1e4;
    t.x1 = 1e4;
    t.s0 = s;
    t.s1 = s;
    t.draw = [=](View& view) {
        QPointF q;
        if (!view.project({view.camera().x, 0, s}, &q))
            return;
        view.painter().fillRect(QRectF(0, 0, view.camera().width, q.y()), colour);
    };
    return t;
}

void push_vehicle(std::vector<Thing>& out, Vehicle v, bool lamps, const QString& tag)
{
    out.push_back(vehicle_thing(v, tag));
    if (!lamps || v.kind == Vehicle::LorryCab)
        return;
    const double half = vehicle_length(v.kind) / 2, w = vehicle_width(v.kind) / 2 - 0.25;
    const double c = std::cos(v.heading), sn = std::sin(v.heading);
    auto at = [&](double along, double across, double y, double r, const QColor& col) {
        out.push_back(glow(v.x + sn * along + c * across, v.s + c * along - sn * across, y, r, col));
    };
    const double y = v.kind == Vehicle::Bus || v.kind == Vehicle::Trailer ? 0.6 : 0.75;
    if (c > 0.3 && v.kind != Vehicle::Motorbike) {
        const QColor red = v.brake ? QColor(255, 40, 30, 230) : QColor(230, 30, 25, 150);
        at(-half, -w, y, v.brake ? 0.8 : 0.5, red);
        at(-half, w, y, v.brake ? 0.8 : 0.5, red);
    } else if (c < -0.3) {
        at(half, -w, 0.7, 1.3, QColor(255, 250, 220, 230));
        if (v.kind != Vehicle::Motorbike)
            at(half, w, 0.7, 1.3, QColor(255, 250, 220, 230));
    }
}

void push_cyclist(std::vector<Thing>& out, const Track& tr, double t, const QColor& top, const QString& tag)
{
    const auto p = tr.at(t);
    const auto v = tr.velocity(t);
    Cyclist c;
    c.x = p[0];
    c.s = p[1];
    c.top = top;
    c.facing = std::abs(v.first) > std::abs(v.second) * 0.8
                   ? (v.first > 0 ? Cyclist::Right : Cyclist::Left)
                   : (v.second >= 0 ? Cyclist::Away : Cyclist::Toward);
    c.phase = tr.travelled(t) / 2.1;
    out.push_back(cyclist_thing(c, tag));
}

void push_rider(std::vector<Thing>& out, double x, double s, double heading, const QColor& jacket,
                const QString& tag)
{
    Thing t;
    t.x0 = x - 0.3;
    t.x1 = x + 0.3;
    t.s0 = s - 0.35;
    t.s1 = s - 0.3;
    t.tag = tag;
    const bool side_on = std::abs(std::sin(heading)) > 0.6;
    t.draw = [=](View& view) {
        if (!billboard(view, x, s, 0.75))
            return;
        QPainter& p = view.painter();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 40));
        if (side_on)
            p.drawRoundedRect(QRectF(-0.15, -0.1, 0.45, 0.2), 0.05, 0.05);
        p.setBrush(jacket);
        p.drawRoundedRect(QRectF(-0.2, -0.7, 0.4, 0.62), 0.08, 0.08);
        p.setBrush(QColor(240, 240, 240));
        p.drawEllipse(QPointF(0, -0.86), 0.15, 0.16);
        p.setBrush(QColor(30, 30, 30));
        p.drawChord(QRectF(-0.15, -1.02, 0.3, 0.32), 200 * 16, 140 * 16);
    };
    out.push_back(t);
}

Thing cone_thing(double x, double s)
{
    Thing t;
    t.x0 = x - 0.2;
    t.x1 = x + 0.2;
    t.s0 = s - 0.2;
    t.s1 = s + 0.2;
    t.draw = [=](View& view) {
        if (!billboard(view, x, s))
            return;
        QPainter& p = view.painter();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 110, 20));
        p.drawPolygon(
            QPolygonF({QPointF(-0.18, 0), QPointF(0.18, 0), QPointF(0.04, -0.72), QPointF(-0.04, -0.72)}));
        p.setBrush(QColor(245, 245, 245));
        p.drawPolygon(QPolygonF(
            {QPointF(-0.12, -0.28), QPointF(0.12, -0.28), QPointF(0.09, -0.45), QPointF(-0.09, -0.45)}));
        p.setBrush(QColor(40, 40, 40));
        p.drawRect(QRectF(-0.24, -0.04, 0.48, 0.05));
    };
    return t;
}

Track along(double t0, double t1, double x, double s0, const Keys& speed, double heading)
{
    Track tr;
    double s = s0;
    for (double t = t0; t < t1 + 1e-9; t += 0.1) {
        tr.add(t, x, s, heading);
        s += speed.at(t + 0.05) * 0.1 * (heading > M_PI / 2 ? -1 : 1);
    }
    return tr;
}

Track oncoming(const Scene& sc, double tm, double v, double x)
{
    const double meet = sc.S(tm) + 3;
    Track tr;
    tr.add(tm - 40, x, meet + v * 40, M_PI);
    tr.add(tm + 10, x, meet - v * 10, M_PI);
    return tr;
}

double sight(const Scene& sc)
{
    switch (sc.row.weather) {
    case Weather::Night:
        return 70;
    case Weather::Fog:
        return 45;
    case Weather::Dusk:
    case Weather::Rain:
        return 110;
    case Weather::LowSun:
        return 130;
    case Weather::Day:
        break;
    }
    return 150;
}

namespace {

bool is_town(RoadKind r)
{
    return r == RoadKind::Residential || r == RoadKind::TownCentre || r == RoadKind::Suburban;
}

bool busy_at(const Scene& sc, double a, double b)
{
    for (const auto& r : sc.busy)
        if (b > r.first && a < r.second)
            return true;
    for (const SideRoad& r : sc.d.world.side_roads)
        if (b > r.s - 12 && a < r.s + r.width + 12)
            return true;
    return false;
}

void walkers(Scene& sc, int count, double to)
{
    for (int i = 0; i < count; ++i) {
        const int side = sc.rng.chance(0.5) ? -1 : 1;
        const double s = sc.rng.range(20, to);
        if (busy_at(sc, s - 15, s + 15))
            continue;
        const double x = side * (sc.hw + (sc.d.world.style.pavement > 2 ? 1.4 : 0.9));
        const double dir = sc.rng.chance(0.5) ? 1 : -1;
        Track tr;
        tr.add(0, x, s);
        tr.add(sc.d.seconds + 1, x, s + dir * 1.3 * (sc.d.seconds + 1));
        Person look;
        look.height = sc.rng.range(1.6, 1.85);
        look.top = car_colour(sc.rng.pick(12));
        look.legs = QColor(40, 40, 55);
        sc.movers.push_back([tr, look](double t, std::vector<Thing>& out) {
            out.push_back(person_thing(walker(tr, t, look)));
        });
    }
}

void oncoming_traffic(Scene& sc, double gap_low, double gap_high, bool buses)
{
    const bool lamps = sc.lamps;
    for (double tm = sc.rng.range(2, 6); tm < sc.d.seconds + 6; tm += sc.rng.range(gap_low, gap_high)) {
        bool quiet = false;
        for (const auto& q : sc.quiet)
            if (tm > q.first - 2 && tm < q.second)
                quiet = true;
        if (quiet)
            continue;
        const Vehicle::Kind kind = buses && sc.rng.chance(0.3) ? Vehicle::Bus
                                   : sc.rng.chance(0.2)        ? Vehicle::Van
                                   : sc.rng.chance(0.3)        ? Vehicle::Hatch
                                                               : Vehicle::Car;
        const QColor colour = kind == Vehicle::Bus ? QColor(200, 30, 30) : car_colour(sc.rng.pick(12));
        const Track tr = oncoming(sc, tm, sc.cruise * sc.rng.range(0.9, 1.1), sc.hw / 2 + 0.1);
        sc.movers.push_back([=](double t, std::vector<Thing>& out) {
            const auto p = tr.at(t);
            push_vehicle(out, make_vehicle(kind, p[0], p[1], M_PI, colour, lamps), lamps);
        });
    }
}

// Traffic in the other lanes of a dual carriageway or motorway, and on the
// far side of the central barrier.
void same_way_traffic(Scene& sc)
{
    const bool lamps = sc.lamps;
    const int lanes = sc.d.world.style.lanes;
    const double lane = 2 * sc.hw / lanes;
    const Drive* d = &sc.d;
    for (double ts = -8; ts < sc.d.seconds; ts += sc.rng.range(6, 11)) {
        const int l = 1 + sc.rng.pick(lanes - 1);
        const double x = -sc.hw + lane * (l + 0.5);
        const double dv = sc.rng.range(2.0, 5.0);
        const Vehicle::Kind kind = sc.rng.chance(0.2) ? Vehicle::Van : Vehicle::Car;
        const QColor colour = car_colour(sc.rng.pick(12));
        sc.movers.push_back([=](double t, std::vector<Thing>& out) {
            const double s = d->s_at(t) - 12 + dv * (t - ts);
            push_vehicle(out, make_vehicle(kind, x, s, 0, colour, lamps), lamps);
        });
    }
    const double far = sc.hw + 2.2 + lane / 2;
    for (double tm = sc.rng.range(1, 4); tm < sc.d.seconds + 5; tm += sc.rng.range(3, 7)) {
        const Track tr = oncoming(sc, tm, sc.cruise, far + lane * sc.rng.pick(lanes));
        const QColor colour = car_colour(sc.rng.pick(12));
        const Vehicle::Kind kind = sc.rng.chance(0.25) ? Vehicle::Van : Vehicle::Car;
        sc.movers.push_back([=](double t, std::vector<Thing>& out) {
            const auto p = tr.at(t);
            push_vehicle(out, make_vehicle(kind, p[0], p[1], M_PI, colour, lamps), lamps);
        });
    }
}

void side_roads(Scene& sc, double to, double low, double high)
{
    for (double s = sc.rng.range(30, 60); s < to; s += sc.rng.range(low, high)) {
        if (busy_at(sc, s - 10, s + 20))
            continue;
        sc.d.world.side_roads.push_back({s, 7, sc.rng.chance(0.5) ? -1 : 1, true, true});
    }
}

} // namespace

void build_road(Scene& sc)
{
    World& w = sc.d.world;
    RoadStyle& st = w.style;
    const RoadKind road = sc.row.road;
    const double to = sc.S(sc.d.seconds) + 200;
    w.patches_seed = sc.row.seed;
    if (road == RoadKind::Residential || road == RoadKind::Suburban || road == RoadKind::TownCentre) {
        side_roads(sc, to, road == RoadKind::Suburban ? 60 : 90, road == RoadKind::Suburban ? 100 : 150);
        TownOptions town;
        town.from = -10;
        town.to = to;
        town.seed = sc.row.seed;
        town.no_parking_left = sc.keep_left;
        town.no_parking_right = sc.keep_right;
        if (road == RoadKind::TownCentre) {
            town.garden = 0.4;
            town.parked_left = false;
            st.double_yellow_left = true;
            st.pavement = 3.2;
        }
        if (road == RoadKind::Suburban)
            town.garden = 6;
        add_town(w, town);
        walkers(sc, road == RoadKind::TownCentre ? 14 : 5, to - 150);
        oncoming_traffic(sc, 6, 12, road == RoadKind::TownCentre);
        if (road == RoadKind::Suburban) {
            // Mini-roundabouts where a side road meets ours.
            std::vector<double> rings;
            for (const SideRoad& r : w.side_roads)
                rings.push_back(r.s + r.width / 2);
            w.extra_ground = [rings](View& view) {
                for (double s : rings) {
                    std::vector<Vec3> disc;
                    for (int i = 0; i < 20; ++i)
                        disc.push_back(
                            {1.3 * std::cos(i * M_PI / 10), 0.007, s + 1.3 * std::sin(i * M_PI / 10)});
                    view.polygon(disc, QColor(238, 238, 232));
                }
            };
        }
    } else {
        st.pavements = false;
        if (road == RoadKind::CountryLane) {
            st.centre_line = false;
            w.bend = [](double s) { return 5 * std::sin(s / 70) + 2.5 * std::sin(s / 31); };
        } else if (road == RoadKind::Rural) {
            w.bend = [](double s) { return 12 * std::sin(s / 130) + 4 * std::sin(s / 57); };
            side_roads(sc, to, 120, 220);
        } else {
            st.lanes = road == RoadKind::Motorway ? 3 : 2;
            w.bend = [](double s) { return 8 * std::sin(s / 260); };
            const double barrier = sc.hw + 1.1;
            for (double s = -10; s < to; s += 20)
                sc.add(wall_thing(barrier, s, s + 20, 0.8, QColor(170, 172, 176), 0.15));
            const double far0 = sc.hw + 2.2, far1 = far0 + 2 * sc.hw;
            const QColor asphalt = st.asphalt;
            w.extra_ground = [far0, far1, asphalt](View& view) {
                view.ground(far0 - 1, far1 + 0.3, view.s_min(), view.s_max(), QColor(100, 140, 70), 0.001);
                view.ground(far0, far1, view.s_min(), view.s_max(), asphalt, 0.002);
            };
        }
        add_country(w, -10, to, sc.row.seed, false);
        if (road == RoadKind::Dual || road == RoadKind::Motorway)
            same_way_traffic(sc);
        else
            oncoming_traffic(sc, 8, 16, false);
    }
    // Room for what the hazards need on the roadside.
    auto& th = w.things;
    th.erase(std::remove_if(th.begin(), th.end(),
                            [&](const Thing& t) {
                                for (const QRectF& r : sc.clear)
                                    if (t.x1 > r.left() && t.x0 < r.right() && t.s1 > r.top() &&
                                        t.s0 < r.bottom())
                                        return true;
                                return false;
                            }),
             th.end());
    if (sc.lamps && is_town(road)) {
        // Street lights: a glow under each lamp head.
        for (double s = 2; s < to; s += 32) {
            const int side = (int(s / 32) % 2) ? 1 : -1;
            bool clear = true;
            for (const SideRoad& r : w.side_roads)
                if (r.side == side && s > r.s - 3 && s < r.s + r.width + 3)
                    clear = false;
            if (clear)
                sc.add(glow(side * (sc.hw + 0.5 - 1.2), s, 6.0, 1.6, QColor(255, 200, 120, 220)));
        }
    }
}
