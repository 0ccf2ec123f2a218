#include "Ctrl_ADI_result.h"
#include "theory/theory_run.h"

#include "shell/UiHelpers.h"
#include "shell/twips.h"
#include "test_model.h"
#include "test_scoring.h"
#include "topic_table.h"

#include <QFrame>
#include <QLabel>

namespace {
constexpr int kColumnWidth = 1920;
constexpr int kHeight = 1725;
constexpr quint32 kDarkBlue = 0x00800000;
constexpr quint32 kRed = 0x000000FF;

void set_text_colour(QLabel* label, quint32 bgr)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, vb_colour(bgr));
    label->setPalette(palette);
}

QLabel* column_label(QWidget* parent, const QString& name, const QString& text, const QFont& font, int left,
                     int top, int height)
{
    auto* label = make_label(parent, name, text, {font});
    set_text_colour(label, kDarkBlue);
    place(label, left, top, kColumnWidth, height);
    return label;
}
} // namespace

Ctrl_ADI_result::Ctrl_ADI_result(const TheoryRun& run, QWidget* parent) : QWidget(parent), run_(run)
{
    setObjectName(QStringLiteral("Ctrl_ADI_result1"));
    resize(twips_size(kColumnWidth * 4, kHeight));
    for (int i = 0; i < 4; ++i) {
        const int left = i * kColumnWidth;
        column_label(this, QStringLiteral("Label_section(%1)").arg(i), QStringLiteral("Band %1").arg(i + 1),
                     arial(10, true), left, 0, 285);
        // What the band covers, so a weak band says what to practise.
        QLabel* name = column_label(this, QStringLiteral("Label_band(%1)").arg(i), adi_band_name(i + 1),
                                    arial(7.5), left + 60, 285, 540);
        name->setWordWrap(true);
        name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        place(name, left + 60, 285, kColumnWidth - 120, 540);
        scores_[size_t(i)] = column_label(this, QStringLiteral("Label_score(%1)").arg(i), QStringLiteral("0"),
                                          arial(16, true), left, 825, 435);
        auto* rule = new QFrame(this);
        rule->setObjectName(QStringLiteral("Line_rule(%1)").arg(i));
        rule->setFrameShape(QFrame::NoFrame);
        rule->setAutoFillBackground(true);
        paint_background(rule, vb_colour(kDarkBlue));
        place(rule, left + 600, 1260, kColumnWidth - 1200, 30);
        column_label(this, QStringLiteral("Label_out_of(%1)").arg(i), QStringLiteral("25"), arial(16, true),
                     left, 1290, 435);
    }
}

void Ctrl_ADI_result::setstats()
{
    for (int band = 1; band <= kAdiBandCount; ++band) {
        const int score = run_.section_scores[size_t(band)];
        QLabel* label = scores_[size_t(band - 1)];
        label->setText(QString::number(score));
        set_text_colour(label, band_passed(score) ? kDarkBlue : kRed);
    }
}
