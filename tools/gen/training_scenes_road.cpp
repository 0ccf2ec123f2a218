// Open-road footage of the training sections, and the weather and darkness
// laid over the picture: night, rain and fog.
#include "rng.h"
#include "training_cards.h"
#include "training_scenes.h"

#include <cmath>

namespace training {

namespace {

const QColor kAmber(230, 150, 20);
// Kept for the two labels about vehicles braking or stopped ahead; the other labels take the amber
// default.
const QColor kRed(220, 30, 30);

// Places a vehicle from the track's x, s and heading at time t. The vehicle comes in by value, so
// the caller's description of kind, colour and lamps stays as it was.
Vehicle at(const Track& tr, double t, Vehicle v)
{
    const auto a = tr.at(t);
    v.x = a[0];
    v.s = a[1];
    v.heading = a[2];
    return v;
}

// Rings a tagged thing from `from` up to, but not including, `to`. A tag with no rectangle in this
// frame draws nothing. The ring gets the scene time, not the time since the label appeared.
void label(QPainter& p, const QHash<QString, QRectF>& tags, const QString& tag, double t, double from,
           double to, const QString& text, const QColor& colour = kAmber)
{
    if (t >= from && t < to && tags.contains(tag))
        ring(p, tags.value(tag), t, text, colour);
}

// Returns a whole new world, so assigning it to a drive replaces what was there: changes to the
// style, the bend or the extra ground must come after the call. One seed serves both the road
// patches and the scenery, which starts 40 behind the origin.
World country(double hw, int seed, double to)
{
    World w;
    w.style.half_width = hw;
    w.style.pavements = false;
    w.patches_seed = seed;
    add_country(w, -40, to, seed);
    return w;
}

// A soft round light, added to what is there.
void glow(QPainter& p, QPointF at, double r, const QColor& colour)
{
    // Less than a pixel across there is nothing worth drawing, and a gradient needs a radius above
    // zero.
    if (r < 0.5)
        return;
    QRadialGradient g(at, r);
    g.setColorAt(0, colour);
    // The edge keeps the hue and loses only its alpha, so the light fades without darkening. How
    // it blends is up to the caller: night and fog set Plus so that it adds, while rain leaves
    // SourceOver so that spray covers what is behind it.
    QColor edge = colour;
    edge.setAlpha(0);
    g.setColorAt(1, edge);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, r, r);
}

// The image under the painter, for work on its pixels. The cast is unchecked, so the painter must
// be drawing on a QImage.
QImage& target(QPainter& p)
{
    return *static_cast<QImage*>(p.device());
}

// Night: the picture is lit only by the headlamps, the street lamps and
// whatever glows; `lamps` are the heads of the street lamps.
void night(QPainter& p, const Drive& d, double t, const std::vector<Vec3>& lamps)
{
    const Camera cam = eye_camera(d, t);
    QImage light(kW, kH, QImage::Format_RGB32);
    // The light left where no lamp reaches. Multiplying by it keeps about 15% of the red and 27%
    // of the blue, which turns the dark parts blue.
    light.fill(QColor(38, 42, 70));
    QPainter l(&light);
    l.setRenderHint(QPainter::Antialiasing, true);
    // Beam and lamp pools add to the base light and to each other, and stop at full white where
    // they overlap.
    l.setCompositionMode(QPainter::CompositionMode_Plus);
    QPainter scratch; // View needs a painter; nothing is drawn through it
    QImage none(1, 1, QImage::Format_RGB32);
    scratch.begin(&none);
    View view(scratch, cam, d.world.bend);
    // The dipped beam on the road ahead.
    QLinearGradient beam(0, kH, 0, cam.horizon + 6);
    // The gradient starts at the bottom of the picture and reaches black just below the horizon;
    // black adds nothing under Plus, so the far end of the beam has no edge.
    beam.setColorAt(0, QColor(200, 195, 170));
    beam.setColorAt(0.75, QColor(120, 115, 95));
    beam.setColorAt(1, QColor(0, 0, 0));
    l.setPen(Qt::NoPen);
    l.setBrush(beam);
    // The beam narrows from 432 pixels at the bottom to 76 at the top, where its middle lies at x
    // = 188, a little right of the picture's centre at 176.
    l.drawPolygon(QPolygonF({QPointF(-40, kH), QPointF(kW + 40, kH), QPointF(226, cam.horizon + 6),
                             QPointF(150, cam.horizon + 6)}));
    for (const Vec3& h : lamps) {
        QPointF foot, head;
        // A lamp lights the road only from 2 to 160 ahead of the camera, and only if both its foot
        // and its head can be projected, since the cone of light is drawn between the two.
        if (h.s - cam.s < 2 || h.s - cam.s > 160 || !view.project({h.x, 0, h.s}, &foot) ||
            !view.project(h, &head))
            continue;
        // Sizes go by the scale at the lamp's distance, so pools shrink as they recede.
        const double k = view.scale_at(h.s);
        QRadialGradient pool(foot, k * 7);
        pool.setColorAt(0, QColor(150, 120, 60));
        pool.setColorAt(1, QColor(0, 0, 0));
        l.setBrush(pool);
        l.drawEllipse(foot, k * 7, k * 3);
        // The brush is still centred on the foot, so this column of light is brightest at the road
        // and weaker towards the head.
        l.drawEllipse(QRectF(head.x() - k * 3, head.y(), k * 6, foot.y() - head.y()));
    }
    // Painting on the light map has to finish before the map is drawn into the picture.
    l.end();
    p.save();
    // Darken first, then add the lamp heads: drawn before the multiply they would be dimmed with
    // everything else.
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.drawImage(0, 0, light);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    for (const Vec3& h : lamps) {
        QPointF head;
        // Heads show out to 240, further than the 160 at which pools stop, so distant lamps are
        // points of light with none on the road. The two pixel minimum below keeps them visible.
        if (h.s - cam.s < 2 || h.s - cam.s > 240 || !view.project(h, &head))
            continue;
        const double k = view.scale_at(h.s);
        glow(p, head, std::max(2.0, k * 0.9), QColor(255, 200, 120, 230));
    }
    p.restore();
    // Needed here because `none` was declared after `scratch` and so is destroyed before it; the
    // painter must have let go of the image by then.
    scratch.end();
}

// Fog: each row of the picture thins towards grey with distance, and a
// tagged vehicle keeps the clearness of its own distance.
void fog(QPainter& p, const Drive& d, double t, const QHash<QString, QRectF>& tags, double car_s)
{
    QImage& img = target(p);
    // The rows are read and written as QRgb, four bytes to a pixel; with another depth the picture
    // is left without fog.
    if (img.depth() != 32)
        return;
    // A deep copy from before any thinning. The car's rows are thinned afresh from it, as thinning
    // the fogged pixels again would grey them twice.
    const QImage clean = img.copy();
    const Camera cam = eye_camera(d, t);
    const QColor grey(196, 200, 204);
    // Mixes a pixel with the grey: f = 0 leaves it alone and f = 1 gives pure grey. A red of 100
    // at f = 0.5 becomes 148.
    auto thin = [&](QRgb c, double f) {
        return qRgb(int(qRed(c) * (1 - f) + grey.red() * f), int(qGreen(c) * (1 - f) + grey.green() * f),
                    int(qBlue(c) * (1 - f) + grey.blue() * f));
    };
    // Visibility of about sixty metres.
    auto by_distance = [](double metres) { return std::clamp(1 - std::exp(-metres / 28.0), 0.0, 0.97); };
    for (int y = 0; y < kH; ++y) {
        // On flat ground, a row this many pixels below the horizon sees the road at focal length
        // times eye height over that number. Rows at or above the horizon count as 10,000 metres,
        // which also avoids dividing by zero.
        const double below = y - cam.horizon;
        const double metres = below > 0.5 ? cam.focal * cam.eye / below : 1e4;
        // The share of grey is 0.63 at 28 metres and 0.88 at 60. The cap of 0.97 is reached at
        // about 98 metres, so a trace of the far picture stays.
        const double f = by_distance(metres);
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kW; ++x)
            row[x] = thin(row[x], f);
    }
    // car_s must be the place where the actor is drawn, or the car gets the clearness of another
    // distance; fog_scene gives the same constant to both.
    const double dist = car_s - cam.s;
    if (tags.contains(QStringLiteral("car")) && dist > 0) {
        // Rounded out to whole pixels, then cut to the picture so that the row access stays in
        // bounds. A car wholly outside leaves an empty rectangle and the loop does not run.
        const QRect r = tags.value(QStringLiteral("car")).toAlignedRect().intersected(img.rect());
        const double f = by_distance(dist);
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const QRgb* src = reinterpret_cast<const QRgb*>(clean.constScanLine(y));
            QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
            const double row_f =
                by_distance(y > cam.horizon + 0.5 ? cam.focal * cam.eye / (y - cam.horizon) : 1e4);
            // Only where the car is nearer than the ground behind it.
            if (row_f > f)
                for (int x = r.left(); x <= r.right(); ++x)
                    row[x] = thin(src[x], f);
        }
        // Its lamps shine through.
        const QRectF cr = tags.value(QStringLiteral("car"));
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        const double rr = std::max(3.0, cr.width() * 0.22);
        // The lamps lose strength more slowly than the body: at the greatest fog, f = 0.97, the
        // alpha is still 106 of 255, so they show before the car does.
        const int a = int(255 * (1 - f * 0.6));
        for (double u : {0.15, 0.85})
            glow(p, QPointF(cr.left() + cr.width() * u, cr.top() + cr.height() * 0.55), rr,
                 QColor(255, 40, 30, a));
        p.restore();
    }
}

