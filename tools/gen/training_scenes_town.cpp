// Town footage of the training sections.
#include "training_cards.h"
#include "training_scenes.h"

#include <cmath>

namespace training {

// Places a standing vehicle by its near end s0 and its side of the road, -1 for left and 1 for
// right. The outer flank stays 0.15 inside hw whatever the width of the kind: with hw 4.5 and side
// -1 the flank lies at -4.35, and the centre is half a width nearer the middle of the road. v.s is
// half a length past s0, so a row can be built end to end.
Vehicle parked(double hw, int side, double s0, Vehicle::Kind kind, int colour)
{
    Vehicle v;
    v.kind = kind;
    v.x = side * (hw - vehicle_width(kind) / 2 - 0.15);
    v.s = s0 + vehicle_length(kind) / 2;
    v.colour = car_colour(colour);
    return v;
}

// Gives the drive's own camera moved to where the drive is at time t, along the road and across
// it. All other settings are kept, so a caller can turn or resize the copy without touching the
// drive, as mirrors_scene does.
Camera eye_camera(const Drive& d, double t)
{
    Camera c = d.camera;
    c.s = d.s_at(t);
    c.x = d.lane.at(t);
    return c;
}

namespace {

const QColor kAmber(230, 150, 20);
const QColor kRed(220, 30, 30);

// Labels shown over tagged things during stretches of time.
struct Label {
    // The stretch includes `from` but not `to`, so two labels that meet at 4.5 hand over there and
    // never show together.
    double from, to;
    QString tag, text;
    QColor colour;
};

// Rings the tagged things whose label is due at t. A tag missing from `tags` is passed over, so a
// label may safely span times when its thing has no rectangle in the picture.
void draw_labels(QPainter& p, const std::vector<Label>& labels, double t, const QHash<QString, QRectF>& tags)
{
    for (const Label& l : labels)
        if (t >= l.from && t < l.to && tags.contains(l.tag))
            ring(p, tags.value(l.tag), t, l.text, l.colour);
}

// Takes a vehicle by value and puts the track's pose at t on it: across, along, heading. Kind,
// colour and lamps come through unchanged, so callers set those first and the position last; any
// x, s or heading they set is overwritten.
Vehicle at(const Track& tr, double t, Vehicle v)
{
    const auto a = tr.at(t);
    v.x = a[0];
    v.s = a[1];
    v.heading = a[2];
    return v;
}

// A town street from -10 to `to`, lamps and houses, parked cars kept off the
// given stretches of the left kerb.
World town(int seed, double to, std::vector<std::pair<double, double>> clear_left,
           std::vector<std::pair<double, double>> clear_right = {}, double right_road = 200)
{
    World w;
    w.patches_seed = seed;
    TownOptions o;
    o.from = -10;
    o.to = to;
    o.seed = seed;
    o.no_parking_left = std::move(clear_left);
    o.no_parking_right = std::move(clear_right);
    // Goes in before add_town so that add_town can find it in the world. The third value picks the
    // side, 1 for right and -1 for left. Every call adds this right-hand road, at 200 unless the
    // caller names another place.
    w.side_roads.push_back({right_road, 7, 1, true, true});
    add_town(w, o);
    return w;
}

} // namespace

// Names four potential hazards in turn while the drive keeps a steady 8. The people and the
// cyclist move along tracks and are rebuilt for each frame; the car at the junction never moves,
// so it is put in the world once.
Drive street_scene()
{
    Drive d;
    d.seconds = 30;
    d.speed.k = {{0, 8}};
    d.lane.k = {{0, -1.2}};
    // In each scene here the length, speed and lane keys are filled in before prepare(), and the
    // scenery follows it. Keep that order when changing a scene.
    d.prepare();
    // The clear stretches keep parked cars away from the two walkers while they are labelled. The
    // left one is between 70.5 and 74 from 4.5 s to 8 s, inside 60 to 80; the right one is between
    // 110 and 106.5 from 8 s to 11.5 s, inside 100 to 125.
    d.world = town(21, 400, {{60, 80}}, {{100, 125}}, 135);
    Track walker_left, walker_right, bike;
    walker_left.add(0, -5.9, 66);
    walker_left.add(30, -5.9, 96);
    walker_right.add(0, 5.8, 118);
    walker_right.add(30, 5.8, 88);
    // The bike goes at 7 against the drive's 8, so the gap closes by only 1 each second and the
    // cyclist stays ahead throughout the label.
    bike.add(0, -3.3, 24);
    bike.add(30, -3.3, 24 + 7 * 30);
    Vehicle waiting;
    waiting.kind = Vehicle::Car;
    waiting.colour = car_colour(5);
    waiting.x = 8.5;
    waiting.s = 135 + 5.3;
    // A quarter turn to the left, so the car on the right-hand road faces the main road.
    waiting.heading = -M_PI / 2;
    d.world.things.push_back(vehicle_thing(waiting, QStringLiteral("junction")));
    // The tracks are captured by copy, because the drive is returned and the lambda is called long
    // after these locals are gone.
    d.actors = [=](const Drive&, double t) {
        std::vector<Thing> out;
        Person a;
        a.top = QColor(60, 120, 60);
        out.push_back(person_thing(walker(walker_left, t, a, Person::Away), QStringLiteral("walker")));
        Person b;
        b.top = QColor(170, 60, 120);
        b.height = 1.64;
        out.push_back(person_thing(walker(walker_right, t, b, Person::Toward), QStringLiteral("walker2")));
        Cyclist c;
        const auto p = bike.at(t);
        c.x = p[0];
        c.s = p[1];
        // The remainder keeps the phase in the range from 0 up to 1, with 1.2 turns each second.
        c.phase = std::fmod(t * 1.2, 1.0);
        out.push_back(cyclist_thing(c, QStringLiteral("cyclist")));
        return out;
    };
    const std::vector<Label> labels = {
        {1.0, 4.5, QStringLiteral("cyclist"), QStringLiteral("a cyclist"), kAmber},
        {4.5, 8.0, QStringLiteral("walker"), QStringLiteral("someone walking"), kAmber},
        {8.0, 11.5, QStringLiteral("walker2"), QStringLiteral("and another"), kAmber},
        {11.5, 16.5, QStringLiteral("junction"), QStringLiteral("a car at a junction"), kAmber},
    };
    d.overlay = [labels](QPainter& p, const Drive&, double t, const QHash<QString, QRectF>& tags) {
        draw_labels(p, labels, t, tags);
        caption(p, QStringLiteral("Potential hazards"));
    };
    return d;
}

// Shows one car first as a potential hazard, then as a developing one. Everything hangs on kGo,
// the moment it moves off: the speed keys, the track, the indicator, the label colour and the
// caption are all set from it, so changing kGo shifts them together.
Drive emerging_scene()
{
    // Being constexpr, it can be used inside the lambdas below without being captured.
    constexpr double kGo = 8.0;
    Drive d;
    d.seconds = 30;
    // The drive holds 8.5 until 0.4 s after the car moves, then drops to 3.5 by 10.6 s, which
    // leaves a short delay for the driver to react.
    d.speed.k = {{0, 8.5}, {kGo + 0.4, 8.5}, {kGo + 2.6, 3.5}, {kGo + 5, 4.5}, {30, 6}};
    d.lane.k = {{0, -1.2}};
    d.prepare();
    const double mouth = 82;
    // The clear stretch, 52 to 102, must take in the mouth at 82 and the car's way out. The
    // left-hand road is added only after town() has returned, so add_town has not seen it and
    // cannot keep the kerb free by itself.
    d.world = town(34, 400, {{mouth - 30, mouth + 20}});
    d.world.side_roads.push_back({mouth, 7, -1, true, true});
    Track car;
    // Two equal keys hold the car still until kGo. It then swings from a quarter turn through an
    // eighth to straight ahead while x goes from -8.2 to -2.4.
    car.add(0, -8.2, mouth + 5.3, M_PI / 2);
    car.add(kGo, -8.2, mouth + 5.3, M_PI / 2);
    car.add(kGo + 1.6, -4.6, mouth + 6.8, M_PI / 4);
    car.add(kGo + 3.2, -2.4, mouth + 12, 0);
    car.add(kGo + 6, -2.3, mouth + 26, 0);
    // From kGo + 6 it goes on at 5.5: the last 16 s add 88, which ends the track at 82 + 26 + 88 =
    // 196.
    car.add(30, -2.3, mouth + 26 + 5.5 * (30 - kGo - 6), 0);
    d.actors = [car](const Drive&, double t) {
        Vehicle v;
        v.kind = Vehicle::Hatch;
        v.colour = QColor(200, 200, 60);
        v.driver = 1;
        // -1 is the left indicator, which goes off one second into the turn.
        v.indicator = t < kGo + 1 ? -1 : 0;
        // On for the first half of each 0.7 s, which makes the lamp blink.
        v.lamp_phase = std::fmod(t, 0.7) < 0.35;
        return std::vector<Thing>{vehicle_thing(at(car, t, v), QStringLiteral("car"))};
    };
    const std::vector<Label> labels = {
        {1.0, kGo, QStringLiteral("car"), QStringLiteral("potential: it is waiting"), kAmber},
        {kGo, kGo + 5, QStringLiteral("car"), QStringLiteral("developing: it pulls out"), kRed},
    };
    d.overlay = [labels](QPainter& p, const Drive&, double t, const QHash<QString, QRectF>& tags) {
        draw_labels(p, labels, t, tags);
        caption(p, t < kGo ? QStringLiteral("Potential hazard") : QStringLiteral("Developing hazard"));
    };
    return d;
}

// Leads the viewer's eye round the picture with a moving ring. The walker and the bus carry no
// tags, as the overlay works from fixed picture points and takes no notice of where things are
// drawn.
Drive scanning_scene()
{
    Drive d;
    d.seconds = 30;
    d.speed.k = {{0, 8}};
    d.lane.k = {{0, -1.2}};
    d.prepare();
    d.world = town(47, 400, {});
    Track walker_left;
    walker_left.add(0, -5.9, 40);
    walker_left.add(30, -5.9, 70);
    d.actors = [walker_left](const Drive&, double t) {
        Person a;
        a.top = QColor(50, 90, 170);
        Vehicle bus;
        bus.kind = Vehicle::Bus;
        bus.colour = QColor(200, 40, 40);
        bus.x = -3.2;
        // The drive covers 8 * 30 = 240 in its whole length, so the bus at 320 stays a distant
        // thing to look for.
        bus.s = 320;
        return std::vector<Thing>{person_thing(walker(walker_left, t, a, Person::Away)), vehicle_thing(bus)};
    };
    // The eye's round: far, middle, near, the pavements.
    d.overlay = [](QPainter& p, const Drive&, double t, const QHash<QString, QRectF>&) {
        struct Spot {
            QPointF at;
            double r;
            const char* label;
        };
        // The last spot sits exactly on the first, so when the round starts again the ring does
        // not jump; only its label changes.
        static const Spot spots[] = {{{176, 122}, 16, "far ahead"},      {{170, 150}, 24, "middle distance"},
                                     {{150, 205}, 32, "closer in"},      {{48, 170}, 30, "left pavement"},
                                     {{304, 170}, 30, "right pavement"}, {{176, 122}, 16, "far ahead again"}};
        const double dwell = 2.2;
        const int n = int(std::size(spots));
        // Counts spots, with a fraction, from 0 up to 6. The ring waits on the first spot for an
        // extra 0.8 s, and a full round takes 6 * 2.2 = 13.2 s.
        const double u = std::fmod(std::max(0.0, t - 0.8), dwell * n) / dwell;
        // The remainder keeps the index inside the table even if the division rounds up to 6.
        const int i = int(u) % n;
        const int j = (i + 1) % n;
        // The ring rests for the first 0.7 of each dwell and glides to the next spot in the last
        // 0.3. At t = 2.67, u is 0.85 and f is 0.5: the ring is halfway from the first spot to the
        // second, at (173, 136) with radius 20.
        const double f = std::clamp((u - int(u) - 0.7) / 0.3, 0.0, 1.0);
        const QPointF c = spots[i].at * (1 - f) + spots[j].at * f;
        const double r = spots[i].r * (1 - f) + spots[j].r * f;
        p.setPen(QPen(kOrange, 3));
        p.setBrush(QColor(255, 160, 40, 40));
        p.drawEllipse(c, r, r * 0.8);
        // The label goes once a fifth of the glide is done, so it does not name a place the ring
        // has left.
        if (f < 0.2)
            note(p, QString::fromLatin1(spots[i].label), 256);
        caption(p, QStringLiteral("Keep your eyes moving"));
    };
    return d;
}

// A rear view, drawn into the mirrors: the same world seen backwards,
// reversed left to right as a mirror shows it.
Drive mirrors_scene()
{
    Drive d;
    d.seconds = 30;
    d.speed.k = {{0, 8}};
    d.lane.k = {{0, -1.2}};
    d.prepare();
    d.world = town(58, 400, {});
    Track follower, cyclist;
    follower.add(0, -2.2, -14);
    // Moves at 8 like the drive itself, so the van keeps the same distance behind and stays in the
    // mirrors.
    follower.add(30, -2.2, -14 + 8 * 30);
    d.actors = [follower](const Drive&, double t) {
        Vehicle v;
        v.kind = Vehicle::Van;
        v.colour = QColor(235, 235, 232);
        v.heading = 0;
        return std::vector<Thing>{vehicle_thing(at(follower, t, v))};
    };
    // The overlay needs the actors, but it is itself stored in d, so it works from a copy. The
    // copy must be made after actors is set, or calling base.actors would throw; it is made before
    // overlay is set, so it holds no overlay of its own.
    auto base = d;
    d.overlay = [base](QPainter& p, const Drive& self, double t, const QHash<QString, QRectF>&) {
        Camera back = eye_camera(self, t);
        // Half a turn, to look back along the road from the driver's place.
        back.yaw = M_PI;
        back.width = 176;
        back.height = 90;
        back.focal = 150;
        back.horizon = 40;
        Frame f;
        f.camera = back;
        f.bonnet = false;
        f.supersample = 1;
        f.actors = base.actors(base, t);
        // This is a second full render for each frame, which is why the view is small and
        // supersample is 1. Looking back puts our right side on the left of the picture; the flip
        // puts it on the right again, so each door mirror can take its own side.
        const QImage rear = render(self.world, f).mirrored(true, false);
        // Interior mirror, top middle; door mirrors at the sides.
        const QRectF inner(106, 8, 140, 46);
        p.setPen(QPen(QColor(30, 30, 30), 4));
        p.setBrush(Qt::NoBrush);
        // Source and target are the same size for all three mirrors, so nothing is scaled. The
        // pieces must stay inside the 176 by 90 view: the right one ends at 112 + 64 = 176.
        p.drawImage(inner, rear, QRectF(18, 10, 140, 46));
        // Drawn after the picture so that the frame covers its edge. The same pen and empty brush
        // serve the door mirrors below.
        p.drawRoundedRect(inner, 6, 6);
        const QRectF left(4, 150, 64, 44), right(284, 150, 64, 44);
        p.drawImage(left, rear, QRectF(0, 22, 64, 44));
        p.drawImage(right, rear, QRectF(112, 22, 64, 44));
        p.drawRoundedRect(left, 8, 8);
        p.drawRoundedRect(right, 8, 8);
        note(p,
             t < 9 ? QStringLiteral("Check your mirrors often")
                   : QStringLiteral("Mirrors, signal, manoeuvre"),
             256);
    };
    return d;
}

// Gives the clues in order before the car moves: brake lights at 4 s, indicator at 5 s, pulling
// out at 10 s. The drive starts to slow at 10.3 s.
Drive pull_out_scene()
{
    constexpr double kSignal = 5.0, kGo = 10.0;
    Drive d;
    d.seconds = 30;
    d.speed.k = {{0, 6}, {kGo + 0.3, 6}, {kGo + 2.5, 2.5}, {kGo + 5, 4}, {30, 6}};
    d.lane.k = {{0, -1.2}};
    d.prepare();
    const double s0 = 80;
    d.world = town(63, 400, {{s0 - 20, s0 + 12}});
    // The track starts from this very position and the actor from this vehicle, so the car leaves
    // the kerb without a jump or a change of colour.
    const Vehicle start = parked(4.5, -1, s0, Vehicle::Car, 2);
    Track car;
    car.add(0, start.x, start.s, 0);
    car.add(kGo, start.x, start.s, 0);
    // Turns a little to the right to leave the kerb, then straightens by 13 s. From there it keeps
    // 5.5 for 17 s, adding 93.5.
    car.add(kGo + 1.5, -3.0, start.s + 4, 0.35);
    car.add(kGo + 3.0, -2.3, start.s + 10, 0);
    car.add(30, -2.3, start.s + 10 + 5.5 * (30 - kGo - 3), 0);
    d.actors = [car, start](const Drive&, double t) {
        Vehicle v = start;
        v.driver = 1;
        v.indicator = t >= kSignal && t < kGo + 3 ? 1 : 0;
        v.lamp_phase = std::fmod(t, 0.7) < 0.35;
        // The brake lights go out as the car moves off, while the indicator stays on for 3 s more.
        v.brake = t >= kSignal - 1 && t < kGo;
        return std::vector<Thing>{vehicle_thing(at(car, t, v), QStringLiteral("car"))};
    };
    const std::vector<Label> labels = {
        {1.0, kSignal, QStringLiteral("car"), QStringLiteral("a driver in the seat"), kAmber},
        {kSignal, kGo, QStringLiteral("car"), QStringLiteral("indicator on"), kAmber},
        {kGo, kGo + 5, QStringLiteral("car"), QStringLiteral("pulling out"), kRed},
    };
    d.overlay = [labels](QPainter& p, const Drive&, double t, const QHash<QString, QRectF>& tags) {
        draw_labels(p, labels, t, tags);
        caption(p, QStringLiteral("Read the clues"));
    };
    return d;
}

// Nothing happens in this scene: all the hazards stand still in the world, so no actors are set.
// The questions are timed to come before the drive arrives. At 6 it has covered 36, 63 and 96 when
// the three labels end, short of the door at 56, the man at 80 and the side road at 110.
Drive what_if_scene()
{
    Drive d;
    d.seconds = 30;
    d.speed.k = {{0, 6}};
    d.lane.k = {{0, -1.2}};
    d.prepare();
    d.world = town(72, 400, {{40, 120}});
    Vehicle door = parked(4.5, -1, 56, Vehicle::Car, 7);
    door.driver = 1;
    d.world.things.push_back(vehicle_thing(door, QStringLiteral("door")));
    d.world.things.push_back(vehicle_thing(parked(4.5, -1, 61.5, Vehicle::Hatch, 9)));
    d.world.things.push_back(vehicle_thing(parked(4.5, -1, 82, Vehicle::Car, 3)));
    Person kerb;
    kerb.x = -4.8;
    kerb.s = 80;
    // A negative phase means standing rather than walking; crossing_scene tests for the same
    // thing.
    kerb.phase = -1;
    kerb.facing = Person::Right;
    kerb.top = QColor(200, 120, 30);
    d.world.things.push_back(person_thing(kerb, QStringLiteral("kerb")));
    // Added after town() has run, so the clear stretch from 40 to 120 has to keep the mouth open.
    d.world.side_roads.push_back({110, 7, -1, true, true});
    Vehicle waiting;
    waiting.kind = Vehicle::Car;
    waiting.colour = QColor(40, 40, 45);
    waiting.x = -8.2;
    waiting.s = 115.3;
    waiting.heading = M_PI / 2;
    d.world.things.push_back(vehicle_thing(waiting, QStringLiteral("side")));
    const std::vector<Label> labels = {
        {1.0, 6.0, QStringLiteral("door"), QStringLiteral("what if that door opens?"), kAmber},
        {6.0, 10.5, QStringLiteral("kerb"), QStringLiteral("what if he steps out?"), kAmber},
        {10.5, 16.0, QStringLiteral("side"), QStringLiteral("what if it pulls out?"), kAmber},
    };
    d.overlay = [labels](QPainter& p, const Drive&, double t, const QHash<QString, QRectF>& tags) {
        draw_labels(p, labels, t, tags);
        caption(p, QStringLiteral("What if...?"));
    };
    return d;
}

// A ball rolls out between parked cars and a child runs after it. The drive begins to brake 1.2 s
// after the ball starts and is at rest by 8.7 s. The child stands in the road from 7.9 s to 11 s
// and is back at the side by 12.8 s, just before the drive sets off at 13 s.
Drive ball_scene()
{
    constexpr double kBall = 5.0, kChild = 6.0;
    Drive d;
    d.seconds = 30;
    d.speed.k = {{0, 8}, {kBall + 1.2, 8}, {kBall + 3.7, 0}, {kChild + 7, 0}, {kChild + 10, 5}, {30, 6}};
    d.lane.k = {{0, -1.2}};
    d.prepare();
    const double gap = 80;
    d.world = town(81, 400, {{gap - 28, gap + 14}});
    // The row is laid from 54 by hand, inside the stretch that town() leaves empty, so that the
    // place of the gap is known exactly.
    double s = gap - 26;
    for (auto kind : {Vehicle::Car, Vehicle::Hatch, Vehicle::Van}) {
        const Vehicle v = parked(4.5, -1, s, kind, int(s));
        d.world.things.push_back(vehicle_thing(v));
        s += vehicle_length(kind) + 0.9;
    }
    // Added to the 0.9 already left after the van, this makes an opening of 2.3 before the next
    // car.
    s += 1.4; // the gap
    for (auto kind : {Vehicle::Car, Vehicle::Hatch}) {
        d.world.things.push_back(vehicle_thing(parked(4.5, -1, s, kind, int(s) + 3)));
        s += vehicle_length(kind) + 1.0;
    }
    // Finds the line that ball and child run along, by repeating the sums of the first loop: three
    // lengths, three spaces of 0.9 and half of the 1.4. That is 1.6 past the van and 0.7 short of
    // the next car. Change the row above and this must change with it, or they will come through a
    // parked car.
    const double lane_s = gap - 26 + vehicle_length(Vehicle::Car) + vehicle_length(Vehicle::Hatch) +
                          vehicle_length(Vehicle::Van) + 2.7 + 0.7;
    Track ball, child;
    ball.add(0, -5.6, lane_s);
    ball.add(kBall, -5.6, lane_s);
    ball.add(kBall + 2.5, 1.5, lane_s + 0.5);
    ball.add(kBall + 5, 4.2, lane_s + 0.8);
    child.add(0, -6.2, lane_s - 1);
    child.add(kChild, -6.2, lane_s - 0.2);
    child.add(kChild + 1.0, -4.6, lane_s);
    child.add(kChild + 1.9, -1.7, lane_s); // sees the car and stops
    child.add(kChild + 5.0, -1.7, lane_s);
    child.add(kChild + 6.8, -5.6, lane_s);
    child.add(30, -5.6, lane_s);
    d.actors = [ball, child](const Drive&, double t) {
        std::vector<Thing> out;
        const auto b = ball.at(t);
        Thing th;
        th.x0 = b[0] - 0.12;
        th.x1 = b[0] + 0.12;
        th.s0 = b[1] - 0.12;
        th.s1 = b[1] + 0.12;
        th.tag = QStringLiteral("ball");
        // The position is captured by value, since draw is called after this function has
        // returned.
        th.draw = [b](View& view) {
            QPainter& p = view.painter();
            p.save();
            if (billboard(view, b[0], b[1])) {
                p.setRenderHint(QPainter::Antialiasing, true);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(230, 50, 50));
                // y grows downwards, so a centre 0.16 above the origin with radius 0.16 makes the
                // ball rest on the ground.
                p.drawEllipse(QPointF(0, -0.16), 0.16, 0.16);
                p.setBrush(Qt::white);
                p.drawEllipse(QPointF(-0.05, -0.21), 0.045, 0.045);
            }
            // Outside the test, so that it matches the save() even when billboard() returns false.
            p.restore();
        };
        out.push_back(th);
        Person kid;
        kid.height = 1.15;
        kid.top = QColor(40, 160, 200);
        kid.legs = QColor(40, 40, 90);
        out.push_back(person_thing(walker(child, t, kid, Person::Right), QStringLiteral("child")));
        return out;
    };
    const std::vector<Label> labels = {
        {kBall, kChild + 0.3, QStringLiteral("ball"), QStringLiteral("a ball"), kAmber},
        {kChild + 0.3, kChild + 6, QStringLiteral("child"), QStringLiteral("a child follows"), kRed},
    };
    d.overlay = [labels](QPainter& p, const Drive&, double t, const QHash<QString, QRectF>& tags) {
        draw_labels(p, labels, t, tags);
        caption(p, QStringLiteral("Children"));
    };
    return d;
}

