// Question pictures seen from the road: town and country streets, mirrors,
// junctions. Each follows its brief in tools/picture_briefs.md.
#include "pictures.h"
#include "road.h"
#include "scenes.h"
#include "signs.h"

#include <QPainterPath>

#include <cmath>

Camera picture_camera()
{
    Camera c;
    c.width = kPictureW;
    c.height = kPictureH;
    c.focal = 190;
    c.horizon = 92;
    c.x = -1.2;
    c.eye = 1.2;
    return c;
}

QImage shoot(const World& world, const Camera& cam, const std::vector<Thing>& actors, bool bonnet)
{
    Frame f;
    f.camera = cam;
    f.actors = actors;
    f.bonnet = bonnet;
    f.supersample = 3;
    return render(world, f);
}

namespace {

World town(int seed, bool parked_left = true, bool parked_right = true, double from = -60, double to = 400)
{
    World w;
    TownOptions o;
    o.from = from;
    o.to = to;
    o.seed = seed;
    o.parked_left = parked_left;
    o.parked_right = parked_right;
    add_town(w, o);
    return w;
}

// Paints a rear view (already drawn) into a mirror shape, flipped as a
// mirror shows it.
void mirror_glass(QPainter& p, const QPainterPath& glass, const QImage& rear)
{
    p.save();
    p.setClipPath(glass);
    const QRectF r = glass.boundingRect();
    p.drawImage(r, rear.mirrored(true, false));
    p.restore();
}

QImage rear_view(const World& world, Camera cam, const std::vector<Thing>& actors, QSize size)
{
    cam.yaw = M_PI;
    cam.width = size.width();
    cam.height = size.height();
    cam.horizon = size.height() * 0.45;
    return shoot(world, cam, actors, false);
}

// R8022: parked at the kerb, the right door mirror shows a cyclist about to pass.
QImage r8022()
{
    World w = town(31, false, true);
    Camera cam = picture_camera();
    cam.x = -3.0;
    cam.s = 0;
    QImage img = shoot(w, cam, {}, true);

    Cyclist c;
    c.x = -1.5;
    c.s = -4.5;
    c.facing = Cyclist::Toward;
    c.top = QColor(230, 200, 20);
    c.phase = 0.3;
    Camera back = cam;
    back.x = -2.25;
    back.eye = 1.05;
    back.s = 0.6;
    back.focal = 120;
    const QImage rear = rear_view(w, back, {cyclist_thing(c)}, QSize(110, 80));

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The windscreen pillar and the door's top edge.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 34));
    p.drawPolygon(QPolygonF(
        {QPointF(236, 0), QPointF(270, 0), QPointF(270, 224), QPointF(256, 224), QPointF(246, 120)}));
    // The door mirror: housing, then glass.
    QPainterPath housing;
    housing.addRoundedRect(QRectF(142, 104, 122, 92), 22, 22);
    p.setBrush(QColor(40, 42, 48));
    p.drawPath(housing);
    p.setBrush(QColor(40, 42, 48));
    p.drawRect(QRectF(236, 150, 30, 30)); // arm into the door
    QPainterPath glass;
    glass.addRoundedRect(QRectF(149, 111, 108, 78), 17, 17);
    mirror_glass(p, glass, rear);
    // Our own car's flank along the inner edge of the glass.
    p.save();
    p.setClipPath(glass);
    p.setBrush(QColor(38, 58, 92));
    p.drawPolygon(QPolygonF({QPointF(149, 150), QPointF(166, 146), QPointF(172, 189), QPointF(149, 189)}));
    p.restore();
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glass);
    return img;
}

// P0545: the interior mirror full of the car close behind.
QImage p0545()
{
    World w;
    w.style.half_width = 3.4;
    w.style.pavements = false;
    add_country(w, -120, 400, 45);
    Camera cam = picture_camera();
    cam.x = -1.3;
    cam.horizon = 120;
    QImage img = shoot(w, cam, {}, true);

    Vehicle follower;
    follower.kind = Vehicle::Car;
    follower.colour = QColor(200, 200, 205);
    follower.x = -1.7;
    follower.s = -6.3;
    follower.dipped = true;
    Camera back = cam;
    back.x = -1.7;
    back.eye = 1.25;
    back.focal = 240;
    const QImage rear = rear_view(w, back, {vehicle_thing(follower)}, QSize(180, 74));

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    // Headlining across the top and the mirror's stalk.
    p.fillRect(QRectF(0, 0, kPictureW, 10), QColor(60, 60, 64));
    p.setBrush(QColor(50, 50, 54));
    p.drawRect(QRectF(128, 0, 14, 16));
    QPainterPath housing;
    housing.addRoundedRect(QRectF(40, 12, 190, 88), 16, 16);
    p.drawPath(housing);
    QPainterPath glass;
    glass.addRoundedRect(QRectF(46, 18, 178, 76), 12, 12);
    mirror_glass(p, glass, rear);
    // The frame of our rear window, dark round the edge of the glass.
    p.save();
    p.setClipPath(glass);
    QPainterPath frame;
    frame.addRect(QRectF(40, 12, 190, 88));
    QPainterPath window;
    window.addRoundedRect(QRectF(58, 24, 154, 68), 14, 14);
    p.fillPath(frame.subtracted(window), QColor(35, 35, 38));
    p.restore();
    return img;
}

