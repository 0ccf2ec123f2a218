#pragma once

// Footage of the training sections: short drives built for the lessons, with
// their labels drawn over the picture. Each runs long enough for the longest
// line of narration spoken over it.
#include "drive.h"

namespace training {

// Town streets (training_scenes_town.cpp).
Drive street_scene();    // parked cars, people on the pavements, side roads
Drive emerging_scene();  // a car waits at a side road, then pulls out
Drive scanning_scene();  // where the eyes go, marked on the picture
Drive mirrors_scene();   // the mirrors drawn over the view, a car behind
Drive pull_out_scene();  // a parked car signals and pulls out
Drive what_if_scene();   // a door, a pedestrian, a junction: what if?
Drive ball_scene();      // a ball rolls out, a child follows
Drive crossing_scene();  // an older man with a stick on a zebra crossing
Drive cyclist_scene();   // a cyclist ahead, passed with room to spare
Drive motorbike_scene(); // queuing traffic, a motorcycle passes on the right

// Open roads and conditions (training_scenes_road.cpp).
Drive horse_scene();    // a horse rider on a lane, passed wide and slowly
Drive night_scene();    // a lit street at night, a walker in dark clothes
Drive rain_scene();     // rain, spray and wipers behind a van
Drive fog_scene();      // fog, a car stopped ahead appears late
Drive rural_scene();    // a bending lane, walkers facing the traffic
Drive motorway_scene(); // three lanes, a car joining, brake lights ahead

// Shared by both files.
Vehicle parked(double hw, int side, double s0, Vehicle::Kind kind, int colour);
Camera eye_camera(const Drive& d, double t);

} // namespace training
