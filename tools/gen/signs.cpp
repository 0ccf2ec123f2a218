/*
 * Draws road signs into a box given by the caller. A board function such as disc() or
 * triangle_frame() paints the border and returns the rectangle left for the symbol; a symbol
 * function then maps its 100 by 100 design space onto that rectangle through Local and draws.
 * draw_named() picks the pairing for a name and hands names it does not list to draw_more(). They
 * all work on one shared painter, so symbols set their own pen and brush, and Local or a save and
 * restore pair undoes them.
 */
#include "signs.h"
#include "sign_kit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace signs {

// Maps a 100 by 100 space onto the largest centred square in `area`. For an area 200 wide and 100
// high at the origin, k is 1 and the symbol covers x 50 to 150. The save is paired with the
// restore in the destructor, so saves made in between must be closed before this object ends.
Local::Local(QPainter& painter, const QRectF& area) : p(painter)
{
    p.save();
    const double k = std::min(area.width(), area.height()) / 100.0;
    p.translate(area.center().x() - 50 * k, area.center().y() - 50 * k);
    p.scale(k, k);
}

Local::~Local()
{
    p.restore();
}

// For side 100 the height is 86.6, the base lies 28.9 from `centre` and the apex 57.7 on the other
// side. y grows downwards, so a triangle pointing up has its base at the larger y.
QPolygonF triangle(const QPointF& centre, double side, bool point_up)
{
    const double h = side * std::sqrt(3.0) / 2;
    // Centre is the incentre: a third of the height from the base.
    const double base_y = point_up ? centre.y() + h / 3 : centre.y() - h / 3;
    const double apex_y = point_up ? base_y - h : base_y + h;
    return QPolygonF({QPointF(centre.x(), apex_y), QPointF(centre.x() - side / 2, base_y),
                      QPointF(centre.x() + side / 2, base_y)});
}