// Rain: a duller light, streaks of rain, drops on the glass and the wipers.
void rain(QPainter& p, double t, const QHash<QString, QRectF>& tags)
{
    p.save();
    // Weather goes on in layers: the dulling and a grey haze first, then spray, streaks and drops,
    // with the wiper on top.
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.fillRect(QRect(0, 0, kW, kH), QColor(150, 155, 165));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.fillRect(QRect(0, 0, kW, kH), QColor(120, 126, 134, 70));
    if (tags.contains(QStringLiteral("van"))) {
        const QRectF v = tags.value(QStringLiteral("van"));
        // Seeded from the time in steps of 1/25 s, so the spray changes from step to step, yet the
        // same moment drawn twice gives the same picture.
        Rng spray(std::uint64_t(std::lround(t * 25)) + 7);
        for (int i = 0; i < 14; ++i) {
            const QPointF c(v.left() + spray.range(-0.1, 1.1) * v.width(),
                            v.bottom() - spray.range(0, 0.35) * v.height());
            const double r = v.width() * spray.range(0.12, 0.3);
            glow(p, c, r, QColor(225, 228, 232, 120));
        }
    }
    Rng rng(std::uint64_t(std::lround(t * 25)) * 31 + 3);
    p.setPen(QPen(QColor(215, 220, 230, 120), 1));
    for (int i = 0; i < 150; ++i) {
        const double x = rng.range(0, kW), y = rng.range(0, kH), len = rng.range(6, 14);
        p.drawLine(QPointF(x, y), QPointF(x - len * 0.25, y + len));
    }
    // Drops gather on the glass and the blade clears them as it sweeps.
    const double period = 1.4;
    const double phase = std::fmod(t, period) / period;
    // A triangle wave over the 1.4 s cycle, up for 0.7 s and back for 0.7 s. At t = 0.35 the phase
    // is 0.25 and the sweep 0.5, which puts the blade at -8 + 56 = 48 degrees.
    const double sweep = phase < 0.5 ? phase * 2 : 2 - phase * 2; // 0..1..0
    // Measured clockwise from straight up, from -8 to 104 degrees, about a pivot just below the
    // picture.
    const double angle = (-8 + sweep * 112) * M_PI / 180;
    const QPointF pivot(96, kH + 20);
    // A fixed seed, unlike the streaks, keeps the drops in the same places from frame to frame.
    Rng drops(99);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        const QPointF c(drops.range(0, kW), drops.range(30, kH));
        // Drawn before the test that may skip the drop, so that a hidden drop does not shift the
        // random numbers of those after it.
        const double born = drops.range(0, period);
        // Across first, then up, to match the blade's angle from the vertical; the two can then be
        // compared directly.
        const double a = std::atan2(c.x() - pivot.x(), pivot.y() - c.y());
        // The angle the blade last passed it at.
        const double since = std::fmod(t + born, period) / period;
        // Hides a drop while the blade is within 0.12 radians of it, about 7 degrees, and for the
        // first quarter of the drop's own cycle. With born = 0.7 that gap runs from t = 0.7 to
        // 1.05.
        if (std::abs(a - angle) < 0.12 || since < 0.25)
            continue;
        p.setBrush(QColor(230, 235, 240, 90));
        p.drawEllipse(c, 2.2, 2.6);
    }
    const QPointF tip(pivot.x() + std::sin(angle) * 300, pivot.y() - std::cos(angle) * 300);
    p.setPen(QPen(QColor(20, 20, 22), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot, tip);
    p.restore();
}

