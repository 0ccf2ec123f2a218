/*
 * Shows the outcome of a clip on a rounded card, in one of two forms. points() reads the shared
 * run and shows the score, or the reason for none, above a timeline of the clicks and its legend.
 * show_message() shows a text alone on a shorter card. Both set the visibility of strip and legend
 * themselves, so they can follow each other in either order, and both resize the card about its
 * centre.
 */
#include "Ctrl_hazard_result.h"

#include "HazardTimeline.h"
#include "content/random_between.h"
#include "hazard/click_scoring.h"
#include "hazard/hazard_run.h"
#include "profile/signed_in_profile.h"
#include "shell/UiHelpers.h"
#include "shell/twips.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kWidth = 580;
constexpr int kHeight = 236;
constexpr int kTextHeight = 84;
} // namespace

Ctrl_hazard_result::Ctrl_hazard_result(HazardRun& run, QWidget* parent) : QWidget(parent), run_(run)
{
    setObjectName(QStringLiteral("Ctrl_hazard_result"));
    // Drawn up in pixels at scale 1; placed through the twips helper.
    resize(design_rect(QRect(0, 0, kWidth, kHeight)).size());
    label_ = new QLabel(QStringLiteral("You Scored 0 out of 5 for that clip"), this);
    label_->setObjectName(QStringLiteral("Label_result"));
    label_->setFont(arial(15, true));
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    label_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    label_->setGeometry(design_rect(QRect(24, 18, kWidth - 48, kTextHeight)));

    // The strip is drawn for a light page: it sits on a white inset.
    strip_ = new QWidget(this);
    strip_->setObjectName(QStringLiteral("Image_timeline"));
    paint_background(strip_, Qt::white);
    timeline_ = new HazardTimeline(strip_);
    timeline_->setObjectName(QStringLiteral("Timeline"));
    const int strip_height = HazardTimeline::kDesignHeight + 20;
    const QRect strip(24, kTextHeight + 26, kWidth - 48, strip_height);
    strip_->setGeometry(design_rect(strip));
    timeline_->setGeometry(design_rect(QRect(10, 10, strip.width() - 20, strip_height - 20)));
    // The legend belongs to the card, not to the white strip, because it lies below the strip. It
    // has to be hidden and shown separately.
    auto* legend =
        new QLabel(QStringLiteral("Each mark on the strip is one of your clicks. The coloured bands are "
                                  "the scoring window, worth 5 points at its start down to 1."),
                   strip_->parentWidget());
    legend->setObjectName(QStringLiteral("Label_legend"));
    legend->setFont(arial(9.75));
    legend->setWordWrap(true);
    legend->setAlignment(Qt::AlignCenter);
    legend->setStyleSheet(QStringLiteral("color: #dfe8ff; background: transparent;"));
    // The strip starts at 110, so the height left here is 87 less HazardTimeline::kDesignHeight. A
    // taller timeline needs a larger kHeight.
    legend->setGeometry(
        design_rect(QRect(24, strip.bottom() + 8, kWidth - 48, kHeight - strip.bottom() - 20)));
    legend_ = legend;
}

QString Ctrl_hazard_result::text() const
{
    return label_->text();
}

void Ctrl_hazard_result::points(double clip_length)
{
    // A void clip gets the reason instead of a score, yet its clicks still appear on the timeline.
    // Otherwise the points of both windows are added: 4 and 0 with a maximum of 5 read "4 out of
    // 5".
    if (clip_is_void(run_, random_between(0, 4)))
        label_->setText(QStringLiteral("You failed to score in that clip because you either clicked "
                                       "rhythmically or too many times."));
    else
        label_->setText(QStringLiteral("You have scored %1 out of %2 for that clip")
                            .arg(run_.hazard_window_points[0] + run_.hazard_window_points[1])
                            .arg(run_.clip_max_points));
    HazardClipRecord record = current_clip_record(run_);
    // The length comes from the caller and is set before the timeline receives the record.
    record.clip_length = clip_length;
    timeline_->set_record(record);
    strip_->show();
    legend_->show();
    resize_about_centre(kHeight);
}

void Ctrl_hazard_result::show_message(const QString& text)
{
    // The shorter card is 84 + 36 = 120 high; the text runs from 18 to 102, which leaves 18 above
    // and below.
    label_->setText(text);
    strip_->hide();
    legend_->hide();
    // A message alone needs no room for the strip.
    resize_about_centre(kTextHeight + 36);
}

void Ctrl_hazard_result::resize_about_centre(int height)
{
    // Taken before the resize, which keeps the top left corner in place. Going from 236 to 120 at
    // scale 1, the top then moves down by about 58 and the bottom up by as much.
    const QPoint centre = geometry().center();
    resize(design_rect(QRect(0, 0, kWidth, height)).size());
    move(centre - rect().center());
}

void Ctrl_hazard_result::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 14, 14);
    // The gradient spans the current height, so both card sizes show its full range.
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, QColor(28, 92, 190));
    fill.setColorAt(1, QColor(10, 44, 112));
    p.fillPath(card, fill);
    p.setPen(QPen(QColor(240, 118, 0), 3));
    p.drawPath(card);
}
