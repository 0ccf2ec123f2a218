#pragma once

#include "view3d.h"

#include <QColor>
#include <QString>

#include <functional>
#include <vector>

// Something standing in the scene, drawn far to near.
struct Thing {
    double x0 = 0, x1 = 0, s0 = 0, s1 = 0; // footprint
    std::function<void(View&)> draw;
    std::function<void(View&)> ground; // shadow or marks, drawn with the road
    QString tag;                       // names an actor whose place is wanted
};

// ---- vehicles ----
struct Vehicle {
    enum Kind { Car, Hatch, Van, Bus, IceCream, LorryCab, Trailer, Caravan, Motorbike };
    Kind kind = Car;
    double x = 0, s = 0, heading = 0; // centre; heading 0 = driving away from us
    QColor colour = QColor(180, 30, 30);
    bool brake = false;
    bool tail_lamps = false;     // lit tail lamps (dusk)
    int indicator = 0;           // -1 left, +1 right, 2 both (hazard lamps)
    bool lamp_phase = true;      // the indicator's blink state
    bool headlamp_flash = false; // headlamps flashing (rays drawn)
    bool dipped = false;         // headlamps on
    bool hatch_open = true;      // ice-cream van serving hatch
    double crumple = 0;          // front crushed, 0..1
    double driver = 0;           // 0 none, 1 a driver seen through the glass
};

double vehicle_length(Vehicle::Kind kind);
double vehicle_width(Vehicle::Kind kind);
void draw_vehicle(View& view, const Vehicle& v);
Thing vehicle_thing(const Vehicle& v, const QString& tag = {});

// ---- people ----
struct Person {
    enum Facing { Away, Toward, Left, Right };
    double x = 0, s = 0;
    double height = 1.72;
    Facing facing = Right;
    double phase = 0; // walking cycle, 0..1; negative = standing
    QColor top = QColor(40, 70, 150), legs = QColor(40, 40, 50);
    QColor skin = QColor(232, 190, 160), hair = QColor(80, 50, 30);
    bool stick = false;
    double stoop = 0; // 0 upright .. 1 bent
    double lean = 0;  // leaning forward when running, 0..1
    bool helmet = false;
    QColor helmet_colour = QColor(30, 30, 30);
};
void draw_person_at(QPainter& p, const Person& person); // in metres, feet at the origin
Thing person_thing(const Person& person, const QString& tag = {});

struct Cyclist {
    double x = 0, s = 0;
    enum Facing { Away, Toward, Left, Right } facing = Away;
    double phase = 0;
    QColor top = QColor(230, 200, 20), legs = QColor(30, 30, 40);
    QColor bike = QColor(40, 90, 170);
};
Thing cyclist_thing(const Cyclist& c, const QString& tag = {});
void draw_cyclist_side(QPainter& p, const Cyclist& c, bool facing_left);

// ---- scenery ----
struct House {
    double x = 0, s = 0; // centre of the footprint
    double width = 8;    // along the road
    double depth = 8;
    double height = 5.4;
    QColor wall = QColor(160, 82, 60), roof = QColor(90, 60, 55);
    int seed = 0;
    int front = -1; // side with the door and windows; -1: the side facing the road
};
Thing house_thing(const House& h);
Thing tree_thing(double x, double s, double height, int seed);
Thing lamp_thing(double x, double s, int side);
Thing wall_thing(double x, double s0, double s1, double height, const QColor& colour, double thickness = 0.3);
Thing hedge_thing(double x, double s0, double s1, double height, const QColor& colour);
Thing beacon_thing(double x, double s, bool lit);
// A sign on a post: `paint` draws the sign into the rectangle (0, 0) to
// (aspect, 1), one unit being `size` metres.
Thing sign_thing(double x, double s, double size, double post, const std::function<void(QPainter&)>& paint,
                 double aspect = 1.0);

// Billboard helper: sets the painter so that one unit is a metre with the
// feet of the figure at (0, 0) and y pointing down.
bool billboard(View& view, double x, double s, double y = 0);
