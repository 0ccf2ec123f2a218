/*
 * Converts a clip attempt's context, void reason and details to text and back. The functions work
 * in pairs, so a word or JSON key changed on one side must change on the other, and text already
 * stored under the old one would no longer be recognised. Reading never reports an error: unknown
 * words and absent values fall back to defaults.
 */
#include "clip_detail.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Serves both the fixed pairs and the click list, keeping their order; the elements must convert
// to a JSON value.
template <typename T> QJsonArray json_array(const T& values)
{
    QJsonArray a;
    for (const auto& v : values)
        a.append(v);
    return a;
}
} // namespace

QString context_word(ClipContext c)
{
    switch (c) {
    case ClipContext::MockTest:
        return QStringLiteral("mock");
    case ClipContext::Assessment:
        return QStringLiteral("assessment");
    case ClipContext::Library:
        return QStringLiteral("library");
    }
    return QStringLiteral("mock");
}

// An unknown or empty word reads as a mock test, the same fallback context_word uses.
ClipContext context_of(const QString& word)
{
    if (word == QLatin1String("assessment"))
        return ClipContext::Assessment;
    if (word == QLatin1String("library"))
        return ClipContext::Library;
    return ClipContext::MockTest;
}

// No reason is written as an empty string, which void_of reads back as None.
QString void_word(HazardVoidReason r)
{
    switch (r) {
    case HazardVoidReason::None:
        return QString();
    case HazardVoidReason::Rhythm:
        return QStringLiteral("rhythm");
    case HazardVoidReason::TooManyClicks:
        return QStringLiteral("too many clicks");
    }
    return QString();
}

HazardVoidReason void_of(const QString& word)
{
    if (word == QLatin1String("rhythm"))
        return HazardVoidReason::Rhythm;
    if (word == QLatin1String("too many clicks"))
        return HazardVoidReason::TooManyClicks;
    return HazardVoidReason::None;
}

// The void reason itself is not in this text, only its click count and span; the reason has its
// own word from void_word.
QString clip_detail(const HazardClipRecord& r)
{
    QJsonObject o;
    o[QStringLiteral("pool")] = r.pool_entry;
    o[QStringLiteral("length")] = r.clip_length;
    o[QStringLiteral("start")] = json_array(r.window_start);
    o[QStringLiteral("end")] = json_array(r.window_end);
    o[QStringLiteral("clicks")] = json_array(r.click_times);
    o[QStringLiteral("scoring")] = json_array(r.scoring_click);
    o[QStringLiteral("window_points")] = json_array(r.window_points);
    o[QStringLiteral("max")] = r.max_points;
    o[QStringLiteral("void_clicks")] = r.void_info.clicks;
    o[QStringLiteral("void_span")] = r.void_info.span;
    o[QStringLiteral("problem")] = r.problem;
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// Fills in only the fields clip_detail writes and leaves the rest of the record alone. Text that
// is not a JSON object acts as an empty one, so numbers become 0 and the problem text empty.
void read_clip_detail(const QString& text, HazardClipRecord& r)
{
    const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
    r.pool_entry = o.value(QStringLiteral("pool")).toInt();
    r.clip_length = o.value(QStringLiteral("length")).toDouble();
    // Both windows are filled even from a short or absent array, as reading past its end gives an
    // undefined value and so the default.
    for (int i = 0; i < 2; ++i) {
        r.window_start[size_t(i)] = o.value(QStringLiteral("start")).toArray().at(i).toDouble();
        r.window_end[size_t(i)] = o.value(QStringLiteral("end")).toArray().at(i).toDouble();
        // The default here is -1, which keeps an absent entry apart from a stored 0.
        r.scoring_click[size_t(i)] = o.value(QStringLiteral("scoring")).toArray().at(i).toInt(-1);
        r.window_points[size_t(i)] = o.value(QStringLiteral("window_points")).toArray().at(i).toInt();
    }
    // Clicks are appended, so the record must arrive with an empty list or the old ones stay in
    // front.
    for (const QJsonValue& v : o.value(QStringLiteral("clicks")).toArray())
        r.click_times << v.toDouble();
    r.max_points = o.value(QStringLiteral("max")).toInt();
    r.void_info.clicks = o.value(QStringLiteral("void_clicks")).toInt();
    r.void_info.span = o.value(QStringLiteral("void_span")).toDouble();
    r.problem = o.value(QStringLiteral("problem")).toString();
}