// P0556: waiting at a give-way line; an oncoming car on the main road flashes its headlamps.
QImage p0556()
{
    World w;
    w.style.half_width = 3.3;
    w.road_end = 5.0;
    const double hw = 3.3;
    w.extra_ground = [hw](View& v) {
        const QColor white(238, 238, 232);
        const QColor paving(172, 170, 164);
        v.ground(-80, -hw - 2.4, 2.6, 5.0, paving);
        v.ground(hw + 2.4, 80, 2.6, 5.0, paving);
        v.ground(-80, 80, 5.0, 14.2, QColor(92, 94, 98));
        v.ground(-80, 80, 14.2, 16.8, paving);
        v.ground(-80, 80, 14.2, 14.4, QColor(205, 203, 196), 0.003);
        for (double x = -80; x < 80; x += 9)
            v.ground(x, x + 4, 9.55, 9.7, white, 0.005);
        for (double y : {4.45, 4.8})
            for (double x = -hw + 0.1; x < 0; x += 1.0)
                v.ground(x, std::min(x + 0.6, 0.0), y, y + 0.18, white, 0.005);
    };
    for (double s0 : {-40.0, -20.0})
        for (int side : {-1, 1}) {
            House h;
            h.x = side * (hw + 2.4 + 4 + 4);
            h.s = s0 + 10;
            h.width = 9;
            h.seed = int(s0) * side + 7;
            w.things.push_back(house_thing(h));
        }
    // Across the main road: a low wall, a green and trees, houses facing us.
    for (double x = -60; x < 60; x += 3) {
        Thing wall;
        wall.x0 = x;
        wall.x1 = x + 3;
        wall.s0 = 17.1;
        wall.s1 = 17.4;
        wall.draw = [x](View& view) {
            const Solid s{x + 1.5, 17.25, M_PI / 2, 1.5, 0.15, 0, 0.8};
            draw_solid(view, s,
                       {QColor(140, 85, 65), QColor(140, 85, 65), QColor(120, 72, 55), QColor(150, 92, 70),
                        QColor(165, 105, 80)});
        };
        w.things.push_back(wall);
    }
    for (int i = 0; i < 4; ++i) {
        House h;
        h.x = -27 + i * 11;
        h.s = 31;
        h.width = 9;
        h.depth = 8;
        h.front = 1;
        h.seed = 50 + i;
        h.wall = i % 2 ? QColor(178, 104, 72) : QColor(200, 180, 150);
        w.things.push_back(house_thing(h));
    }
    w.things.push_back(tree_thing(-14, 22, 7, 5));
    w.things.push_back(tree_thing(12, 23, 8, 9));
    Vehicle car;
    car.colour = QColor(30, 60, 140);
    car.x = 4.2;
    car.s = 7.3;
    car.heading = -M_PI / 2;
    car.headlamp_flash = true;
    Camera cam = picture_camera();
    cam.x = -1.3;
    cam.s = 0.5;
    cam.yaw = 0.16;
    cam.focal = 150;
    cam.horizon = 70;
    return shoot(w, cam, {vehicle_thing(car)}, true);
}

// P0562: a country road under packed snow.
QImage p0562()
{
    World w;
    w.style.half_width = 3.2;
    w.style.pavements = false;
    w.style.snow = true;
    w.style.verge = QColor(236, 238, 242);
    w.style.land = QColor(232, 234, 238);
    w.style.sky_top = QColor(150, 155, 162);
    w.style.sky_low = QColor(200, 203, 208);
    w.style.hills = QColor(205, 208, 214);
    w.style.clouds = false;
    add_country(w, -20, 400, 12, true);
    Vehicle ahead;
    ahead.colour = QColor(150, 30, 30);
    ahead.x = -1.6;
    ahead.s = 30;
    ahead.tail_lamps = true;
    Camera cam = picture_camera();
    return shoot(w, cam, {vehicle_thing(ahead)}, true);
}

