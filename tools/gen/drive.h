#pragma once

#include "road.h"

#include <QHash>
#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <vector>

// A value over time: straight lines between keys, held before the first and
// after the last.
struct Keys {
    std::vector<std::pair<double, double>> k;
    double at(double t) const;
};

// Something moving through the scene: keys of (time, x, s, heading).
struct Track {
    std::vector<std::array<double, 4>> keys;
    void add(double t, double x, double s, double heading = 0) { keys.push_back({t, x, s, heading}); }
    std::array<double, 3> at(double t) const; // x, s, heading
    // Velocity across and along the road.
    std::pair<double, double> velocity(double t) const;
    // Metres travelled since the first key.
    double travelled(double t) const;
    double start() const { return keys.empty() ? 0 : keys.front()[0]; }
    double end() const { return keys.empty() ? 0 : keys.back()[0]; }
};

// A walker following a track, turned the way they move.
Person walker(const Track& track, double t, Person look, Person::Facing standing = Person::Right);

// A filmed drive: the road, the car's speed and place across the road, the
// people and vehicles that move, and what is drawn over the picture.
struct Drive {
    double seconds = 20;
    World world;
    Keys speed; // metres per second
    Keys lane;  // camera x
    Camera camera;
    std::function<std::vector<Thing>(const Drive&, double)> actors;
    std::function<void(QPainter&, const Drive&, double, const QHash<QString, QRectF>&)> overlay;
    // Light and weather laid over the whole picture (rain, glare), before the overlay.
    std::function<void(QImage&, double)> weather;

    void prepare();
    double s_at(double t) const;
    double speed_at(double t) const { return speed.at(t); }
    QImage frame(double t, bool with_overlay) const;

private:
    std::vector<double> table_; // camera s at each 1/100 s
};

Drive assessment_drive(); // clip 1 of stage 1, and its commentary version

// The red ring round a hazard in a commentary clip, with its label.
void hazard_ring(QPainter& p, const QRectF& target, double t, const QString& label);

// Engine and road noise for a drive: 16-bit mono samples at `rate`.
std::vector<short> drive_sound(const Drive& drive, int rate);
