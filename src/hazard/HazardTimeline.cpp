/*
 * Draws one hazard clip record as a horizontal strip. set_record keeps a copy of the record and
 * asks for a repaint, and paintEvent works from that copy, turning seconds into pixels with one
 * mapping over span_seconds(). The layers go back to front: clip background, window bands, click
 * ticks, scoring marks with their pennants, and the void wash last. A record that was not played
 * or names a problem gets just a grey bar with a message.
 */
#include "HazardTimeline.h"

#include "hazard/click_scoring.h"
#include "hazard/replay_bar.h"
#include "shell/UiHelpers.h"
#include "shell/twips.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
// Pixels at scale 1, scaled with the layout.
int scaled(int pixels)
{
    return twips(pixels * kTwipsPerPixel);
}
constexpr int kLabelRow = 13; // above the bar: scoring points, void reason
constexpr int kBarHeight = 16;
constexpr int kTickOver = 3; // ticks stand this far above and below the bar
// Label row, bar, ticks at both ends and 2 spare pixels: 13 + 16 + 6 + 2 = 37. Changing one height
// without the others stops the build.
static_assert(kLabelRow + kBarHeight + 2 * kTickOver + 2 == HazardTimeline::kDesignHeight);
} // namespace

HazardTimeline::HazardTimeline(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HazardTimeline"));
    // The strip leaves parts of its area unpainted, so Qt has to go on clearing the background
    // before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void HazardTimeline::set_record(const HazardClipRecord& record)
{
    record_ = record;
    QString tip;
    if (record_.played) {
        tip = QStringLiteral("%1 click(s)").arg(record_.click_times.size());
        const QString why = hazard_void_text(record_.void_info);
        if (!why.isEmpty())
            tip += QStringLiteral("; no score: ") + why;
    }
    setToolTip(tip);
    update();
}

QColor HazardTimeline::band_colour(int points)
{
    // Deep green for the earliest, fading to pale yellow-green for the last.
    static const QColor colours[6] = {QColor(230, 230, 230), QColor(214, 232, 160), QColor(174, 214, 120),
                                      QColor(120, 190, 90),  QColor(62, 158, 70),   QColor(24, 118, 52)};
    // Clamped so that points outside 0..5 cannot index past the table; 0 gives the grey entry.
    return colours[std::clamp(points, 0, 5)];
}

double HazardTimeline::span_seconds() const
{
    return timeline_span_seconds(record_);
}

QSize HazardTimeline::sizeHint() const
{
    return {scaled(340), scaled(kDesignHeight)};
}

QSize HazardTimeline::minimumSizeHint() const
{
    return {scaled(120), sizeHint().height()};
}

void HazardTimeline::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bar(1, scaled(kLabelRow + kTickOver), width() - 2, scaled(kBarHeight));
    const double span = span_seconds();
    auto x_of = [&](double seconds) {
        // Times outside the span land on the nearer end of the bar. With a span of 60 s and a bar
        // 300 wide, 15 s falls 75 from its left edge.
        return bar.left() + bar.width() * std::clamp(seconds / span, 0.0, 1.0);
    };

    QFont small = arial(7);
    p.setFont(small);
    if (!record_.played || !record_.problem.isEmpty()) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 240, 240));
        p.drawRoundedRect(bar, 3, 3);
        p.setPen(QColor(120, 120, 120));
        p.drawText(bar, Qt::AlignCenter,
                   record_.problem.isEmpty() ? QStringLiteral("not played")
                                             : QStringLiteral("could not be played"));
        return;
    }

    // The clip, then its windows in five bands.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 225, 225));
    p.drawRoundedRect(bar, 3, 3);
    for (int w = 0; w < 2; ++w) {
        const double start = record_.window_start[size_t(w)];
        const double end = record_.window_end[size_t(w)];
        // A second window starting at 0 means there is none, while a first window may start at 0
        // and is still drawn.
        if (w == 1 && !(start > 0))
            break;
        if (!(end > start))
            continue;
        // The earliest band is worth most: a window from 10 to 15 s has bands of 1 s, 10 to 11
        // worth 5 and 14 to 15 worth 1.
        const double band = (end - start) / 5;
        for (int k = 0; k < 5; ++k) {
            const QRectF r(QPointF(x_of(start + k * band), bar.top()),
                           QPointF(x_of(start + (k + 1) * band), bar.bottom()));
            p.setPen(Qt::NoPen);
            p.setBrush(band_colour(5 - k));
            p.drawRect(r);
            // A narrower band keeps its colour but has no room for the number.
            if (r.width() >= 7) {
                p.setPen(k < 2 ? Qt::white : QColor(40, 70, 30));
                p.drawText(r, Qt::AlignCenter, QString::number(5 - k));
            }
        }
    }

    // Every click, the scoring ones on top.
    const bool void_clip = record_.void_info.reason != HazardVoidReason::None;
    const QColor tick = QColor(30, 30, 30);
    const QColor scoring = void_clip ? QColor(150, 150, 150) : QColor(230, 110, 0);
    const auto& clicks = record_.click_times;
    for (int i = 0; i < clicks.size(); ++i) {
        const double c = clicks.at(i);
        // Dropped here, because x_of would otherwise clamp such a click to an end of the bar and
        // show it at a false time.
        if (!std::isfinite(c) || c < 0 || c > span)
            continue;
        const double x = std::round(x_of(c));
        p.setPen(QPen(tick, 1.6));
        p.drawLine(QPointF(x, bar.top() - scaled(kTickOver)), QPointF(x, bar.bottom() + scaled(kTickOver)));
    }
    for (int w = 0; w < 2; ++w) {
        const int i = record_.scoring_click[size_t(w)];
        // -1 stands for a window without a scoring click; the upper bound keeps the index inside
        // the click list.
        if (i < 0 || i >= clicks.size())
            continue;
        const double x = std::round(x_of(clicks.at(i)));
        p.setPen(QPen(scoring, 2.6));
        p.drawLine(QPointF(x, bar.top() - scaled(kTickOver)), QPointF(x, bar.bottom() + scaled(kTickOver)));
        // A pennant with the points it took.
        const int pennant = scaled(14);
        QPainterPath flag;
        flag.moveTo(x, 1);
        flag.lineTo(x + pennant, 1);
        flag.lineTo(x + pennant, scaled(kLabelRow) - 1);
        flag.lineTo(x, scaled(kLabelRow) - 1);
        flag.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(scoring);
        // A pennant that would pass the right edge hangs to the left of its tick: at width 340, x
        // 330 and pennant 14 it covers 316 to 330.
        const double shift = x + pennant > width() ? -pennant : 0;
        p.drawPath(flag.translated(shift, 0));
        p.setPen(Qt::white);
        p.setFont(arial(7, true));
        p.drawText(QRectF(x + shift, 1, pennant, scaled(kLabelRow) - 2), Qt::AlignCenter,
                   QString::number(record_.window_points[size_t(w)]));
        p.setFont(small);
    }

    if (void_clip) {
        const QString why = QStringLiteral("Void: ") + hazard_void_text(record_.void_info);
        p.setPen(QColor(200, 20, 20));
        p.setFont(arial(7, true));
        p.drawText(QRectF(0, 0, width() - 2, scaled(kLabelRow)), Qt::AlignRight | Qt::AlignVCenter, why);
        // The bar washed red and framed: nothing on it counts.
        p.setPen(QPen(QColor(200, 20, 20), 1.2));
        // Mostly transparent, so the bands and ticks stay readable under the wash.
        p.setBrush(QColor(200, 20, 20, 45));
        p.drawRoundedRect(bar, 3, 3);
    }
}