// Needs an equilateral triangle, whose corners are twice as far from the centre as its sides.
// Moving each corner in by 2 * radius moves each side in by radius, and the pen puts that back.
// With side 100 and radius 6, the sides go from 28.9 to 22.9 from the centre and the stroke
// returns them to 28.9. Twice the radius must stay below the corner distance, here 57.7, or the
// triangle turns inside out.
void fill_rounded(QPainter& p, const QPolygonF& poly, const QColor& colour, double radius)
{
    // Rounded corners: the polygon shrunk by the radius, stroked round.
    const QPointF c = (poly[0] + poly[1] + poly[2]) / 3.0;
    QPolygonF inner;
    for (const QPointF& pt : poly)
        inner << c + (pt - c) * (1.0 - radius * 2.0 / std::hypot(pt.x() - c.x(), pt.y() - c.y()));
    p.setPen(QPen(colour, radius * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPolygon(inner);
}

QFont sign_font(double px, bool condensed)
{
    QFont f(condensed ? QStringLiteral("Liberation Sans Narrow") : QStringLiteral("Liberation Sans"));
    f.setPixelSize(std::max(1, int(std::lround(px))));
    f.setBold(true);
    return f;
}

// Text as outlines, scaled to fill `box` (height first), so it keeps its
// shape at any painter scale.
void fit_text(QPainter& p, const QRectF& box, const QString& text, const QColor& colour, bool narrow)
{
    QPainterPath path;
    path.addText(0, 0, sign_font(100, narrow), text);
    const QRectF r = path.boundingRect();
    // The smaller ratio wins, so the letters keep their proportions and stay inside the box. An
    // outline of 180 by 80 in a 44 by 16 box gives 0.2 against 0.24 and is drawn 36 by 16. The
    // outline's size is a divisor, so `text` must have visible glyphs.
    const double k = std::min(box.height() / r.height(), box.width() / r.width());
    p.save();
    // The last transform applies first: the outline's centre moves to the origin, is scaled, then
    // lands on the box's centre. The text is thus centred by its outline, not by its baseline.
    p.translate(box.center());
    p.scale(k, k);
    p.translate(-r.center());
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
}

// Turns the brush off as well, so whoever fills next has to set it again. Round caps reach w / 2
// past each end point.
void stroke(QPainter& p, const QColor& c, double w)
{
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

QRectF triangle_frame(QPainter& p, const QRectF& box, bool point_up)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const double side = std::min(box.width(), box.height() / 0.866) * 0.97;
    const double h = side * 0.866;
    // The triangle is placed by its incentre, h / 3 from the base, while its middle is h / 2 from
    // it. The shift of h / 6 keeps the whole shape in the middle of the box: 14 units for a 100 by
    // 100 box, where h is 84.
    const QPointF c(box.center().x(), point_up ? box.center().y() + h / 6 : box.center().y() - h / 6);
    const double edge = side * 0.018, border = side * 0.115;
    fill_rounded(p, triangle(c, side, point_up), kWhite, side * 0.06);
    // The three triangles share one centre and go largest first, each covering the middle of the
    // last. Pulling the sides in by t shortens them by 2 * sqrt(3) * t, so a side of 97 leaves an
    // inner white triangle of about 52.3.
    fill_rounded(p, triangle(c, side - 2 * std::sqrt(3.0) * edge, point_up), kRed, side * 0.05);
    const double inner = side - 2 * std::sqrt(3.0) * (edge + border);
    fill_rounded(p, triangle(c, inner, point_up), kWhite, side * 0.02);
    p.restore();
    const double hi = inner * 0.866;
    if (point_up) {
        // The area sits near the wide end, from 6 to 80 percent of the inner height above the
        // base. A 100 by 100 box gives about 37.7 by 33.5, of which Local uses a centred 33.5
        // square.
        const double base = c.y() + hi / 3;
        return QRectF(c.x() - inner * 0.36, base - hi * 0.8, inner * 0.72, hi * 0.74);
    }
    // With the point down the wide end is at the top, so the area hangs from there, between 5 and
    // 45 percent of the inner height.
    const double top = c.y() - hi / 3;
    return QRectF(c.x() - inner * 0.4, top + hi * 0.05, inner * 0.8, hi * 0.4);
}

// Paints white edge, ring and ground as full circles of shrinking size, so their order matters.
// `ring_width` is a share of the diameter; at 0 the ground is as large as the ring and covers it.
// In a 100 by 100 box with 0.1, d is 97 and the ground's radius about 37.
QRectF disc(QPainter& p, const QRectF& box, const QColor& ring, const QColor& ground, double ring_width)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const double d = std::min(box.width(), box.height()) * 0.97;
    const QPointF c = box.center();
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawEllipse(c, d / 2, d / 2);
    const double e = d * 0.018;
    p.setBrush(ring);
    p.drawEllipse(c, d / 2 - e, d / 2 - e);
    p.setBrush(ground);
    const double r = d / 2 - e - d * ring_width;
    p.drawEllipse(c, r, r);
    p.restore();
    // Reaching 0.72 * r each way puts the corners about on the ground's edge. draw_named() divides
    // this width by 1.44 to get r back, so the factors must change together.
    return QRectF(c.x() - r * 0.72, c.y() - r * 0.72, r * 1.44, r * 1.44);
}

QRectF warning_triangle(QPainter& p, const QRectF& box)
{
    return triangle_frame(p, box, true);
}

QRectF give_way_triangle(QPainter& p, const QRectF& box)
{
    return triangle_frame(p, box, false);
}

QRectF prohibition_disc(QPainter& p, const QRectF& box)
{
    return disc(p, box, kRed, kWhite, 0.1);
}

QRectF mandatory_disc(QPainter& p, const QRectF& box)
{
    return disc(p, box, kBlue, kBlue, 0.0);
}

void bicycle(QPainter& p, const QRectF& area, const QColor& colour)
{
    Local l(p, area);
    stroke(p, colour, 5);
    p.drawEllipse(QPointF(23, 64), 17, 17);
    p.drawEllipse(QPointF(77, 64), 17, 17);
    // The tubes share these points, so moving one keeps the frame joined. `front` and `back` must
    // match the wheel centres drawn above.
    const QPointF front(23, 64), back(77, 64), crank(52, 66), saddle(60, 38), head(33, 40);
    p.drawLine(front, head);
    p.drawLine(head, QPointF(60, 44));
    p.drawLine(head, crank);
    p.drawLine(crank, saddle);
    p.drawLine(crank, back);
    p.drawLine(QPointF(59, 42), back);
    // Handlebars and saddle.
    p.drawLine(head, QPointF(31, 31));
    p.drawLine(QPointF(26, 31), QPointF(37, 31));
    p.setPen(QPen(colour, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(53, 36), QPointF(66, 36));
    p.setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(crank, QPointF(47, 75));
    p.drawLine(QPointF(43, 75), QPointF(50, 75));
}

void motorcycle(QPainter& p, const QRectF& area, const QColor& colour)
{
    Local l(p, area);
    stroke(p, colour, 7);
    p.drawEllipse(QPointF(20, 66), 14, 14);
    p.drawEllipse(QPointF(80, 66), 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(20, 66), 4, 4);
    p.drawEllipse(QPointF(80, 66), 4, 4);
    QPainterPath body;
    body.moveTo(30, 40); // steering head
    body.lineTo(38, 40);
    body.cubicTo(42, 34, 56, 34, 60, 40); // tank
    body.lineTo(84, 42);                  // seat
    body.lineTo(90, 46);
    body.lineTo(84, 52);
    body.lineTo(64, 52);
    body.lineTo(62, 64); // engine
    body.lineTo(40, 64);
    body.lineTo(36, 50);
    body.closeSubpath();
    p.drawPath(body);
    stroke(p, colour, 6);
    p.drawLine(QPointF(34, 42), QPointF(20, 66)); // forks
    p.drawLine(QPointF(64, 56), QPointF(80, 66)); // swinging arm
    p.drawLine(QPointF(34, 42), QPointF(30, 30)); // handlebar
    p.drawLine(QPointF(24, 30), QPointF(36, 30));
    p.setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(60, 62), QPointF(88, 58)); // exhaust
}

void car_side(QPainter& p, const QRectF& area, const QColor& colour)
{
    Local l(p, area);
    QPainterPath body;
    body.moveTo(4, 64);
    body.lineTo(4, 52);
    body.cubicTo(6, 47, 14, 45, 24, 44);
    body.lineTo(36, 30);
    body.lineTo(68, 30);
    body.lineTo(82, 44);
    body.cubicTo(90, 45, 96, 47, 96, 52);
    body.lineTo(96, 64);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(body);
    p.drawEllipse(QPointF(24, 66), 11, 11);
    p.drawEllipse(QPointF(76, 66), 11, 11);
    // The windows are painted white, not cut out, so they look open only on a white ground and
    // need a `colour` other than white.
    p.setBrush(kWhite);
    p.drawPolygon(QPolygonF({QPointF(30, 44), QPointF(39, 34), QPointF(51, 34), QPointF(51, 44)}));
    p.drawPolygon(QPolygonF({QPointF(55, 44), QPointF(55, 34), QPointF(66, 34), QPointF(75, 44)}));
}

void bus_side(QPainter& p, const QRectF& area, const QColor& colour)
{
    Local l(p, area);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    QPainterPath body;
    body.addRoundedRect(QRectF(3, 28, 94, 42), 6, 6);
    p.drawPath(body);
    p.drawEllipse(QPointF(22, 70), 9, 9);
    p.drawEllipse(QPointF(78, 70), 9, 9);
    p.setBrush(kWhite);
    p.drawRect(QRectF(5, 33, 9, 22)); // windscreen
    for (int i = 0; i < 5; ++i)
        p.drawRect(QRectF(20 + i * 15, 33, 12, 13));
    p.drawRect(QRectF(16, 49, 2, 18)); // door edge
}

void tram(QPainter& p, const QRectF& area)
{
    Local l(p, area);
    // Overhead wire and the pantograph reaching up to it.
    stroke(p, kBlack, 3);
    p.drawLine(QPointF(2, 10), QPointF(98, 18));
    stroke(p, kBlack, 3);
    // The top point has to follow the sloping wire, which is at y 14 where x is 50.
    p.drawPolyline(QPolygonF({QPointF(44, 36), QPointF(58, 25), QPointF(50, 14.3)}));
    p.drawPolyline(QPolygonF({QPointF(68, 37), QPointF(58, 25)}));
    p.drawLine(QPointF(43, 14), QPointF(58, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    // Front, seen from the left front corner.
    p.drawPolygon(QPolygonF({QPointF(10, 42), QPointF(40, 38), QPointF(40, 86), QPointF(10, 84)}));
    // Left side running away.
    p.drawPolygon(QPolygonF({QPointF(40, 38), QPointF(94, 44), QPointF(94, 80), QPointF(40, 86)}));
    p.setBrush(kWhite);
    p.drawPolygon(QPolygonF({QPointF(14, 47), QPointF(36, 44), QPointF(36, 60), QPointF(14, 61)}));
    for (int i = 0; i < 3; ++i) {
        const double x0 = 45 + i * 16, x1 = x0 + 12;
        // The roof line falls 6 units between x 40 and 94, and the window tops stay 5 below it.
        // The first window runs from x 45 to 57 with its top corners at about 43.6 and 44.9.
        const double top0 = 38 + (x0 - 40) * 6 / 54 + 5, top1 = 38 + (x1 - 40) * 6 / 54 + 5;
        p.drawPolygon(QPolygonF(
            {QPointF(x0, top0), QPointF(x1, top1), QPointF(x1, top1 + 13), QPointF(x0, top0 + 14)}));
    }
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(16, 76), 3, 3);
    p.drawEllipse(QPointF(34, 75), 3, 3);
}

void elderly(QPainter& p, const QRectF& area)
{
    Local l(p, area);
    // Draws with the feet at the origin and y negative upwards, placed at (x, 90). The save and
    // restore in each call keep the second figure's offset and scale from stacking on the first's.
    auto figure = [&](double x, bool stick, double scale) {
        p.save();
        p.translate(x, 90);
        p.scale(scale, scale);
        p.setPen(Qt::NoPen);
        p.setBrush(kBlack);
        p.drawEllipse(QPointF(-9, -64), 7, 7.5);
        // Bent back: a thick curved body from the hips up to a forward neck.
        QPainterPath back;
        back.moveTo(2, -34);
        back.cubicTo(6, -52, -2, -60, -10, -56);
        back.lineTo(-14, -50);
        back.cubicTo(-6, -50, -4, -44, -8, -32);
        back.closeSubpath();
        p.drawPath(back);
        stroke(p, kBlack, 8);
        p.drawLine(QPointF(-3, -32), QPointF(-12, -2)); // front leg
        p.drawLine(QPointF(-1, -32), QPointF(8, -2));   // back leg
        p.drawLine(QPointF(-14, -2), QPointF(-18, -2));
        p.drawLine(QPointF(8, -2), QPointF(4, -2));
        stroke(p, kBlack, 6);
        if (stick) {
            p.drawLine(QPointF(-8, -50), QPointF(-18, -36));
            p.setPen(QPen(kBlack, 3.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(-18, -37), QPointF(-24, 0));
        } else {
            p.drawLine(QPointF(-6, -50), QPointF(-14, -34));
        }
        p.restore();
    };
    figure(36, true, 1.0);
    figure(74, false, 0.95);
}

void steep_hill(QPainter& p, const QRectF& area)
{
    Local l(p, area);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    p.drawPolygon(QPolygonF({QPointF(6, 24), QPointF(6, 92), QPointF(94, 92)}));
    // The slope falls to the right here, so the label sits over the right half. At the label's
    // left edge, x 50, the slope is at y 58, 8 below the label.
    fit_text(p, QRectF(50, 34, 44, 16), QStringLiteral("10%"), kBlack);
}

void locomotive(QPainter& p, const QRectF& area)
{
    Local l(p, area);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    // Smoke from the chimney, drifting back.
    p.drawEllipse(QPointF(26, 22), 6, 5);
    p.drawEllipse(QPointF(36, 14), 7.5, 6);
    p.drawEllipse(QPointF(50, 9), 9, 6.5);
    p.drawRect(QRectF(20, 28, 8, 16));                                           // chimney
    p.drawRoundedRect(QRectF(12, 42, 56, 22), 4, 4);                             // boiler
    p.drawRect(QRectF(64, 30, 24, 36));                                          // cab
    p.drawRect(QRectF(60, 27, 30, 5));                                           // cab roof
    p.drawRect(QRectF(8, 62, 84, 8));                                            // frame
    p.drawPolygon(QPolygonF({QPointF(8, 62), QPointF(2, 78), QPointF(12, 70)})); // guard iron
    for (double x : {24.0, 42.0, 60.0})
        p.drawEllipse(QPointF(x, 76), 8.5, 8.5);
    // The smaller wheel's centre is 2 lower to make up for its radius, so all four wheels stand on
    // y 84.5.
    p.drawEllipse(QPointF(80, 78), 6.5, 6.5);
    p.setBrush(kWhite);
    p.drawRect(QRectF(70, 36, 12, 10)); // cab window
    for (double x : {24.0, 42.0, 60.0})
        p.drawEllipse(QPointF(x, 76), 2.5, 2.5);
    // The rod is white and comes after the wheels, which would otherwise hide it.
    stroke(p, kWhite, 2);
    p.drawLine(QPointF(24, 76), QPointF(60, 76)); // coupling rod
}

void roundabout(QPainter& p, const QRectF& area, const QColor& colour)
{
    Local l(p, area);
    const QPointF c(50, 56);
    const double r = 30;
    for (int i = 0; i < 3; ++i) {
        // Each arrow runs 85 degrees clockwise (screen angles grow clockwise
        // here because y points down).
        const double start = -90 + i * 120 + 10;
        // For i = 0 the arc runs from -80 to 5 degrees, its head reaches about 23 and the next arc
        // starts at 40, leaving a gap of about 17 degrees. A longer arc or head eats into that.
        const double end = start + 85;
        QPainterPath arc;
        for (int k = 0; k <= 20; ++k) {
            const double a = (start + (end - start) * k / 20.0) * M_PI / 180.0;
            const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
            if (k == 0)
                arc.moveTo(pt);
            else
                arc.lineTo(pt);
        }
        p.setPen(QPen(colour, 10, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
        const double a = end * M_PI / 180.0;
        // The tip lies 0.32 radians past the arc's end but still on the circle, so the head
        // follows the curve. Its base spans radius 19 to 41 and hides the flat end of the 10 wide
        // arc.
        const QPointF tip(c.x() + r * std::cos(a + 0.32), c.y() + r * std::sin(a + 0.32));
        const QPointF out(std::cos(a) * 11, std::sin(a) * 11);
        const QPointF base(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(QPolygonF({tip, base + out, base - out}));
    }
}

void children(QPainter& p, const QRectF& area)
{
    Local l(p, area);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    // The girl in front, running left, skirt flying.
    p.drawEllipse(QPointF(30, 24), 7, 7.5);
    QPainterPath dress;
    dress.moveTo(28, 33);
    dress.lineTo(38, 33);
    dress.lineTo(46, 60);
    dress.lineTo(20, 60);
    dress.closeSubpath();
    p.drawPath(dress);
    stroke(p, kBlack, 7);
    p.drawLine(QPointF(28, 58), QPointF(14, 90)); // front leg
    p.drawLine(QPointF(38, 58), QPointF(50, 86)); // back leg
    p.drawLine(QPointF(14, 90), QPointF(8, 90));
    p.drawLine(QPointF(50, 86), QPointF(56, 84));
    p.drawLine(QPointF(29, 37), QPointF(18, 52)); // front arm
    // The boy's arm ends at (55, 53), close enough for the thick round caps to merge. Move both
    // ends together.
    p.drawLine(QPointF(36, 37), QPointF(54, 52)); // arm back to the boy's hand
    // The boy behind, smaller, holding her hand. stroke() cleared the brush,
    // so his head and body are filled again.
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    p.drawEllipse(QPointF(66, 42), 6, 6.5);
    p.drawRoundedRect(QRectF(61, 49, 12, 20), 3, 3);
    stroke(p, kBlack, 6.5);
    p.drawLine(QPointF(63, 66), QPointF(54, 90));
    p.drawLine(QPointF(70, 66), QPointF(80, 88));
    p.drawLine(QPointF(54, 90), QPointF(49, 90));
    p.drawLine(QPointF(80, 88), QPointF(85, 86));
    p.drawLine(QPointF(62, 52), QPointF(55, 53)); // hand in hand
    p.drawLine(QPointF(72, 52), QPointF(80, 62));
}

void road_narrows(QPainter& p, const QRectF& area)
{
    Local l(p, area);
    stroke(p, kBlack, 9);
    p.setBrush(Qt::NoBrush);
    // `side` mirrors one edge about x 50: the lines start at 24 and 76 and move in to 38 and 62.
    for (int side : {-1, 1}) {
        QPainterPath path;
        path.moveTo(50 + side * 26, 94);
        path.lineTo(50 + side * 26, 60);
        path.cubicTo(50 + side * 26, 48, 50 + side * 12, 48, 50 + side * 12, 36);
        path.lineTo(50 + side * 12, 6);
        p.drawPath(path);
    }
}

void exclamation(QPainter& p, const QRectF& area)
{
    Local l(p, area);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlack);
    p.drawPolygon(QPolygonF({QPointF(43, 10), QPointF(57, 10), QPointF(53, 66), QPointF(47, 66)}));
    p.drawEllipse(QPointF(50, 82), 8, 8);
}

// At 0 the arrow points up, and larger angles turn it clockwise about the centre of the area, so
// 225 points down and to the left.
void arrow(QPainter& p, const QRectF& area, double degrees, const QColor& colour)
{
    Local l(p, area);
    p.translate(50, 50);
    p.rotate(degrees);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({QPointF(0, -46), QPointF(30, -12), QPointF(10, -12), QPointF(10, 44),
                             QPointF(-10, 44), QPointF(-10, -12), QPointF(-30, -12)}));
}

// Works in the box's own units, since Local would confine the plate to a square. The rectangle is
// inset by half the pen width so that the border's outer edge meets the box: at 200 by 50 the pen
// is 3, the inset 1.5 and the text box 152 by 30.
void plate(QPainter& p, const QRectF& box, const QString& text)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kBlack, box.height() * 0.06));
    p.setBrush(kWhite);
    p.drawRect(
        box.adjusted(box.height() * 0.03, box.height() * 0.03, -box.height() * 0.03, -box.height() * 0.03));
    fit_text(p,
             box.adjusted(box.width() * 0.12, box.height() * 0.2, -box.width() * 0.12, -box.height() * 0.2),
             text, kBlack);
    p.restore();
}

void motorway_symbol(QPainter& p, const QRectF& area)
{
    Local l(p, area);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    // The bridge: a deck with a shallow arch cut out below it.
    QPainterPath bridge;
    bridge.moveTo(2, 14);
    bridge.lineTo(98, 14);
    bridge.lineTo(98, 40);
    bridge.lineTo(90, 40);
    // The arch's crown is at y 29.5 and the carriageways stop at y 34, so a strip of the ground
    // colour keeps road and bridge apart.
    bridge.cubicTo(80, 26, 20, 26, 10, 40);
    bridge.lineTo(2, 40);
    bridge.closeSubpath();
    p.drawPath(bridge);
    // Two carriageways narrowing towards the bridge, a central reserve between.
    p.drawPolygon(QPolygonF({QPointF(4, 96), QPointF(46.5, 96), QPointF(48.6, 34), QPointF(40, 34)}));
    p.drawPolygon(QPolygonF({QPointF(53.5, 96), QPointF(96, 96), QPointF(60, 34), QPointF(51.4, 34)}));
}

// Each branch must run on to the single restore at the end, so none may return early. Names match
// exactly, and for one not listed here the result is whatever draw_more() returns.
bool draw_named(QPainter& p, const QString& name, const QRectF& box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    bool known = true;
    if (name == QLatin1String("TS4035C")) {
        // The board is painted while the arguments are evaluated, so it lies under the symbol, and
        // the area it returns is where the symbol goes.
        bicycle(p, prohibition_disc(p, box), kBlack);
    } else if (name == QLatin1String("TS4035F")) {
        motorcycle(p, prohibition_disc(p, box), kBlack);
    } else if (name == QLatin1String("TS4039")) {
        const QRectF a = prohibition_disc(p, box);
        const double side = a.width() * 1.05;
        const QPointF c = a.center();
        // The car's square is centred 0.22 * side above the middle and the smaller motorcycle's
        // 0.2 * side below it. The squares overlap, but the car uses only y 30 to 77 of its 100.
        car_side(p, QRectF(c.x() - side / 2, c.y() - 0.22 * side - side / 2, side, side), kBlack);
        const double bike = side * 0.8;
        motorcycle(p, QRectF(c.x() - bike / 2, c.y() + 0.2 * side - bike / 2, bike, bike), kBlack);
    } else if (name == QLatin1String("TS4035I")) {
        bus_side(p, prohibition_disc(p, box), kBlack);
    } else if (name == QLatin1String("TS4050")) {
        const QRectF a = disc(p, box, kRed, kRed, 0.0);
        // The bar is two thirds of the disc's diameter, so 0.97 must match the factor in disc(). A
        // 100 by 100 box gives a bar of about 64.7 by 14.2.
        const double w = std::min(box.width(), box.height()) * 0.97 * 2 / 3;
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        p.drawRect(QRectF(a.center().x() - w / 2, a.center().y() - w * 0.11, w, w * 0.22));
    } else if (name == QLatin1String("TS4587")) {
        tram(p, warning_triangle(p, box));
    } else if (name == QLatin1String("TS4684")) {
        elderly(p, warning_triangle(p, box));
    } else if (name == QLatin1String("TS4703")) {
        steep_hill(p, warning_triangle(p, box));
    } else if (name == QLatin1String("TS4715")) {
        locomotive(p, warning_triangle(p, box));
    } else if (name == QLatin1String("TS4650")) {
        roundabout(p, warning_triangle(p, box));
    } else if (name == QLatin1String("TS4656")) {
        children(p, warning_triangle(p, box));
    } else if (name == QLatin1String("TS4664")) {
        road_narrows(p, warning_triangle(p, box));
    } else if (name == QLatin1String("TS4646")) {
        arrow(p, mandatory_disc(p, box), 225, kWhite);
    } else if (name == QLatin1String("TS4578")) {
        arrow(p, mandatory_disc(p, box), 0, kWhite);
    } else if (name == QLatin1String("TS4647")) {
        const QRectF a = prohibition_disc(p, box);
        fit_text(p, a.adjusted(a.width() * 0.02, a.height() * 0.16, -a.width() * 0.02, -a.height() * 0.16),
                 QStringLiteral("30"), kBlack);
    } else if (name == QLatin1String("TS4669") || name == QLatin1String("TS4670")) {
        const QRectF a = disc(p, box, kRed, kBlue, 0.1);
        const QPointF c = a.center();
        // Undoes the factor in disc() to get the ground's radius. The diagonals then run to 0.99 *
        // r from the centre, right up to the red ring.
        const double r = a.width() / 1.44;
        p.setPen(QPen(kRed, r * 0.2, Qt::SolidLine, Qt::FlatCap));
        const double k = r * 0.99 / std::sqrt(2.0);
        p.drawLine(QPointF(c.x() - k, c.y() - k), QPointF(c.x() + k, c.y() + k));
        if (name == QLatin1String("TS4669"))
            p.drawLine(QPointF(c.x() + k, c.y() - k), QPointF(c.x() - k, c.y() + k));
    } else if (name == QLatin1String("TS4671")) {
        const double d = std::min(box.width(), box.height()) * 0.96;
        const QPointF c = box.center();
        auto octagon = [&](double r) {
            QPolygonF poly;
            for (int i = 0; i < 8; ++i) {
                const double a = (22.5 + i * 45) * M_PI / 180.0;
                poly << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
            }
            return poly;
        };
        // `d` is the distance between opposite sides; dividing by the cosine turns half of it into
        // the corner radius, so 48 becomes about 52. Corners starting at 22.5 degrees put flat
        // sides at the top, bottom, left and right.
        const double r = d / 2 / std::cos(22.5 * M_PI / 180.0);
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawPolygon(octagon(r));
        p.setPen(QPen(kWhite, d * 0.03));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(octagon(r * 0.93));
        fit_text(p, QRectF(c.x() - d * 0.4, c.y() - d * 0.13, d * 0.8, d * 0.26), QStringLiteral("STOP"),
                 kWhite);
    } else if (name == QLatin1String("TS4672")) {
        const QRectF a = give_way_triangle(p, box);
        fit_text(p, QRectF(a.left(), a.top() + a.height() * 0.12, a.width(), a.height() * 0.3),
                 QStringLiteral("GIVE"), kBlack);
        // The second word gets only 80 percent of the width because the triangle tapers downwards.
        fit_text(p,
                 QRectF(a.left() + a.width() * 0.1, a.top() + a.height() * 0.56, a.width() * 0.8,
                        a.height() * 0.3),
                 QStringLiteral("WAY"), kBlack);
    } else if (name == QLatin1String("TS4674")) {
        const double d = std::min(box.width(), box.height()) * 0.97;
        const QPointF c = box.center();
        p.setPen(Qt::NoPen);
        p.setBrush(kBlack);
        p.drawEllipse(c, d / 2, d / 2);
        p.setBrush(kWhite);
        p.drawEllipse(c, d / 2 - d * 0.025, d / 2 - d * 0.025);
        p.save();
        QPainterPath clip;
        clip.addEllipse(c, d / 2 - d * 0.025, d / 2 - d * 0.025);
        // Set before the translate and rotate, so the clip is read in the box's coordinates. It
        // trims the band, which at 2 * d is longer than the disc, to the curve of the edge, and
        // the restore drops it.
        p.setClipPath(clip);
        p.translate(c);
        p.rotate(-45);
        p.setBrush(kBlack);
        p.drawRect(QRectF(-d, -d * 0.11, 2 * d, d * 0.22));
        p.restore();
    } else if (name == QLatin1String("TS4693A")) {
        const double h = std::min(box.height(), box.width() / 0.8) * 0.96;
        const double w = h * 0.8;
        const QRectF r(box.center().x() - w / 2, box.center().y() - h / 2, w, h);
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        p.drawRoundedRect(r, w * 0.05, w * 0.05);
        const QRectF inner = r.adjusted(w * 0.025, w * 0.025, -w * 0.025, -w * 0.025);
        p.setBrush(kBlue);
        p.drawRoundedRect(inner, w * 0.04, w * 0.04);
        motorway_symbol(p, inner.adjusted(w * 0.08, w * 0.1, -w * 0.08, -w * 0.1));
        p.save();
        QPainterPath clip;
        clip.addRoundedRect(inner, w * 0.04, w * 0.04);
        p.setClipPath(clip);
        p.translate(inner.center());
        // Turns the bar onto the diagonal from the lower left to the upper right corner, about
        // 51.6 degrees. Its length of 2 * h exceeds that diagonal, so the clip shapes its ends to
        // the panel.
        p.rotate(-std::atan2(inner.height(), inner.width()) * 180.0 / M_PI);
        p.setBrush(kRed);
        p.drawRect(QRectF(-h, -w * 0.08, 2 * h, w * 0.16));
        p.restore();
    } else {
        known = draw_more(p, name, box);
    }
    p.restore();
    return known;
}

} // namespace signs
