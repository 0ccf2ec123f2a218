#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// The answer pictures of "Show me, Tell me": SMCAR01A to SMCAR13 for the car
// pages, SMBIKE01 to SMBIKE10 for the motorcycle pages.
QStringList showme_picture_names();
// A null image for names it does not draw.
QImage draw_showme_picture(const QString& name);

QImage showme_car_picture(const QString& name, const QSize& size);  // showme_pictures_car.cpp
QImage showme_bike_picture(const QString& name, const QSize& size); // showme_pictures_bike.cpp
