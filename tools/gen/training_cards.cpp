// Cards and diagrams of the training sections.
#include "training_cards.h"

#include "sign_warnings.h"
#include "signs.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace training {

QFont font(int px, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

double fade(double t, double length)
{
    return std::clamp(std::min(t / 0.5, (length - t) / 0.5), 0.0, 1.0);
}

void dim(QPainter& p, double amount)
{
    if (amount < 1)
        p.fillRect(QRect(0, 0, kW, kH), QColor(0, 0, 0, int((1 - amount) * 255)));
}

void caption(QPainter& p, const QString& text)
{
    const QFont f = font(15);
    p.setFont(f);
    const QFontMetricsF fm(f);
    const double w = std::min(fm.horizontalAdvance(text) + 20, double(kW - 12));
    const QRectF box((kW - w) / 2, 10, w, 26);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 170));
    p.drawRoundedRect(box, 6, 6);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, text);
}

void note(QPainter& p, const QString& text, double y, const QColor& ground)
{
    const QFont f = font(13);
    p.setFont(f);
    const QFontMetricsF fm(f);
    const double w = std::min(fm.horizontalAdvance(text) + 16, double(kW - 12));
    const QRectF box((kW - w) / 2, y, w, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawRoundedRect(box, 5, 5);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, text);
}

void ring(QPainter& p, const QRectF& target, double t, const QString& label, const QColor& colour)
{
    // Something beside or behind the car spreads over the picture: no ring.
    if (target.width() > kW * 0.45 || target.height() > kH * 0.7)
        return;
    const QRectF r = target.adjusted(-target.width() * 0.5 - 6, -target.height() * 0.2 - 6,
                                     target.width() * 0.5 + 6, target.height() * 0.2 + 6);
    const double pulse = 0.5 + 0.5 * std::sin(t * 2 * M_PI * 1.5);
    p.setPen(QPen(colour, 2.5 + pulse * 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r);
    const QFont f = font(12);
    p.setFont(f);
    const QFontMetricsF fm(f);
    const double w = fm.horizontalAdvance(label) + 10;
    QRectF box(r.center().x() - w / 2, r.top() - 20, w, 17);
    box.moveLeft(std::clamp(box.left(), 4.0, kW - 4.0 - w));
    if (box.top() < 42)
        box.moveTop(r.bottom() + 3);
    p.setPen(Qt::NoPen);
    QColor ground = colour.darker(115);
    ground.setAlpha(225);
    p.setBrush(ground);
    p.drawRoundedRect(box, 4, 4);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, label);
}

QImage title_card(const QImage& backdrop, const QString& kicker, const QString& big, const QString& small,
                  double t, double length)
{
    QImage img = backdrop.copy();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(img.rect(), QColor(10, 20, 40, 165));
    p.fillRect(QRect(0, 0, 14, kH), kOrange);
    p.setPen(QColor(220, 225, 235));
    p.setFont(font(15, false));
    p.drawText(QRectF(24, 40, kW - 40, 24), Qt::AlignLeft | Qt::AlignVCenter, kicker);
    // The largest size at which the title fits its box.
    const QRectF title_box(24, 66, kW - 40, 92);
    int px = 28;
    while (px > 18 && QFontMetricsF(font(px)).boundingRect(title_box, Qt::TextWordWrap, big).height() >
                          title_box.height())
        px -= 2;
    p.setPen(Qt::white);
    p.setFont(font(px));
    p.drawText(title_box, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, big);
    p.setPen(kOrange);
    p.setFont(font(16, false));
    p.drawText(QRectF(24, 166, kW - 40, 90), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, small);
    dim(p, fade(t, length));
    return img;
}

namespace {

QImage blank(QPainter& p, QImage& img, const QString& heading)
{
    img = QImage(kW, kH, QImage::Format_RGB32);
    img.fill(kNavy);
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::white);
    p.setFont(font(18));
    p.drawText(QRectF(0, 12, kW, 30), Qt::AlignCenter, heading);
    return img;
}

// How far through an appearance of length `over` starting at `at`, 0..1.
double appear(double t, double at, double over = 0.4)
{
    return std::clamp((t - at) / over, 0.0, 1.0);
}

QColor faded(QColor c, double a)
{
    c.setAlphaF(float(std::clamp(a, 0.0, 1.0)));
    return c;
}