// The street lamps a town gets from add_town, where their heads are.
std::vector<Vec3> town_lamps(const World& w, double from, double to)
{
    std::vector<Vec3> out;
    const double hw = w.style.half_width;
    // Has to keep step with the lamps add_town places. Starting from -10, s is 2, 34, 66, and the
    // sides go left, right, left.
    for (double s = from + 12; s < to; s += 32) {
        const int side = (int(s / 32) % 2) ? 1 : -1;
        bool clear = true;
        // No lamp stands in the mouth of a side road or within 3 of it. This reads the world's
        // side roads, so the town must be built first.
        for (const SideRoad& r : w.side_roads)
            if (r.side == side && s > r.s - 3 && s < r.s + r.width + 3)
                clear = false;
        if (clear)
            out.push_back({side * (hw + 0.5) + (side < 0 ? 1.0 : -1.0), 6.0, s});
    }
    return out;
}

// Horse and rider from behind. The drawing runs after this returns, so it holds its own copies of
// place and time. Parts are painted from far to near: the head first, then the body and the tail,
// then the rider.
Thing horse_thing(double x, double s, double t)
{
    Thing th;
    th.x0 = x - 0.4;
    th.x1 = x + 0.4;
    th.s0 = s - 1.2;
    th.s1 = s + 1.2;
    th.tag = QStringLiteral("horse");
    th.draw = [x, s, t](View& view) {
        QPainter& p = view.painter();
        p.save();
        // The figure stands on the road at the horse's near end, in metres with up as negative y.
        // The save and restore lie outside this test, so they pair up even when nothing is drawn.
        if (billboard(view, x, s - 1.2)) {
            p.setRenderHint(QPainter::Antialiasing, true);
            const double bob = 0.03 * std::sin(t * 2 * M_PI * 1.1);
            const QColor coat(120, 72, 40), dark(70, 40, 22);
            p.setPen(QPen(dark, 0.11, Qt::SolidLine, Qt::FlatCap));
            // Added to one leg and taken from the other, so the feet lift in turn.
            const double step = 0.05 * std::sin(t * 2 * M_PI * 1.1);
            p.drawLine(QPointF(-0.17, -0.95), QPointF(-0.17, 0 - step));
            p.drawLine(QPointF(0.17, -0.95), QPointF(0.17, 0 + step));
            p.setPen(Qt::NoPen);
            p.setBrush(coat);
            p.drawEllipse(QPointF(0, -1.75 + bob), 0.1, 0.16); // head, beyond
            p.drawEllipse(QPointF(0, -1.25 + bob), 0.33, 0.38);
            p.setBrush(dark);
            p.drawRoundedRect(QRectF(-0.06, -1.5 + bob, 0.12, 0.75), 0.05, 0.05); // tail
            // The rider: boots, a bright tabard, a hat.
            p.setBrush(QColor(30, 30, 35));
            p.drawRect(QRectF(-0.4, -1.55 + bob, 0.09, 0.45));
            p.drawRect(QRectF(0.31, -1.55 + bob, 0.09, 0.45));
            p.setBrush(QColor(220, 235, 40));
            p.drawRoundedRect(QRectF(-0.21, -2.22 + bob, 0.42, 0.66), 0.06, 0.06);
            p.setBrush(QColor(200, 200, 200));
            p.drawRect(QRectF(-0.21, -1.82 + bob, 0.42, 0.05));
            p.setBrush(QColor(232, 190, 160));
            p.drawEllipse(QPointF(0, -2.34 + bob), 0.1, 0.11);
            p.setBrush(QColor(25, 25, 30));
            // Qt counts angles in sixteenths of a degree; this is the upper half of the circle,
            // for the hat.
            p.drawChord(QRectF(-0.12, -2.48 + bob, 0.24, 0.24), 0, 180 * 16);
        }
        p.restore();
    };
    return th;
}

} // namespace

