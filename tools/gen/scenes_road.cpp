// Question pictures on open roads: a roundabout approach, a ford, a
// motorway gantry, a box junction, yellow lines, a crash, a fallen
// motorcyclist, a caravan.
#include "scenes.h"
#include "signs.h"

#include <QPainterPath>

#include <cmath>

namespace {

const QColor kWhite(238, 238, 232);

World country(double hw, int seed)
{
    World w;
    w.style.half_width = hw;
    w.style.pavements = false;
    add_country(w, -40, 400, seed);
    return w;
}

// A painted arrow on the road, pointing along it; `turn` bends its head
// -1 left, 0 ahead, +1 right.
void road_arrow(View& v, double x, double s, int turn)
{
    v.ground(x - 0.12, x + 0.12, s, s + 4.0, kWhite, 0.006);
    if (turn == 0) {
        v.polygon({{x - 0.5, 0.006, s + 4.0}, {x + 0.5, 0.006, s + 4.0}, {x, 0.006, s + 6.0}}, kWhite);
        return;
    }
    const double dir = turn;
    v.polygon({{x - 0.12, 0.006, s + 3.6},
               {x + 0.12, 0.006, s + 4.2},
               {x + dir * 0.9, 0.006, s + 5.2},
               {x + dir * 0.9, 0.006, s + 4.6}},
              kWhite);
    v.polygon(
        {{x + dir * 0.7, 0.006, s + 5.8}, {x + dir * 0.7, 0.006, s + 4.0}, {x + dir * 1.6, 0.006, s + 5.2}},
        kWhite);
}

// P0612A: behind an articulated lorry in the left lane at a roundabout, signalling right.
QImage p0612a()
{
    World w = country(5.25, 61);
    w.style.centre_line = false;
    w.road_end = 46;
    // The hedges end where the roundabout opens out.
    std::vector<Thing> kept;
    for (const Thing& t : w.things)
        if (t.s1 < 48)
            kept.push_back(t);
    w.things = kept;
    const double island_s = 68;
    const double island_x = 6;
    w.extra_ground = [island_s, island_x](View& v) {
        // Lane line, the line to the oncoming lane, arrows, give-way line.
        for (double s = -40; s < 44; s += 9)
            v.ground(-1.82, -1.68, s, s + 4, kWhite, 0.005);
        v.ground(1.6, 1.72, -40, 46, kWhite, 0.005);
        v.ground(1.84, 1.96, -40, 46, kWhite, 0.005);
        road_arrow(v, -3.8, 3.5, -1);
        road_arrow(v, -3.2, 3.5, 0);
        road_arrow(v, 0.0, 3.5, 1);
        for (double x = -5.1; x < 1.6; x += 1.0)
            v.ground(x, x + 0.6, 45.5, 45.8, kWhite, 0.005);
        // The roundabout: its carriageway and the raised island.
        auto disc = [&](double r, const QColor& c, double y) {
            std::vector<Vec3> pts;
            for (int i = 0; i < 48; ++i) {
                const double a = i * 2 * M_PI / 48;
                pts.push_back({island_x + r * std::cos(a), y, island_s + r * std::sin(a)});
            }
            v.polygon(pts, c);
        };
        disc(26, QColor(92, 94, 98), 0.001);
        disc(13, QColor(205, 203, 196), 0.01);
        disc(12.5, QColor(104, 150, 72), 0.012);
    };
    // The chevron board on the island, facing the approach.
    w.things.push_back(sign_thing(
        island_x - 2.0, island_s - 12, 1.5, 0.9,
        [](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(20, 20, 20));
            p.drawRect(QRectF(0, 0, 2.4, 1));
            p.setBrush(Qt::white);
            for (int i = 0; i < 3; ++i) {
                const double x = 0.35 + i * 0.6;
                p.drawPolygon(
                    QPolygonF({QPointF(x, 0.5), QPointF(x + 0.35, 0.1), QPointF(x + 0.55, 0.1),
                               QPointF(x + 0.2, 0.5), QPointF(x + 0.55, 0.9), QPointF(x + 0.35, 0.9)}));
            }
        },
        2.4));
    for (int i = 0; i < 3; ++i)
        w.things.push_back(tree_thing(island_x - 6 + i * 6, island_s + 3 + i, 6 + i, 70 + i));
    Vehicle trailer;
    trailer.kind = Vehicle::Trailer;
    trailer.colour = QColor(235, 235, 238);
    trailer.x = -3.5;
    trailer.s = 21.5;
    trailer.indicator = 1;
    Vehicle cab;
    cab.kind = Vehicle::LorryCab;
    cab.colour = QColor(200, 40, 40);
    cab.x = -3.5;
    cab.s = 29.0;
    cab.indicator = 1;
    Camera cam = picture_camera();
    cam.x = -3.4;
    cam.horizon = 96;
    return shoot(w, cam, {vehicle_thing(trailer), vehicle_thing(cab)}, true);
}