// The timeline of a clip with a scoring window in five bands.
struct Timeline {
    QRectF bar{26, 118, 300, 34};
    double w0 = 0, w1 = 0, band = 0;
    Timeline()
    {
        w0 = bar.left() + bar.width() * 0.35;
        w1 = bar.left() + bar.width() * 0.8;
        band = (w1 - w0) / 5;
    }
    void draw(QPainter& p, double head) const
    {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 80, 100));
        p.drawRect(bar);
        for (int i = 0; i < 5; ++i) {
            const QRectF r(w0 + i * band, bar.top(), band, bar.height());
            p.setPen(Qt::NoPen);
            p.setBrush(head > r.left() ? QColor(255 - i * 10, 200 - i * 30, 40) : QColor(120, 110, 70));
            p.drawRect(r.adjusted(0.5, 0, -0.5, 0));
            p.setPen(QColor(20, 20, 20));
            p.setFont(font(16));
            p.drawText(r, Qt::AlignCenter, QString::number(5 - i));
        }
        p.setPen(QColor(200, 210, 230));
        p.setFont(font(11, false));
        p.drawText(QRectF(w0, bar.top() - 18, w1 - w0, 16), Qt::AlignCenter, QStringLiteral("points"));
        p.setPen(QPen(kOrange, 1.5));
        p.drawLine(QPointF(w0, bar.top() - 24), QPointF(w1, bar.top() - 24));
        p.drawLine(QPointF(w0, bar.top() - 30), QPointF(w0, bar.top() - 2));
        p.drawLine(QPointF(w1, bar.top() - 30), QPointF(w1, bar.top() - 2));
        p.setPen(kOrange);
        p.setFont(font(12));
        p.drawText(QRectF(w0 - 40, bar.top() - 48, w1 - w0 + 80, 18), Qt::AlignCenter,
                   QStringLiteral("scoring window"));
        p.setPen(Qt::white);
        p.setFont(font(11, false));
        p.drawText(QRectF(bar.left(), bar.top() - 18, 80, 16), Qt::AlignLeft, QStringLiteral("clip starts"));
        p.drawText(QRectF(bar.right() - 80, bar.top() - 18, 80, 16), Qt::AlignRight,
                   QStringLiteral("clip ends"));
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPointF(head, bar.top() - 6), QPointF(head, bar.bottom() + 6));
    }
    void flag(QPainter& p, double x, const QColor& colour) const
    {
        QPainterPath f;
        f.moveTo(x, bar.bottom() + 26);
        f.lineTo(x, bar.bottom() + 4);
        f.lineTo(x + 12, bar.bottom() + 9);
        f.lineTo(x, bar.bottom() + 14);
        p.setPen(QPen(colour, 2));
        p.setBrush(colour);
        p.drawPath(f);
    }
};

} // namespace

QImage list_card(const QString& heading, const QStringList& lines, double t, double length)
{
    QImage img;
    QPainter p;
    blank(p, img, heading);
    p.fillRect(QRectF(40, 46, kW - 80, 2), kOrange);
    const double step = std::max(1.2, (length - 3.0) / std::max<qsizetype>(1, lines.size()));
    double y = 62;
    const double room = (kH - 20 - y) / std::max<qsizetype>(1, lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        const double a = appear(t, 0.6 + i * step);
        p.setBrush(faded(kOrange, a));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(34, y + 10), 4, 4);
        p.setPen(faded(Qt::white, a));
        p.setFont(font(14, false));
        p.drawText(QRectF(46, y, kW - 66, room), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   lines.at(i));
        y += room;
    }
    dim(p, fade(t, length));
    p.end();
    return img;
}

