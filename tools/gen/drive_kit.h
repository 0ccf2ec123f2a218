#pragma once
// Drives made from rows of a table: a kind of road, the light and weather,
// and the developing hazards, each timed from the frame where it begins.
#include "drive.h"

#include <QString>

#include <vector>

enum class RoadKind { Residential, TownCentre, CountryLane, Rural, Dual, Motorway, Suburban };
enum class Weather { Day, Dusk, Night, Rain, Fog, LowSun };
enum class HazardKind {
    Child,           // runs out from between parked vehicles
    OlderPedestrian, // starts to cross slowly
    Pedestrian,      // steps off the kerb
    Cyclist,         // pulls out round a parked car
    Motorcyclist,    // pulls out of a side road
    HorseRider,      // the horse shies out towards the middle
    Emerging,        // a car pulls out of a side road
    Reversing,       // a car backs out of a drive
    BusPullsOut,     // a bus leaves its stop
    LorryTurns,      // a lorry ahead swings out to turn left
    RoadWorks,       // a worker steps out into the lane being used
    Animal,          // a deer crosses a rural road
    BrakingAhead,    // the vehicle ahead brakes hard
    ParkedCar,       // a parked car pulls out
    LaneChange,      // a car moves into our lane
};

struct HazardRow {
    HazardKind kind;
    const char* starts; // window start, "ss:ff" at 25 frames a second
    const char* ends;   // window end, for the ring of the commentary
    int side;           // -1 left, +1 right, where it comes from
    const char* text;   // one line saying what develops
};

struct DriveRow {
    const char* name; // clip file
    const char* list; // window list it is scored by
    int entry;        // its record in that list
    RoadKind road;
    Weather weather;
    int seed;
    std::vector<HazardRow> hazards;
    const char* review = nullptr;  // clip with commentary, if any
    const char* lead_in = nullptr; // spoken lead-in before it, if any
};

const std::vector<DriveRow>& drive_table();
const DriveRow* find_drive_row(const QString& name);

// "13:22" -> 13.88 s.
double window_seconds(const char* text);
QString road_name(RoadKind road);
QString weather_name(Weather weather);
QString hazard_name(HazardKind kind);

// The drive of a row, and where each hazard first shows and starts to develop.
struct HazardPlaced {
    double shows = 0;
    double onset = 0;
};
Drive table_drive(const DriveRow& row, std::vector<HazardPlaced>* placed = nullptr);

// The record of every clip the table makes, as JSON.
QByteArray drive_record();
