/*
 * Shows the result of a hazard test, either beside the theory score of a final test or alone. The
 * constructor builds the labels and buttons once with starting values; init() must run before each
 * showing, as it fills in the scores, arranges the columns for the kind of test and works out the
 * verdict. Everything is read from the shared AppState, and init() also writes to it: the theory
 * test length and, on a pass, a progress mark in the profile. The buttons lead on to the hazard
 * report or back into the theory questions.
 */
#include "Ctrl_ResultsH.h"

#include "app/HazardTestEntry.h"
#include "app/app_state.h"
#include "app/final_test.h"
#include "hazard/mock_test_rules.h"
#include "profile/progress_flags.h"
#include "shell/PictureButton.h"
#include "shell/UiHelpers.h"
#include "shell/app_look.h"
#include "shell/twips.h"
#include "theory/Ctrl_ADI_result.h"
#include "theory/Ctrl_Results.h"
#include "theory/FormTheoryTest2.h"
#include "theory/VehicleArt.h"
#include "theory/test_model.h"

#include <QLabel>

namespace {
constexpr int kPanelWidth = 9735;
constexpr int kPanelHeight = 8550;
constexpr int kColumnWidth = 3000;
constexpr int kTheoryLeft = 1200;
constexpr int kHazardLeft = 5535;
// Centres a lone column: (9735 - 3000) / 2 gives 3367 in whole twips.
constexpr int kCentreLeft = (kPanelWidth - kColumnWidth) / 2;
// Rows of a column: heading, score, "out of", total.
constexpr int kHeadTop = 1200;
// Each row starts at or below the end of the one above: the heading ends at 1200 + 480 = 1680, the
// score at 2680 and "out of" at 3120.
constexpr int kScoreTop = 1680;
constexpr int kOutOfTop = 2700;
constexpr int kTotalTop = 3120;

const QString kInk = QStringLiteral("#10469f");

QLabel* text_label(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                   const QString& colour, int left, int top, int width, int height)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(label, left, top, width, height);
    return label;
}

// Only the exact text "Pass" is green, so "Not taken" appears in red just as "Fail" does.
QString verdict_colour(const QString& verdict)
{
    return verdict == QLatin1String("Pass") ? QStringLiteral("#1e9632") : QStringLiteral("#d21e1e");
}
} // namespace

Ctrl_ResultsH::Ctrl_ResultsH(AppState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    setObjectName(QStringLiteral("Ctrl_ResultsH1"));
    paint_background(this, Qt::white);
    resize(twips_size(kPanelWidth, kPanelHeight));

    // Car or motorcycle, after the profile, drawn when the panel shows.
    image1_ = new ProfileVehiclePicture(state_.profile, QStringLiteral("Image1"), this);
    image1_->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(image1_, 5100, 5000, 4300, 3000);

    text_label(this, QStringLiteral("Label1(0)"), QStringLiteral("Your results:"), arial(22, true), kInk, 0,
               300, kPanelWidth, 720);
    const QString orange = vb_colour(kColourOrange).name();
    const QFont heading = arial(16, true);
    const QFont figure = arial(40, true);
    QLabel* theory_head = text_label(this, QStringLiteral("Label_theory(1)"), QStringLiteral("Theory"),
                                     heading, kInk, kTheoryLeft, kHeadTop, kColumnWidth, 480);
    // The figures given here and below only hold the place until init() writes the real scores and
    // totals.
    label_score_ = text_label(this, QStringLiteral("Label_score"), QStringLiteral("0"), figure, orange,
                              kTheoryLeft, kScoreTop, kColumnWidth, 1000);
    QLabel* theory_out_of = text_label(this, QStringLiteral("Label1(3)"), QStringLiteral("out of"), arial(14),
                                       kInk, kTheoryLeft, kOutOfTop, kColumnWidth, 420);
    label_qcount_ = text_label(this, QStringLiteral("Label_qcount"), QStringLiteral("10"), figure, kInk,
                               kTheoryLeft, kTotalTop, kColumnWidth, 1000);

    QLabel* hazard_head = text_label(this, QStringLiteral("Label_theory(0)"), QStringLiteral("Hazard"),
                                     heading, kInk, kHazardLeft, kHeadTop, kColumnWidth, 480);
    label_hscore_ = text_label(this, QStringLiteral("Label_hscore"), QStringLiteral("0"), figure, orange,
                               kHazardLeft, kScoreTop, kColumnWidth, 1000);
    QLabel* hazard_out_of = text_label(this, QStringLiteral("Label1(2)"), QStringLiteral("out of"), arial(14),
                                       kInk, kHazardLeft, kOutOfTop, kColumnWidth, 420);
    label_htotal_ = text_label(this, QStringLiteral("Label_htotal"), QStringLiteral("75"), figure, kInk,
                               kHazardLeft, kTotalTop, kColumnWidth, 1000);

    verdict_line_ = text_label(this, QStringLiteral("Label1(5)"), QStringLiteral("the equivalent of a"),
                               arial(14), kInk, 0, 4260, kPanelWidth, 420);
    // Each column is kept as a list so that init() can hide or move its heading, figures and "out
    // of" line together.
    theory_column_ = {theory_head, label_score_, theory_out_of, label_qcount_};
    hazard_column_ = {hazard_head, label_hscore_, hazard_out_of, label_htotal_};
    label_fail_ = text_label(this, QStringLiteral("Label_Fail"), QStringLiteral("Fail"), figure,
                             verdict_colour(QStringLiteral("Fail")), 0, 4680, kPanelWidth, 1000);

    // Works on the same theory state as this panel. It stays hidden until init() finds that the
    // band scores apply, and its figures are set only then.
    adi_result_ = new Ctrl_ADI_result(state_.theory, this);
    place(adi_result_, 1000, 5800, 7680, 1440);
    adi_result_->hide();

    command1_ = new PictureButton(QStringLiteral("Command1"), QStringLiteral("Show Report"), this);
    command1_->set_art(button_art(ArtStyle::Blue, ArtArrow::Right, 12));
    place(command1_, 600, 7380, 3300, 720);
    connect(command1_, &PictureButton::clicked, this, &Ctrl_ResultsH::Command1_Click);

    image2_ = new PictureButton(QStringLiteral("Image2"), QStringLiteral("Review incorrect"), this);
    image2_->set_art(button_art(ArtStyle::Blue, ArtArrow::Right, 12));
    place(image2_, 4200, 7380, 3300, 720);
    connect(image2_, &PictureButton::clicked, this, &Ctrl_ResultsH::Image2_Click);
    image2_->hide();
}

