#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

QStringList picture_names();
QImage draw_picture(const QString& name);
int make_pictures(const QString& dir, const QString& only);

// Road scenes, vehicles, markings and the instrument panel.
QStringList scene_names();
QImage draw_scene(const QString& name);