// The playhead runs to the middle of the second band and stops there: the
// response is made in the part marked 4, and scores 4.
QImage scoring_window_card(double t, double length)
{
    QImage img;
    QPainter p;
    blank(p, img, QStringLiteral("The scoring window"));
    const Timeline tl;
    const double click_x = tl.w0 + tl.band * 1.5;
    const double run = std::max(2.0, length * 0.55);
    const double head = tl.bar.left() + (click_x - tl.bar.left()) * std::clamp((t - 1.0) / run, 0.0, 1.0);
    tl.draw(p, head);
    p.setPen(Qt::white);
    p.setFont(font(11, false));
    p.drawText(QRectF(tl.w0 - 100, tl.bar.top() - 68, 200, 16), Qt::AlignCenter,
               QStringLiteral("hazard starts to develop"));
    if (head >= click_x - 0.01) {
        tl.flag(p, click_x, QColor(220, 30, 30));
        p.setPen(Qt::white);
        p.setFont(font(15));
        p.drawText(QRectF(0, 190, kW, 22), Qt::AlignCenter,
                   QStringLiteral("Response in the part marked 4: 4 points"));
    }
    p.setFont(font(13, false));
    p.setPen(QColor(200, 210, 230));
    p.drawText(QRectF(20, 226, kW - 40, 50), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Five equal parts: 5 points in the first, down to 1 in the last."));
    dim(p, fade(t, length));
    p.end();
    return img;
}

// A response before the window scores nothing; the one that follows, in the
// first part, scores 5.
QImage early_response_card(double t, double length)
{
    QImage img;
    QPainter p;
    blank(p, img, QStringLiteral("Too early? Respond again"));
    const Timeline tl;
    const double early_x = tl.w0 - tl.band * 1.2;
    const double second_x = tl.w0 + tl.band * 0.5;
    const double run = std::max(2.0, length * 0.6);
    const double head = tl.bar.left() + (second_x - tl.bar.left()) * std::clamp((t - 1.0) / run, 0.0, 1.0);
    tl.draw(p, head);
    p.setFont(font(12));
    if (head >= early_x) {
        tl.flag(p, early_x, QColor(150, 155, 170));
        p.setPen(QColor(190, 195, 210));
        p.drawText(QRectF(early_x - 70, 184, 100, 34), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("too early:\nno score"));
    }
    if (head >= second_x - 0.01) {
        tl.flag(p, second_x, QColor(220, 30, 30));
        p.setPen(Qt::white);
        p.drawText(QRectF(second_x - 20, 184, 110, 34), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("again, as it\ndevelops: 5"));
    }
    p.setFont(font(13, false));
    p.setPen(QColor(200, 210, 230));
    p.drawText(QRectF(20, 230, kW - 40, 50), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("An early response loses nothing. Only the responses in the window count."));
    dim(p, fade(t, length));
    p.end();
    return img;
}

QImage pattern_card(double t, double length)
{
    QImage img;
    QPainter p;
    blank(p, img, QStringLiteral("Clicking in a pattern"));
    const Timeline tl;
    tl.draw(p, tl.bar.left() + tl.bar.width() * std::clamp((t - 0.5) / (length * 0.5), 0.0, 1.0));
    const int shown = std::clamp(int((t - 0.5) / 0.3), 0, 13);
    for (int i = 0; i < shown; ++i)
        tl.flag(p, tl.bar.left() + 6 + i * 22.5, QColor(220, 30, 30));
    if (shown >= 13) {
        const QRectF stamp(96, 184, 160, 34);
        p.setPen(QPen(QColor(230, 40, 40), 3));
        p.setBrush(QColor(40, 10, 10, 200));
        p.drawRoundedRect(stamp, 6, 6);
        p.setPen(Qt::white);
        p.setFont(font(16));
        p.drawText(stamp, Qt::AlignCenter, QStringLiteral("0 for this clip"));
    }
    p.setFont(font(13, false));
    p.setPen(QColor(200, 210, 230));
    p.drawText(QRectF(20, 226, kW - 40, 56), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral(
                   "Steady rhythm or too many clicks: the clip scores nothing. Each clip is shown once."));
    dim(p, fade(t, length));
    p.end();
    return img;
}

QImage test_facts_card(double t, double length)
{
    QImage img;
    QPainter p;
    blank(p, img, QStringLiteral("The test in numbers"));
    const struct {
        const char* big;
        const char* small;
    } tiles[4] = {{"14", "clips"}, {"15", "developing hazards"}, {"75", "points at most"}, {"44", "to pass"}};
    for (int i = 0; i < 4; ++i) {
        const double a = appear(t, 0.8 + i * std::max(1.0, (length - 4) / 5));
        const QRectF r(22 + (i % 2) * 158, 52 + (i / 2) * 92, 150, 82);
        p.setPen(Qt::NoPen);
        p.setBrush(faded(QColor(40, 58, 92), a));
        p.drawRoundedRect(r, 8, 8);
        p.setPen(faded(i == 3 ? kOrange : Qt::white, a));
        p.setFont(font(32));
        p.drawText(r.adjusted(0, 4, 0, -30), Qt::AlignCenter, QString::fromLatin1(tiles[i].big));
        p.setPen(faded(QColor(210, 218, 235), a));
        p.setFont(font(13, false));
        p.drawText(r.adjusted(0, 50, 0, -6), Qt::AlignCenter, QString::fromLatin1(tiles[i].small));
    }
    p.setPen(faded(QColor(200, 210, 230), appear(t, length * 0.6)));
    p.setFont(font(12, false));
    p.drawText(
        QRectF(16, 240, kW - 32, 40), Qt::AlignCenter | Qt::TextWordWrap,
        QStringLiteral("One clip has two developing hazards. Pass mark for car and motorcycle: 44 of 75."));
    dim(p, fade(t, length));
    p.end();
    return img;
}

// The road from above, the car at the bottom: the eye moves from far to
// middle to near and back.
QImage look_ahead_card(double t, double length)
{
    QImage img;
    QPainter p;
    blank(p, img, QStringLiteral("Look well ahead"));
    const QRectF road(130, 48, 92, 232);
    p.fillRect(QRectF(104, 48, 144, 232), QColor(150, 150, 145));
    p.fillRect(road, QColor(80, 82, 88));
    p.setPen(QPen(QColor(235, 235, 230), 2, Qt::DashLine));
    p.drawLine(QPointF(176, 50), QPointF(176, 278));
    // Our car.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 170));
    p.drawRoundedRect(QRectF(144, 242, 22, 34), 5, 5);
    // Far: a bus at a stop; middle: people at a crossing; near: a gap in parked cars.
    p.setBrush(QColor(200, 40, 40));
    p.drawRect(QRectF(134, 62, 18, 46));
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(240, 200, 60));
        p.drawEllipse(QPointF(112, 142 + i * 9), 4, 4);
    }
    for (double y : {186.0, 226.0}) {
        p.setBrush(QColor(120, 130, 140));
        p.drawRoundedRect(QRectF(132, y, 16, 28), 3, 3);
    }
    const struct {
        double y;
        const char* label;
        const char* what;
    } zones[3] = {{84, "far", "a bus at a stop"},
                  {150, "middle", "people at a crossing"},
                  {214, "near", "a gap in parked cars"}};
    const double cycle = std::max(3.0, (length - 1.5) / 2);
    const int lit = int(std::fmod(std::max(0.0, t - 0.8) / (cycle / 3), 3.0));
    for (int i = 0; i < 3; ++i) {
        const bool on = t > 0.8 && i == lit;
        p.setPen(QPen(on ? kOrange : QColor(110, 120, 140), on ? 2.5 : 1, Qt::DashLine));
        p.drawLine(QPointF(155, 242), QPointF(150, zones[i].y));
        p.setPen(on ? kOrange : QColor(170, 180, 200));
        p.setFont(font(14));
        p.drawText(QRectF(254, zones[i].y - 18, 96, 18), Qt::AlignLeft, QString::fromLatin1(zones[i].label));
        p.setFont(font(11, false));
        p.setPen(on ? Qt::white : QColor(150, 160, 180));
        p.drawText(QRectF(254, zones[i].y, 96, 34), Qt::AlignLeft | Qt::TextWordWrap,
                   QString::fromLatin1(zones[i].what));
    }
    p.setPen(QColor(200, 210, 230));
    p.setFont(font(12, false));
    p.drawText(QRectF(6, 56, 96, 80), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("The sooner you see it, the more time you have."));
    dim(p, fade(t, length));
    p.end();
    return img;
}