// P0616: a country lane dipping into a ford, with a depth gauge and a warning sign.
QImage p0616()
{
    World w = country(2.6, 16);
    w.style.centre_line = false;
    // The road dips into the water: the flooded stretch lies lower, so it
    // shows as a wide band across the lane.
    const double wet0 = 10, wet1 = 21, dip = -0.7;
    w.extra_ground = [=](View& v) {
        v.polygon({{-6, 0.0, wet0 - 1.5}, {6, 0.0, wet0 - 1.5}, {6, dip, wet0}, {-6, dip, wet0}},
                  QColor(80, 78, 70));
        v.ground(-7, 7, wet0, wet1, QColor(92, 120, 140), dip);
        for (int i = 0; i < 9; ++i) {
            const double s = wet0 + 0.6 + i * 1.2;
            v.ground(-2.4 + (i % 3) * 0.9, -1.2 + (i % 3) * 0.9, s, s + 0.12, QColor(150, 180, 200),
                     dip + 0.01);
            v.ground(0.6 - (i % 2) * 1.3, 1.7 - (i % 2) * 1.3, s + 0.5, s + 0.6, QColor(140, 170, 190),
                     dip + 0.01);
        }
        v.polygon({{-2.6, dip, wet1}, {2.6, dip, wet1}, {2.6, 0.0, wet1 + 3}, {-2.6, 0.0, wet1 + 3}},
                  QColor(96, 98, 102));
    };
    // Hedges stop at the water; the banks are grass.
    std::vector<Thing> kept;
    for (const Thing& t : w.things)
        if (t.s1 < wet0 - 1 || t.s0 > wet1 + 1)
            kept.push_back(t);
    w.things = kept;
    // Depth gauge at the water's edge.
    Thing gauge;
    gauge.x0 = -3.3;
    gauge.x1 = -3.1;
    gauge.s0 = wet0 + 0.3;
    gauge.s1 = wet0 + 0.5;
    gauge.draw = [wet0](View& view) {
        QPainter& p = view.painter();
        if (!billboard(view, -3.2, wet0 + 0.4, -0.7))
            return;
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(-0.15, -1.6, 0.3, 1.6));
        p.setBrush(QColor(20, 20, 20));
        for (int i = 1; i <= 7; ++i)
            p.drawRect(QRectF(-0.15, -i * 0.2, i % 5 == 0 ? 0.3 : 0.15, 0.03));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(10);
        f.setBold(true);
        p.save();
        p.scale(0.02, 0.02);
        p.setFont(f);
        p.drawText(QRectF(-2, -62, 8, 10), Qt::AlignCenter, QStringLiteral("1"));
        p.restore();
    };
    w.things.push_back(gauge);
    // The warning sign with its plate.
    w.things.push_back(sign_thing(-3.5, 5.0, 1.1, 1.2, [](QPainter& p) {
        signs::warning_triangle(p, QRectF(0, 0, 1, 0.86));
        signs::exclamation(p, QRectF(0.3, 0.3, 0.4, 0.45));
        signs::plate(p, QRectF(0.08, 0.9, 0.84, 0.36), QStringLiteral("Ford"));
    }));
    Camera cam = picture_camera();
    cam.x = -1.2;
    cam.eye = 1.25;
    return shoot(w, cam, {}, true);
}

