/*
 * Turns keyed speeds, lanes and walking paths into the pictures and sound of a drive. Speed is
 * first summed into a distance table, which must be built before a frame asks where the camera is.
 * Each frame is then worked out from its time alone: camera, actors, rendering, weather and
 * finally the overlay. Walkers take their pose from their track in the same way, so frames can be
 * made in any order. The sound instead runs sample by sample, carrying its state forward.
 */
#include "drive.h"

#include "rng.h"

#include <cmath>

// Linear between keys and held flat beyond both ends; keys must be in time order. With keys (0, 0)
// and (2, 10), t = 0.5 gives 2.5. Two keys at the same time make a step: the earlier value holds
// at that instant, the later one just after.
double Keys::at(double t) const
{
    if (k.empty())
        return 0;
    if (t <= k.front().first)
        return k.front().second;
    for (size_t i = 1; i < k.size(); ++i) {
        if (t <= k[i].first) {
            const auto& a = k[i - 1];
            const auto& b = k[i];
            const double u = (t - a.first) / std::max(1e-9, b.first - a.first);
            return a.second + (b.second - a.second) * u;
        }
    }
    return k.back().second;
}

// Each key is a time followed by three values, blended together under the same rules as Keys::at.
// The first two are x and s.
std::array<double, 3> Track::at(double t) const
{
    if (keys.empty())
        return {0, 0, 0};
    if (t <= keys.front()[0])
        return {keys.front()[1], keys.front()[2], keys.front()[3]};
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i][0]) {
            const auto& a = keys[i - 1];
            const auto& b = keys[i];
            const double u = (t - a[0]) / std::max(1e-9, b[0] - a[0]);
            return {a[1] + (b[1] - a[1]) * u, a[2] + (b[2] - a[2]) * u, a[3] + (b[3] - a[3]) * u};
        }
    }
    return {keys.back()[1], keys.back()[2], keys.back()[3]};
}

// Central difference over 0.08 of time. Positions are held beyond the end keys, so speed falls to
// zero there, and a corner in the path is smoothed over 0.04 on either side.
std::pair<double, double> Track::velocity(double t) const
{
    const double h = 0.04;
    const auto a = at(t - h), b = at(t + h);
    return {(b[0] - a[0]) / (2 * h), (b[1] - a[1]) / (2 * h)};
}

// Adds up straight steps of 0.02 from the start, so the cost grows with t and a last partial step
// is left out. Times before the start give 0.
double Track::travelled(double t) const
{
    double d = 0;
    if (keys.empty())
        return 0;
    std::array<double, 3> prev = at(start());
    for (double u = start() + 0.02; u <= t; u += 0.02) {
        const auto cur = at(u);
        d += std::hypot(cur[0] - prev[0], cur[1] - prev[1]);
        prev = cur;
    }
    return d;
}

Person walker(const Track& track, double t, Person look, Person::Facing standing)
{
    const auto p = track.at(t);
    look.x = p[0];
    look.s = p[1];
    const auto v = track.velocity(t);
    const double speed = std::hypot(v.first, v.second);
    // Nearly still: phase -1 replaces the stride, and the caller's facing is used because so small
    // a velocity gives no dependable direction.
    if (speed < 0.15) {
        look.phase = -1;
        look.facing = standing;
        return look;
    }
    // The stride follows distance, not time, so the feet keep pace when the speed changes. At
    // height 1.8 a cycle covers 1.53, so 2.0 travelled gives phase 0.31.
    look.phase = std::fmod(track.travelled(t) / (look.height * 0.85), 1.0);
    // Upright up to speed 2, half lean at 3.25, full from 4.5.
    look.lean = std::clamp((speed - 2.0) / 2.5, 0.0, 1.0);
    // Seen from our seat, sideways movement dominates as soon as there is some.
    if (std::abs(v.first) > std::abs(v.second) * 0.35 || std::abs(v.second) < 0.3)
        look.facing = v.first > 0 ? Person::Right : Person::Left;
    else
        look.facing = v.second > 0 ? Person::Away : Person::Toward;
    return look;
}

// Fills table_ so that entry i is the distance covered by i * 0.01. Run it before s_at, and again
// after changing speed or seconds. The two extra entries take the table past the end of the drive.
void Drive::prepare()
{
    const double dt = 0.01;
    const int n = int(std::ceil(seconds / dt)) + 2;
    table_.assign(size_t(n), 0);
    double s = 0;
    for (int i = 1; i < n; ++i) {
        // Trapezium rule over each step.
        s += (speed.at((i - 1) * dt) + speed.at(i * dt)) / 2 * dt;
        table_[size_t(i)] = s;
    }
}

