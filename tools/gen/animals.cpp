// A horse with its rider, and a deer, for the rural drives.
#include "drive_build.h"

#include <cmath>

namespace {

// The origin moves to the top of the leg before the rotation, so the leg swings from its upper
// end. A positive swing moves the foot towards negative x. The restore gives the caller back its
// own transform and brush.
void leg(QPainter& p, double x, double top, double len, double swing, const QColor& c)
{
    p.save();
    p.translate(x, top);
    p.rotate(swing);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(-0.05, 0, 0.1, len), 0.04, 0.04);
    p.restore();
}

} // namespace

// Returns a Thing whose draw lambda holds copies of the arguments, so a new pose needs a new
// Thing. The animal is 2.4 long in s, and the flat picture stands at s - 1.1, close to the near
// end. Heights are negative y, with the hooves at 0.
Thing horse_thing(double x, double s, double phase, bool shying, bool facing_left, const QString& tag)
{
    Thing t;
    t.x0 = x - 0.4;
    t.x1 = x + 0.4;
    t.s0 = s - 1.2;
    t.s1 = s + 1.2;
    t.tag = tag;
    t.draw = [=](View& view) {
        if (!billboard(view, x, s - 1.1))
            return;
        QPainter& p = view.painter();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        const QColor coat(110, 70, 40), dark(70, 45, 25);
        if (facing_left)
            p.scale(-1, 1);
        // Seen from behind: hind legs, quarters, tail; head and neck above.
        const double step = std::sin(phase * 2 * M_PI) * 0.08;
        const double rear = shying ? 0.12 : 0;
        p.setBrush(dark);
        // Top and height change by opposite amounts, so the hoof stays at y = 0 while the leg
        // seems to shorten. At phase 0.25 step is 0.08: this leg is 0.87 tall and the other 1.03.
        p.drawRoundedRect(QRectF(-0.28, -0.95 + step, 0.14, 0.95 - step), 0.05, 0.05);
        p.drawRoundedRect(QRectF(0.14, -0.95 - step, 0.14, 0.95 + step), 0.05, 0.05);
        p.setBrush(coat);
        p.drawEllipse(QRectF(-0.36, -1.65 - rear, 0.72, 0.8));
        p.setBrush(QColor(40, 30, 20));
        p.drawRoundedRect(QRectF(-0.06, -1.5 - rear, 0.12, 0.7), 0.06, 0.06);
        p.setBrush(coat);
        p.save();
        // Shying lifts the quarters and rider by rear but the neck by twice that, 0.24, so the
        // front end rises more.
        p.translate(0, -1.6 - rear * 2);
        p.rotate(shying ? -28 : 0);
        p.drawRoundedRect(QRectF(-0.12, -0.75, 0.24, 0.75), 0.1, 0.1);
        p.drawEllipse(QPointF(-0.09, -0.78), 0.05, 0.1);
        p.drawEllipse(QPointF(0.09, -0.78), 0.05, 0.1);
        p.restore();
        // Rider: hi-visibility tabard and riding hat.
        p.setBrush(QColor(30, 30, 40));
        // The opposite swings push both feet outwards, astride the horse.
        leg(p, -0.3, -1.5 - rear, 0.5, 8, QColor(30, 30, 40));
        leg(p, 0.3, -1.5 - rear, 0.5, -8, QColor(30, 30, 40));
        p.setBrush(QColor(215, 240, 40));
        p.drawRoundedRect(QRectF(-0.22, -2.25 - rear, 0.44, 0.62), 0.08, 0.08);
        p.setBrush(QColor(230, 190, 160));
        p.drawEllipse(QPointF(0, -2.38 - rear), 0.1, 0.11);
        p.setBrush(QColor(25, 25, 30));
        // Qt counts angles in sixteenths of a degree, so this fills the upper half of the circle.
        p.drawChord(QRectF(-0.12, -2.52 - rear, 0.24, 0.24), 0, 180 * 16);
    };
    return t;
}

// Drawn side-on, hence wide in x and thin in s. The head is at positive x, so the unmirrored
// picture faces right.
Thing deer_thing(double x, double s, double phase, bool facing_left, const QString& tag)
{
    Thing t;
    t.x0 = x - 0.8;
    t.x1 = x + 0.8;
    t.s0 = s - 0.2;
    t.s1 = s + 0.2;
    t.tag = tag;
    t.draw = [=](View& view) {
        if (!billboard(view, x, s))
            return;
        QPainter& p = view.painter();
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        if (facing_left)
            p.scale(-1, 1);
        const QColor coat(150, 100, 60), dark(100, 65, 40);
        // A phase of 0 or less means standing, with straight legs and no lift.
        const double run = phase > 0 ? std::sin(phase * 2 * M_PI) : 0;
        // The absolute value gives two bounds per cycle: phases 0.25 and 0.75 both lift by 0.15,
        // with the legs swung opposite ways.
        const double lift = phase > 0 ? std::abs(run) * 0.15 : 0;
        p.translate(0, -lift);
        leg(p, -0.45, -0.75, 0.75, 25 * run, dark);
        leg(p, 0.45, -0.75, 0.75, -25 * run, dark);
        leg(p, -0.35, -0.75, 0.75, -15 * run, coat);
        leg(p, 0.55, -0.75, 0.75, 15 * run, coat);
        p.setBrush(coat);
        p.drawEllipse(QRectF(-0.65, -1.1, 1.35, 0.48));
        p.setBrush(QColor(240, 235, 225));
        p.drawEllipse(QPointF(-0.66, -0.95), 0.08, 0.1);
        p.setBrush(coat);
        p.save();
        p.translate(0.55, -1.0);
        // The neck is drawn along x and tipped up, ending near (0.90, -1.42), where the head
        // ellipse covers it. Change the angle or length and the head must move too.
        p.rotate(-50);
        p.drawRoundedRect(QRectF(0, -0.09, 0.55, 0.18), 0.08, 0.08);
        p.restore();
        p.drawEllipse(QPointF(0.95, -1.45), 0.17, 0.11);
        p.setBrush(dark);
        p.drawEllipse(QPointF(0.84, -1.58), 0.04, 0.09);
    };
    return t;
}
