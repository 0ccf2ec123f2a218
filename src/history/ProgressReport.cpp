/*
 * Lays out the progress report and paints it into an A4 PDF. write_progress_report opens the
 * writer and painter, then sends each section through ReportPage, which keeps a running vertical
 * position and starts a new page when the next block would not fit. Sections therefore print in
 * the order they are called, and anything drawn directly with the painter must read page.y() after
 * the call that may have changed the page. Success is decided only after the painter has ended and
 * the file is found to have content.
 */
#include "ProgressReport.h"

#include "HistoryCharts.h"
#include "history_summary.h"

#include <QChart>
#include <QChartView>
#include <QFile>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <memory>

namespace {
const QColor kInk(30, 30, 30);
const QColor kBlue(16, 70, 160);
const QColor kRule(200, 200, 200);

// Lays the report out top to bottom, starting a new page when one is full.
class ReportPage {
public:
    ReportPage(QPdfWriter& writer, QPainter& painter) : writer_(writer), p_(painter)
    {
        // At 300 dots per inch this is 180 dots, or 0.6 inch.
        const int margin = writer.resolution() * 6 / 10; // about 15 mm
        area_ = QRect(margin, margin, writer.width() - 2 * margin, writer.height() - 2 * margin);
        y_ = area_.top();
    }

    int width() const { return area_.width(); }
    int left() const { return area_.left(); }
    // Returned by reference so that a caller drawing for itself, as the chart does, can move the
    // position on.
    int& y() { return y_; }
    // Converts points, 72 to the inch, to device dots, cutting off the fraction: 10 points at 300
    // dots per inch is 41.
    int pt(double points) const { return int(points * writer_.resolution() / 72.0); }

    // Call this before drawing a block, with its full height; it may reset y_ to the top of a new
    // page, so positions worked out earlier no longer hold.
    void need(int height)
    {
        if (y_ + height <= area_.bottom())
            return;
        writer_.newPage();
        y_ = area_.top();
    }

    void text(const QString& s, double points, bool bold = false, const QColor& colour = kInk, int indent = 0)
    {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPointSizeF(points);
        f.setBold(bold);
        p_.setFont(f);
        p_.setPen(colour);
        // This box only measures the wrapped height. The drawing rectangle is built again after
        // need(), which may have moved y_ to a new page.
        const QRect box(area_.left() + indent, y_, area_.width() - indent, area_.height());
        const QRect used = p_.boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, s);
        need(used.height());
        const QRect at(area_.left() + indent, y_, area_.width() - indent, used.height());
        p_.drawText(at, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, s);
        y_ += used.height();
    }

    void gap(double points) { y_ += pt(points); }

    void heading(const QString& s)
    {
        // Asks for more room than the heading itself takes, so that it is less likely to be left
        // alone at the foot of a page.
        need(pt(40));
        gap(10);
        text(s, 13, true, kBlue);
        p_.setPen(QPen(kBlue, pt(0.8)));
        p_.drawLine(area_.left(), y_ + pt(2), area_.right(), y_ + pt(2));
        gap(6);
    }

    // One row of a table; `widths` are shares of the width.
    void row(const QStringList& cells, const QList<double>& widths, bool bold = false,
             const QColor& colour = kInk)
    {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPointSizeF(9.5);
        f.setBold(bold);
        p_.setFont(f);
        // Measured against the writer, since screen metrics would be far too small at the PDF's
        // resolution. The extra 4 points are space around the text.
        const int h = QFontMetrics(f, &writer_).height() + pt(4);
        need(h);
        int x = area_.left();
        // Stops at the shorter list, so a cell without a width is not drawn. Text too long for its
        // column is cut with an ellipsis, which keeps each row one line high.
        for (int i = 0; i < cells.size() && i < widths.size(); ++i) {
            const int w = int(widths.at(i) * area_.width());
            p_.setPen(colour);
            p_.drawText(QRect(x + pt(2), y_, w - pt(4), h), Qt::AlignVCenter | Qt::AlignLeft,
                        QFontMetrics(f, &writer_).elidedText(cells.at(i), Qt::ElideRight, w - pt(4)));
            x += w;
        }
        // The position ends on the rule beneath the row; the topic bars are placed by measuring
        // back up from there.
        y_ += h;
        p_.setPen(QPen(kRule, pt(0.4)));
        p_.drawLine(area_.left(), y_, area_.right(), y_);
    }