// Holds the drive at rest until an older man has crossed. He takes from 4 s to 18.5 s to cover
// 10.2, about 0.7 each second, and the drive waits until 19 s.
Drive crossing_scene()
{
    Drive d;
    d.seconds = 30;
    const double zebra = 62;
    d.speed.k = {{0, 7}, {4.5, 7}, {7.6, 0}, {19, 0}, {22, 5}, {30, 6}};
    d.lane.k = {{0, -1.2}};
    d.prepare();
    // The zebra goes into the world before add_town so that add_town can find it. That is why this
    // scene does not use town(), which returns a street already filled.
    d.world.zebras.push_back({zebra, true});
    TownOptions o;
    o.from = -10;
    o.to = 400;
    o.seed = 93;
    add_town(d.world, o);
    Track man;
    man.add(0, -6.0, zebra - 5);
    man.add(3.0, -6.0, zebra + 1.5);
    man.add(4.0, -5.0, zebra + 1.5);
    man.add(18.5, 5.2, zebra + 1.5);
    man.add(30, 6.2, zebra + 8);
    d.actors = [man](const Drive&, double t) {
        Person old;
        old.stick = true;
        old.stoop = 0.5;
        old.height = 1.66;
        old.top = QColor(120, 100, 80);
        old.hair = QColor(210, 210, 210);
        Person w = walker(man, t, old, Person::Right);
        // Sets his steps from the time, 0.9 of a cycle each second. A negative phase is left
        // alone, or he would walk on the spot when standing.
        if (w.phase >= 0)
            w.phase = std::fmod(t * 0.9, 1.0);
        return std::vector<Thing>{person_thing(w, QStringLiteral("man"))};
    };
    d.overlay = [](QPainter& p, const Drive&, double t, const QHash<QString, QRectF>& tags) {
        if (t > 1.5 && t < 18.5 && tags.contains(QStringLiteral("man")))
            ring(p, tags.value(QStringLiteral("man")), t, QStringLiteral("give him time"), kAmber);
        caption(p, QStringLiteral("Older pedestrians"));
    };
    return d;
}