// R8524: the right-hand lane of a motorway closed by a red X at a gantry.
QImage r8524()
{
    World w;
    w.style.half_width = 5.5;
    w.style.lanes = 3;
    w.style.pavements = false;
    w.style.centre_line = false;
    w.extra_ground = [](View& v) {
        v.ground(-8.8, -5.5, -40, 400, QColor(100, 102, 106)); // hard shoulder
        v.ground(5.5, 7.0, -40, 400, QColor(110, 112, 110));   // central reserve
    };
    for (double s = -20; s < 400; s += 4) {
        w.things.push_back(wall_thing(6.6, s, s + 4, 0.8, QColor(170, 170, 172), 0.2));
    }
    for (double s = 0; s < 400; s += 60)
        w.things.push_back(tree_thing(-14, s + 20, 8, int(s)));
    const double gs = 33;
    Thing gantry;
    gantry.x0 = -10;
    gantry.x1 = 8;
    gantry.s0 = gs - 0.4;
    gantry.s1 = gs + 0.4;
    gantry.draw = [gs](View& view) {
        const std::array<QColor, 5> grey{QColor(150, 152, 156), QColor(140, 142, 146), QColor(120, 122, 126),
                                         QColor(160, 162, 166), QColor(175, 177, 180)};
        draw_solid(view, Solid{-9.6, gs, 0, 0.3, 0.3, 0, 7.3}, grey);
        draw_solid(view, Solid{7.6, gs, 0, 0.3, 0.3, 0, 7.3}, grey);
        draw_solid(view, Solid{-1.0, gs, M_PI / 2, 8.9, 0.35, 6.4, 7.4}, grey);
        const double lane = 11.0 / 3;
        for (int i = 0; i < 3; ++i) {
            const double x = -5.5 + lane * (i + 0.5);
            const Solid box{x, gs - 0.3, 0, 0.25, 1.0, 4.3, 6.35};
            draw_solid(view, box,
                       {QColor(25, 25, 25), QColor(25, 25, 25), QColor(40, 40, 40), QColor(40, 40, 40),
                        QColor(40, 40, 40)},
                       [&](int side, const std::array<Vec3, 4>& f) {
                           if (side != 1 || i != 2)
                               return;
                           // Red X with a lamp flashing above and below it.
                           const auto a = View::sub_quad(f, 0.22, 0.78, 0.22, 0.78);
                           QPointF p0, p1, p2, p3;
                           if (!view.project(a[0], &p0) || !view.project(a[1], &p1) ||
                               !view.project(a[2], &p2) || !view.project(a[3], &p3))
                               return;
                           QPainter& p = view.painter();
                           const double w = std::max(1.5, (p1.x() - p0.x()) * 0.16);
                           p.setPen(QPen(QColor(255, 40, 30), w, Qt::SolidLine, Qt::RoundCap));
                           p.drawLine(p0, p2);
                           p.drawLine(p1, p3);
                           p.setPen(Qt::NoPen);
                           p.setBrush(QColor(255, 60, 40));
                           const double r = w * 0.9;
                           const auto top = View::sub_quad(f, 0.5, 0.5, 0.9, 0.9)[0];
                           const auto bottom = View::sub_quad(f, 0.5, 0.5, 0.1, 0.1)[0];
                           QPointF t, b;
                           view.project(top, &t);
                           view.project(bottom, &b);
                           p.drawEllipse(t - QPointF(r * 1.8, 0), r, r);
                           p.drawEllipse(t + QPointF(r * 1.8, 0), r, r);
                           p.drawEllipse(b - QPointF(r * 1.8, 0), r, r);
                           p.drawEllipse(b + QPointF(r * 1.8, 0), r, r);
                       });
        }
    };
    w.things.push_back(gantry);
    std::vector<Thing> traffic;
    const double lane = 11.0 / 3;
    const std::pair<double, double> cars[] = {
        {-5.5 + lane * 0.5, 30}, {-5.5 + lane * 1.5, 48}, {-5.5 + lane * 0.5, 95}};
    int n = 0;
    for (const auto& c : cars) {
        Vehicle v;
        v.kind = n == 2 ? Vehicle::Van : Vehicle::Car;
        v.colour = car_colour(n * 4 + 2);
        v.x = c.first;
        v.s = c.second;
        traffic.push_back(vehicle_thing(v));
        ++n;
    }
    Camera cam = picture_camera();
    cam.x = 5.5 - lane / 2 + 0.35;
    cam.horizon = 110;
    return shoot(w, cam, traffic, true);
}

