// Assessment clip 1: a residential street lined with parked cars. A woman
// walking along the left pavement turns and steps out between two parked
// cars at 11.6 s; the driver brakes, stops and lets her cross.
#include "drive.h"

#include <cmath>

namespace {

constexpr double kStepOut = 11.6; // the developing hazard begins
constexpr double kWindowEnd = 14.72;

} // namespace

Drive assessment_drive()
{
    Drive d;
    d.seconds = 21.0;
    d.speed.k = {{0, 9}, {11.95, 9}, {14.2, 0}, {15.8, 0}, {19.5, 7.5}, {21, 8.5}};
    d.lane.k = {{0, -1.15}};
    d.prepare();

    const double stop_s = d.s_at(14.2);
    const double cross_s = stop_s + 8.5; // where she crosses

    World& w = d.world;
    w.patches_seed = 3;
    w.side_roads.push_back({cross_s + 60, 7.5, -1, true, true});
    w.side_roads.push_back({cross_s - 95, 7, 1, true, true});
    TownOptions town;
    town.from = -10;
    town.to = 420;
    town.seed = 8;
    town.no_parking_left = {{cross_s - 45, cross_s + 25}};
    add_town(w, town);
    // Parked cars, a long stretch of clear kerb (driveways) where she can
    // be seen on the pavement, and more parked cars from where she steps out.
    int colour = 3;
    auto park = [&](Vehicle::Kind kind, double s0) {
        Vehicle v;
        v.kind = kind;
        const double len = vehicle_length(kind);
        v.x = -4.5 + vehicle_width(kind) / 2 + 0.15;
        v.s = s0 + len / 2;
        v.colour = car_colour(colour);
        colour += 2;
        w.things.push_back(vehicle_thing(v));
        return s0 + len;
    };
    double s = cross_s - 40;
    s = park(Vehicle::Car, s) + 1.3;
    s = park(Vehicle::Hatch, s) + 1.2;
    park(Vehicle::Car, s);
    s = cross_s + 0.4;
    s = park(Vehicle::Car, s) + 1.4;
    s = park(Vehicle::Hatch, s) + 1.2;
    park(Vehicle::Car, s);

    // Her walk: along the pavement beside the parked cars and the driveway,
    // a look at the road, then off the kerb and across.
    Track walk;
    walk.add(0, -5.9, cross_s - 15.4);
    walk.add(11.0, -5.9, cross_s - 0.3);
    walk.add(kStepOut, -5.75, cross_s);
    walk.add(12.4, -4.5, cross_s);
    walk.add(19.3, 5.2, cross_s + 0.3);
    walk.add(21, 5.9, cross_s + 2.2);

    // Oncoming traffic, none of it a hazard.
    Track car1, van1;
    car1.add(0, 2.3, 150, M_PI);
    car1.add(21, 2.3, 150 - 11.5 * 21, M_PI);
    van1.add(0, 2.2, 420, M_PI);
    van1.add(21, 2.2, 420 - 12.5 * 21, M_PI);

    d.actors = [walk, car1, van1](const Drive&, double t) {
        std::vector<Thing> out;
        Person woman;
        woman.height = 1.68;
        woman.top = QColor(190, 40, 60);
        woman.legs = QColor(40, 40, 60);
        woman.hair = QColor(60, 40, 25);
        out.push_back(person_thing(walker(walk, t, woman, Person::Right), QStringLiteral("hazard")));
        for (const Track* tr : {&car1, &van1}) {
            const auto p = tr->at(t);
            Vehicle v;
            v.kind = tr == &van1 ? Vehicle::Van : Vehicle::Car;
            v.colour = tr == &van1 ? QColor(235, 235, 232) : QColor(30, 90, 160);
            v.x = p[0];
            v.s = p[1];
            v.heading = p[2];
            out.push_back(vehicle_thing(v));
        }
        return out;
    };
    d.overlay = [](QPainter& p, const Drive&, double t, const QHash<QString, QRectF>& tags) {
        if (t >= kStepOut - 0.1 && t <= kWindowEnd && tags.contains(QStringLiteral("hazard")))
            hazard_ring(p, tags.value(QStringLiteral("hazard")), t, QStringLiteral("Developing hazard"));
    };
    return d;
}
