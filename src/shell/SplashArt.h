#pragma once

#include <QPixmap>
#include <QSize>

// Pictures of the start-up windows, drawn in code.
QPixmap draw_startup_picture(const QSize& size);
// Frame 1..10 of the intro animation: a learner car growing as it nears.
QPixmap draw_learner_car_frame(int frame, const QSize& size);
QPixmap draw_brand_logo(const QSize& size);