// Blends the two nearest entries: t = 0.025 gives index 2.5, halfway between entries 2 and 3.
// Times outside the table are clamped, and an unbuilt table gives 0.
double Drive::s_at(double t) const
{
    if (table_.empty())
        return 0;
    const double f = std::clamp(t / 0.01, 0.0, double(table_.size() - 1));
    const size_t i = size_t(f);
    if (i + 1 >= table_.size())
        return table_.back();
    return table_[i] + (table_[i + 1] - table_[i]) * (f - double(i));
}

QImage Drive::frame(double t, bool with_overlay) const
{
    Frame f;
    f.camera = camera;
    f.camera.s = s_at(t);
    f.camera.x = lane.at(t);
    // The car settles a little as it brakes.
    const double accel = (speed.at(t + 0.1) - speed.at(t - 0.1)) / 0.2;
    // Braking at 4 shifts the horizon by 3.6; the clamp stops hard speed changes from throwing the
    // view about.
    f.camera.horizon = camera.horizon + std::clamp(-accel * 0.9, -3.0, 4.0);
    if (actors)
        f.actors = actors(*this, t);
    QHash<QString, QRectF> tags;
    QImage img = render(world, f, &tags);
    if (weather)
        weather(img, t);
    // Painted after the weather so that labels stay on top, and after render, which is handed tags
    // to fill.
    if (with_overlay && overlay) {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        overlay(p, *this, t, tags);
    }
    return img;
}

std::vector<short> drive_sound(const Drive& drive, int rate)
{
    const int n = int(drive.seconds * rate);
    std::vector<short> out(size_t(n), 0);
    // The fixed seed repeats the same noise on every run.
    Rng rng(4242);
    double phase = 0, low = 0, low2 = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        const double v = drive.speed_at(t);
        // Engine: revs follow road speed through the gears.
        const double gear_speed = v < 4 ? v : (v < 8 ? v * 0.65 : v * 0.5);
        const double f = 28 + gear_speed * 5.5;
        // Phase is accumulated, not computed from f * t, so a change of pitch causes no jump in
        // the wave.
        phase += 2 * M_PI * f / rate;
        const double engine =
            0.5 * std::sin(phase) + 0.25 * std::sin(2 * phase + 0.3) + 0.12 * std::sin(3 * phase + 1.1);
        // Tyre and wind noise, brown-ish, louder with speed.
        const double white = rng.range(-1, 1);
        // Two low-pass stages in a row. Their factors apply per sample, so the tone shifts with
        // rate.
        low += (white - low) * 0.02;
        low2 += (low - low2) * 0.05;
        const double road = low2 * 6 * std::min(1.0, v / 12.0);
        const double sample = 0.11 * engine * (0.6 + 0.4 * std::min(1.0, v / 12.0)) + 0.16 * road;
        // Clamping before scaling keeps the value within a short, at most about 19660.
        out[size_t(i)] = short(std::clamp(sample, -1.0, 1.0) * 32767 * 0.6);
    }
    // Fade in and out over a tenth of a second.
    const int fade = rate / 10;
    for (int i = 0; i < fade && i < n; ++i) {
        // Multiplying before dividing matters: i / fade alone would be 0 in integers.
        out[size_t(i)] = short(out[size_t(i)] * i / fade);
        out[size_t(n - 1 - i)] = short(out[size_t(n - 1 - i)] * i / fade);
    }
    return out;
}

void hazard_ring(QPainter& p, const QRectF& target, double t, const QString& label)
{
    // The fixed 6 pixels keep the ring visible round a tiny, distant target.
    const QRectF r = target.adjusted(-target.width() * 0.6 - 6, -target.height() * 0.25 - 6,
                                     target.width() * 0.6 + 6, target.height() * 0.2 + 6);
    const double pulse = 0.5 + 0.5 * std::sin(t * 2 * M_PI * 1.5);
    p.setPen(QPen(QColor(255, 40, 30), 2.5 + pulse * 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    const QFontMetricsF fm(f);
    const double w = fm.horizontalAdvance(label) + 10;
    QRectF box(r.center().x() - w / 2, r.top() - 20, w, 17);
    if (box.left() < 4)
        box.moveLeft(4);
    // A label with no room above the ring goes below it: a ring top of 20 would put the box at 0,
    // so it moves.
    if (box.top() < 4)
        box.moveTop(r.bottom() + 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 20, 220));
    p.drawRoundedRect(box, 4, 4);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, label);
}