// P0632: waiting to turn right at a box junction, lights on green.
QImage p0632()
{
    World w;
    const double j0 = 9, j1 = 18;
    w.side_roads.push_back({j0, j1 - j0, -1, false, false});
    w.side_roads.push_back({j0, j1 - j0, 1, false, false});
    TownOptions o;
    o.from = -60;
    o.to = 400;
    o.seed = 32;
    o.no_parking_left = {{-60, 40}};
    o.no_parking_right = {{-60, 40}};
    add_town(w, o);
    w.extra_ground = [=](View& v) {
        const QColor yellow(240, 200, 40);
        const double hw = 4.5;
        v.ground(-hw, hw, j0 - 1.2, j0 - 0.9, kWhite, 0.005); // our stop line
        v.ground(-hw, hw, j0 - 0.2, j0, yellow, 0.006);
        v.ground(-hw, hw, j1, j1 + 0.2, yellow, 0.006);
        v.ground(-hw, -hw + 0.2, j0, j1, yellow, 0.006);
        v.ground(hw - 0.2, hw, j0, j1, yellow, 0.006);
        // Criss-cross lines at 45 degrees both ways, clipped to the box.
        for (double k = -hw - (j1 - j0); k < hw; k += 1.6) {
            for (int dir : {-1, 1}) {
                std::vector<Vec3> seg;
                const double xa = std::max(-hw, k), xb = std::min(hw, k + (j1 - j0));
                if (xb <= xa)
                    continue;
                const double sa = dir > 0 ? j0 + (xa - k) : j1 - (xa - k);
                const double sb = dir > 0 ? j0 + (xb - k) : j1 - (xb - k);
                v.polygon({{xa, 0.007, sa - 0.1},
                           {xb, 0.007, sb - 0.1},
                           {xb, 0.007, sb + 0.1},
                           {xa, 0.007, sa + 0.1}},
                          yellow);
            }
        }
    };
    auto lights = [](double x, double s) {
        return sign_thing(
            x, s, 1.0, 2.4,
            [](QPainter& p) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(25, 25, 25));
                p.drawRoundedRect(QRectF(0, 0, 0.4, 1), 0.05, 0.05);
                p.setBrush(QColor(70, 20, 20));
                p.drawEllipse(QPointF(0.2, 0.17), 0.12, 0.12);
                p.setBrush(QColor(70, 55, 15));
                p.drawEllipse(QPointF(0.2, 0.5), 0.12, 0.12);
                p.setBrush(QColor(60, 255, 120));
                p.drawEllipse(QPointF(0.2, 0.83), 0.12, 0.12);
            },
            0.4);
    };
    w.things.push_back(lights(-5.0, j0 - 1.0));
    w.things.push_back(lights(5.0, j0 - 1.0));
    w.things.push_back(lights(-5.0, j1 + 1.5));
    w.things.push_back(lights(5.0, j1 + 1.5));
    std::vector<Thing> traffic;
    const double oncoming[] = {14.5, 27, 40};
    int n = 0;
    for (double s : oncoming) {
        Vehicle v;
        v.colour = car_colour(n * 5 + 1);
        v.x = 2.2;
        v.s = s;
        v.heading = M_PI;
        traffic.push_back(vehicle_thing(v));
        ++n;
    }
    Camera cam = picture_camera();
    cam.x = -0.5;
    cam.s = j0 - 4.5;
    cam.yaw = 0.08;
    cam.horizon = 96;
    return shoot(w, cam, traffic, true);
}