void Ctrl_ResultsH::init()
{
    AppState& g = state_;
    // With this flag set, no theory part was taken: the theory column is hidden and the band
    // scores are ruled out.
    const bool alone = g.final_flags.hazard_only;
    // The theory column belongs to a final test only; alone, the hazard
    // column takes the middle.
    for (QLabel* l : theory_column_)
        l->setVisible(!alone);
    // The position is set on every call, not just when alone, so a final test after a lone hazard
    // test puts the column back at 5535. Only the left edge changes; each label keeps its row.
    const int hazard_left = alone ? kCentreLeft : kHazardLeft;
    for (QLabel* l : hazard_column_)
        l->move(twips(hazard_left), l->y());

    const int n = hazard_theory_length(g.profile.profile_type);
    // The per-band scores mean something only after an ADI random theory part.
    const bool bands = g.profile.profile_type == QLatin1String("ADI") && g.theory.random_test && !alone;
    adi_result_->setVisible(bands);
    // The two areas overlap, the picture from 5000 down to 8000 and the bands from 5800 to 7240,
    // so exactly one of them is visible.
    image1_->setVisible(!bands); // the bands take its place
    if (bands)
        adi_result_->setstats();
    label_qcount_->setText(QString::number(n));
    label_score_->setText(QString::number(g.final_flags.final_theory_score));
    label_hscore_->setText(QString::number(g.hazard.hazard_total));
    label_htotal_->setText(QString::number(kHazardTestMaxTotal));
    // Stored before hazard_verdict() is called below, since that call is given the theory state
    // and would otherwise see the previous length.
    g.theory.test_length = n;

    // An empty reason means the hazard part was taken. Otherwise the scores are not judged at all,
    // and the verdict is the fixed text "Not taken".
    const QString not_taken = hazard_not_taken_reason(g.hazard);
    const QString verdict = not_taken.isEmpty()
                                ? hazard_verdict(g.profile.profile_type, g.theory, g.hazard, g.final_flags)
                                : QStringLiteral("Not taken");
    // Not taken: the reason takes the place of "the equivalent of a", over
    // as many lines as it needs.
    QLabel* verdict_line = verdict_line_;
    // Both the text and the box are set each time, because the panel may be filled again and must
    // not keep the layout of an earlier result. The taller box for a reason ends at 3500 + 1160 =
    // 4660, just above the verdict at 4680.
    verdict_line->setWordWrap(true);
    verdict_line->setText(not_taken.isEmpty() ? QStringLiteral("the equivalent of a") : not_taken);
    if (not_taken.isEmpty())
        place(verdict_line, 0, 4260, kPanelWidth, 420);
    else
        place(verdict_line, 300, 3500, kPanelWidth - 600, 1160);
    label_fail_->setText(verdict);
    label_fail_->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(verdict_colour(verdict)));
    command1_->show();
    // Gives the report button the keyboard focus, so it can be pressed without tabbing to it
    // first.
    command1_->setFocus(Qt::OtherFocusReason);
    // Only a pass is recorded in the profile. "Fail" and "Not taken" leave it unchanged, so they
    // do not remove an earlier mark.
    if (verdict == QLatin1String("Pass"))
        mark_done(g.profile, QStringLiteral("endtest"));
}

void Ctrl_ResultsH::Command1_Click()
{
    show_hazard_report(state_.hazard);
}

void Ctrl_ResultsH::Image2_Click()
{
    // The mode is put in the shared theory state first, so it is already in place when
    // goquestion() runs on the theory window.
    state_.theory.review_mode = kReviewIncorrect;
    // The host can be null when the panel is not inside a theory window; the panel then just hides
    // itself.
    if (FormTheoryTest2* host = theory_host(this)) {
        host->hide_review();
        host->goquestion();
        host->panels().results->hide();
    }
    hide();
}
