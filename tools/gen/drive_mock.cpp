// The mock test clip: 55 s through a town, with eight developing hazards
// spread through it, so that the windows of every pool entry fall on one:
//   4.8 s  a cyclist ahead pulls out round a parked car
//  11.8 s  a man steps off the kerb to cross
//  17.0 s  a car emerges from a side road on the left
//  20.9 s  that car brakes to turn right (brake lights ahead)
//  26.2 s  a parked car pulls out
//  30.3 s  a woman steps onto a zebra crossing
//  38.8 s  a cyclist emerges from a side road on the left
//  45.0 s  a ball, then a child, run out between parked cars
#include "drive.h"

#include <cmath>

namespace {

constexpr double kHw = 4.5;

Vehicle parked(Vehicle::Kind kind, double s_front_of_rear, int colour)
{
    Vehicle v;
    v.kind = kind;
    v.x = -kHw + vehicle_width(kind) / 2 + 0.15;
    v.s = s_front_of_rear + vehicle_length(kind) / 2;
    v.colour = car_colour(colour);
    return v;
}

// Keys for a vehicle driving along a lane at a speed given over time.
void drive_along(Track& track, double t0, double t1, double x, double s0, const Keys& speed,
                 double heading = 0)
{
    double s = s0;
    const double dt = 0.1;
    for (double t = t0; t < t1 + 1e-9; t += dt) {
        track.add(t, x, s, heading);
        s += speed.at(t + dt / 2) * dt * (heading > M_PI / 2 ? -1 : 1);
    }
}

bool blink(double t)
{
    return std::fmod(t, 0.7) < 0.4;
}

} // namespace

std::vector<double> hazard_times(const QString& drive)
{
    if (drive == QLatin1String("assessment"))
        return {11.6};
    return {4.8, 11.8, 17.0, 20.9, 26.2, 30.3, 38.8, 45.0};
}