// P0671: double yellow lines along the left kerb, seen from the pavement's edge.
QImage p0671()
{
    World w;
    w.style.double_yellow_left = true;
    TownOptions o;
    o.from = -60;
    o.to = 400;
    o.seed = 71;
    o.parked_left = false;
    o.parked_right = false;
    add_town(w, o);
    Camera cam = picture_camera();
    cam.x = -4.9;
    cam.eye = 1.6;
    cam.yaw = 0.1;
    cam.horizon = 100;
    return shoot(w, cam, {}, false);
}

// R8535: a car has run off the road into the hedge; its driver is still in it.
QImage r8535()
{
    World w = country(3.2, 85);
    Vehicle car;
    car.colour = QColor(180, 30, 30);
    car.x = -4.5;
    car.s = 10.0;
    car.heading = -1.0;
    car.crumple = 1.0;
    car.driver = 1;
    Thing crash = vehicle_thing(car);
    // The hedge closes over the car's nose where it has gone in.
    crash.draw = [car](View& view) {
        draw_vehicle(view, car);
        const QColor hedge(62, 104, 48);
        const Solid bush{-5.6, car.s + 1.3, 0, 1.4, 0.55, 0, 1.95};
        draw_solid(view, bush,
                   {hedge, hedge.darker(110), hedge.darker(125), hedge.lighter(105), hedge.lighter(112)});
    };
    Camera cam = picture_camera();
    cam.x = -0.9;
    cam.s = 2.5;
    return shoot(w, cam, {crash}, true);
}

// P0827_1: a motorcyclist lying in the road by a fallen motorcycle, a
// bystander kneeling beside them.
QImage p0827_1()
{
    World w = country(3.2, 27);
    std::vector<Thing> actors;
    Thing bike;
    bike.x0 = -0.6;
    bike.x1 = 1.6;
    bike.s0 = 7.6;
    bike.s1 = 8.2;
    bike.draw = [](View& view) {
        QPainter& p = view.painter();
        if (!billboard(view, 0.5, 7.9))
            return;
        // Lying on its side: the side view laid down, seen from above at a slant.
        p.scale(1.0, 0.55);
        p.translate(-1.15, 0.15);
        p.scale(0.023, 0.023);
        signs::motorcycle(p, QRectF(0, -100, 100, 100), QColor(30, 60, 150));
    };
    actors.push_back(bike);
    Thing rider;
    rider.x0 = -2.4;
    rider.x1 = -0.6;
    rider.s0 = 6.3;
    rider.s1 = 6.7;
    rider.draw = [](View& view) {
        QPainter& p = view.painter();
        if (!billboard(view, -2.3, 6.5))
            return;
        Person r;
        r.height = 1.75;
        r.facing = Person::Right;
        r.phase = 0.12;
        r.top = QColor(30, 30, 30);
        r.legs = QColor(40, 40, 70);
        r.helmet = true;
        r.helmet_colour = QColor(220, 30, 30);
        // On their side across the road, head to the right.
        p.translate(0, -0.18);
        p.rotate(90);
        p.scale(1.0, 0.8);
        draw_person_at(p, r);
    };
    actors.push_back(rider);
    Thing helper;
    helper.x0 = -1.6;
    helper.x1 = -1.0;
    helper.s0 = 7.1;
    helper.s1 = 7.5;
    helper.draw = [](View& view) {
        QPainter& p = view.painter();
        if (!billboard(view, -0.9, 7.3))
            return;
        p.setRenderHint(QPainter::Antialiasing, true);
        // Kneeling on one knee behind the rider, leaning over towards the helmet.
        const QColor coat(40, 110, 60), legs(60, 60, 70), skin(232, 190, 160);
        p.setPen(QPen(legs, 0.16, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0.05, -0.55), QPointF(0.35, -0.06));
        p.drawLine(QPointF(0.35, -0.06), QPointF(0.75, -0.06));
        p.drawLine(QPointF(0.0, -0.55), QPointF(-0.32, -0.52));
        p.drawLine(QPointF(-0.32, -0.52), QPointF(-0.32, -0.03));
        p.setPen(QPen(coat, 0.34, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0.05, -0.62), QPointF(-0.2, -1.08));
        p.setPen(QPen(coat, 0.11, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-0.2, -1.02), QPointF(-0.62, -0.52));
        p.setPen(Qt::NoPen);
        p.setBrush(skin);
        p.drawEllipse(QPointF(-0.32, -1.3), 0.115, 0.125);
        p.setBrush(QColor(60, 40, 25));
        p.drawChord(QRectF(-0.44, -1.44, 0.25, 0.2), 0, 180 * 16);
    };
    actors.push_back(helper);
    Camera cam = picture_camera();
    cam.x = -0.4;
    cam.eye = 1.65;
    cam.horizon = 64;
    cam.focal = 230;
    return shoot(w, cam, actors, false);
}

