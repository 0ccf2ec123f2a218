#include "drive_build.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstring>

double window_seconds(const char* text)
{
    int s = 0, f = 0;
    if (std::sscanf(text, "%d:%d", &s, &f) != 2)
        return 0;
    return s + f / 25.0;
}

QString road_name(RoadKind road)
{
    switch (road) {
    case RoadKind::Residential:
        return QStringLiteral("residential street");
    case RoadKind::TownCentre:
        return QStringLiteral("town centre");
    case RoadKind::CountryLane:
        return QStringLiteral("country lane");
    case RoadKind::Rural:
        return QStringLiteral("rural single carriageway");
    case RoadKind::Dual:
        return QStringLiteral("dual carriageway");
    case RoadKind::Motorway:
        return QStringLiteral("motorway");
    case RoadKind::Suburban:
        return QStringLiteral("suburban junctions");
    }
    return {};
}

QString weather_name(Weather weather)
{
    switch (weather) {
    case Weather::Day:
        return QStringLiteral("dry daylight");
    case Weather::Dusk:
        return QStringLiteral("dusk");
    case Weather::Night:
        return QStringLiteral("night");
    case Weather::Rain:
        return QStringLiteral("rain");
    case Weather::Fog:
        return QStringLiteral("fog");
    case Weather::LowSun:
        return QStringLiteral("low sun");
    }
    return {};
}

QString hazard_name(HazardKind kind)
{
    static const char* names[] = {"child",
                                  "older pedestrian",
                                  "pedestrian",
                                  "cyclist",
                                  "motorcyclist",
                                  "horse rider",
                                  "emerging vehicle",
                                  "reversing vehicle",
                                  "bus pulling out",
                                  "lorry turning",
                                  "road works",
                                  "animal",
                                  "vehicle braking ahead",
                                  "parked car pulling out",
                                  "lane change"};
    return QString::fromLatin1(names[int(kind)]);
}

const DriveRow* find_drive_row(const QString& name)
{
    for (const DriveRow& r : drive_table())
        if (name.compare(QLatin1String(r.name), Qt::CaseInsensitive) == 0 ||
            (r.review && name.compare(QLatin1String(r.review), Qt::CaseInsensitive) == 0))
            return &r;
    return nullptr;
}

QString hazard_tag(int index)
{
    return QStringLiteral("hazard%1").arg(index);
}

namespace {

struct Response {
    double keep; // fraction of cruising speed we slow to
    double hold; // seconds at that speed
};

Response response(HazardKind kind)
{
    switch (kind) {
    case HazardKind::Child:
    case HazardKind::Pedestrian:
    case HazardKind::Animal:
        return {0, 2.2};
    case HazardKind::OlderPedestrian:
        return {0, 4.5};
    case HazardKind::Reversing:
        return {0, 3.0};
    case HazardKind::Cyclist:
        return {0.5, 2.5};
    case HazardKind::HorseRider:
        return {0.3, 4.0};
    case HazardKind::Motorcyclist:
    case HazardKind::Emerging:
        return {0.35, 1.5};
    case HazardKind::BusPullsOut:
        return {0.35, 2.0};
    case HazardKind::LorryTurns:
        return {0.15, 3.0};
    case HazardKind::RoadWorks:
        return {0.3, 3.0};
    case HazardKind::BrakingAhead:
        return {0.3, 3.0};
    case HazardKind::ParkedCar:
        return {0.5, 2.0};
    case HazardKind::LaneChange:
        return {0.7, 2.0};
    }
    return {0.5, 2};
}

double clip_seconds(const DriveRow& row)
{
    double last = 0;
    for (const HazardRow& h : row.hazards)
        last = std::max(last, window_seconds(h.ends));
    // At least three and a half seconds after the last window, in whole frames.
    return std::ceil((last + 3.6) * 25) / 25;
}

} // namespace

double cruise_speed(RoadKind road)
{
    switch (road) {
    case RoadKind::Residential:
        return 9.0;
    case RoadKind::TownCentre:
        return 8.0;
    case RoadKind::CountryLane:
        return 10.0;
    case RoadKind::Rural:
        return 14.0;
    case RoadKind::Dual:
        return 22.0;
    case RoadKind::Motorway:
        return 27.0;
    case RoadKind::Suburban:
        return 10.5;
    }
    return 10;
}

void plan_speed(Scene& sc)
{
    const double v = sc.cruise;
    std::vector<std::pair<double, double>> k{{0, v}};
    for (const HazardRow& h : sc.row.hazards) {
        const double t0 = window_seconds(h.starts);
        const Response r = response(h.kind);
        const double low = v * r.keep;
        const double down = std::max(1.8, (v - low) / 5.5);
        const double up = std::clamp((v - low) / 2.2, 3.0, 7.0);
        k.push_back({t0 + 0.5, v});
        k.push_back({t0 + 0.5 + down, low});
        k.push_back({t0 + 0.5 + down + r.hold, low});
        k.push_back({t0 + 0.5 + down + r.hold + up, v});
    }
    std::sort(k.begin(), k.end());
    sc.d.speed.k = k;
}

