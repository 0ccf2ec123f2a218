#pragma once
// Pieces shared by the table drives: the scene being built and helpers for
// the people and vehicles that move in it.
#include "drive_kit.h"
#include "rng.h"

#include <functional>
#include <vector>

using Mover = std::function<void(double t, std::vector<Thing>& out)>;

struct Scene {
    Scene(Drive& drive, const DriveRow& r, std::uint64_t seed) : d(drive), row(r), rng(seed) {}
    Drive& d;
    const DriveRow& row;
    Rng rng;
    double hw = 4.5;       // centre line to kerb
    double lane_x = -1.15; // our car across the road
    double cruise = 9;     // metres per second
    bool lamps = false;    // vehicles show lights
    std::vector<Mover> movers;
    std::vector<std::pair<double, double>> keep_left, keep_right; // no parked cars here
    std::vector<std::pair<double, double>> busy;                  // hazard places: no side roads
    std::vector<QRectF> clear;                    // (x, s) areas kept free of roadside scenery
    std::vector<std::pair<double, double>> quiet; // times with no oncoming traffic
    double S(double t) const { return d.s_at(t); }
    void add(Thing t) { d.world.things.push_back(std::move(t)); }
};

double cruise_speed(RoadKind road);
// How far ahead things can be seen in the row's weather.
double sight(const Scene& sc);
// Our own speed: cruise, with a response to each hazard.
void plan_speed(Scene& sc);
// One developing hazard; returns when it first shows.
double place_hazard(Scene& sc, const HazardRow& h, int index);
// Road, roadside and background traffic of the row's kind of road.
void build_road(Scene& sc);
// Light and weather: sky, colours, the layers of fog or dark, the overlay.
void apply_weather(Scene& sc);

// Helpers for movers.
Vehicle make_vehicle(Vehicle::Kind kind, double x, double s, double heading, const QColor& colour,
                     bool lamps);
void push_vehicle(std::vector<Thing>& out, Vehicle v, bool lamps, const QString& tag = {});
void push_cyclist(std::vector<Thing>& out, const Track& tr, double t, const QColor& top,
                  const QString& tag = {});
void push_rider(std::vector<Thing>& out, double x, double s, double heading, const QColor& jacket,
                const QString& tag);
Thing horse_thing(double x, double s, double phase, bool side_on, bool facing_left, const QString& tag);
Thing deer_thing(double x, double s, double phase, bool facing_left, const QString& tag);
Thing cone_thing(double x, double s);
// A soft light drawn after everything else, so dark and fog do not dim it.
Thing glow(double x, double s, double y, double radius, const QColor& colour);
// A veil across everything beyond s: fog, or the dark.
Thing veil(double s, const QColor& colour);
// A vehicle following the road at a speed over time, from (t0, s0).
Track along(double t0, double t1, double x, double s0, const Keys& speed, double heading = 0);
// Where hazard `index` of the row is, for the ring.
QString hazard_tag(int index);
// Straight-line oncoming traffic meeting us at time tm.
Track oncoming(const Scene& sc, double tm, double v, double x);