// P0816: a car towing a caravan, seen from behind and a little to the side,
// its extended towing mirrors showing past the caravan.
QImage p0816()
{
    World w = country(3.3, 16);
    Vehicle van;
    van.kind = Vehicle::Caravan;
    van.colour = QColor(238, 235, 225);
    van.x = -1.7;
    van.s = 40;
    Vehicle car;
    car.kind = Vehicle::Car;
    car.colour = QColor(30, 60, 130);
    car.x = -1.7;
    car.s = 40 + 2.8 + 1.1 + 2.15;
    std::vector<Thing> actors{vehicle_thing(car), vehicle_thing(van)};
    Thing mirrors;
    mirrors.x0 = car.x - 1.7;
    mirrors.x1 = car.x + 1.7;
    mirrors.s0 = car.s + 0.2;
    mirrors.s1 = car.s + 0.5;
    mirrors.draw = [car](View& view) {
        for (int side : {-1, 1}) {
            const double x = car.x + side * 1.6;
            draw_solid(view, Solid{car.x + side * 1.22, car.s + 0.35, 0, 0.04, 0.34, 1.0, 1.06},
                       {QColor(25, 25, 25), QColor(25, 25, 25), QColor(25, 25, 25), QColor(25, 25, 25),
                        QColor(25, 25, 25)});
            draw_solid(view, Solid{x, car.s + 0.35, 0, 0.08, 0.14, 0.88, 1.32},
                       {QColor(30, 30, 30), QColor(35, 35, 35), QColor(30, 30, 30), QColor(30, 30, 30),
                        QColor(40, 40, 40)});
        }
    };
    actors.push_back(mirrors);
    Camera cam = picture_camera();
    cam.x = -1.2;
    cam.eye = 1.6;
    cam.focal = 900;
    cam.horizon = 60;
    cam.s = 0;
    return shoot(w, cam, actors, false);
}

} // namespace

QImage road_scene(const QString& name)
{
    if (name == QLatin1String("P0612A"))
        return p0612a();
    if (name == QLatin1String("P0616"))
        return p0616();
    if (name == QLatin1String("R8524"))
        return r8524();
    if (name == QLatin1String("P0632"))
        return p0632();
    if (name == QLatin1String("P0671"))
        return p0671();
    if (name == QLatin1String("R8535"))
        return r8535();
    if (name == QLatin1String("P0827_1"))
        return p0827_1();
    if (name == QLatin1String("P0816"))
        return p0816();
    return {};
}