QImage signs_card(double t, double length)
{
    QImage img;
    QPainter p;
    blank(p, img, QStringLiteral("Signs and clues"));
    const QString labels[4] = {QStringLiteral("side road"), QStringLiteral("bend"), QStringLiteral("school"),
                               QStringLiteral("zebra crossing")};
    const double step = std::max(0.8, length * 0.35 / 4);
    for (int i = 0; i < 4; ++i) {
        const double a = appear(t, 0.6 + i * step);
        if (a <= 0)
            continue;
        p.save();
        p.setOpacity(a);
        const QRectF box(18 + i * 82, 52, 70, 62);
        const QRectF inner = signs::warning_triangle(p, box);
        if (i == 2)
            signs::children(p, inner);
        else
            signs::draw_warning_symbol(p,
                                       i == 0   ? QStringLiteral("SG03")
                                       : i == 1 ? QStringLiteral("SG05")
                                                : QStringLiteral("SG24"),
                                       inner);
        p.setPen(Qt::white);
        p.setFont(font(11, false));
        p.drawText(QRectF(box.left() - 8, box.bottom() + 4, box.width() + 16, 16), Qt::AlignCenter,
                   labels[i]);
        p.restore();
    }
    // Two clues and what may follow them.
    const double a = appear(t, length * 0.5);
    p.setOpacity(a);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 60, 60));
    p.drawEllipse(QPointF(48, 170), 10, 10);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(45, 166), 3, 3);
    signs::bus_side(p, QRectF(24, 212, 52, 34), QColor(200, 40, 40));
    p.setPen(Qt::white);
    p.setFont(font(13, false));
    p.drawText(QRectF(90, 156, kW - 100, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("A ball: a child may follow it"));
    p.drawText(QRectF(90, 204, kW - 100, 50), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QStringLiteral("A bus at a stop: it may pull out, or people may cross in front of it"));
    p.setOpacity(1);
    dim(p, fade(t, length));
    p.end();
    return img;
}