Drive cyclist_scene()
{
    Drive d;
    d.seconds = 30;
    d.speed.k = {{0, 9}, {4, 6}, {9, 6}, {13, 8}, {30, 9}};
    // Out to the other side of the road to pass, well clear, and back.
    d.lane.k = {{0, -1.2}, {7.5, -1.2}, {9.5, 1.2}, {13.5, 1.2}, {15.5, -1.2}};
    d.prepare();
    d.world = town(104, 400, {}, {});
    Track bike;
    bike.add(0, -3.4, 34);
    bike.add(30, -3.4, 34 + 4.8 * 30);
    d.actors = [bike](const Drive&, double t) {
        Cyclist c;
        const auto b = bike.at(t);
        // Sways the bike by up to 0.12 either way, about once in 3.7 s, to match the warning in
        // the label.
        c.x = b[0] + 0.12 * std::sin(t * 1.7);
        c.s = b[1];
        c.phase = std::fmod(t * 1.1, 1.0);
        c.top = QColor(240, 120, 30);
        return std::vector<Thing>{cyclist_thing(c, QStringLiteral("cyclist"))};
    };
    d.overlay = [](QPainter& p, const Drive&, double t, const QHash<QString, QRectF>& tags) {
        if (t > 1 && t < 9 && tags.contains(QStringLiteral("cyclist")))
            ring(p, tags.value(QStringLiteral("cyclist")), t, QStringLiteral("may wobble or swerve"), kAmber);
        caption(p, QStringLiteral("Cyclists"));
        if (t >= 8.5 && t < 16)
            note(p, QStringLiteral("As much room as you would give a car"), 256);
    };
    return d;
}

