#pragma once

#include <QPixmap>
#include <QSize>

// The start-up picture (stored, drawn by the content generator) at a size.
QPixmap load_startup_picture(const QSize& size);
// Pictures of the intro screen, drawn in code.
// Frame 1..10 of the intro animation: a learner car growing as it nears.
QPixmap draw_learner_car_frame(int frame, const QSize& size);
QPixmap draw_brand_logo(const QSize& size);
