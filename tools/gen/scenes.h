#pragma once

#include "road.h"

#include <QImage>
#include <QString>

constexpr int kPictureW = 270, kPictureH = 224;

// The camera of a picture seen from the driver's seat.
Camera picture_camera();
QImage shoot(const World& world, const Camera& cam, const std::vector<Thing>& actors, bool bonnet);

// Each returns a null image for names it does not draw.
QImage street_scene(const QString& name); // scenes_street.cpp
QImage road_scene(const QString& name);   // scenes_road.cpp
QImage plan_scene(const QString& name);   // scenes_plan.cpp
