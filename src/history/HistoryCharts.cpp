/*
 * Turns a history view into a chart of percentage scores against time, and maps an accuracy figure
 * to a colour. make_scores_chart picks the tests to plot, fills a line and a dot series for theory
 * and another pair for hazard, and tracks the earliest and latest moments on the way. That span
 * then sets the time axis and the ends of the dashed pass lines. Series join the chart before
 * their legend markers are looked up or their axes attached, because both steps need it.
 */
#include "HistoryCharts.h"

#include <QChart>
#include <QDateTimeAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

namespace {
const QColor kTheoryColour(16, 70, 160);
const QColor kHazardColour(214, 110, 0);
// Applied to theory and hazard separately, so one chart can hold up to 120 results.
constexpr qsizetype kChartedTests = 60;

// The line is added before the dots so that the dots paint over it. The chart takes ownership of
// both.
void add_series(QChart* chart, QLineSeries* line, QScatterSeries* dots, const QColor& colour)
{
    QPen pen(colour, 2.5);
    line->setPen(pen);
    dots->setColor(colour);
    dots->setBorderColor(Qt::white);
    dots->setMarkerSize(8);
    chart->addSeries(line);
    chart->addSeries(dots);
}

// Two points at one height make a level line; `from` and `to` are milliseconds since the epoch,
// the same unit as the score points.
QLineSeries* pass_line(QChart* chart, const QString& name, double percent, qint64 from, qint64 to,
                       const QColor& colour)
{
    auto* line = new QLineSeries;
    line->setName(name);
    line->append(double(from), percent);
    line->append(double(to), percent);
    QPen pen(colour, 1.5, Qt::DashLine);
    line->setPen(pen);
    chart->addSeries(line);
    return line;
}
} // namespace

// Each limit belongs to the band above it: 59.9 is red, 60 amber, 85.9 amber and 86 green.
QColor accuracy_colour(double percent)
{
    if (percent < 60)
        return QColor(200, 40, 40);
    if (percent < 86)
        return QColor(230, 150, 20);
    return QColor(40, 150, 60);
}

QChart* make_scores_chart(const HistoryView& view)
{
    // These point into view.tests, so they hold only while the caller's view does; the chart
    // copies the numbers and keeps no pointer. Requiring a length above zero also protects the
    // division further down.
    QList<const TestRecord*> mocks;
    for (const TestRecord& t : view.tests)
        if (t.kind == test_kind::kMock && t.finished && t.length > 0)
            mocks << &t;
    // Hazard results alone are enough for a chart.
    if (mocks.isEmpty() && view.hazard.isEmpty())
        return nullptr;

    auto* chart = new QChart;
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignBottom);
    QFont legend_font = chart->legend()->font();
    legend_font.setPointSizeF(8);
    chart->legend()->setFont(legend_font);
    // Starting at the opposite extremes lets the first plotted moment replace both values.
    qint64 first = std::numeric_limits<qint64>::max();
    qint64 last = std::numeric_limits<qint64>::min();
    auto widen = [&](const QDateTime& when) {
        first = std::min(first, when.toMSecsSinceEpoch());
        last = std::max(last, when.toMSecsSinceEpoch());
    };

    // The latest tests only: a year of them would be a smudge.
    if (mocks.size() > kChartedTests)
        mocks = mocks.mid(mocks.size() - kChartedTests);
    // A copy, so trimming leaves the caller's view whole. Taking the tail gives the latest results
    // only if the list runs oldest to newest.
    QList<HazardTotalRecord> hazards = view.hazard;
    if (hazards.size() > kChartedTests)
        hazards = hazards.mid(hazards.size() - kChartedTests);

    auto* theory = new QLineSeries;
    auto* theory_dots = new QScatterSeries;
    theory->setName(QStringLiteral("Theory"));
    double theory_pass = 0;
    for (const TestRecord* t : mocks) {
        const double percent = 100.0 * t->score / t->length;
        theory->append(double(t->when.toMSecsSinceEpoch()), percent);
        theory_dots->append(double(t->when.toMSecsSinceEpoch()), percent);
        // Later tests overwrite earlier ones, so the line shows the mark of the last plotted test
        // that has one: 43 of 50 puts it at 86.
        if (t->pass_mark > 0)
            theory_pass = 100.0 * t->pass_mark / t->length;
        widen(t->when);
    }
    auto* hazard = new QLineSeries;
    auto* hazard_dots = new QScatterSeries;
    hazard->setName(QStringLiteral("Hazard perception"));
    double hazard_pass = 0;
    for (const HazardTotalRecord& h : hazards) {
        // Without a maximum there is no percentage to work out, so the result is left off.
        if (h.maximum <= 0)
            continue;
        const double percent = 100.0 * h.total / h.maximum;
        hazard->append(double(h.when.toMSecsSinceEpoch()), percent);
        hazard_dots->append(double(h.when.toMSecsSinceEpoch()), percent);
        hazard_pass = 100.0 * h.pass_mark / h.maximum;
        widen(h.when);
    }
    // A single moment would give the axis no width and the pass lines no length, so it gets twelve
    // hours on either side.
    if (first == last) {
        first -= 12 * 3600 * 1000LL;
        last += 12 * 3600 * 1000LL;
    }
    add_series(chart, theory, theory_dots, kTheoryColour);
    add_series(chart, hazard, hazard_dots, kHazardColour);
    QList<QAbstractSeries*> all{theory, theory_dots, hazard, hazard_dots};
    if (theory_pass > 0)
        all << pass_line(chart, QStringLiteral("Theory pass"), theory_pass, first, last, kTheoryColour);
    if (hazard_pass > 0)
        all << pass_line(chart, QStringLiteral("Hazard pass"), hazard_pass, first, last, kHazardColour);
    // The dots are drawn, not named in the legend.
    for (QScatterSeries* dots : {theory_dots, hazard_dots})
        for (QLegendMarker* marker : chart->legend()->markers(dots))
            marker->setVisible(false);
    if (mocks.isEmpty())
        for (QLegendMarker* marker : chart->legend()->markers(theory))
            marker->setVisible(false);
    if (hazards.isEmpty())
        for (QLegendMarker* marker : chart->legend()->markers(hazard))
            marker->setVisible(false);

    auto* x = new QDateTimeAxis;
    x->setFormat(QStringLiteral("d MMM"));
    x->setRange(QDateTime::fromMSecsSinceEpoch(first), QDateTime::fromMSecsSinceEpoch(last));
    x->setTickCount(5);
    auto* y = new QValueAxis;
    y->setRange(0, 100);
    // Six ticks over 0 to 100 fall on every twentieth percent.
    y->setTickCount(6);
    y->setLabelFormat(QStringLiteral("%d %%"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // An axis has to be in the chart before a series can attach to it, and the pass lines need the
    // same scales as the scores to sit at the right height.
    for (QAbstractSeries* s : all) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    return chart;
}