namespace {

// A walker with a long stick, facing right, feet at `at`.
void stick_walker(QPainter& p, QPointF at, bool red_band)
{
    p.save();
    p.translate(at);
    p.setPen(QPen(QColor(60, 60, 80), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-4, 0), QPointF(0, -34));
    p.drawLine(QPointF(6, 0), QPointF(0, -34));
    p.setPen(QPen(QColor(90, 110, 160), 11, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -38), QPointF(0, -64));
    p.setPen(QPen(QColor(90, 110, 160), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, -60), QPointF(16, -40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 190, 160));
    p.drawEllipse(QPointF(0, -74), 8, 8);
    // The stick, held out ahead, tip on the ground.
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, -40), QPointF(36, 0));
    if (red_band) {
        p.setPen(QPen(QColor(220, 30, 30), 3.5, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(22.5, -27), QPointF(26.5, -19));
        p.drawLine(QPointF(29, -14), QPointF(32, -8));
    }
    p.restore();
}

} // namespace

QImage white_stick_card(double t, double length)
{
    QImage img;
    QPainter p;
    blank(p, img, QStringLiteral("Sticks that tell you something"));
    for (int i = 0; i < 2; ++i) {
        const double a = appear(t, 0.6 + i * std::max(1.0, length * 0.3));
        p.setOpacity(a);
        const QRectF panel(20 + i * 162, 54, 150, 200);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 58, 92));
        p.drawRoundedRect(panel, 8, 8);
        stick_walker(p, QPointF(panel.left() + 56, panel.top() + 120), i == 1);
        p.setPen(Qt::white);
        p.setFont(font(13));
        p.drawText(QRectF(panel.left() + 6, panel.top() + 128, panel.width() - 12, 20), Qt::AlignCenter,
                   i == 0 ? QStringLiteral("White stick") : QStringLiteral("With red bands"));
        p.setPen(QColor(210, 218, 235));
        p.setFont(font(12, false));
        p.drawText(QRectF(panel.left() + 8, panel.top() + 150, panel.width() - 16, 46),
                   Qt::AlignCenter | Qt::TextWordWrap,
                   i == 0 ? QStringLiteral("blind or partly sighted")
                          : QStringLiteral("deaf as well as blind"));
    }
    p.setOpacity(1);
    dim(p, fade(t, length));
    p.end();
    return img;
}

// Stopping distance on a dry and on a wet road.
QImage stopping_card(double t, double length)
{
    QImage img;
    QPainter p;
    blank(p, img, QStringLiteral("Stopping in the wet"));
    const double grow = std::clamp((t - 0.8) / std::max(1.5, length * 0.4), 0.0, 1.0);
    const struct {
        const char* label;
        double part;
        QColor colour;
    } rows[2] = {{"dry road", 0.45, QColor(90, 170, 90)},
                 {"wet road: at least double", 0.9, QColor(60, 130, 220)}};
    for (int i = 0; i < 2; ++i) {
        const double y = 80 + i * 70;
        p.setPen(Qt::white);
        p.setFont(font(13));
        p.drawText(QRectF(24, y - 24, kW - 48, 20), Qt::AlignLeft, QString::fromLatin1(rows[i].label));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 80, 100));
        p.drawRect(QRectF(24, y, kW - 48, 22));
        p.setBrush(rows[i].colour);
        p.drawRect(QRectF(24, y, (kW - 48) * rows[i].part * grow, 22));
        p.setBrush(QColor(40, 90, 170));
        p.drawRoundedRect(QRectF(16, y - 3, 16, 28), 4, 4);
    }
    p.setPen(QColor(200, 210, 230));
    p.setFont(font(13, false));
    p.drawText(QRectF(20, 214, kW - 40, 56), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Less grip: slow down, leave a bigger gap, and use dipped headlights."));
    dim(p, fade(t, length));
    p.end();
    return img;
}

} // namespace training