// Keeps the drive in a slow queue while a motorbike comes from behind and passes. The bike does 9
// against 2.5, so it gains 6.5 each second and makes up its 30 in about 4.6 s.
Drive motorbike_scene()
{
    Drive d;
    d.seconds = 30;
    d.speed.k = {{0, 2.5}, {30, 2.5}};
    d.lane.k = {{0, -1.2}};
    d.prepare();
    d.world = town(117, 400, {}, {});
    Track bike;
    bike.add(0, 0.3, -30);
    bike.add(30, 0.3, -30 + 9 * 30);
    d.actors = [bike](const Drive& self, double t) {
        std::vector<Thing> out;
        // The queue ahead creeps along with us.
        const double s = self.s_at(t);
        // Starts at 4 again for each frame, so every car keeps its colour.
        int colour = 4;
        for (double gap : {9.0, 15.5, 22.0, 28.5}) {
            Vehicle v;
            v.kind = gap == 15.5 ? Vehicle::Van : Vehicle::Car;
            v.colour = car_colour(colour++);
            v.x = -1.6;
            v.s = s + gap;
            // Each car brakes for 2 s in every 6, shifted by its gap. The farthest lights up at
            // 1.5 s, the next at 2, 2.5 and 3 s, so the braking runs back along the queue towards
            // us.
            v.brake = std::fmod(t + gap, 6.0) < 2.0;
            out.push_back(vehicle_thing(v));
        }
        Vehicle m;
        m.kind = Vehicle::Motorbike;
        m.colour = QColor(30, 30, 30);
        out.push_back(vehicle_thing(at(bike, t, m), QStringLiteral("bike")));
        return out;
    };
    d.overlay = [](QPainter& p, const Drive&, double t, const QHash<QString, QRectF>& tags) {
        if (t > 3 && t < 16 && tags.contains(QStringLiteral("bike")))
            ring(p, tags.value(QStringLiteral("bike")), t, QStringLiteral("passing on the right"), kAmber);
        caption(p, QStringLiteral("Motorcyclists"));
        if (t >= 11)
            note(p, QStringLiteral("At junctions, look twice"), 256);
    };
    return d;
}

} // namespace training
