// Signs giving orders, information signs, road markings and signals named
// SG30 to SG72, and the lookup for every SG name.
#include "sign_kit.h"
#include "sign_warnings.h"

#include <QHash>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace signs {

namespace {

// Draws signs, road markings and signals whose names start with SG, and decides which code handles
// a given name. draw_more() first redirects names that share a picture with another sign, then
// hands warning names to the triangle code, and draws the rest with the helpers above it. Those
// usually lay down a disc, panel or road first, take the area it returns and place the symbol in
// it, often through a Local that gives them 100 x 100 coordinates. Pen, brush and clip are shared
// painter state, so the order of the calls matters. more_sign_names() must stay in step with the
// branches.
const QColor kAsphalt(92, 94, 98);
const QColor kYellow(250, 200, 20);
const QColor kGreen(0, 112, 60);
const QColor kBrown(120, 60, 30);
const QColor kLampOff(55, 55, 55);

// Signs that are drawn already under their catalogue names; SG49 and SG58 are
// two of the small picture answers drawn at question size.
const QHash<QString, QString> kSame = {{"SG30", "TS4671"}, {"SG31", "TS4672"}, {"SG36", "TS4647"},
                                       {"SG38", "TS4669"}, {"SG39", "TS4670"}, {"SG40", "TS4578"},
                                       {"SG42", "TS4646"}, {"SG49", "TS4039"}, {"SG58", "TS4035F"}};

// Draws nothing itself: it selects a plain brush and removes the outline. Call it again after any
// stroke, or the next shape is edged with that stroke's pen.
void fill(QPainter& p, const QColor& c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
}

// The red bar across a prohibition disc, top left to bottom right.
void red_bar(QPainter& p, const QRectF& area)
{
    const QPointF c = area.center();
    // Takes the area's side as 1.44 radii. A width of 72 gives r = 50 and k = 34.6, so the bar
    // ends 49 units from the centre, and with its flat caps and width of 10 it stays within the
    // radius.
    const double r = area.width() / 1.44;
    const double k = r * 0.98 / std::sqrt(2.0);
    p.setPen(QPen(kRed, r * 0.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(c.x() - k, c.y() - k), QPointF(c.x() + k, c.y() + k));
}

// A turning arrow: up from the bottom, then off to the left or right.
void turn_arrow(QPainter& p, const QRectF& area, bool right, const QColor& colour)
{
    Local l(p, area);
    if (!right) {
        // Turns x into 100 - x within the 100 unit space, so one path serves both directions. The
        // translation must come before the scale.
        p.translate(100, 0);
        p.scale(-1, 1);
    }
    p.setPen(QPen(colour, 13, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(36, 96);
    path.lineTo(36, 40);
    path.lineTo(66, 40);
    p.drawPath(path);
    fill(p, colour);
    // The base at x = 64 overlaps the end of the line at 66, so no gap opens between shaft and
    // head.
    p.drawPolygon(QPolygonF({QPointF(92, 40), QPointF(64, 18), QPointF(64, 62)}));
}

void u_turn(QPainter& p, const QRectF& area)
{
    Local l(p, area);
    p.setPen(QPen(kBlack, 11, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(66, 96);
    path.lineTo(66, 40);
    path.cubicTo(66, 14, 30, 14, 30, 40);
    // The line comes down 2 units past the base of the arrowhead at y = 60, for the same reason as
    // in turn_arrow().
    path.lineTo(30, 62);
    p.drawPath(path);
    fill(p, kBlack);
    p.drawPolygon(QPolygonF({QPointF(30, 86), QPointF(14, 60), QPointF(46, 60)}));
}

// Two cars seen from behind, the left one black, the right one red.
void no_overtaking(QPainter& p, const QRectF& area)
{
    Local l(p, area);
    auto rear = [&](double x, const QColor& c) {
        // Needed at the start of each car, because the previous one leaves the brush white from
        // its window.
        fill(p, c);
        p.drawRoundedRect(QRectF(x + 4, 30, 32, 18), 6, 6);
        p.drawRoundedRect(QRectF(x, 44, 40, 22), 4, 4);
        p.drawRect(QRectF(x + 2, 64, 8, 8));
        p.drawRect(QRectF(x + 30, 64, 8, 8));
        p.setBrush(kWhite);
        p.drawRoundedRect(QRectF(x + 9, 34, 22, 10), 2, 2);
    };
    rear(6, kBlack);
    rear(54, kRed);
}

void width_limit(QPainter& p, const QRectF& area)
{
    Local l(p, area);
    fill(p, kBlack);
    // The arrowheads point in at the figure, as on the real sign.
    p.drawPolygon(QPolygonF({QPointF(22, 50), QPointF(4, 36), QPointF(4, 64)}));
    p.drawPolygon(QPolygonF({QPointF(78, 50), QPointF(96, 36), QPointF(96, 64)}));
    fit_text(p, QRectF(24, 36, 52, 28), QStringLiteral("6\u20196\u201D"), kBlack);
}

void blue_text(QPainter& p, const QRectF& box, const QString& text, bool ended)
{
    // Ring and ground have the same colour and the ring has no width, so the disc is plain blue.
    // The bar for an ended limit goes on after the figure so that it crosses it.
    const QRectF a = disc(p, box, kBlue, kBlue, 0.0);
    fit_text(p, a.adjusted(a.width() * 0.06, a.height() * 0.18, -a.width() * 0.06, -a.height() * 0.18), text,
             kWhite);
    if (ended)
        red_bar(p, a);
}

void bus_and_cycle(QPainter& p, const QRectF& box)
{
    const QRectF a = mandatory_disc(p, box);
    const double s = a.width() * 0.7;
    // With an area 72 wide, s is 50.4: the bus box starts about 6 units above the area and the
    // bicycle box about 1 below its centre. The two boxes overlap, so changing one factor shifts
    // the balance of both.
    bus_side(p, QRectF(a.center().x() - s / 2, a.top() - s * 0.12, s, s), kWhite);
    bicycle(p, QRectF(a.center().x() - s * 0.36, a.center().y() + s * 0.02, s * 0.72, s * 0.72), kWhite);
}

// An upright or wide information panel with a white edge; returns its inside.
QRectF panel(QPainter& p, const QRectF& box, double aspect, const QColor& ground)
{
    // Tries the full width first and falls back to the height. In a 100 x 100 box an aspect of 0.7
    // would need a height of 137, so it becomes 67.2 x 96, while 1.6 fits as 96 x 60.
    double w = box.width() * 0.96, h = w / aspect;
    if (h > box.height() * 0.96) {
        h = box.height() * 0.96;
        w = h * aspect;
    }
    const QRectF r(box.center().x() - w / 2, box.center().y() - h / 2, w, h);
    fill(p, kWhite);
    p.drawRoundedRect(r, w * 0.05, w * 0.05);
    // Taken from the shorter side, so the white edge is equally wide all round. Callers place
    // their symbols in the returned inside, not in the box.
    const double e = std::min(w, h) * 0.035;
    const QRectF inner = r.adjusted(e, e, -e, -e);
    fill(p, ground);
    p.drawRoundedRect(inner, w * 0.04, w * 0.04);
    return inner;
}

void one_way(QPainter& p, const QRectF& box)
{
    const QRectF in = panel(p, box, 0.7, kBlue);
    arrow(p, in.adjusted(in.width() * 0.1, in.height() * 0.1, -in.width() * 0.1, -in.height() * 0.1), 0,
          kWhite);
}

void no_through(QPainter& p, const QRectF& box)
{
    const QRectF in = panel(p, box, 0.8, kBlue);
    Local l(p, in);
    fill(p, kWhite);
    p.drawRect(QRectF(41, 34, 18, 62));
    fill(p, kRed);
    p.drawRect(QRectF(18, 14, 64, 18));
}

void hospital(QPainter& p, const QRectF& box)
{
    const QRectF in = panel(p, box, 1.25, kBlue);
    Local l(p, in);
    fit_text(p, QRectF(8, 22, 44, 56), QStringLiteral("H"), kWhite);
    fill(p, kWhite);
    p.drawRect(QRectF(58, 28, 36, 36));
    fill(p, kRed);
    p.drawRect(QRectF(71, 32, 10, 28));
    p.drawRect(QRectF(62, 41, 28, 10));
}

void parking(QPainter& p, const QRectF& box)
{
    const QRectF in = panel(p, box, 1.0, kBlue);
    fit_text(p, in.adjusted(in.width() * 0.22, in.height() * 0.14, -in.width() * 0.22, -in.height() * 0.14),
             QStringLiteral("P"), kWhite);
}

void countdown(QPainter& p, const QRectF& box)
{
    const double h = box.height() * 0.94, w = h * 0.24;
    for (int i = 0; i < 3; ++i) {
        // Panels are 1.55 widths apart, so the three take up 4.1 widths, starting 2.1 left of the
        // centre. In a 100 unit box that is about 92 units.
        const QRectF r(box.center().x() - w * 2.1 + i * w * 1.55, box.center().y() - h / 2, w, h);
        const QRectF in = panel(p, r, w / h, kBlue);
        p.save();
        // The bars are slanted with flat ends and would stick out past the panel's sides without
        // the clip.
        p.setClipRect(in);
        p.setPen(QPen(kWhite, in.width() * 0.22, Qt::SolidLine, Qt::FlatCap));
        // Three, two and one bars for 300, 200 and 100 yards.
        for (int b = 0; b < 3 - i; ++b) {
            const double y = in.top() + in.height() * (0.2 + b * 0.28);
            // Rises by one panel width across one panel width, so each bar climbs at 45 degrees
            // from left to right.
            p.drawLine(QPointF(in.left(), y + in.width() * 0.5), QPointF(in.right(), y - in.width() * 0.5));
        }
        p.restore();
    }
}

void motorway_start(QPainter& p, const QRectF& box)
{
    const QRectF in = panel(p, box, 0.8, kBlue);
    motorway_symbol(
        p, in.adjusted(in.width() * 0.08, in.height() * 0.1, -in.width() * 0.08, -in.height() * 0.1));
}

void tourist(QPainter& p, const QRectF& box)
{
    const QRectF in = panel(p, box, 1.6, kBrown);
    Local l(p, in);
    // A castle: a wall between two towers, battlements on top.
    fill(p, kWhite);
    p.drawRect(QRectF(6, 42, 34, 26));
    p.drawRect(QRectF(4, 30, 10, 38));
    p.drawRect(QRectF(32, 30, 10, 38));
    // Two blocks per tower, 4 wide with a gap of 2. They reach down to y = 32, overlapping the
    // tower tops at 30 so that no line shows between.
    for (double x : {4.0, 10.0, 32.0, 38.0})
        p.drawRect(QRectF(x, 26, 4, 6));
    // The door is painted in the panel's own colour, so it looks cut out of the wall.
    fill(p, kBrown);
    p.drawRoundedRect(QRectF(19, 54, 10, 14), 4, 4);
    fit_text(p, QRectF(48, 40, 48, 22), QStringLiteral("Castle"), kWhite);
}

void primary_route(QPainter& p, const QRectF& box)
{
    const QRectF in = panel(p, box, 1.5, kGreen);
    Local l(p, in);
    fit_text(p, QRectF(22, 22, 40, 20), QStringLiteral("A40"), kYellow);
    fit_text(p, QRectF(8, 50, 66, 20), QStringLiteral("Oxford"), kWhite);
    fill(p, kWhite);
    p.drawPolygon(QPolygonF({QPointF(96, 60), QPointF(84, 50), QPointF(84, 70)}));
    p.setPen(QPen(kWhite, 6));
    p.drawLine(QPointF(80, 60), QPointF(86, 60));
}

// Road markings are seen from straight above, traffic driving on the left
// and the viewer's direction up the picture.
QRectF road(QPainter& p, const QRectF& box)
{
    // The clip stays on the painter after this returns, and the callers rely on it: they draw
    // lines from -20 to 120 and strips left of 0, which must be cut off at the edge of the box.
    p.setClipRect(box);
    fill(p, kAsphalt);
    p.drawRect(box);
    return box;
}

void double_white(QPainter& p, const QRectF& box)
{
    road(p, box);
    Local l(p, box);
    fill(p, kWhite);
    p.drawRect(QRectF(45, -20, 3, 140)); // solid, nearer the viewer's lane
    // Dashes of 14 with gaps of 12, starting above the drawing space so that the pattern runs in
    // from the edge.
    for (int i = 0; i < 5; ++i)
        p.drawRect(QRectF(52, -14 + i * 26, 3, 14));
    // A car in the left lane heading up.
    fill(p, QColor(40, 90, 170));
    p.drawRoundedRect(QRectF(22, 58, 14, 26), 4, 4);
}

void give_way_lines(QPainter& p, const QRectF& box)
{
    // Sets its own clip instead of calling road(), because the ground here is grass with two roads
    // laid over it.
    p.setClipRect(box);
    fill(p, QColor(110, 160, 80));
    p.drawRect(box);
    Local l(p, box);
    fill(p, kAsphalt);
    p.drawRect(QRectF(-40, 4, 180, 40)); // major road across the top
    p.drawRect(QRectF(30, 44, 40, 80));  // side road coming up to it
    fill(p, kWhite);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i)
            p.drawRect(QRectF(31 + i * 8, 46 + row * 5, 5, 2.5));
    // The major road spans y = 4 to 44, so dashes at 23 to 25 mark its middle.
    for (int i = 0; i < 8; ++i)
        p.drawRect(QRectF(-38 + i * 24, 23, 12, 2));
    // The triangle marking on the side road before the lines.
    p.drawPolygon(QPolygonF({QPointF(40, 66), QPointF(48, 66), QPointF(44, 90)}));
    // A smaller triangle in the road colour hollows out the white one, leaving an outline.
    p.setBrush(kAsphalt);
    p.drawPolygon(QPolygonF({QPointF(41.5, 68), QPointF(46.5, 68), QPointF(44, 83)}));
}

void zigzag(QPainter& p, const QRectF& box, const QColor& colour, bool school)
{
    road(p, box);
    Local l(p, box);
    fill(p, QColor(170, 170, 170));
    p.drawRect(QRectF(-40, 0, 40, 100)); // pavement
    p.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    QPolygonF zig;
    // Eleven points swing between x = 4 and x = 10. For a school they run from y = 6 to 96;
    // otherwise they start at 42, below the crossing, and end at 100.
    for (int i = 0; i <= 10; ++i)
        zig << QPointF(i % 2 ? 10 : 4, (school ? 6 : 42) + i * (school ? 9 : 5.8));
    p.drawPolyline(zig);
    if (school) {
        p.save();
        // The origin moves first and the turn follows, so the text reads upwards: its box becomes
        // x = 20 to 32 and y = 6 to 94, beside the zig-zag.
        p.translate(28, 50);
        p.rotate(-90);
        fit_text(p, QRectF(-44, -8, 88, 12), QStringLiteral("SCHOOL KEEP CLEAR"), colour, true);
        p.restore();
        return;
    }
    // The zebra crossing beyond the zig-zags.
    fill(p, kWhite);
    for (int i = 0; i < 6; ++i)
        p.drawRect(QRectF(i * 18, 16, 10, 22));
    QPolygonF zag;
    // Swings between 50 and 44 in step with the first line, so the two mirror each other about x =
    // 27.
    for (int i = 0; i <= 10; ++i)
        zag << QPointF(i % 2 ? 44 : 50, 42 + i * 5.8);
    p.setPen(QPen(kWhite, 2.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(zag);
}

void box_junction(QPainter& p, const QRectF& box)
{
    road(p, box);
    Local l(p, box);
    const QRectF b(14, 14, 72, 72);
    p.setPen(QPen(kYellow, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(b);
    p.save();
    p.setClipRect(b);
    // Lines are 12 apart and the box is 72 wide, so at i = 6 a line only touches a corner. Those
    // further out are cut away by the clip, which also trims the others to the box.
    for (int i = -8; i <= 8; ++i) {
        p.drawLine(QPointF(14 + i * 12, 14), QPointF(86 + i * 12, 86));
        p.drawLine(QPointF(86 + i * 12, 14), QPointF(14 + i * 12, 86));
    }
    p.restore();
}

void double_yellow(QPainter& p, const QRectF& box)
{
    road(p, box);
    Local l(p, box);
    fill(p, QColor(170, 170, 170));
    p.drawRect(QRectF(-40, 0, 60, 100)); // pavement
    fill(p, QColor(210, 210, 210));
    p.drawRect(QRectF(18, -20, 3, 140)); // kerb
    fill(p, kYellow);
    p.drawRect(QRectF(24, -20, 3, 140));
    p.drawRect(QRectF(30, -20, 3, 140));
}

void hatching(QPainter& p, const QRectF& box)
{
    road(p, box);
    Local l(p, box);
    QPolygonF area({QPointF(50, -10), QPointF(62, 50), QPointF(50, 110), QPointF(38, 50)});
    p.setPen(QPen(kWhite, 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // Stroked before the clip is set; afterwards the outer half of the dashed outline would be
    // lost.
    p.drawPolygon(area);
    p.save();
    QPainterPath clip;
    clip.addPolygon(area);
    p.setClipPath(clip);
    p.setPen(QPen(kWhite, 3));
    // At x = 50 the strokes pass y = -39 to 123 in steps of 9, enough to cover the shape from -10
    // to 110.
    for (int i = -6; i <= 12; ++i)
        p.drawLine(QPointF(20, i * 9), QPointF(80, i * 9 + 30));
    p.restore();
}

// A signal head of three lamps; `lit` holds red, amber, green.
void signal_head(QPainter& p, const QRectF& box, std::array<bool, 3> lit, bool flashing)
{
    Local l(p, box);
    fill(p, QColor(30, 30, 30));
    p.drawRoundedRect(QRectF(34, 4, 32, 92), 6, 6);
    const QColor on[] = {QColor(235, 35, 35), QColor(255, 176, 0), QColor(30, 200, 90)};
    for (int i = 0; i < 3; ++i) {
        // Index 0 is the top lamp, and `lit` and `on` share that order. The centres are at y = 20,
        // 50 and 80.
        p.setBrush(lit[size_t(i)] ? on[i] : kLampOff);
        p.drawEllipse(QPointF(50, 20 + i * 30), 11, 11);
    }
    if (flashing) {
        p.setPen(QPen(on[1], 3, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4;
            // Rays are 45 degrees apart, so this drops the two vertical ones and keeps six, around
            // the amber lamp at (50, 50).
            if (std::abs(std::cos(a)) < 0.3)
                continue; // keep the rays clear of the head above and below
            p.drawLine(QPointF(50 + 18 * std::cos(a), 50 + 18 * std::sin(a)),
                       QPointF(50 + 28 * std::cos(a), 50 + 28 * std::sin(a)));
        }
    }
}

void lane_cross(QPainter& p, const QRectF& box)
{
    Local l(p, box);
    fill(p, QColor(25, 25, 25));
    p.drawRect(QRectF(14, 14, 72, 72));
    fill(p, QColor(235, 35, 35));
    for (int i = 0; i < 9; ++i) {
        // Runs from 24 to 76. At i = 4 it is 50, where the dots of both diagonals coincide, so the
        // cross has a single dot in its middle.
        const double t = 24 + i * 6.5;
        p.drawEllipse(QPointF(t, t), 3, 3);
        p.drawEllipse(QPointF(100 - t, t), 3, 3);
    }
}

} // namespace

bool draw_more(QPainter& p, const QString& name, const QRectF& box)
{
    // Shared names are settled first and warnings second, and both pass back the result of the
    // function they call. A name added to kSame therefore never reaches the branches below.
    if (kSame.contains(name))
        return draw_named(p, kSame.value(name), box);
    if (warning_names().contains(name))
        return draw_warning_symbol(p, name, warning_triangle(p, box));
    if (name == QLatin1String("SG32") || name == QLatin1String("SG33")) {
        const QRectF a = prohibition_disc(p, box);
        // SG32 turns right and SG33 left. The bar has to follow the arrow, since it must cross
        // over it.
        turn_arrow(p, a, name == QLatin1String("SG32"), kBlack);
        red_bar(p, a);
    } else if (name == QLatin1String("SG34")) {
        const QRectF a = prohibition_disc(p, box);
        u_turn(p, a);
        red_bar(p, a);
    } else if (name == QLatin1String("SG35")) {
        // The argument is evaluated before the function runs, so the disc is already painted when
        // the cars go on. The other nested calls below depend on this too.
        no_overtaking(p, prohibition_disc(p, box));
    } else if (name == QLatin1String("SG37")) {
        prohibition_disc(p, box);
    } else if (name == QLatin1String("SG41")) {
        turn_arrow(p, mandatory_disc(p, box), false, kWhite);
    } else if (name == QLatin1String("SG43")) {
        roundabout(p, mandatory_disc(p, box), kWhite);
    } else if (name == QLatin1String("SG44")) {
        bicycle(p, mandatory_disc(p, box), kWhite);
    } else if (name == QLatin1String("SG45") || name == QLatin1String("SG46")) {
        blue_text(p, box, QStringLiteral("30"), name == QLatin1String("SG46"));
    } else if (name == QLatin1String("SG47")) {
        bus_and_cycle(p, box);
    } else if (name == QLatin1String("SG48")) {
        width_limit(p, prohibition_disc(p, box));
    } else if (name == QLatin1String("SG50")) {
        one_way(p, box);
    } else if (name == QLatin1String("SG51")) {
        no_through(p, box);
    } else if (name == QLatin1String("SG52")) {
        hospital(p, box);
    } else if (name == QLatin1String("SG53")) {
        parking(p, box);
    } else if (name == QLatin1String("SG54")) {
        countdown(p, box);
    } else if (name == QLatin1String("SG55")) {
        motorway_start(p, box);
    } else if (name == QLatin1String("SG56")) {
        tourist(p, box);
    } else if (name == QLatin1String("SG57")) {
        primary_route(p, box);
    } else if (name == QLatin1String("SG60")) {
        double_white(p, box);
    } else if (name == QLatin1String("SG61")) {
        give_way_lines(p, box);
    } else if (name == QLatin1String("SG62")) {
        zigzag(p, box, kWhite, false);
    } else if (name == QLatin1String("SG63")) {
        box_junction(p, box);
    } else if (name == QLatin1String("SG64")) {
        double_yellow(p, box);
    } else if (name == QLatin1String("SG65")) {
        hatching(p, box);
    } else if (name == QLatin1String("SG66")) {
        zigzag(p, box, kYellow, true);
    } else if (name == QLatin1String("SG70")) {
        signal_head(p, box, {true, true, false}, false);
    } else if (name == QLatin1String("SG71")) {
        signal_head(p, box, {false, true, false}, true);
    } else if (name == QLatin1String("SG72")) {
        lane_cross(p, box);
    } else {
        return false;
    }
    return true;
}

QStringList more_sign_names()
{
    QStringList names = warning_names();
    // Leaves out 59 and 67 to 69, for which draw_more() has no branch. A new sign needs its number
    // here as well as a branch or a kSame entry there.
    for (int n : {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49,
                  50, 51, 52, 53, 54, 55, 56, 57, 58, 60, 61, 62, 63, 64, 65, 66, 70, 71, 72})
        names << QStringLiteral("SG%1").arg(n);
    return names;
}

} // namespace signs