// Slows from 9 to 4.5, moves out, passes and moves back. With even changes between the keys, the
// car draws level with the rider at about 10 s, inside the 8 to 12 s spell at x = 1.2, which is
// 3.5 from the rider's line.
Drive horse_scene()
{
    Drive d;
    d.seconds = 30;
    d.speed.k = {{0, 9}, {3, 9}, {6, 4.5}, {13, 4.5}, {16, 8}, {30, 9}};
    d.lane.k = {{0, -1.0}, {6, -1.0}, {8, 1.2}, {12, 1.2}, {14, -1.0}};
    // Comes after the speed and lane keys, as in the other scenes here; keep that order when
    // changing them.
    d.prepare();
    d.world = country(3.2, 11, 400);
    d.world.style.centre_line = false;
    Track ride;
    ride.add(0, -2.3, 50);
    ride.add(30, -2.3, 50 + 1.5 * 30);
    // The track is copied into the function, which is called long after this one has returned.
    d.actors = [ride](const Drive&, double t) {
        const auto r = ride.at(t);
        return std::vector<Thing>{horse_thing(r[0], r[1], t)};
    };
    d.overlay = [](QPainter& p, const Drive&, double t, const QHash<QString, QRectF>& tags) {
        label(p, tags, QStringLiteral("horse"), t, 1.0, 6.0, QStringLiteral("slow right down"));
        caption(p, QStringLiteral("Horse riders"));
        if (t >= 6 && t < 14.5)
            note(p, QStringLiteral("Pass wide and slowly"), 256);
    };
    return d;
}

