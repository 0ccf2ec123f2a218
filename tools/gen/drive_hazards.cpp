// The developing hazards of the table drives. Each is placed from where our
// car is when it begins (its onset), so it begins exactly there whatever
// the road.
#include "drive_build.h"

#include <cmath>

namespace {

bool blink(double t)
{
    return std::fmod(t + 10, 0.7) < 0.4;
}

// First moment something standing at s is within sight.
double first_in_view(const Scene& sc, double s)
{
    for (double t = 0; t < sc.d.seconds; t += 0.04)
        if (s - sc.S(t) < sight(sc))
            return t;
    return sc.d.seconds;
}

Person walker_look(int seed, double height)
{
    static const QColor tops[] = {QColor(40, 120, 170), QColor(170, 40, 50), QColor(60, 70, 90),
                                  QColor(200, 150, 40), QColor(90, 50, 120)};
    Person p;
    p.height = height;
    p.top = tops[seed % 5];
    p.legs = seed % 2 ? QColor(40, 40, 60) : QColor(90, 80, 60);
    p.hair = seed % 3 ? QColor(70, 45, 25) : QColor(180, 140, 70);
    return p;
}

// Parked vehicle against a kerb, rear end at s.
Thing parked_at(const Scene& sc, int side, Vehicle::Kind kind, double s, int colour)
{
    Vehicle v = make_vehicle(kind, side * (sc.hw - vehicle_width(kind) / 2 - 0.15),
                             s + vehicle_length(kind) / 2, 0, car_colour(colour), false);
    return vehicle_thing(v);
}

// How far ahead a hazard stands when it begins: far enough to slow or stop
// well short of it.
double lead(const Scene& sc, double t0, double margin)
{
    const double stop = sc.S(t0 + 3.0) - sc.S(t0);
    return std::max(std::clamp(sc.cruise * 1.9, 16.0, 40.0), stop + margin * 0.7);
}

void shift_lane(Scene& sc, double t_out, double t_back, double dx)
{
    auto& k = sc.d.lane.k;
    k.push_back({t_out, sc.lane_x});
    k.push_back({t_out + 1.5, sc.lane_x + dx});
    k.push_back({t_back, sc.lane_x + dx});
    k.push_back({t_back + 1.5, sc.lane_x});
    std::sort(k.begin(), k.end());
}

} // namespace

