#pragma once

// Flat pictures of the training sections: title and closing cards, captions
// over footage, and the diagrams. All draw 352 x 288 frames; `t` is the time
// into the part and `length` its length, for fades and animation.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

namespace training {

constexpr int kW = 352, kH = 288;
const QColor kOrange(255, 128, 0);
const QColor kNavy(16, 28, 52);

QFont font(int px, bool bold = true);
double fade(double t, double length);
void dim(QPainter& p, double amount);
// A boxed line of text at the top of the picture.
void caption(QPainter& p, const QString& text);
// A smaller boxed note low in the picture, centred on x.
void note(QPainter& p, const QString& text, double y, const QColor& ground = QColor(0, 0, 0, 170));
// A pulsing ring round a screen rectangle, with a label above it.
void ring(QPainter& p, const QRectF& target, double t, const QString& label, const QColor& colour);

QImage title_card(const QImage& backdrop, const QString& kicker, const QString& big, const QString& small,
                  double t, double length);
// A heading and lines that appear one after another.
QImage list_card(const QString& heading, const QStringList& lines, double t, double length);

// Section 1 diagrams.
QImage scoring_window_card(double t, double length);
QImage early_response_card(double t, double length);
QImage pattern_card(double t, double length);
QImage test_facts_card(double t, double length);
// Section 2 diagrams.
QImage look_ahead_card(double t, double length);
QImage signs_card(double t, double length);
// Section 3 diagrams.
QImage white_stick_card(double t, double length);
// Section 4 diagrams.
QImage stopping_card(double t, double length);

} // namespace training