// A walker, a cyclist and an oncoming car in turn. The walker is overtaken at about 9 s, after his
// label ends at 7, and the oncoming car goes by at about 15 s. The cyclist, at 5 a second, is not
// caught within the 30 seconds.
Drive night_scene()
{
    Drive d;
    d.seconds = 30;
    d.speed.k = {{0, 8}, {6, 8}, {8, 6}, {30, 7}};
    d.lane.k = {{0, -1.2}};
    d.prepare();
    TownOptions o;
    o.from = -10;
    o.to = 400;
    o.seed = 131;
    // Keeps parked cars away from the walker while he is labelled, when he goes from about 63 to
    // 67.
    o.no_parking_left = {{40, 70}};
    add_town(d.world, o);
    const std::vector<Vec3> lamps = town_lamps(d.world, o.from, o.to);
    Track walker_left, bike, oncoming;
    walker_left.add(0, -5.7, 62);
    walker_left.add(30, -5.7, 84);
    bike.add(0, -3.3, 110);
    bike.add(30, -3.3, 110 + 5 * 30);
    oncoming.add(0, 2.3, 260, M_PI);
    oncoming.add(30, 2.3, 260 - 10 * 30, M_PI);
    d.actors = [=](const Drive&, double t) {
        Person dark;
        dark.top = QColor(35, 35, 45);
        dark.legs = QColor(25, 25, 30);
        dark.hair = QColor(20, 20, 20);
        Cyclist c;
        const auto b = bike.at(t);
        c.x = b[0];
        c.s = b[1];
        c.phase = std::fmod(t * 1.1, 1.0);
        c.top = QColor(60, 60, 70);
        Vehicle car;
        car.kind = Vehicle::Car;
        car.colour = QColor(150, 150, 160);
        car.dipped = true;
        return std::vector<Thing>{
            person_thing(walker(walker_left, t, dark, Person::Away), QStringLiteral("walker")),
            cyclist_thing(c, QStringLiteral("cyclist")),
            vehicle_thing(at(oncoming, t, car), QStringLiteral("oncoming"))};
    };
    d.overlay = [lamps](QPainter& p, const Drive& self, double t, const QHash<QString, QRectF>& tags) {
        // Darkness goes on first. The vehicle lamps are added afterwards so that they stay bright,
        // and the labels come last, back in the normal blend, so that they stay readable.
        night(p, self, t, lamps);
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        if (tags.contains(QStringLiteral("cyclist"))) {
            const QRectF c = tags.value(QStringLiteral("cyclist"));
            glow(p, QPointF(c.center().x(), c.top() + c.height() * 0.62), std::max(2.5, c.width() * 0.4),
                 QColor(255, 30, 20, 230));
        }
        if (tags.contains(QStringLiteral("oncoming"))) {
            const QRectF c = tags.value(QStringLiteral("oncoming"));
            for (double u : {0.18, 0.82})
                glow(p, QPointF(c.left() + c.width() * u, c.top() + c.height() * 0.62),
                     std::clamp(c.width() * 0.3, 3.0, 12.0), QColor(255, 250, 220, 240));
        }
        p.restore();
        label(p, tags, QStringLiteral("walker"), t, 1.0, 7.0, QStringLiteral("dark clothes"));
        label(p, tags, QStringLiteral("cyclist"), t, 8.0, 16.0, QStringLiteral("a cyclist"));
        caption(p, QStringLiteral("At night"));
    };
    return d;
}