// R8522: an ice-cream van with children at its hatch, one at its front corner.
QImage r8522()
{
    World w;
    TownOptions o;
    o.from = -60;
    o.to = 400;
    o.seed = 77;
    o.no_parking_left = {{-60, 35}};
    add_town(w, o);
    Vehicle van;
    van.kind = Vehicle::IceCream;
    van.colour = QColor(245, 245, 240);
    van.x = -4.5 + 1.0 + 0.15;
    van.s = 14.0;
    const double front = van.s + 2.6;
    std::vector<Thing> actors{vehicle_thing(van)};
    // The serving hatch's flap, propped open over the pavement, and the big
    // cornet on the roof.
    Thing extras;
    extras.x0 = van.x - 2.2;
    extras.x1 = van.x + 1.0;
    extras.s0 = van.s - 1.0;
    extras.s1 = van.s + 1.6;
    extras.draw = [van](View& view) {
        const double x = van.x - 1.0;
        view.polygon({{x, 2.0, van.s - 1.2},
                      {x, 2.0, van.s + 1.4},
                      {x - 1.1, 2.5, van.s + 1.4},
                      {x - 1.1, 2.5, van.s - 1.2}},
                     QColor(245, 110, 165));
        QPainter& p = view.painter();
        p.save();
        if (billboard(view, van.x, van.s + 0.6, 2.45)) {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(215, 160, 80));
            p.drawPolygon(QPolygonF({QPointF(-0.28, -0.55), QPointF(0.28, -0.55), QPointF(0, 0)}));
            p.setBrush(QColor(250, 200, 215));
            p.drawEllipse(QPointF(0, -0.68), 0.3, 0.24);
            p.setBrush(QColor(255, 250, 240));
            p.drawEllipse(QPointF(0, -0.9), 0.22, 0.18);
        }
        p.restore();
    };
    actors.push_back(extras);
    Person a, b, c;
    a.height = 1.2;
    a.x = -5.8;
    a.s = van.s - 0.6;
    a.facing = Person::Right;
    a.phase = -1;
    a.top = QColor(60, 150, 60);
    b = a;
    b.height = 1.1;
    b.s = van.s + 0.6;
    b.top = QColor(230, 180, 30);
    b.hair = QColor(200, 150, 60);
    c.height = 1.15;
    c.x = -2.45;
    c.s = front + 0.35;
    c.facing = Person::Right;
    c.phase = 0.2;
    c.top = QColor(210, 40, 40);
    actors.push_back(person_thing(a));
    actors.push_back(person_thing(b));
    actors.push_back(person_thing(c));
    Camera cam = picture_camera();
    cam.s = 0;
    cam.x = -0.4;
    cam.focal = 330;
    cam.horizon = 78;
    cam.yaw = -0.15;
    return shoot(w, cam, actors, true);
}

// P0602: behind an articulated lorry swinging out before turning left.
QImage p0602()
{
    World w;
    w.side_roads.push_back({23, 8, -1, true, true});
    TownOptions o;
    o.from = -60;
    o.to = 400;
    o.seed = 5;
    o.no_parking_left = {{-60, 60}};
    o.parked_right = false;
    add_town(w, o);
    Vehicle trailer;
    trailer.kind = Vehicle::Trailer;
    trailer.colour = QColor(225, 225, 228);
    trailer.x = -2.1;
    trailer.s = 15;
    trailer.heading = 0.03;
    trailer.indicator = -1;
    Vehicle cab;
    cab.kind = Vehicle::LorryCab;
    cab.colour = QColor(30, 80, 160);
    cab.x = 0.1;
    cab.s = 22.6;
    cab.heading = 0.42;
    cab.indicator = -1;
    Camera cam = picture_camera();
    cam.x = -1.0;
    return shoot(w, cam, {vehicle_thing(trailer), vehicle_thing(cab)}, true);
}

} // namespace

QImage street_scene(const QString& name)
{
    if (name == QLatin1String("R8022"))
        return r8022();
    if (name == QLatin1String("P0545"))
        return p0545();
    if (name == QLatin1String("P0556"))
        return p0556();
    if (name == QLatin1String("P0562"))
        return p0562();
    if (name == QLatin1String("R8522"))
        return r8522();
    if (name == QLatin1String("P0602"))
        return p0602();
    return {};
}
