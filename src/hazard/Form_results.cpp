/*
 * Builds the report window of a mock hazard test once, in the constructor, then fills its rows
 * from the run. Each clip gets a name, a score, a replay button and a timeline strip; the parts
 * that change later are kept in arrays sharing one zero-based index. The run is held by reference,
 * so it must outlive the window, and both the filling and the replay buttons read whatever it
 * holds at that moment. Its entries are counted from 1, so row i shows entry i + 1.
 */
#include "Form_results.h"

#include "hazard/HazardTimeline.h"
#include "hazard/hazard_links.h"
#include "hazard/hazard_run.h"
#include "hazard/mock_test_rules.h"
#include "profile/signed_in_profile.h"
#include "shell/PictureButton.h"
#include "shell/UiHelpers.h"
#include "shell/twips.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kMargin = 20;
constexpr int kFirstRowTop = 64;
constexpr int kRowHeight = 62;
constexpr int kLabelHeight = 22;
// Clips run down the left column first and the eighth starts the right one. The footer's position
// depends on this number too.
constexpr int kRowsPerColumn = 7;
const QString kInk = QStringLiteral("#10469f");

QLabel* row_label(QWidget* parent, const QString& name, const QString& text, bool bold, Qt::Alignment align)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(arial(11, bold));
    label->setAlignment(align | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(kInk));
    return label;
}
} // namespace

Form_results::Form_results(const HazardRun& run)
    : KForm(QStringLiteral("Form_results"), nullptr,
            Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                Qt::MSWindowsFixedSizeDialogHint),
      run_(run)
{
    setWindowTitle(QStringLiteral("Hazard Report"));
    paint_background(this, Qt::white);
    fit_form(this);

    auto* heading = new QLabel(QStringLiteral("Hazard Results"), this);
    heading->setObjectName(QStringLiteral("Label1"));
    heading->setFont(arial(20, true));
    heading->setStyleSheet(QStringLiteral("color: %1;").arg(kInk));
    // Laid out at scale 1 on the fitted window, placed through the twips helper.
    heading->setGeometry(design_rect(QRect(kMargin, 10, kFormClientWidth - 2 * kMargin, 44)));

    // Three margins come off the width: the left edge, the gap between the columns and the right
    // edge.
    const int column_width = (kFormClientWidth - 3 * kMargin) / 2;
    for (int i = 0; i < kHazardTestClips; ++i) {
        const int column = i / kRowsPerColumn;
        const int left = kMargin + column * (column_width + kMargin);
        const int top = kFirstRowTop + (i % kRowsPerColumn) * kRowHeight;
        auto* name = row_label(this, QStringLiteral("Label_video(%1)").arg(i),
                               QStringLiteral("Clip %1").arg(i + 1), true, Qt::AlignLeft);
        name->setGeometry(design_rect(QRect(left, top, column_width / 2, kLabelHeight)));
        results_[size_t(i)] =
            row_label(this, QStringLiteral("Label_result(%1)").arg(i), QString(), true, Qt::AlignRight);
        results_[size_t(i)]->setGeometry(
            design_rect(QRect(left + column_width / 2, top, column_width / 2, kLabelHeight)));
        auto* strip = new HazardTimeline(this);
        strip->setObjectName(QStringLiteral("Timeline(%1)").arg(i));
        // The strip begins 23 units below the row's top, which leaves it 39 of the 62 before the
        // next row starts.
        strip->setGeometry(
            design_rect(QRect(left, top + kLabelHeight + 1, column_width, HazardTimeline::kDesignHeight)));
        timelines_[size_t(i)] = strip;
        // Watch this clip again, with its windows and clicks.
        auto* again = new QPushButton(QStringLiteral("Watch again"), this);
        again->setObjectName(QStringLiteral("Button_replay(%1)").arg(i));
        again->setFont(arial(8));
        again->setGeometry(design_rect(QRect(left + 62, top + 1, 84, kLabelHeight - 2)));
        // The link is looked up at the click, not captured here, so it is tested again before the
        // call. The whole record array goes along with the zero-based row number, not the entry
        // number i + 1.
        connect(again, &QPushButton::clicked, this, [this, i] {
            if (hazard_links().report_replay)
                hazard_links().report_replay(this, run_.hazard_report_clips, i);
        });
        replay_[size_t(i)] = again;
    }

    // The footer starts below the seven full rows: 64 + 7 * 62 + 12 = 510.
    const int foot = kFirstRowTop + kRowsPerColumn * kRowHeight + 12;
    auto* legend = new QLabel(QStringLiteral("Green bands: a scoring window, worth 5 down to 1 as the hazard "
                                             "develops. A tick: one click. The flag: the click that scored."),
                              this);
    legend->setObjectName(QStringLiteral("Label_legend"));
    legend->setWordWrap(true);
    legend->setFont(arial(9));
    legend->setStyleSheet(QStringLiteral("color: #505050;"));
    // The legend's right edge falls 180 units short of the window's, and the Close button starts
    // 150 short of it, so 30 units stay free between them.
    legend->setGeometry(design_rect(QRect(kMargin, foot, kFormClientWidth - 3 * kMargin - 140, 44)));

    auto* close = new PictureButton(QStringLiteral("Command1"), QStringLiteral("Close"), this);
    close->set_art(button_art(ArtStyle::Blue, ArtArrow::None, 12));
    close->setGeometry(design_rect(QRect(kFormClientWidth - kMargin - 130, foot + 2, 130, 40)));
    connect(close, &PictureButton::clicked, this, &Form_results::Command1_Click);

    // Must come last: filling uses the label, strip and button pointers of each row without a null
    // check.
    fill();
}

// Sets the text, strip and button visibility of each row whatever they were before, so it can be
// run again after the run has changed.
void Form_results::fill()
{
    for (int i = 0; i < kHazardTestClips; ++i) {
        const HazardClipRecord& record = run_.hazard_report_clips[size_t(i + 1)];
        // A clip this test did not reach has no score, not an old one.
        const bool played = record.played;
        results_[size_t(i)]->setText(played ? QStringLiteral("%1/%2")
                                                  .arg(run_.hazard_report_scores[size_t(i + 1)])
                                                  .arg(run_.hazard_report_max[size_t(i + 1)])
                                            : QStringLiteral("\u2013"));
        timelines_[size_t(i)]->set_record(record);
        // A clip with a problem noted still shows its score and strip but offers no replay;
        // neither does an unplayed clip, or any clip while no replay link is set.
        replay_[size_t(i)]->setVisible(played && record.problem.isEmpty() && hazard_links().report_replay);
    }
}

void Form_results::Command1_Click()
{
    unload();
}