Drive rain_scene()
{
    Drive d;
    d.seconds = 30;
    d.speed.k = {{0, 9}, {30, 9}};
    d.lane.k = {{0, -1.2}};
    d.prepare();
    TownOptions o;
    o.from = -10;
    o.to = 400;
    o.seed = 142;
    o.parked_left = false;
    add_town(d.world, o);
    d.world.style.asphalt = QColor(62, 64, 70);
    Track walker_left;
    walker_left.add(0, -5.8, 60);
    walker_left.add(30, -5.8, 60 + 1.8 * 30);
    d.actors = [walker_left](const Drive& self, double t) {
        Vehicle van;
        van.kind = Vehicle::Van;
        van.colour = QColor(235, 235, 232);
        van.x = -2.25;
        // Tied to the camera's own position, so the gap holds whatever the speed keys say. It
        // swings between 20 and 28: closest at about 5 s, then opening until about 16 s, while the
        // note asks for a bigger gap.
        van.s = self.s_at(t) + 24 - 4 * std::sin(t * 0.3);
        van.tail_lamps = true;
        Person hurry;
        hurry.top = QColor(60, 80, 110);
        Person w = walker(walker_left, t, hurry, Person::Away);
        w.stoop = 0.3;
        Thing walk = person_thing(w);
        // Copied out before walk.draw is replaced, so the new function can paint the person and
        // then the umbrella over them.
        auto draw_person = walk.draw;
        walk.draw = [draw_person, w](View& view) {
            draw_person(view);
            QPainter& p = view.painter();
            p.save();
            if (billboard(view, w.x, w.s)) {
                p.setRenderHint(QPainter::Antialiasing, true);
                p.setPen(QPen(QColor(40, 40, 40), 0.03));
                p.drawLine(QPointF(0.05, -1.1), QPointF(0.05, -1.95));
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(30, 40, 90));
                p.drawChord(QRectF(-0.5, -2.2, 1.1, 0.6), 0, 180 * 16);
            }
            p.restore();
        };
        return std::vector<Thing>{vehicle_thing(van, QStringLiteral("van")), walk};
    };
    d.overlay = [](QPainter& p, const Drive&, double t, const QHash<QString, QRectF>& tags) {
        rain(p, t, tags);
        caption(p, QStringLiteral("In the rain"));
        if (t >= 6)
            note(p, QStringLiteral("Leave a bigger gap"), 256);
    };
    return d;
}