Drive mock_drive()
{
    Drive d;
    d.seconds = 55.0;
    d.speed.k = {{0, 10.5},   {5.1, 10.5}, {6.6, 5.2},  {9.2, 5.2},  {10.8, 10}, // cyclist
                 {12.1, 10},  {13.6, 3.5}, {14.4, 3.5}, {16.0, 10},              // man crossing
                 {17.3, 10},  {18.6, 5.5}, {19.9, 7.5},                          // car emerging
                 {21.2, 7.5}, {23.0, 0},   {25.0, 0},                            // car turning right
                 {26.5, 6.5}, {27.6, 4.5}, {28.8, 8.5},                          // car pulling out
                 {30.6, 8.5}, {32.6, 0},   {35.2, 0},   {37.0, 9},               // zebra
                 {39.1, 9},   {40.3, 4.5}, {41.4, 4.5}, {43.2, 9.5},             // cyclist from side road
                 {45.3, 9.5}, {47.2, 0},   {49.6, 0},   {52.5, 8},   {55, 9}};   // ball and child
    std::sort(d.speed.k.begin(), d.speed.k.end());
    d.lane.k = {{0, -1.15}};
    d.prepare();
    auto S = [&d](double t) { return d.s_at(t); };

    World& w = d.world;
    w.style.half_width = kHw;
    w.patches_seed = 7;

    // --- places, all set from where the car is when each hazard begins ---
    const double pc1 = S(4.8) + 27;     // parked car the cyclist rounds
    const double side1 = pc1 + 13;      // cyclist turns off here
    const double cross2 = S(11.8) + 21; // man crosses here
    const double side3 = S(17.0) + 24;  // car emerges from here
    const double side4 = S(23.0) + 12;  // it turns right here
    const double pc5 = S(26.2) + 16;    // car pulling out
    const double zebra = S(32.6) + 4.5; // zebra crossing
    const double side7 = S(38.8) + 27;  // cyclist emerges here
    const double ball8 = S(47.2) + 9.0; // ball and child

    w.side_roads.push_back({side1, 7, -1, true, true});
    w.side_roads.push_back({side3, 7, -1, true, true});
    w.side_roads.push_back({side4, 7, 1, true, true});
    w.side_roads.push_back({side7, 7, -1, true, true});
    w.zebras.push_back({zebra, true});

    TownOptions town;
    town.from = -10;
    town.to = S(55) + 200;
    town.seed = 21;
    town.no_parking_left = {{-10, pc1 + 6},      {cross2 - 30, cross2 + 1}, {side3 - 40, side3 + 20},
                            {pc5 - 30, pc5 + 6}, {side7 - 30, side7 + 30},  {ball8 - 30, ball8 + 12}};
    town.no_parking_right = {{side4 - 25, side4 + 20}};
    add_town(w, town);
    // Fixed parked cars round the hazards.
    w.things.push_back(vehicle_thing(parked(Vehicle::Car, pc1, 1)));
    w.things.push_back(vehicle_thing(parked(Vehicle::Hatch, cross2 + 1.0, 5)));
    w.things.push_back(vehicle_thing(parked(Vehicle::Car, cross2 + 6.2, 8)));
    w.things.push_back(vehicle_thing(parked(Vehicle::Van, ball8 + 1.0, 4)));
    w.things.push_back(vehicle_thing(parked(Vehicle::Car, ball8 - 5.5, 6)));
    w.things.push_back(vehicle_thing(parked(Vehicle::Hatch, ball8 - 10.5, 2)));
    w.things.push_back(beacon_thing(-kHw - 0.4, zebra - 0.6, true));
    w.things.push_back(beacon_thing(kHw + 0.4, zebra - 0.6, true));

    // --- moving things ---
    // 1: cyclist ahead, out round the parked car, then left into side road 1.
    Track bike1;
    {
        const double v = 5.0;
        const double start = pc1 - 6 - v * 4.8;
        bike1.add(0, -3.5, start);
        bike1.add(4.8, -3.5, start + v * 4.8);
        bike1.add(6.0, -1.9, start + v * 6.0);
        const double past = pc1 + vehicle_length(Vehicle::Car) + 2;
        const double t_past = 4.8 + (past - (start + v * 4.8)) / v;
        bike1.add(t_past, -1.9, past);
        bike1.add(t_past + 1.2, -3.4, past + v * 1.2);
        const double t_turn = t_past + 1.2 + (side1 + 2 - (past + v * 1.2)) / v;
        bike1.add(t_turn, -3.4, side1 + 2);
        bike1.add(t_turn + 1.5, -8, side1 + 4.5);
        bike1.add(t_turn + 6, -30, side1 + 5);
    }
    // 2: man walks along the left pavement, steps off at 11.8, crosses.
    Track man2;
    man2.add(0, -5.8, cross2 - 13);
    man2.add(11.2, -5.8, cross2 - 0.2);
    man2.add(11.8, -5.6, cross2);
    man2.add(12.5, -4.5, cross2);
    man2.add(17.5, 4.9, cross2 + 0.2);
    man2.add(25, 5.8, cross2 + 10);
    // 3 and 4: car waits at the give-way line of side road 3, emerges at 17.0
    // and turns left ahead of us, then brakes at 20.9 to turn right into side
    // road 4 and waits for an oncoming car.
    Track car3;
    {
        const double lane_s = side3 + 5.2;
        car3.add(0, -kHw - 3.2, lane_s, M_PI / 2);
        car3.add(17.0, -kHw - 3.2, lane_s, M_PI / 2);
        car3.add(17.8, -kHw - 0.9, lane_s + 0.9, 1.15);
        car3.add(18.6, -2.8, lane_s + 3.4, 0.45);
        car3.add(19.3, -2.3, lane_s + 6.8, 0.05);
        Keys v;
        v.k = {{19.3, 5.5}, {20.2, 7.5}, {20.9, 7.5}, {22.6, 0}};
        const double stop = side4 + 1.0;
        // Drive so as to stop just at the mouth of side road 4.
        double s = lane_s + 6.8;
        double dist = 0;
        for (double t = 19.3; t < 22.6; t += 0.1)
            dist += v.at(t + 0.05) * 0.1;
        const double scale = (stop - s) / dist;
        for (double t = 19.4; t < 22.6 + 1e-9; t += 0.1) {
            s += v.at(t - 0.05) * 0.1 * scale;
            car3.add(t, -2.3, s, 0);
        }
        car3.add(24.2, -2.3, stop, 0.15);
        car3.add(24.9, -0.5, stop + 2.6, 0.9);
        car3.add(25.6, kHw + 0.4, stop + 4.6, 1.5);
        car3.add(28.0, kHw + 20, stop + 4.6, M_PI / 2);
    }
    // Oncoming cars, one of which car 3 waits for.
    Track on1, on2, on3, on4, on5;
    {
        // Simple straight runs: at time tm the car meets our car.
        auto run = [&](Track& tr, double tm, double v, double x) {
            const double meet = S(tm) + 4;
            tr.keys.clear();
            tr.add(tm - 30, x, meet + v * 30, M_PI);
            tr.add(tm + 10, x, meet - v * 10, M_PI);
        };
        run(on1, 8.3, 11, 2.3);
        run(on2, 24.3, 10, 2.3); // passes car 3 as it waits
        run(on3, 36.0, 11, 2.3);
        run(on4, 52.8, 10, 2.3);
        run(on5, 14.8, 9, 2.2);
    }
    // 5: parked car signals right, pulls out at 26.2, drives off.
    Track car5;
    {
        const double x0 = -kHw + vehicle_width(Vehicle::Car) / 2 + 0.15;
        const double s0 = pc5 + vehicle_length(Vehicle::Car) / 2;
        car5.add(0, x0, s0, 0);
        car5.add(26.2, x0, s0, 0);
        car5.add(27.2, x0 + 0.6, s0 + 2.0, 0.25);
        car5.add(28.2, -2.3, s0 + 6.5, 0.05);
        Keys v;
        v.k = {{28.2, 6}, {31, 12}, {40, 13}};
        drive_along(car5, 28.3, 40, -2.3, s0 + 7.1, v);
    }
    // 6: woman waits at the zebra, steps on at 30.3, crosses.
    Track woman6;
    woman6.add(0, -5.6, zebra - 8);
    woman6.add(27.5, -5.6, zebra + 1.0);
    woman6.add(28.5, -5.2, zebra + 1.5);
    woman6.add(30.3, -5.0, zebra + 1.5);
    woman6.add(31.2, -3.9, zebra + 1.5);
    woman6.add(37.4, 5.0, zebra + 1.5);
    woman6.add(45, 5.6, zebra + 12);
    // 7: cyclist waits in side road 7, emerges at 38.8, turns right across
    // our lane and rides back past us.
    Track bike7;
    {
        const double lane_s = side7 + 1.8;
        bike7.add(0, -kHw - 8, lane_s, 0);
        bike7.add(35.5, -kHw - 8, lane_s, 0);
        bike7.add(36.8, -kHw - 2.6, lane_s, 0);
        bike7.add(38.8, -kHw - 2.6, lane_s, 0);
        bike7.add(39.8, -kHw + 0.4, lane_s + 0.6, 0);
        bike7.add(40.8, -1.0, lane_s + 1.8, 0);
        bike7.add(41.6, 1.6, lane_s + 1.2, 0);
        bike7.add(42.2, 2.4, lane_s - 0.6, 0);
        bike7.add(52.2, 2.4, lane_s - 0.6 - 50, 0);
    }
    // 8: ball rolls out at 45.0, a boy runs after it and back.
    Track ball8t, boy8;
    ball8t.add(0, -5.0, ball8);
    ball8t.add(45.0, -5.0, ball8);
    ball8t.add(45.5, -kHw + 0.2, ball8 + 0.3);
    ball8t.add(46.6, -1.2, ball8 + 0.9);
    ball8t.add(47.6, 0.8, ball8 + 1.3);
    ball8t.add(48.4, 1.3, ball8 + 1.4);
    boy8.add(0, -6.2, ball8 + 0.2);
    boy8.add(45.4, -6.2, ball8 + 0.2);
    boy8.add(45.9, -kHw, ball8 + 0.3);
    boy8.add(47.3, 0.2, ball8 + 1.0);
    boy8.add(48.5, 1.1, ball8 + 1.3);
    boy8.add(49.0, 1.1, ball8 + 1.3);
    boy8.add(50.6, -kHw - 0.8, ball8 + 0.6);
    boy8.add(55, -kHw - 1.4, ball8 + 0.6);

    d.actors = [=](const Drive&, double t) {
        std::vector<Thing> out;
        auto cyclist = [&](const Track& tr, const QColor& top, const QString& tag) {
            const auto p = tr.at(t);
            const auto v = tr.velocity(t);
            Cyclist c;
            c.x = p[0];
            c.s = p[1];
            c.top = top;
            c.facing = std::abs(v.first) > std::abs(v.second) * 0.8
                           ? (v.first > 0 ? Cyclist::Right : Cyclist::Left)
                           : (v.second >= 0 ? Cyclist::Away : Cyclist::Toward);
            if (std::hypot(v.first, v.second) < 0.2 && p[0] < -kHw - 1)
                c.facing = Cyclist::Right;
            c.phase = tr.travelled(t) / 2.1;
            out.push_back(cyclist_thing(c, tag));
        };
        cyclist(bike1, QColor(235, 200, 30), QStringLiteral("bike1"));
        cyclist(bike7, QColor(40, 160, 70), QStringLiteral("bike7"));

        Person man;
        man.top = QColor(60, 70, 90);
        man.legs = QColor(90, 80, 60);
        man.height = 1.8;
        out.push_back(person_thing(walker(man2, t, man, Person::Right), QStringLiteral("man2")));
        Person woman;
        woman.top = QColor(40, 120, 170);
        woman.legs = QColor(30, 30, 40);
        woman.hair = QColor(180, 140, 70);
        woman.height = 1.66;
        out.push_back(person_thing(walker(woman6, t, woman, Person::Right), QStringLiteral("woman6")));
        Person boy;
        boy.height = 1.25;
        boy.top = QColor(220, 60, 40);
        boy.legs = QColor(40, 60, 120);
        boy.hair = QColor(120, 80, 40);
        out.push_back(person_thing(walker(boy8, t, boy, Person::Right), QStringLiteral("boy8")));
        {
            const auto b = ball8t.at(t);
            Thing ball;
            ball.x0 = b[0] - 0.12;
            ball.x1 = b[0] + 0.12;
            ball.s0 = b[1] - 0.12;
            ball.s1 = b[1] + 0.12;
            const double bounce = t > 45.0 && t < 48.4 ? std::abs(std::sin((t - 45.0) * 5.5)) * 0.35 : 0;
            ball.draw = [b, bounce](View& view) {
                QPainter& p = view.painter();
                if (!billboard(view, b[0], b[1], bounce))
                    return;
                p.setRenderHint(QPainter::Antialiasing, true);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(250, 210, 20));
                p.drawEllipse(QPointF(0, -0.12), 0.12, 0.12);
                p.setBrush(QColor(220, 30, 30));
                p.drawChord(QRectF(-0.12, -0.24, 0.24, 0.24), 30 * 16, 120 * 16);
            };
            out.push_back(ball);
        }
        {
            const auto p = car3.at(t);
            Vehicle v;
            v.kind = Vehicle::Car;
            v.colour = QColor(190, 190, 196);
            v.x = p[0];
            v.s = p[1];
            v.heading = p[2];
            v.brake = (t > 20.9 && t < 24.2) || (t < 17.0);
            v.indicator = t < 18.6 ? -1 : (t > 20.0 && t < 25.6 ? 1 : 0);
            v.lamp_phase = blink(t);
            out.push_back(vehicle_thing(v, QStringLiteral("car3")));
        }
        {
            const auto p = car5.at(t);
            Vehicle v;
            v.kind = Vehicle::Car;
            v.colour = QColor(40, 110, 70);
            v.x = p[0];
            v.s = p[1];
            v.heading = p[2];
            v.indicator = t > 24.6 && t < 28.4 ? 1 : 0;
            v.lamp_phase = blink(t);
            out.push_back(vehicle_thing(v, QStringLiteral("car5")));
        }
        int n = 0;
        for (const Track* tr : {&on1, &on2, &on3, &on4, &on5}) {
            const auto p = tr->at(t);
            Vehicle v;
            v.kind = n == 2 ? Vehicle::Van : (n == 4 ? Vehicle::Bus : Vehicle::Car);
            v.colour = car_colour(n * 3 + 1);
            if (n == 4)
                v.colour = QColor(200, 30, 30);
            v.x = p[0];
            v.s = p[1];
            v.heading = M_PI;
            out.push_back(vehicle_thing(v));
            ++n;
        }
        return out;
    };
    return d;
}