    QPainter& painter() { return p_; }

private:
    QPdfWriter& writer_;
    QPainter& p_;
    QRect area_;
    int y_ = 0;
};

// Rounds to the nearest minute but never below one: 20 seconds gives 1 min, 89 gives 1 and 90
// gives 2. Zero or less counts as no time known and gives a dash.
QString duration_text(int seconds)
{
    if (seconds <= 0)
        return QStringLiteral("—");
    return QStringLiteral("%1 min").arg(qMax(1, (seconds + 30) / 60));
}
} // namespace

bool write_progress_report(const QString& path, const HistoryView& view, const QString& profile_name,
                           const QDate& today, QString* problem)
{
    QPdfWriter writer(path);
    // Page size and resolution are set before painting begins, because ReportPage takes its
    // margins and point sizes from them.
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    writer.setTitle(QStringLiteral("Progress report for %1").arg(profile_name));
    writer.setCreator(QStringLiteral("Kerbo! with Orvan"));
    QPainter painter;
    if (!painter.begin(&writer)) {
        if (problem)
            *problem = QStringLiteral("the file cannot be written there");
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    ReportPage page(writer, painter);
    const QLocale locale;

    page.text(QStringLiteral("Progress report"), 22, true, kBlue);
    page.text(QStringLiteral("%1 · %2 · %3")
                  .arg(profile_name, view.bank, locale.toString(today, QLocale::LongFormat)),
              11, false, QColor(90, 90, 90));
    page.gap(8);
    for (const QString& line : view.summary)
        page.text(line, 11.5);

    page.heading(QStringLiteral("Mock test scores"));
    // The pointer keeps ownership of the chart and outlives the view declared inside the block.
    if (std::unique_ptr<QChart> chart{make_scores_chart(view)}) {
        // Drawn at screen size and scaled onto the page, so text keeps its proportions.
        QChartView chart_view;
        chart_view.setRenderHint(QPainter::Antialiasing);
        chart_view.resize(900, 380);
        chart_view.setChart(chart.get());
        // Keeps the 900 by 380 shape: a width of 1800 dots gives a height of 760. Room is claimed
        // before page.y() is read, so the chart is not split across pages.
        const int h = page.width() * 380 / 900;
        page.need(h);
        chart_view.render(&painter, QRectF(page.left(), page.y(), page.width(), h), QRect(0, 0, 900, 380));
        chart_view.setChart(new QChart); // the view must not delete ours
        page.y() += h;
    } else {
        page.text(QStringLiteral("No mock test taken yet."), 10.5);
    }

    page.heading(QStringLiteral("Right answers by topic, weakest first"));
    if (view.topics.isEmpty())
        page.text(QStringLiteral("No answers yet."), 10.5);
    else
        page.row({QStringLiteral("Topic"), QStringLiteral("Answered"), QStringLiteral("Right"),
                  QStringLiteral("Share"), QString()},
                 {0.42, 0.12, 0.1, 0.1, 0.26}, true);
    for (const TopicAccuracy& t : view.topics) {
        page.row({t.topic, QString::number(t.answered), QString::number(t.right), percent_text(t.percent()),
                  QString()},
                 {0.42, 0.12, 0.1, 0.1, 0.26});
        const int bar_h = page.pt(6);
        // The first four columns take 0.74 of the width, so the bar starts just inside the empty
        // fifth one and ends at 0.99. It begins 10 points above the row's rule and is 6 high,
        // leaving 4 beneath. It must follow row(), which may have started a new page.
        const QRect track(page.left() + int(0.75 * page.width()), page.y() - page.pt(10),
                          int(0.24 * page.width()), bar_h);
        painter.fillRect(track, QColor(232, 232, 232));
        // The filled part is laid over the grey track: at 50 percent it covers half of it.
        painter.fillRect(QRect(track.topLeft(), QSize(int(track.width() * t.percent() / 100.0), bar_h)),
                         accuracy_colour(t.percent()));
    }

    page.heading(QStringLiteral("Last tests"));
    if (view.tests.isEmpty() && view.hazard.isEmpty())
        page.text(QStringLiteral("No test taken yet."), 10.5);
    else {
        struct Line {
            QDateTime when;
            QStringList cells;
            bool passed;
        };
        // Theory and hazard results are gathered into one list so that they can be sorted together
        // by time.
        QList<Line> lines;
        for (const TestRecord& t : view.tests)
            lines.append({t.when,
                          {locale.toString(t.when, QStringLiteral("d MMM yyyy HH:mm")), test_description(t),
                           QStringLiteral("%1 of %2").arg(t.score).arg(t.length),
                           !t.finished        ? QStringLiteral("—")
                           : t.pass_mark <= 0 ? QStringLiteral("—")
                           : t.passed         ? QStringLiteral("Pass")
                                              : QStringLiteral("Fail"),
                           duration_text(t.seconds)},
                          t.passed});
        for (const HazardTotalRecord& h : view.hazard)
            lines.append({h.when,
                          {locale.toString(h.when, QStringLiteral("d MMM yyyy HH:mm")),
                           QStringLiteral("Mock hazard perception test"),
                           QStringLiteral("%1 of %2").arg(h.total).arg(h.maximum),
                           h.passed ? QStringLiteral("Pass") : QStringLiteral("Fail"), QStringLiteral("—")},
                          h.passed});
        // Newest first. The stable sort leaves results with equal times in the order they were
        // added, theory before hazard.
        std::stable_sort(lines.begin(), lines.end(),
                         [](const Line& a, const Line& b) { return a.when > b.when; });
        const QList<double> widths{0.22, 0.4, 0.14, 0.1, 0.14};
        page.row({QStringLiteral("When"), QStringLiteral("Test"), QStringLiteral("Score"),
                  QStringLiteral("Result"), QStringLiteral("Time")},
                 widths, true);
        // The twelve latest are printed, whichever kind they are.
        for (int i = 0; i < lines.size() && i < 12; ++i)
            page.row(lines.at(i).cells, widths);
    }

    const QList<MistakeEntry> due = due_mistakes(view);
    page.heading(QStringLiteral("Mistakes due for another try (%1)").arg(due.size()));
    if (due.isEmpty())
        page.text(QStringLiteral("None due today."), 10.5);
    // At most 40 are listed, while the heading gives the full number: with 45 due, the closing
    // line says 5 more.
    for (int i = 0; i < due.size() && i < 40; ++i) {
        const MistakeEntry& m = due.at(i);
        // Keeps the start of a question together with at least some of its answer.
        page.need(page.pt(40));
        // The question text goes in last, so a percent sign followed by a digit in it is not taken
        // for a placeholder.
        page.text(QStringLiteral("%1. %2").arg(i + 1).arg(
                      m.text.isEmpty() ? QStringLiteral("(no longer in the bank)") : m.text.simplified()),
                  10, true);
        // The answer is copied because replace() changes the string in place; an answer on several
        // lines becomes one, joined by semicolons.
        if (!m.correct_text.isEmpty())
            page.text(QStringLiteral("Right answer: %1")
                          .arg(QString(m.correct_text).replace(QLatin1Char('\n'), QStringLiteral("; "))),
                      9.5, false, QColor(40, 110, 50), page.pt(14));
        if (!m.topic.isEmpty())
            page.text(m.topic, 9, false, QColor(110, 110, 110), page.pt(14));
        page.gap(4);
    }
    if (due.size() > 40)
        page.text(QStringLiteral("… and %1 more.").arg(due.size() - 40), 10);

    // Ending the painter completes the file, so its size means something only after this.
    const bool ok = painter.end();
    if (!ok || !QFile::exists(path) || QFile(path).size() == 0) {
        if (problem)
            *problem = QStringLiteral("the file cannot be written there");
        return false;
    }
    return true;
}
