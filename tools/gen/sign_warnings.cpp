// Symbols of the warning triangles named SG01 to SG26, drawn in black in a
// 100 x 100 space (the caller maps it onto the triangle's symbol area).
#include "sign_warnings.h"

#include "sign_kit.h"

#include <QHash>
#include <QPainterPath>

#include <cmath>

namespace signs {

namespace {

// Only sets painter state, which lasts until the pen or brush changes. A symbol that has stroked
// lines must call this again before its next solid shape, or the old pen would thicken that
// shape's edge.
void fill(QPainter& p, const QColor& c = kBlack)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
}

// A road drawn as a thick black band from one point to another.
void band(QPainter& p, QPointF a, QPointF b, double width)
{
    // Flat caps end the band exactly at `a` and `b`; other caps would add half the width.
    p.setPen(QPen(kBlack, width, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(a, b);
}

void crossroads(QPainter& p)
{
    band(p, {50, 4}, {50, 98}, 16);
    band(p, {12, 52}, {88, 52}, 11);
}

void t_junction(QPainter& p)
{
    band(p, {8, 22}, {92, 22}, 16);
    band(p, {50, 22}, {50, 98}, 11);
}

void side_road_left(QPainter& p)
{
    band(p, {56, 4}, {56, 98}, 16);
    band(p, {14, 48}, {56, 48}, 11);
}

void staggered(QPainter& p)
{
    band(p, {50, 4}, {50, 98}, 16);
    band(p, {12, 34}, {50, 34}, 11);
    band(p, {50, 68}, {88, 68}, 11);
}

// The brush has to be off, since drawPath would otherwise fill the area between an open path and
// its chord.
void curve(QPainter& p, const QPainterPath& path)
{
    p.setPen(QPen(kBlack, 13, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// The arrowhead at the end of a bend, pointing along `dir` (degrees, 0 = up).
void head(QPainter& p, QPointF tip, double dir)
{
    p.save();
    p.translate(tip);
    p.rotate(dir);
    fill(p);
    // The point lies 4 units beyond `tip` and the base 18 behind it. In bend_right, tip (88, 22)
    // turned by 90 degrees puts the base at x 70, just behind the curve's end at 72, so no gap
    // shows.
    p.drawPolygon(QPolygonF({QPointF(0, -4), QPointF(15, 18), QPointF(-15, 18)}));
    p.restore();
}

void bend_right(QPainter& p)
{
    QPainterPath path;
    path.moveTo(36, 98);
    path.lineTo(36, 52);
    path.cubicTo(36, 30, 50, 22, 72, 22);
    curve(p, path);
    head(p, {88, 22}, 90);
}

void double_bend(QPainter& p)
{
    QPainterPath path;
    path.moveTo(58, 98);
    path.cubicTo(58, 80, 30, 74, 30, 56);
    path.cubicTo(30, 40, 62, 38, 62, 22);
    path.lineTo(62, 18);
    curve(p, path);
    head(p, {62, 2}, 0);
}

// The left edge stays at x 26 while the right one bends from 76 to 60, so the distance between the
// line centres falls from 50 to 34.
void narrows_right(QPainter& p)
{
    p.setPen(QPen(kBlack, 9, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(26, 94), QPointF(26, 6));
    QPainterPath right;
    right.moveTo(76, 94);
    right.lineTo(76, 60);
    right.cubicTo(76, 48, 60, 48, 60, 36);
    right.lineTo(60, 6);
    p.drawPath(right);
}

void dual_ends(QPainter& p)
{
    p.setPen(QPen(kBlack, 8, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(22, 96), QPointF(22, 8));
    p.drawLine(QPointF(78, 96), QPointF(78, 8));
    fill(p);
    // The central reserve coming to an end.
    p.drawPolygon(
        QPolygonF({QPointF(42, 96), QPointF(58, 96), QPointF(58, 58), QPointF(50, 44), QPointF(42, 58)}));
}

void two_way(QPainter& p)
{
    fill(p);
    auto arrow_up = [&](double x, bool up) {
        p.save();
        p.translate(x, 50);
        // The arrow is drawn about its own centre, so a half turn flips it in place. Both arrows
        // cover y 4 to 96, with 4 units between their heads.
        if (!up)
            p.rotate(180);
        p.drawPolygon(QPolygonF({QPointF(0, -46), QPointF(14, -22), QPointF(5, -22), QPointF(5, 46),
                                 QPointF(-5, 46), QPointF(-5, -22), QPointF(-14, -22)}));
        p.restore();
    };
    arrow_up(34, true);
    arrow_up(66, false);
}

void signals_ahead(QPainter& p)
{
    fill(p);
    p.drawRoundedRect(QRectF(34, 2, 32, 94), 6, 6);
    const QColor lamps[] = {QColor(220, 30, 30), QColor(250, 170, 0), QColor(20, 170, 80)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(lamps[i]);
        // Centres at y 19, 49 and 79 with radius 11 leave 8 units between lamps, inside a housing
        // that runs from y 2 to 96.
        p.drawEllipse(QPointF(50, 19 + i * 30), 11, 11);
    }
}

void slippery(QPainter& p)
{
    // A car seen from behind with skid marks snaking away beneath it.
    fill(p);
    p.drawRoundedRect(QRectF(26, 12, 48, 26), 8, 8);
    p.drawRect(QRectF(20, 30, 60, 16));
    p.drawRect(QRectF(24, 44, 10, 8));
    p.drawRect(QRectF(66, 44, 10, 8));
    p.setBrush(kWhite);
    p.drawRoundedRect(QRectF(32, 17, 36, 12), 3, 3);
    p.setPen(QPen(kBlack, 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (double x : {29.0, 71.0}) {
        QPainterPath s;
        s.moveTo(x, 56);
        // Control points 16 to either side of x give an S that starts and ends on the same
        // vertical. For x 29 they are at 13 and 45.
        s.cubicTo(x - 16, 66, x + 16, 78, x, 96);
        p.drawPath(s);
    }
}

void hill_up(QPainter& p)
{
    fill(p);
    p.drawPolygon(QPolygonF({QPointF(94, 24), QPointF(94, 92), QPointF(6, 92)}));
    // The label sits above the low end of the slope. At its right edge, x 50, the slope is at y
    // 58, which leaves 8 units below the label's bottom at y 50.
    fit_text(p, QRectF(6, 34, 44, 16), QStringLiteral("10%"), kBlack);
}

// A walking person facing left, feet at `foot`, `h` tall.
void walker(QPainter& p, QPointF foot, double h)
{
    // The figure is designed about 90 units tall with its feet at the origin, so y is negative
    // upwards. An `h` of 70 gives k of about 0.78, and the pen widths shrink with it.
    const double k = h / 90.0;
    p.save();
    p.translate(foot);
    p.scale(k, k);
    fill(p);
    p.drawEllipse(QPointF(-2, -80), 8, 8);
    p.drawRoundedRect(QRectF(-9, -70, 16, 34), 5, 5);
    p.setPen(QPen(kBlack, 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-4, -38), QPointF(-18, -2)); // front leg
    p.drawLine(QPointF(2, -38), QPointF(14, -2));   // back leg
    p.setPen(QPen(kBlack, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-6, -64), QPointF(-18, -42)); // front arm
    p.drawLine(QPointF(4, -64), QPointF(14, -44));   // back arm
    p.restore();
}

void pedestrians(QPainter& p)
{
    walker(p, {50, 94}, 86);
}

void deer(QPainter& p)
{
    // A leaping deer, facing right.
    fill(p);
    QPainterPath body;
    body.moveTo(20, 56);
    body.cubicTo(26, 44, 56, 40, 68, 44);
    body.lineTo(80, 28);
    body.lineTo(90, 30);
    body.lineTo(84, 40);
    body.lineTo(76, 52);
    body.cubicTo(70, 60, 40, 64, 26, 62);
    body.closeSubpath();
    p.drawPath(body);
    p.setPen(QPen(kBlack, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(70, 52), QPointF(92, 66)); // forelegs stretched forward
    p.drawLine(QPointF(66, 54), QPointF(86, 72));
    p.drawLine(QPointF(26, 58), QPointF(8, 78)); // hind legs pushing off
    p.drawLine(QPointF(30, 60), QPointF(14, 86));
    p.drawLine(QPointF(82, 30), QPointF(78, 12)); // antlers
    p.drawLine(QPointF(79, 20), QPointF(70, 14));
    p.drawLine(QPointF(84, 28), QPointF(92, 12));
    p.drawLine(QPointF(22, 56), QPointF(14, 50)); // tail
}

// A four-legged animal facing left: a horse when `horse`, else a cow.
void beast(QPainter& p, bool horse)
{
    fill(p);
    p.drawRoundedRect(QRectF(28, 38, 56, 26), 12, 12);
    if (horse) {
        QPainterPath neck;
        neck.moveTo(34, 44);
        neck.lineTo(20, 18);
        neck.lineTo(8, 26);
        neck.lineTo(12, 32);
        neck.lineTo(22, 30);
        neck.lineTo(28, 52);
        neck.closeSubpath();
        p.drawPath(neck);
        p.setPen(QPen(kBlack, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(84, 44), QPointF(94, 66)); // tail
    } else {
        p.drawRoundedRect(QRectF(10, 34, 24, 18), 6, 6);                               // head
        p.drawPolygon(QPolygonF({QPointF(18, 34), QPointF(12, 24), QPointF(22, 33)})); // horn
        p.setPen(QPen(kBlack, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(84, 42), QPointF(90, 70));
        // The tail's pen would outline the udder, so it is switched off. The black brush from
        // fill() is still in place.
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(72, 66), 7, 5); // udder
    }
    p.setPen(QPen(kBlack, 7, Qt::SolidLine, Qt::FlatCap));
    for (double x : {34.0, 44.0, 70.0, 80.0})
        p.drawLine(QPointF(x, 60), QPointF(x, 92));
}

void rocks(QPainter& p)
{
    fill(p);
    // The cliff on the right, rocks falling from it and lying on the road.
    p.drawPolygon(QPolygonF({QPointF(62, 4), QPointF(94, 4), QPointF(94, 94), QPointF(74, 94),
                             QPointF(70, 60), QPointF(58, 40), QPointF(64, 22)}));
    p.drawPolygon(QPolygonF({QPointF(40, 20), QPointF(50, 16), QPointF(54, 26), QPointF(44, 30)}));
    p.drawPolygon(QPolygonF({QPointF(26, 46), QPointF(38, 42), QPointF(42, 54), QPointF(30, 58)}));
    p.drawPolygon(
        QPolygonF({QPointF(10, 82), QPointF(24, 76), QPointF(34, 88), QPointF(30, 94), QPointF(12, 94)}));
    p.drawPolygon(QPolygonF({QPointF(40, 86), QPointF(52, 82), QPointF(58, 94), QPointF(40, 94)}));
}

// Each crest at y 50 has its control points level with it, as (18, 50) and (42, 50) are around
// (30, 50), so the curves meet without a kink. Keep them level when moving a crest.
void uneven(QPainter& p)
{
    fill(p);
    QPainterPath path;
    path.moveTo(4, 90);
    path.lineTo(4, 74);
    path.cubicTo(14, 74, 18, 50, 30, 50);
    path.cubicTo(42, 50, 44, 74, 52, 74);
    path.cubicTo(60, 74, 62, 50, 74, 50);
    path.cubicTo(86, 50, 88, 74, 96, 74);
    path.lineTo(96, 90);
    path.closeSubpath();
    p.drawPath(path);
}

void gate(QPainter& p)
{
    // A five-bar field gate between two posts.
    fill(p);
    p.drawRect(QRectF(6, 20, 10, 74));
    p.drawRect(QRectF(84, 20, 10, 74));
    p.setPen(QPen(kBlack, 6, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(16, 30 + i * 14), QPointF(84, 30 + i * 14));
    p.drawLine(QPointF(18, 86), QPointF(82, 30));
    p.drawLine(QPointF(50, 28), QPointF(50, 88));
}

void aircraft(QPainter& p)
{
    fill(p);
    p.save();
    p.translate(50, 52);
    // Drawn level about its own centre, then tilted. A negative angle turns anticlockwise on
    // screen, which lowers the nose on the left by about 15 units.
    p.rotate(-20);
    p.drawRoundedRect(QRectF(-44, -6, 88, 12), 6, 6); // fuselage, nose to the left
    p.drawPolygon(QPolygonF({QPointF(-6, -4), QPointF(14, -40), QPointF(22, -40), QPointF(14, -4)}));
    p.drawPolygon(QPolygonF({QPointF(-6, 4), QPointF(14, 40), QPointF(22, 40), QPointF(14, 4)}));
    p.drawPolygon(QPolygonF({QPointF(32, -4), QPointF(42, -20), QPointF(46, -20), QPointF(44, -4)}));
    p.drawPolygon(QPolygonF({QPointF(32, 4), QPointF(42, 20), QPointF(46, 20), QPointF(44, 4)}));
    p.restore();
}

void road_works(QPainter& p)
{
    // A man pushing a spade into a heap.
    fill(p);
    p.drawEllipse(QPointF(30, 18), 8, 8);
    QPainterPath body;
    body.moveTo(24, 28);
    body.lineTo(36, 28);
    body.lineTo(48, 56);
    body.lineTo(38, 60);
    body.closeSubpath();
    p.drawPath(body);
    p.setPen(QPen(kBlack, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(42, 58), QPointF(28, 92)); // legs
    p.drawLine(QPointF(44, 58), QPointF(56, 90));
    p.drawLine(QPointF(32, 34), QPointF(58, 46)); // arms to the spade
    p.setPen(QPen(kBlack, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 38), QPointF(72, 76)); // spade shaft
    // The shaft's pen is still active; without this reset the blade and the heap would grow by 2
    // units all round.
    fill(p);
    p.drawPolygon(QPolygonF({QPointF(68, 74), QPointF(78, 70), QPointF(84, 82), QPointF(74, 86)}));
    QPainterPath heap;
    heap.moveTo(64, 94);
    heap.cubicTo(70, 76, 90, 76, 98, 94);
    heap.closeSubpath();
    p.drawPath(heap);
}

void swing_bridge(QPainter& p)
{
    fill(p);
    p.drawRect(QRectF(4, 66, 28, 10)); // left deck
    p.drawPolygon(
        QPolygonF({QPointF(36, 70), QPointF(84, 22), QPointF(90, 28), QPointF(42, 76)})); // raised leaf
    p.drawRect(QRectF(30, 66, 10, 28));
    // Water below.
    p.setPen(QPen(kBlack, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Each cubic is one wave, 12 wide, starting where the last one ended: from x 44 to 56, 68, 80
    // and 92. The second row lies 9 lower.
    for (int row = 0; row < 2; ++row) {
        QPainterPath w;
        w.moveTo(44, 84 + row * 9);
        for (int i = 0; i < 4; ++i)
            w.cubicTo(50 + i * 12, 80 + row * 9, 52 + i * 12, 88 + row * 9, 56 + i * 12, 84 + row * 9);
        p.drawPath(w);
    }
}

void quayside(QPainter& p)
{
    fill(p);
    p.drawRect(QRectF(4, 50, 44, 44)); // quay edge
    // A car tipping nose first off the edge.
    p.save();
    p.translate(58, 48);
    // A positive angle turns clockwise on screen, so the right end of the car points down. The
    // wheels are drawn in the same turned space and stay in place on the body.
    p.rotate(38);
    p.drawRoundedRect(QRectF(-22, -10, 44, 16), 4, 4);
    p.drawRoundedRect(QRectF(-12, -20, 24, 12), 4, 4);
    p.drawEllipse(QPointF(-13, 8), 6, 6);
    p.drawEllipse(QPointF(13, 8), 6, 6);
    p.restore();
    p.setPen(QPen(kBlack, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int row = 0; row < 2; ++row) {
        QPainterPath w;
        w.moveTo(52, 82 + row * 9);
        for (int i = 0; i < 3; ++i)
            w.cubicTo(58 + i * 14, 78 + row * 9, 60 + i * 14, 86 + row * 9, 66 + i * 14, 82 + row * 9);
        p.drawPath(w);
    }
}

void zebra_ahead(QPainter& p)
{
    walker(p, {50, 74}, 70);
    // walker() restores the painter on its way out, undoing the fill() inside it, so the stripes
    // need their own.
    fill(p);
    // The crossing's stripes running away under the walker's feet.
    for (int i = 0; i < 4; ++i)
        p.drawPolygon(QPolygonF({QPointF(6 + i * 24, 80), QPointF(18 + i * 24, 80), QPointF(16 + i * 24, 94),
                                 QPointF(2 + i * 24, 94)}));
}

void hump_bridge(QPainter& p)
{
    fill(p);
    QPainterPath path;
    path.moveTo(4, 84);
    path.lineTo(4, 72);
    path.cubicTo(30, 72, 34, 40, 50, 40);
    path.cubicTo(66, 40, 70, 72, 96, 72);
    path.lineTo(96, 84);
    // The lower edge runs back from right to left, 12 units below the upper one at the ends and 14
    // at the crown. It ends on the path's first point, so the outline closes by itself.
    path.cubicTo(70, 84, 66, 54, 50, 54);
    path.cubicTo(34, 54, 30, 84, 4, 84);
    p.drawPath(path);
}

void side_winds(QPainter& p)
{
    fill(p);
    p.drawRect(QRectF(14, 8, 6, 86)); // pole
    // The windsock blown out straight.
    p.drawPolygon(QPolygonF({QPointF(20, 14), QPointF(88, 22), QPointF(88, 34), QPointF(20, 44)}));
    // White panels painted over the black sock make its bands. They stop roughly 2 to 3 units
    // short of its tapering edges, so reshaping the sock means working out these corners again.
    p.setBrush(kWhite);
    p.drawPolygon(QPolygonF({QPointF(42, 19), QPointF(56, 21), QPointF(56, 36), QPointF(42, 39)}));
    p.drawPolygon(QPolygonF({QPointF(70, 22.5), QPointF(80, 24), QPointF(80, 33), QPointF(70, 34.5)}));
}

} // namespace

// The lookup comes before any painter change, so an unknown name leaves the painter untouched. The
// match is exact: "sg01" and "SG1" both give false.
bool draw_warning_symbol(QPainter& p, const QString& name, const QRectF& area)
{
    using Draw = void (*)(QPainter&);
    // Built once, on the first call. The values are plain function pointers, so a lambda may stand
    // here only if it captures nothing; beast() needs one because it takes a second argument. A
    // new symbol also needs the upper bound in warning_names() raised.
    static const QHash<QString, Draw> symbols = {
        {"SG01", crossroads},
        {"SG02", t_junction},
        {"SG03", side_road_left},
        {"SG04", staggered},
        {"SG05", bend_right},
        {"SG06", double_bend},
        {"SG07", narrows_right},
        {"SG08", dual_ends},
        {"SG09", two_way},
        {"SG10", signals_ahead},
        {"SG11", slippery},
        {"SG12", hill_up},
        {"SG13", pedestrians},
        {"SG14", deer},
        {"SG15", [](QPainter& q) { beast(q, true); }},
        {"SG16", [](QPainter& q) { beast(q, false); }},
        {"SG17", rocks},
        {"SG18", uneven},
        {"SG19", gate},
        {"SG20", aircraft},
        {"SG21", road_works},
        {"SG22", swing_bridge},
        {"SG23", quayside},
        {"SG24", zebra_ahead},
        {"SG25", hump_bridge},
        {"SG26", side_winds},
    };
    const auto it = symbols.constFind(name);
    if (it == symbols.constEnd())
        return false;
    // Used for its lifetime alone: it maps the 100 by 100 space into `area`, and its destructor
    // undoes the mapping and whatever pen and brush the symbol set. It needs a name, as an unnamed
    // temporary would end before the symbol is drawn.
    Local l(p, area);
    it.value()(p);
    return true;
}

QStringList warning_names()
{
    QStringList names;
    // The range must match the keys in draw_warning_symbol(). Zero padding to two digits turns 1
    // into SG01.
    for (int i = 1; i <= 26; ++i)
        names << QStringLiteral("SG%1").arg(i, 2, 10, QLatin1Char('0'));
    return names;
}

} // namespace signs