// The car covers 81 in the first 9 s and about 20 more while braking, so it stops near 101, some
// 17 short of the one ahead. When the label appears at 8.5 s the gap is about 41 and the fog still
// hides 77% of the car's colour.
Drive fog_scene()
{
    Drive d;
    d.seconds = 30;
    const double stopped = 118;
    d.speed.k = {{0, 9}, {9, 9}, {13.5, 0}, {30, 0}};
    d.lane.k = {{0, -1.0}};
    d.prepare();
    d.world = country(3.4, 23, 400);
    // The same grey that fog() mixes in, so sky and distance run together.
    d.world.style.sky_top = QColor(196, 200, 204);
    d.world.style.clouds = false;
    d.overlay = [stopped](QPainter& p, const Drive& self, double t, const QHash<QString, QRectF>& tags) {
        fog(p, self, t, tags, stopped);
        label(p, tags, QStringLiteral("car"), t, 8.5, 18, QStringLiteral("stopped ahead"), kRed);
        caption(p, QStringLiteral("In fog"));
        if (t >= 2.5 && t < 8.5)
            note(p, QStringLiteral("Can't see 100 metres? Fog lights on"), 256);
    };
    d.actors = [stopped](const Drive&, double) {
        Vehicle car;
        car.kind = Vehicle::Hatch;
        car.colour = QColor(90, 100, 120);
        car.x = -1.6;
        car.s = stopped;
        car.brake = true;
        return std::vector<Thing>{vehicle_thing(car, QStringLiteral("car"))};
    };
    return d;
}

// Mud first, then two walkers, then a bend. The walkers come towards the car at 1.3 a second and
// are met at about 12.6 s, while the car is slow and has moved left to -1.3.
Drive rural_scene()
{
    Drive d;
    d.seconds = 30;
    d.speed.k = {{0, 10}, {5, 10}, {8, 6}, {14, 6}, {18, 9}, {30, 10}};
    d.lane.k = {{0, -1.0}, {8.5, -1.0}, {10, -1.3}, {13, -1.3}, {14.5, -1.0}};
    d.prepare();
    d.world = country(3.3, 37, 500);
    d.world.bend = [](double s) {
        // Straight up to 90, then curving left. Offset and slope are both zero at 90, so the road
        // has no kink; the divisor tames the square into nearly a straight line further on. At s =
        // 100 the offset is about -0.33, at 240 about -39.
        return s < 90 ? 0.0 : -0.0035 * (s - 90) * (s - 90) / (1 + (s - 90) / 150);
    };
    d.world.extra_ground = [](View& v) {
        // Six overlapping patches, each further on and further right than the last, and wider,
        // make a smear rather than a block.
        for (int i = 0; i < 6; ++i)
            v.ground(-2.8 + i * 0.5, -2.4 + i * 0.6, 40 + i * 1.7, 42.5 + i * 1.9, QColor(96, 70, 44), 0.004);
    };
    Track walkers;
    walkers.add(0, 2.5, 118);
    walkers.add(30, 2.5, 118 - 1.3 * 30);
    d.actors = [walkers](const Drive& self, double t) {
        std::vector<Thing> out;
        const auto w = walkers.at(t);
        for (int i = 0; i < 2; ++i) {
            Person p;
            p.x = w[0];
            p.s = w[1] + i * 1.6;
            p.facing = Person::Toward;
            p.phase = std::fmod(t * 0.8 + i * 0.4, 1.0);
            p.top = i == 0 ? QColor(200, 60, 40) : QColor(60, 110, 60);
            // Only the first walker, the nearer of the two, carries the tag, so the pair gets one
            // ring.
            out.push_back(person_thing(p, i == 0 ? QStringLiteral("walkers") : QString()));
        }
        (void)self;
        return out;
    };
    d.overlay = [](QPainter& p, const Drive&, double t, const QHash<QString, QRectF>& tags) {
        caption(p, QStringLiteral("Country roads"));
        if (t >= 0.8 && t < 4.8)
            note(p, QStringLiteral("Mud on the road"), 256);
        label(p, tags, QStringLiteral("walkers"), t, 5.5, 13.5, QStringLiteral("walkers, facing you"));
        if (t >= 16 && t < 26)
            note(p, QStringLiteral("A bend: stop in the distance you can see"), 256);
    };
    return d;
}