double place_hazard(Scene& sc, const HazardRow& h, int index)
{
    const double t0 = window_seconds(h.starts);
    const QString tag = hazard_tag(index);
    const double hw = sc.hw;
    const bool lamps = sc.lamps;
    const int side = h.side < 0 ? -1 : 1;
    const double tend = sc.d.seconds + 1;
    switch (h.kind) {
    case HazardKind::Child: {
        // A ball rolls out between a parked van and a car; a boy runs after it.
        const double s = sc.S(t0) + lead(sc, t0, 9);
        sc.add(parked_at(sc, side, Vehicle::Van, s + 0.9, 4));
        sc.add(parked_at(sc, side, Vehicle::Car, s - 5.2, 6));
        (side < 0 ? sc.keep_left : sc.keep_right).push_back({s - 30, s + 12});
        sc.busy.push_back({s - 25, s + 15});
        const double far = -side * (hw + 1.2);
        Track ball, boy;
        ball.add(0, side * (hw + 0.3), s + 0.4);
        ball.add(t0, side * (hw + 0.3), s + 0.4);
        ball.add(t0 + 0.7, side * (hw - 1.2), s + 0.5);
        ball.add(t0 + 2.2, side * 0.8, s + 0.8);
        ball.add(t0 + 3.6, far, s + 1.2);
        boy.add(0, side * (hw + 1.3), s + 0.3);
        boy.add(t0 + 0.5, side * (hw + 1.3), s + 0.3);
        boy.add(t0 + 1.1, side * (hw - 0.4), s + 0.4);
        boy.add(t0 + 2.4, side * 0.6, s + 0.7);
        boy.add(t0 + 4.2, far, s + 1.0);
        boy.add(tend, far - side * 3, s + 1.0);
        const Person look = [] {
            Person p;
            p.height = 1.22;
            p.top = QColor(220, 60, 40);
            p.legs = QColor(40, 60, 120);
            p.hair = QColor(120, 80, 40);
            return p;
        }();
        sc.movers.push_back([=](double t, std::vector<Thing>& out) {
            out.push_back(person_thing(walker(boy, t, look, side < 0 ? Person::Right : Person::Left), tag));
            const auto b = ball.at(t);
            Thing th;
            th.x0 = b[0] - 0.12;
            th.x1 = b[0] + 0.12;
            th.s0 = b[1] - 0.12;
            th.s1 = b[1] + 0.12;
            const double bounce = t > t0 && t < t0 + 3.6 ? std::abs(std::sin((t - t0) * 5.5)) * 0.3 : 0;
            th.draw = [b, bounce](View& view) {
                if (!billboard(view, b[0], b[1], bounce))
                    return;
                QPainter& p = view.painter();
                p.setRenderHint(QPainter::Antialiasing, true);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(250, 210, 20));
                p.drawEllipse(QPointF(0, -0.12), 0.12, 0.12);
                p.setBrush(QColor(30, 90, 220));
                p.drawChord(QRectF(-0.12, -0.24, 0.24, 0.24), 30 * 16, 120 * 16);
            };
            out.push_back(th);
        });
        return t0;
    }
    case HazardKind::OlderPedestrian:
    case HazardKind::Pedestrian: {
        // Someone at the kerb looks, then steps off and crosses.
        const bool old = h.kind == HazardKind::OlderPedestrian;
        const double s = sc.S(t0) + lead(sc, t0, 8);
        (side < 0 ? sc.keep_left : sc.keep_right).push_back({s - 25, s + 8});
        sc.busy.push_back({s - 20, s + 12});
        const double pace = old ? 0.75 : 1.35;
        const double kerb = side * (hw + 0.5);
        Track walk;
        walk.add(0, side * (hw + 1.0), s - (old ? 6 : 1.35 * t0 * 0.9));
        walk.add(t0 - 1.5, side * (hw + 1.0), s - 0.3);
        walk.add(t0 - 0.4, kerb, s);
        walk.add(t0, kerb, s);
        const double across = 2 * hw + 1.5;
        walk.add(t0 + across / pace, -kerb - side * 1.0, s + 0.4);
        walk.add(tend, -kerb - side * 1.5, s + 6);
        Person look = walker_look(index + 2, old ? 1.62 : 1.76);
        if (old) {
            look.stick = true;
            look.stoop = 0.55;
            look.hair = QColor(215, 215, 210);
            look.top = QColor(120, 90, 60);
        }
        sc.movers.push_back([=](double t, std::vector<Thing>& out) {
            out.push_back(person_thing(walker(walk, t, look, side < 0 ? Person::Right : Person::Left), tag));
        });
        return first_in_view(sc, s);
    }
    case HazardKind::Cyclist: {
        // A cyclist ahead moves out round a parked car, then turns off left.
        const double vc = 4.5;
        const double sc0 = sc.S(t0) + lead(sc, t0, 8);
        const double pc = sc0 + 6;
        const double road = pc + vehicle_length(Vehicle::Car) + 16;
        sc.add(parked_at(sc, -1, Vehicle::Car, pc, 3));
        sc.keep_left.push_back({sc0 - 40, road + 12});
        sc.d.world.side_roads.push_back({road, 7, -1, true, true});
        sc.busy.push_back({sc0 - 10, road + 12});
        Track bike;
        const double x0 = -hw + 0.9;
        bike.add(0, x0, sc0 - vc * t0);
        bike.add(t0, x0, sc0);
        bike.add(t0 + 1.2, -hw + 2.6, sc0 + vc * 1.2);
        const double past = pc + vehicle_length(Vehicle::Car) + 1.5;
        const double tp = t0 + (past - sc0) / vc;
        bike.add(tp, -hw + 2.6, past);
        const double tt = tp + (road + 1.5 - past) / vc;
        bike.add(tt, x0, road + 1.5);
        bike.add(tt + 1.6, -hw - 6, road + 4);
        bike.add(tt + 8, -hw - 40, road + 4.5);
        const QColor top = index % 2 ? QColor(40, 160, 70) : QColor(235, 200, 30);
        sc.movers.push_back([=](double t, std::vector<Thing>& out) { push_cyclist(out, bike, t, top, tag); });
        return first_in_view(sc, sc0 - vc * t0);
    }
    case HazardKind::Motorcyclist:
    case HazardKind::Emerging: {
        // A vehicle waiting at a side road pulls out and turns into our lane.
        const bool bike = h.kind == HazardKind::Motorcyclist;
        const double mouth = sc.S(t0) + lead(sc, t0, 6) + (bike ? 4 : 8);
        sc.d.world.side_roads.push_back({mouth, 7.5, side, true, true});
        sc.busy.push_back({mouth - 25, mouth + 30});
        (side < 0 ? sc.keep_left : sc.keep_right).push_back({mouth - 20, mouth + 15});
        const double lx = -hw / 2;
        const double wait_s = side < 0 ? mouth + 5.5 : mouth + 2.0;
        const double wait_x = side * (hw + 2.8);
        const double head = side < 0 ? M_PI / 2 : -M_PI / 2;
        Track tr;
        tr.add(0, wait_x, wait_s, head);
        tr.add(t0, wait_x, wait_s, head);
        tr.add(t0 + 0.9, side * (hw - 0.6), wait_s + (side < 0 ? 0.8 : 1.2), head * 0.7);
        tr.add(t0 + 2.0, lx + side * 0.4, wait_s + 3.8, head * 0.2);
        tr.add(t0 + 2.7, lx, wait_s + 7.5, 0);
        Keys v;
        v.k = {{t0 + 2.7, 5.5}, {t0 + 8, sc.cruise + 3}, {t0 + 60, sc.cruise + 3}};
        const Track away = along(t0 + 2.8, tend, lx, wait_s + 7.5 + 0.55, v);
        tr.keys.insert(tr.keys.end(), away.keys.begin(), away.keys.end());
        const QColor colour = bike ? QColor(30, 30, 34) : car_colour(index * 5 + sc.row.seed);
        sc.movers.push_back([=](double t, std::vector<Thing>& out) {
            const auto p = tr.at(t);
            Vehicle veh =
                make_vehicle(bike ? Vehicle::Motorbike : Vehicle::Hatch, p[0], p[1], p[2], colour, lamps);
            veh.indicator = t < t0 + 2.5 ? (side < 0 ? 1 : -1) : 0;
            veh.lamp_phase = blink(t);
            push_vehicle(out, veh, lamps, bike ? QString() : tag);
            if (bike)
                push_rider(out, p[0], p[1], p[2], QColor(200, 30, 30), tag);
        });
        return first_in_view(sc, mouth);
    }
    case HazardKind::Reversing: {
        // A car backs out of a drive on the left across the pavement.
        const double s = sc.S(t0) + lead(sc, t0, 9);
        sc.keep_left.push_back({s - 20, s + 10});
        sc.busy.push_back({s - 15, s + 15});
        sc.clear.push_back(QRectF(-hw - 8, s - 3.5, 8, 7));
        Track tr;
        const double h0 = -M_PI / 2;
        tr.add(0, -hw - 4.8, s, h0);
        tr.add(t0, -hw - 4.8, s, h0);
        tr.add(t0 + 2.6, -hw + 0.2, s, h0);
        tr.add(t0 + 4.2, -hw + 1.6, s - 2.0, -0.25);
        tr.add(t0 + 5.6, -hw + 1.2, s - 1.0, 0);
        Keys v;
        v.k = {{t0 + 5.6, 1}, {t0 + 10, sc.cruise + 2}, {t0 + 60, sc.cruise + 2}};
        const Track away = along(t0 + 5.7, tend, -hw + 1.2, s - 0.9, v);
        tr.keys.insert(tr.keys.end(), away.keys.begin(), away.keys.end());
        sc.movers.push_back([=](double t, std::vector<Thing>& out) {
            const auto p = tr.at(t);
            Vehicle veh = make_vehicle(Vehicle::Car, p[0], p[1], p[2], QColor(200, 200, 205), lamps);
            veh.brake = t > t0 - 0.2 && t < t0 + 5.6;
            push_vehicle(out, veh, lamps, tag);
        });
        return first_in_view(sc, s);
    }
    case HazardKind::BusPullsOut: {
        // A bus at its stop signals right and pulls out.
        const double s = sc.S(t0) + lead(sc, t0, 10) + 4;
        const double bx = -hw + 1.4;
        sc.keep_left.push_back({s - 25, s + 20});
        sc.busy.push_back({s - 20, s + 25});
        sc.add(sign_thing(-hw - 0.6, s + 12.5, 0.5, 2.2, [](QPainter& p) {
            p.fillRect(QRectF(0, 0, 1, 1), QColor(230, 30, 30));
            p.fillRect(QRectF(0.1, 0.3, 0.8, 0.4), Qt::white);
            p.fillRect(QRectF(0.3, 0.38, 0.4, 0.24), QColor(230, 30, 30));
        }));
        Track tr;
        tr.add(0, bx, s + 5.5);
        tr.add(t0 + 1.0, bx, s + 5.5);
        tr.add(t0 + 3.0, bx + 0.6, s + 8.0, 0.12);
        tr.add(t0 + 4.5, -hw / 2 - 0.1, s + 11.5, 0);
        Keys v;
        v.k = {{t0 + 4.5, 2.6}, {t0 + 10, sc.cruise + 1.5}, {t0 + 60, sc.cruise + 1.5}};
        const Track away = along(t0 + 4.6, tend, -hw / 2 - 0.1, s + 11.76, v);
        tr.keys.insert(tr.keys.end(), away.keys.begin(), away.keys.end());
        sc.movers.push_back([=](double t, std::vector<Thing>& out) {
            const auto p = tr.at(t);
            Vehicle veh = make_vehicle(Vehicle::Bus, p[0], p[1], p[2], QColor(200, 30, 30), lamps);
            veh.indicator = t >= t0 && t < t0 + 5 ? 1 : 0;
            veh.lamp_phase = blink(t - t0);
            push_vehicle(out, veh, lamps, tag);
        });
        // People still waiting at the stop.
        for (int i = 0; i < 2; ++i) {
            Person look = walker_look(i + 7, 1.7);
            look.x = -hw - 1.2 - i * 0.7;
            look.s = s + 12 + i * 1.1;
            look.phase = -1;
            look.facing = Person::Right;
            sc.add(person_thing(look));
        }
        return first_in_view(sc, s);
    }
    case HazardKind::LorryTurns: {
        // The lorry ahead signals left, slows and swings out to the right to
        // take a side road on the left.
        const double gap0 = 26;
        const double vs = sc.d.speed_at(t0);
        const double x0 = -hw / 2;
        Track cab;
        for (double t = 0; t <= t0 + 1e-9; t += 0.2)
            cab.add(t, x0, sc.S(t) + gap0);
        Keys v;
        v.k = {{t0, vs}, {t0 + 3.5, 2.2}};
        double s = sc.S(t0) + gap0, t = t0;
        double x = x0;
        for (; t < t0 + 3.5; t += 0.1) {
            s += v.at(t + 0.05) * 0.1;
            x = x0 + (-0.2 - x0) * std::clamp((t - t0 - 0.8) / 2.5, 0.0, 1.0);
            cab.add(t + 0.1, x, s);
        }
        const double road = s + 1.5;
        sc.d.world.side_roads.push_back({road, 11, -1, true, true});
        sc.keep_left.push_back({0, road + 20});
        sc.busy.push_back({road - 30, road + 25});
        cab.add(t + 1.4, -hw + 0.5, road + 6.5, -0.9);
        cab.add(t + 3.0, -hw - 5, road + 7.0, -M_PI / 2);
        cab.add(t + 12, -hw - 60, road + 7.0, -M_PI / 2);
        sc.movers.push_back([=](double t, std::vector<Thing>& out) {
            const auto p = cab.at(t);
            Vehicle c = make_vehicle(Vehicle::LorryCab, p[0], p[1], p[2], QColor(40, 80, 150), lamps);
            c.indicator = t >= t0 ? -1 : 0;
            c.lamp_phase = blink(t - t0);
            c.brake = t >= t0 && t < t0 + 4;
            // The trailer follows the cab's path some way back.
            const double back = 7.2;
            double want = back, tb = t;
            auto q = p;
            while (want > 0 && tb > 0) {
                tb -= 0.05;
                const auto r = cab.at(tb);
                want -= std::hypot(r[0] - q[0], r[1] - q[1]);
                q = r;
            }
            if (want > 0)
                q[1] -= want;
            const double hd = std::atan2(p[0] - q[0], p[1] - q[1]);
            Vehicle tr = make_vehicle(Vehicle::Trailer, p[0] - std::sin(hd) * 6.6, p[1] - std::cos(hd) * 6.6,
                                      hd, QColor(225, 225, 220), lamps);
            tr.indicator = c.indicator;
            tr.lamp_phase = c.lamp_phase;
            tr.brake = c.brake;
            push_vehicle(out, tr, lamps, tag);
            push_vehicle(out, c, lamps);
        });
        return 0;
    }
    case HazardKind::RoadWorks: {
        // Road works narrow our lane; a worker walks out past the cones.
        const double s = sc.S(t0) + lead(sc, t0, 12) + 6;
        const double len = 26;
        sc.keep_left.push_back({s - 40, s + len + 10});
        sc.busy.push_back({s - 40, s + len + 10});
        const double edge = -hw + 2.3;
        for (double a = s - 12; a < s + len; a += 2.5) {
            const double x = a < s ? -hw + 0.4 + (edge + hw - 0.4) * (a - s + 12) / 12 : edge;
            sc.add(cone_thing(x, a));
        }
        sc.add(wall_thing(-hw + 1.2, s + 2, s + 5, 1.0, QColor(230, 230, 230), 0.15));
        sc.add(wall_thing(-hw + 0.4, s + 8, s + 20, 0.9, QColor(200, 60, 50), 0.2));
        sc.add(sign_thing(-hw - 0.7, s - 45, 0.9, 1.4, [](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing, true);
            QPolygonF tri({QPointF(0.5, 0.05), QPointF(0.97, 0.9), QPointF(0.03, 0.9)});
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(210, 30, 30));
            p.drawPolygon(tri);
            p.setBrush(Qt::white);
            p.drawPolygon(QPolygonF({QPointF(0.5, 0.25), QPointF(0.8, 0.8), QPointF(0.2, 0.8)}));
            p.setPen(QPen(Qt::black, 0.05));
            p.drawLine(QPointF(0.45, 0.45), QPointF(0.38, 0.75));
            p.drawLine(QPointF(0.45, 0.45), QPointF(0.6, 0.62));
            p.drawLine(QPointF(0.58, 0.75), QPointF(0.68, 0.55));
            p.setBrush(Qt::black);
            p.drawEllipse(QPointF(0.47, 0.37), 0.05, 0.05);
        }));
        Track man;
        man.add(0, -hw + 1.0, s + 3);
        man.add(t0, -hw + 1.0, s + 1.5);
        man.add(t0 + 2.0, -hw + 3.6, s + 1.2);
        man.add(t0 + 4.5, -hw + 3.6, s + 1.2);
        man.add(t0 + 6.0, -hw + 1.0, s + 3);
        Person look = walker_look(1, 1.78);
        look.top = QColor(255, 120, 20);
        look.helmet = true;
        look.helmet_colour = QColor(250, 230, 40);
        sc.movers.push_back([=](double t, std::vector<Thing>& out) {
            out.push_back(person_thing(walker(man, t, look, Person::Right), tag));
        });
        sc.quiet.push_back({t0, t0 + 14});
        shift_lane(sc, t0 + 5.0, sc.d.seconds > t0 + 14 ? t0 + 12 : t0 + 11, std::min(1.6, hw - 2.6));
        return first_in_view(sc, s);
    }
    case HazardKind::Animal: {
        // A deer comes out of the hedge and crosses.
        const double s = sc.S(t0) + lead(sc, t0, 10);
        sc.busy.push_back({s - 20, s + 20});
        Track deer;
        const double from = side * (hw + 2.6), to = -side * (hw + 5);
        deer.add(0, from, s);
        deer.add(t0, from, s);
        deer.add(t0 + 0.5, side * (hw + 0.5), s + 0.3);
        deer.add(t0 + 0.5 + (2 * hw + 0.5) / 5.5, -side * (hw + 0.5), s + 1.0);
        deer.add(t0 + 4.0, to, s + 1.5);
        sc.movers.push_back([=](double t, std::vector<Thing>& out) {
            const auto p = deer.at(t);
            const double moving = t > t0 && t < t0 + 4.0 ? (t - t0) * 2.4 : 0;
            out.push_back(deer_thing(p[0], p[1], moving, side > 0, tag));
        });
        return t0;
    }
    case HazardKind::HorseRider: {
        // A rider ahead on the left; the horse shies out into the road.
        const double vh = 1.7;
        const double s = sc.S(t0) + lead(sc, t0, 4) + 10;
        sc.busy.push_back({s - 30, s + 30});
        Track horse;
        const double x0 = -hw + 0.8;
        horse.add(0, x0, s - vh * t0);
        horse.add(t0, x0, s);
        horse.add(t0 + 0.8, x0 + 1.0, s + 0.7);
        horse.add(t0 + 2.0, x0 + 1.2, s + 1.0);
        horse.add(t0 + 4.5, x0 + 0.2, s + 3.5);
        horse.add(tend, x0, s + 3.5 + vh * (tend - t0 - 4.5));
        shift_lane(sc, t0 + 5.0, t0 + 11.5, std::min(1.8, hw - 1.2));
        sc.quiet.push_back({t0, t0 + 15});
        sc.movers.push_back([=](double t, std::vector<Thing>& out) {
            const auto p = horse.at(t);
            const bool shy = t > t0 && t < t0 + 2.0;
            out.push_back(horse_thing(p[0], p[1], horse.travelled(t) / 1.4, shy, false, tag));
        });
        return first_in_view(sc, s - vh * t0);
    }
    case HazardKind::BrakingAhead:
    case HazardKind::LaneChange: {
        // A vehicle ahead keeps its distance until its brake lamps come on
        // (or until it signals and moves across into our lane).
        const bool change = h.kind == HazardKind::LaneChange;
        const double lanew = sc.d.world.style.lanes > 1 ? 2 * hw / sc.d.world.style.lanes : hw;
        const double g0 = change ? 14 : std::clamp(sc.cruise * 1.0, 14.0, 28.0);
        const double g1 = change ? 12 : g0 * 0.45;
        const double x_lane = sc.lane_x;
        const double x_from = change ? x_lane + side * lanew : x_lane;
        Keys gap, x;
        gap.k = {{t0, g0}, {t0 + 3.0, g1}};
        x.k = {{t0 + 0.8, x_from}, {t0 + 3.2, x_lane}};
        const Vehicle::Kind kind = index % 2 ? Vehicle::Van : Vehicle::Car;
        const QColor colour = car_colour(sc.row.seed + 3 * index + 1);
        const Drive* d = &sc.d;
        sc.movers.push_back([=](double t, std::vector<Thing>& out) {
            const double s = d->s_at(t) + gap.at(t) + vehicle_length(kind) / 2;
            Vehicle veh = make_vehicle(kind, x.at(t), s, 0, colour, lamps);
            if (change) {
                veh.indicator = t >= t0 && t < t0 + 3.6 ? -side : 0;
                veh.lamp_phase = blink(t - t0);
            } else {
                veh.brake = t >= t0 && t < t0 + 6.5;
            }
            push_vehicle(out, veh, lamps, tag);
        });
        return 0;
    }
    case HazardKind::ParkedCar: {
        // A parked car signals right and pulls out.
        const double s = sc.S(t0) + lead(sc, t0, 8) + 4;
        sc.keep_left.push_back({s - 14, s + 10});
        sc.busy.push_back({s - 15, s + 15});
        const double x0 = -hw + vehicle_width(Vehicle::Car) / 2 + 0.15;
        const double s0 = s + vehicle_length(Vehicle::Car) / 2;
        Track tr;
        tr.add(0, x0, s0);
        tr.add(t0 + 0.8, x0, s0);
        tr.add(t0 + 1.8, x0 + 0.6, s0 + 2.0, 0.25);
        tr.add(t0 + 2.8, -hw / 2, s0 + 6.5, 0.03);
        Keys v;
        v.k = {{t0 + 2.8, 5.5}, {t0 + 7, sc.cruise + 2}, {t0 + 60, sc.cruise + 2}};
        const Track away = along(t0 + 2.9, tend, -hw / 2, s0 + 7.05, v);
        tr.keys.insert(tr.keys.end(), away.keys.begin(), away.keys.end());
        sc.movers.push_back([=](double t, std::vector<Thing>& out) {
            const auto p = tr.at(t);
            Vehicle veh = make_vehicle(Vehicle::Car, p[0], p[1], p[2], QColor(40, 110, 70), lamps);
            veh.indicator = t >= t0 && t < t0 + 3.4 ? 1 : 0;
            veh.lamp_phase = blink(t - t0);
            push_vehicle(out, veh, lamps, tag);
        });
        return first_in_view(sc, s);
    }
    }
    return t0;
}
