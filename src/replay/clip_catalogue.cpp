#include "clip_catalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

QVector<ClipInfo> parse_clip_catalogue(const QByteArray& json, QString* problem)
{
    QVector<ClipInfo> clips;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        if (problem)
            *problem = QStringLiteral("The record of the hazard clips could not be read.");
        return clips;
    }
    if (problem)
        problem->clear();
    for (const QJsonValue& v : doc.object().value(QStringLiteral("clips")).toArray()) {
        const QJsonObject o = v.toObject();
        ClipInfo c;
        c.clip = o.value(QStringLiteral("clip")).toString();
        c.list = o.value(QStringLiteral("list")).toString();
        c.entry = o.value(QStringLiteral("entry")).toInt();
        c.road = o.value(QStringLiteral("road")).toString();
        c.conditions = o.value(QStringLiteral("conditions")).toString();
        c.frames = o.value(QStringLiteral("frames")).toInt();
        for (const QJsonValue& h : o.value(QStringLiteral("hazards")).toArray()) {
            const QJsonObject ho = h.toObject();
            c.hazards.append({ho.value(QStringLiteral("kind")).toString(),
                              ho.value(QStringLiteral("description")).toString(),
                              ho.value(QStringLiteral("onset_frame")).toInt()});
        }
        if (!c.clip.isEmpty())
            clips.append(c);
    }
    return clips;
}

QVector<ClipInfo> practice_drives(const QVector<ClipInfo>& catalogue)
{
    QVector<ClipInfo> drives;
    for (const ClipInfo& c : catalogue)
        if (c.list.compare(QStringLiteral("HAZARDLIST.TXT"), Qt::CaseInsensitive) == 0 && c.entry >= 1 &&
            c.entry <= 24)
            drives.append(c);
    std::sort(drives.begin(), drives.end(),
              [](const ClipInfo& a, const ClipInfo& b) { return a.entry < b.entry; });
    return drives;
}

const ClipInfo* find_clip(const QVector<ClipInfo>& catalogue, const QString& clip)
{
    for (const ClipInfo& c : catalogue)
        if (c.clip.compare(clip, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

const ClipInfo* find_entry(const QVector<ClipInfo>& catalogue, const QString& list, int entry)
{
    for (const ClipInfo& c : catalogue)
        if (c.entry == entry && c.list.compare(list, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

namespace {
QStringList distinct(const QVector<ClipInfo>& clips, QString ClipInfo::*field)
{
    QStringList out;
    for (const ClipInfo& c : clips)
        if (!(c.*field).isEmpty() && !out.contains(c.*field))
            out.append(c.*field);
    out.sort(Qt::CaseInsensitive);
    return out;
}
} // namespace

QStringList clip_roads(const QVector<ClipInfo>& clips)
{
    return distinct(clips, &ClipInfo::road);
}

QStringList clip_conditions(const QVector<ClipInfo>& clips)
{
    return distinct(clips, &ClipInfo::conditions);
}

bool clip_matches(const ClipInfo& clip, const QString& road, const QString& conditions)
{
    return (road.isEmpty() || clip.road == road) && (conditions.isEmpty() || clip.conditions == conditions);
}

int thumbnail_frame(const ClipInfo& clip)
{
    int frame = 50;
    for (const ClipHazard& h : clip.hazards)
        frame = std::min(frame, h.onset_frame / 2);
    return std::max(0, frame);
}

QString thumbnail_resource(const QString& clip)
{
    return clip.section(QLatin1Char('.'), 0, 0).toUpper() + QStringLiteral(".THUMB.JPG");
}

QString best_score_text(int best_points, int max_points)
{
    if (best_points < 0)
        return QStringLiteral("Not tried yet");
    return QStringLiteral("Best %1 of %2").arg(best_points).arg(max_points);
}