// Traffic ahead brakes at about 10 s and the camera follows from 11 s, while another car joins
// from the left. The road is 11 wide with three lanes, so the lane centres used below are -3.67, 0
// and 3.67.
Drive motorway_scene()
{
    Drive d;
    d.seconds = 30;
    d.speed.k = {{0, 27}, {11, 27}, {14, 19}, {30, 22}};
    d.lane.k = {{0, 0.4}};
    d.prepare();
    World& w = d.world;
    w.style.half_width = 5.5;
    w.style.lanes = 3;
    w.style.pavements = false;
    w.style.centre_line = false;
    // Later strips cover earlier ones: the edge line lies over the hard shoulder, and the dashes
    // over the seam with the slip road.
    w.extra_ground = [](View& v) {
        v.ground(-8.8, -5.5, -40, 1000, QColor(100, 102, 106));
        v.ground(-5.62, -5.5, -40, 1000, QColor(238, 238, 232), 0.005);
        v.ground(5.5, 7.0, -40, 1000, QColor(110, 112, 110));
        // The slip road joins beside the hard shoulder.
        v.ground(-12.4, -8.8, 150, 330, QColor(96, 98, 102));
        for (double s = 150; s < 330; s += 6)
            v.ground(-8.9, -8.7, s, s + 3, QColor(238, 238, 232), 0.005);
    };
    for (double s = -20; s < 1000; s += 4)
        w.things.push_back(wall_thing(6.6, s, s + 4, 0.8, QColor(170, 170, 172), 0.2));
    for (double s = 0; s < 1000; s += 55)
        w.things.push_back(tree_thing(-16, s + 20, 8, int(s)));
    d.actors = [](const Drive& self, double t) {
        std::vector<Thing> out;
        // Traffic ahead in our lane brakes from 10 s; a car comes down the slip road.
        auto add = [&](Vehicle::Kind kind, double x, double s0, double v0, double brake_at, int colour,
                       const QString& tag) {
            Vehicle v;
            v.kind = kind;
            v.colour = car_colour(colour);
            v.x = x;
            // Braking takes off 2.7 a second for three seconds, from 27 to 18.9, and then the
            // speed holds. The loss is 12.15 over those three seconds and 8.1 for every second
            // after: five seconds in, 12.15 + 16.2 = 28.35. A brake_at of 1e9 means the vehicle
            // does not brake.
            const double slow = std::max(0.0, t - brake_at);
            v.s = s0 + v0 * t -
                  (t > brake_at ? 0.5 * std::min(slow, 3.0) * 2.7 * std::min(slow, 3.0) +
                                      8.1 * std::max(0.0, slow - 3.0)
                                : 0);
            v.brake = t > brake_at && t < brake_at + 5;
            out.push_back(vehicle_thing(v, tag));
        };
        add(Vehicle::Car, 0, 70, 27, 10.0, 2, QStringLiteral("ahead"));
        add(Vehicle::Van, 0, 150, 27, 9.4, 5, QString());
        add(Vehicle::LorryCab, -3.67, 60, 24, 1e9, 1, QString());
        add(Vehicle::Car, 3.67, 40, 30, 1e9, 8, QString());
        // Joining: along the slip road, then into the left lane.
        Vehicle j;
        j.kind = Vehicle::Hatch;
        j.colour = car_colour(9);
        j.s = 90 + 24 * t;
        // Stays in the middle of the slip road until 5 s, then drifts right at 2.2 a second and
        // reaches the left lane at about 8.2 s, near s = 286, before the slip road ends at 330.
        // The lorry does the same speed 30 behind, so the space it joins stays open.
        j.x = t < 5 ? -10.6 : std::max(-3.67, -10.6 + (t - 5) * 2.2);
        j.indicator = t < 8 ? 1 : 0;
        j.lamp_phase = std::fmod(t, 0.7) < 0.35;
        out.push_back(vehicle_thing(j, QStringLiteral("joining")));
        (void)self;
        return out;
    };
    d.overlay = [](QPainter& p, const Drive&, double t, const QHash<QString, QRectF>& tags) {
        label(p, tags, QStringLiteral("joining"), t, 1.0, 8.5, QStringLiteral("joining from the slip road"));
        label(p, tags, QStringLiteral("ahead"), t, 10.0, 16.0, QStringLiteral("brake lights"), kRed);
        caption(p, QStringLiteral("Motorways"));
        if (t >= 17)
            note(p, QStringLiteral("Keep at least a two second gap"), 256);
    };
    return d;
}

} // namespace training
