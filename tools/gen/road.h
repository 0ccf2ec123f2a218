#pragma once

#include "things.h"

#include <QHash>
#include <QImage>

#include <functional>
#include <vector>

struct RoadStyle {
    double half_width = 4.5; // centre line to kerb
    double pavement = 2.4;
    bool pavements = true; // false: grass verges of a country road
    bool centre_line = true;
    bool snow = false;
    int lanes = 1; // lanes each way; 3 makes a motorway
    bool double_yellow_left = false;
    QColor asphalt = QColor(92, 94, 98);
    QColor paving = QColor(172, 170, 164);
    QColor kerb = QColor(205, 203, 196);
    QColor verge = QColor(104, 148, 72);
    QColor land = QColor(98, 140, 70);
    QColor sky_top = QColor(112, 165, 222);
    QColor sky_low = QColor(205, 222, 238);
    QColor hills = QColor(128, 150, 128);
    bool clouds = true;
};

struct SideRoad {
    double s = 0; // near edge of its mouth
    double width = 7;
    int side = -1; // -1 left, +1 right
    bool give_way = true;
    bool centre_line = true;
};

struct Zebra {
    double s = 0; // near edge of the stripes
    bool lit = true;
};

struct World {
    RoadStyle style;
    std::vector<SideRoad> side_roads;
    std::vector<Zebra> zebras;
    std::vector<Thing> things;
    std::function<double(double)> bend;
    std::function<void(View&)> extra_ground; // further marks on the road
    double patches_seed = 1;                 // where the repaired patches lie
    double road_end = 1e9;                   // the road (and its pavements) stop here
};

struct Frame {
    Camera camera;
    std::vector<Thing> actors;
    bool bonnet = true;
    QColor bonnet_colour = QColor(38, 58, 92);
    int supersample = 2;
};

// Draws the scene; the screen rectangles of tagged things (in output pixels)
// land in *tags.
QImage render(const World& world, const Frame& frame, QHash<QString, QRectF>* tags = nullptr);

// Pieces for stills that build their own pictures.
void draw_sky(QPainter& p, const Camera& cam, const RoadStyle& style, double heading);
void draw_ground(View& view, const World& world);
void draw_things(View& view, std::vector<Thing> things, QHash<QString, QRectF>* tags);
void draw_bonnet(QPainter& p, int width, int height, const QColor& colour);

// Town scenery along a stretch of road: houses, garden walls, trees, lamps.
struct TownOptions {
    double from = 0, to = 500;
    int seed = 1;
    bool parked_left = true;
    bool parked_right = true;
    double garden = 4.0;
    std::vector<std::pair<double, double>> no_parking_left; // ranges kept clear on the left
    std::vector<std::pair<double, double>> no_parking_right;
};
void add_town(World& world, const TownOptions& options);
// Country scenery: hedges, trees, fields.
void add_country(World& world, double from, double to, int seed, bool snow = false);

QColor car_colour(int index);
