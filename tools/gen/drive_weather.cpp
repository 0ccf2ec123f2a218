// Light and weather of the table drives: the colours of sky and land, veils
// that thicken with distance (fog, the dark), and what lies on the screen
// itself (rain and wipers, the glare of a low sun).
#include "drive_build.h"

#include <QRadialGradient>

#include <cmath>

namespace {

// Share of the light from distance d that reaches the eye.
double clearness(Weather w, double d)
{
    switch (w) {
    case Weather::Night:
        return 0.65 * std::exp(-std::max(0.0, d - 22) / 28);
    case Weather::Fog:
        return std::exp(-d / 55);
    case Weather::Dusk:
        return 0.85 * std::exp(-d / 170);
    case Weather::Rain:
        return std::exp(-d / 150);
    default:
        return 1;
    }
}

QColor veil_colour(Weather w)
{
    switch (w) {
    case Weather::Night:
        return QColor(4, 5, 12);
    case Weather::Fog:
        return QColor(196, 198, 202);
    case Weather::Dusk:
        return QColor(30, 30, 55);
    default:
        return QColor(140, 145, 152);
    }
}

void rain(QImage& img, double t)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const int frame = int(std::lround(t * 25));
    Rng rng(std::uint64_t(frame) * 7919u + 3u);
    p.setPen(QPen(QColor(210, 215, 225, 110), 1.0));
    for (int i = 0; i < 70; ++i) {
        const double x = rng.range(0, img.width()), y = rng.range(0, img.height());
        p.drawLine(QPointF(x, y), QPointF(x - 2, y + rng.range(6, 12)));
    }
    // Drops gather on the screen until the wiper clears them.
    const double period = 1.5, sweep = 0.55;
    const double phase = std::fmod(t, period);
    const int cycle = int(t / period);
    Rng drops(std::uint64_t(cycle) * 104729u + 11u);
    const int n = int(phase / period * 40);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        const double x = drops.range(0, img.width()), y = drops.range(0, img.height() * 0.85);
        p.setBrush(QColor(230, 235, 240, 70));
        p.drawEllipse(QPointF(x, y), 2.2, 2.2);
    }
    if (phase < sweep) {
        // One blade pivoting at the bottom left, across and back.
        const double u = phase / sweep;
        const double a = M_PI * (0.95 - 0.8 * std::sin(u * M_PI));
        const QPointF pivot(img.width() * 0.25, img.height() + 10);
        const QPointF tip = pivot + QPointF(std::cos(a), -std::sin(a)) * img.height() * 0.95;
        p.setPen(QPen(QColor(20, 20, 22), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(pivot, tip);
    }
}

void glare(QImage& img)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF sun(img.width() * 0.74, 62);
    QRadialGradient g(sun, 230);
    g.setColorAt(0, QColor(255, 250, 225, 255));
    g.setColorAt(0.06, QColor(255, 245, 210, 235));
    g.setColorAt(0.25, QColor(255, 235, 190, 110));
    g.setColorAt(0.6, QColor(255, 225, 170, 35));
    g.setColorAt(1, QColor(255, 220, 160, 0));
    p.fillRect(img.rect(), g);
    // Reflections inside the lens, along the line through the middle.
    const QPointF mid(img.width() / 2.0, img.height() / 2.0);
    p.setPen(Qt::NoPen);
    for (const auto& [k, r] : {std::pair{0.5, 9.0}, std::pair{1.35, 16.0}, std::pair{1.8, 7.0}}) {
        p.setBrush(QColor(255, 240, 200, 45));
        p.drawEllipse(sun + (mid - sun) * k, r, r);
    }
}

} // namespace

void apply_weather(Scene& sc)
{
    RoadStyle& st = sc.d.world.style;
    const Weather w = sc.row.weather;
    switch (w) {
    case Weather::Day:
        return;
    case Weather::LowSun:
        st.sky_top = QColor(125, 165, 215);
        st.sky_low = QColor(255, 228, 175);
        st.hills = QColor(150, 148, 125);
        sc.d.weather = [](QImage& img, double) { glare(img); };
        return;
    case Weather::Dusk:
        st.sky_top = QColor(45, 60, 110);
        st.sky_low = QColor(235, 145, 95);
        st.hills = QColor(55, 55, 70);
        st.land = QColor(70, 92, 55);
        st.verge = QColor(72, 100, 58);
        st.asphalt = QColor(78, 80, 86);
        st.paving = QColor(135, 133, 130);
        st.clouds = false;
        break;
    case Weather::Night:
        st.sky_top = QColor(4, 6, 16);
        st.sky_low = QColor(20, 24, 42);
        st.hills = QColor(10, 12, 18);
        st.land = QColor(28, 36, 28);
        st.verge = QColor(34, 46, 30);
        st.asphalt = QColor(58, 59, 64);
        st.paving = QColor(96, 95, 94);
        st.kerb = QColor(120, 120, 118);
        st.clouds = false;
        break;
    case Weather::Fog:
        st.sky_top = st.sky_low = st.hills = QColor(196, 198, 202);
        st.clouds = false;
        break;
    case Weather::Rain:
        st.sky_top = QColor(92, 98, 108);
        st.sky_low = QColor(150, 155, 162);
        st.hills = QColor(112, 118, 122);
        st.asphalt = QColor(66, 68, 73);
        st.paving = QColor(140, 140, 138);
        st.clouds = false;
        sc.d.weather = [](QImage& img, double t) { rain(img, t); };
        break;
    }
    // Veils at steps of distance ahead of the car: each dims what lies
    // beyond it by the share lost between it and the one before.
    const QColor base = veil_colour(w);
    std::vector<std::pair<double, QColor>> veils;
    double prev = clearness(w, 0.0);
    if (prev < 1) {
        QColor c = base;
        c.setAlphaF(float(1 - prev));
        veils.push_back({1.0, c});
    }
    for (double d = 8; d < 330; d *= 1.3) {
        const double now = clearness(w, d);
        QColor c = base;
        c.setAlphaF(float(std::clamp(1 - now / prev, 0.0, 1.0)));
        veils.push_back({d, c});
        prev = now;
    }
    const Drive* d = &sc.d;
    sc.movers.push_back([d, veils](double t, std::vector<Thing>& out) {
        const double s = d->s_at(t);
        for (const auto& v : veils)
            out.push_back(veil(s + v.first, v.second));
    });
}