Drive table_drive(const DriveRow& row, std::vector<HazardPlaced>* placed)
{
    Drive d;
    d.seconds = clip_seconds(row);
    Scene sc(d, row, std::uint64_t(row.seed) * 977u + 13u);
    // Slower where the view is short.
    sc.cruise = cruise_speed(row.road) * (row.weather == Weather::Fog     ? 0.7
                                          : row.weather == Weather::Night ? 0.85
                                                                          : 1.0);
    sc.lamps = row.weather == Weather::Dusk || row.weather == Weather::Night || row.weather == Weather::Fog ||
               row.weather == Weather::Rain;
    switch (row.road) {
    case RoadKind::CountryLane:
        sc.hw = 2.9;
        sc.lane_x = -1.2;
        break;
    case RoadKind::Rural:
        sc.hw = 3.6;
        sc.lane_x = -1.6;
        break;
    case RoadKind::Dual:
        sc.hw = 3.65;
        sc.lane_x = -1.85;
        break;
    case RoadKind::Motorway:
        sc.hw = 5.5;
        sc.lane_x = -3.65;
        break;
    case RoadKind::TownCentre:
        sc.hw = 4.2;
        sc.lane_x = -1.2;
        break;
    default:
        sc.hw = 4.5;
        sc.lane_x = -1.15;
        break;
    }
    d.world.style.half_width = sc.hw;
    d.lane.k = {{0, sc.lane_x}};
    plan_speed(sc);
    d.prepare();
    for (size_t i = 0; i < row.hazards.size(); ++i) {
        const double shows = place_hazard(sc, row.hazards[i], int(i));
        if (placed)
            placed->push_back({std::max(0.0, shows), window_seconds(row.hazards[i].starts)});
    }
    build_road(sc);
    apply_weather(sc);
    const std::vector<Mover> movers = sc.movers;
    d.actors = [movers](const Drive&, double t) {
        std::vector<Thing> out;
        for (const Mover& m : movers)
            m(t, out);
        return out;
    };
    std::vector<std::pair<double, double>> rings;
    for (const HazardRow& h : row.hazards)
        rings.push_back({window_seconds(h.starts), window_seconds(h.ends)});
    d.overlay = [rings](QPainter& p, const Drive&, double t, const QHash<QString, QRectF>& tags) {
        for (size_t i = 0; i < rings.size(); ++i) {
            const QString tag = hazard_tag(int(i));
            if (t >= rings[i].first - 0.1 && t <= rings[i].second && tags.contains(tag))
                hazard_ring(p, tags.value(tag), t, QStringLiteral("Developing hazard"));
        }
    };
    return d;
}

QByteArray drive_record()
{
    QJsonArray clips;
    auto frame = [](double t) { return int(std::lround(t * 25)); };
    {
        // Stage clip 1, drawn by hand in drive_assessment.cpp.
        const Drive d = assessment_drive();
        QJsonObject c{{QStringLiteral("clip"), QStringLiteral("08.MPG")},
                      {QStringLiteral("review"), QStringLiteral("1_1_8VOX.MPG")},
                      {QStringLiteral("lead_in"), QStringLiteral("1_1.MP3")},
                      {QStringLiteral("list"), QStringLiteral("ALIST.TXT")},
                      {QStringLiteral("entry"), 1},
                      {QStringLiteral("road"), road_name(RoadKind::Residential)},
                      {QStringLiteral("conditions"), weather_name(Weather::Day)},
                      {QStringLiteral("frames"), frame(d.seconds)}};
        QJsonObject h{{QStringLiteral("kind"), hazard_name(HazardKind::Pedestrian)},
                      {QStringLiteral("description"),
                       QStringLiteral("A woman walking on the left pavement steps out between parked cars")},
                      {QStringLiteral("shows_frame"), 0},
                      {QStringLiteral("onset_frame"), frame(11.6)}};
        c.insert(QStringLiteral("hazards"), QJsonArray{h});
        clips.append(c);
    }
    for (const DriveRow& row : drive_table()) {
        std::vector<HazardPlaced> placed;
        const Drive d = table_drive(row, &placed);
        QJsonObject c{{QStringLiteral("clip"), QLatin1String(row.name)},
                      {QStringLiteral("list"), QLatin1String(row.list)},
                      {QStringLiteral("entry"), row.entry},
                      {QStringLiteral("road"), road_name(row.road)},
                      {QStringLiteral("conditions"), weather_name(row.weather)},
                      {QStringLiteral("frames"), frame(d.seconds)}};
        if (row.review)
            c.insert(QStringLiteral("review"), QLatin1String(row.review));
        if (row.lead_in)
            c.insert(QStringLiteral("lead_in"), QLatin1String(row.lead_in));
        QJsonArray hs;
        for (size_t i = 0; i < row.hazards.size(); ++i)
            hs.append(QJsonObject{{QStringLiteral("kind"), hazard_name(row.hazards[i].kind)},
                                  {QStringLiteral("description"), QLatin1String(row.hazards[i].text)},
                                  {QStringLiteral("shows_frame"), frame(placed[i].shows)},
                                  {QStringLiteral("onset_frame"), frame(placed[i].onset)}});
        c.insert(QStringLiteral("hazards"), hs);
        clips.append(c);
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("clips"), clips}}).toJson(QJsonDocument::Indented);
}
