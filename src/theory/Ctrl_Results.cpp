/*
 * Shows the outcome of a finished test and offers the ways on from it. init() asks
 * current_test_result() for one TestResult and derives from it the texts, the review and retry
 * buttons, the spoken summary and, on a pass, the progress record. The buttons carry on through
 * the shared theory state and the host: one sets a review mode and goes to a question, another
 * starts a new test, and the sign checker's Next goes home. focus_main_action() follows the
 * buttons that init() made visible.
 */
#include "Ctrl_Results.h"
#include "shell/layout.h"
#include "shell/ReadAloudButton.h"
#include "speech/speech_text.h"

#include "Ctrl_ADI_result.h"
#include "FormTheoryTest2.h"
#include "VehicleArt.h"
#include "profile/progress_flags.h"
#include "real_test.h"
#include "shell/Ctrl_prev_next.h"
#include "shell/PictureButton.h"
#include "shell/UiHelpers.h"
#include "shell/app_look.h"
#include "shell/twips.h"
#include "test_model.h"
#include "test_scoring.h"

#include <QLabel>
#include <QMouseEvent>

namespace {
constexpr int kPanelWidth = kWorkAreaWidth;
constexpr int kPanelHeight = kWorkAreaHeight;
constexpr int kColumnLeft = 300;
constexpr int kColumnWidth = 5100;

// The labels share one column, so a caller gives just top and height. Their values form a chain:
// 360 + 720 = 1080 for the score, 1080 + 1200 = 2280 for the line after it, and so on. If one
// height changes, the tops below it must move too.
QLabel* text_label(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                   const QString& colour, int top, int height)
{
    auto* label = make_label(parent, name, text, {font, QColor(colour), Qt::AlignCenter, false, true});
    place(label, kColumnLeft, top, kColumnWidth, height);
    return label;
}

// Only the exact text Pass is green; any other verdict, an empty one included, comes out red.
QString verdict_colour(const QString& verdict)
{
    return verdict == QLatin1String("Pass") ? QStringLiteral("#1e9632") : QStringLiteral("#d21e1e");
}
} // namespace

Ctrl_Results::Ctrl_Results(const TheoryValues& values, QWidget* parent) : QWidget(parent), values_(values)
{
    setObjectName(QStringLiteral("Ctrl_Results1"));
    setMouseTracking(true);
    paint_background(this, Qt::white);
    resize(twips_size(kPanelWidth, kPanelHeight));

    auto* picture = new ProfileVehiclePicture(values_.profile, QStringLiteral("Image1"), this);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(picture, 5250, 1800, 4260, 3300);

    const QString ink = QStringLiteral("#10469f");
    text_label(this, QStringLiteral("Label1"), QStringLiteral("You Scored ..."), arial(22, true), ink, 360,
               720);
    label_score_ = text_label(this, QStringLiteral("Label_score"), QStringLiteral("0"), arial(44, true),
                              vb_colour(kColourOrange).name(), 1080, 1200);
    text_label(this, QStringLiteral("Label2"), QStringLiteral("out of"), arial(15), ink, 2280, 540);
    label_qcount_ = text_label(this, QStringLiteral("Label_qcount"), QStringLiteral("0"), arial(44, true),
                               ink, 2820, 1200);
    text_label(this, QStringLiteral("Label3"), QStringLiteral("the equivalent of a"), arial(15), ink, 4020,
               540);
    label_fail_ = text_label(this, QStringLiteral("Label_Fail"), QStringLiteral("Fail"), arial(44, true),
                             verdict_colour(QStringLiteral("Fail")), 4560, 1200);

    // Under real test conditions: the real test's verdict beside the program's own.
    label_real_ = text_label(this, QStringLiteral("Label_real"), QString(), arial(13, true), ink, 5760, 720);
    label_real_->setWordWrap(true);
    label_real_->hide();

    adi_result_ = new Ctrl_ADI_result(values_.theory, this);
    place(adi_result_, 300, 5640, 7680, 1725);
    // Hidden until init() knows whether the result has bands. The retry button and the navigation
    // pair below start hidden in the same way.
    adi_result_->hide();

    image_review_ =
        new PictureButton(QStringLiteral("Image_review"), QStringLiteral("Review incorrect"), this);
    image_review_->set_art(button_art(ArtStyle::Blue, ArtArrow::Right, 12));
    place(image_review_, 600, 7560, 3300, 720);
    connect(image_review_, &PictureButton::clicked, this, &Ctrl_Results::Image_review_Click);
    image_again_ = new PictureButton(QStringLiteral("Image_again"), QStringLiteral("Try again"), this);
    image_again_->set_art(button_art(ArtStyle::Green, ArtArrow::Right, 12));
    place(image_again_, 4200, 7560, 3300, 720);
    connect(image_again_, &PictureButton::clicked, this, &Ctrl_Results::Image_again_Click);
    image_again_->hide();

    prev_next_ = new Ctrl_prev_next(this, false, true);
    prev_next_->setObjectName(QStringLiteral("Ctrl_prev_next1"));
    place(prev_next_, 3150, 7095, 6435, 1215);
    connect(prev_next_, &Ctrl_prev_next::nclick, this, &Ctrl_Results::Ctrl_prev_next1_nclick);
    prev_next_->hide();

    read_aloud_ = new ReadAloudButton(this);
    place(read_aloud_, kPanelWidth - 1635 - 150, 150, 1635, 480);
}

void Ctrl_Results::init()
{
    // The score, length, verdict and offers all come from this one result, so they agree with each
    // other.
    const TestResult result = current_test_result(values_.theory, values_.profile.profile_type);
    // The panel outlives a test; what belongs to one kind of test must not
    // stay up for the next.
    prev_next_->setVisible(values_.theory.signs_mode);
    adi_result_->setVisible(result.show_bands);
    if (result.show_bands)
        adi_result_->setstats();
    label_score_->setText(QString::number(result.score));
    label_qcount_->setText(QString::number(result.length));
    image_review_->setVisible(result.offer_review);
    image_again_->setVisible(result.offer_retry);
    label_fail_->setText(result.verdict);
    // Set before the spoken text is built, because that text asks whether this label is hidden. An
    // empty real_verdict hides it, so the incomplete sentence set next isn't seen.
    label_real_->setVisible(!result.real_verdict.isEmpty());
    label_real_->setText(QStringLiteral("Real test (%1 of %2 to pass): %3")
                             .arg(kRealTestPassMark)
                             .arg(kRealTestLength)
                             .arg(result.real_verdict));
    // Setting a style sheet replaces the label's former one whole, so the transparent background
    // has to be given along with the colour.
    label_fail_->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(verdict_colour(result.verdict)));
    // A fail writes nothing here, so progress recorded earlier stays.
    if (result.pass)
        mark_done(values_.profile, result.progress_word, values_.theory.current_topic);
    // isHidden() reads the label's own flag, so the real verdict is included even while this panel
    // isn't on screen yet. A score of 9 out of 10 with the verdict Pass gives "You scored 9 out of
    // 10, the equivalent of a Pass".
    read_aloud_->set_text(lines_speech({QStringLiteral("You scored %1 out of %2, the equivalent of a %3")
                                            .arg(result.score)
                                            .arg(result.length)
                                            .arg(result.verdict),
                                        label_real_->isHidden() ? QString() : label_real_->text()}));
}

void Ctrl_Results::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    focus_main_action();
}

// init() doesn't call this, so code that refills a panel already on screen must do so itself if
// the focus is to follow the new buttons.
void Ctrl_Results::focus_main_action()
{
    // The main action has the focus: Review incorrect when offered, then Try again, else Next.
    if (!isVisible() || !window()->isActiveWindow())
        return;
    if (image_review_->isVisibleTo(this))
        image_review_->setFocus(Qt::OtherFocusReason);
    else if (image_again_->isVisibleTo(this))
        image_again_->setFocus(Qt::OtherFocusReason);
    else if (prev_next_->isVisibleTo(this) && prev_next_->next_button()->isVisibleTo(this))
        prev_next_->next_button()->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason); // nothing to press: the result itself is read
}

void Ctrl_Results::Image_review_Click()
{
    // The mode has to be in the shared state before goquestion(), which takes no argument.
    values_.theory.review_mode = kReviewIncorrect;
    // Hidden first: a review that runs off at once shows this panel again.
    hide();
    if (FormTheoryTest2* host = theory_host(this)) {
        host->hide_review();
        host->goquestion();
    }
}

// This class leaves requested_test_length and current_topic untouched and relies on the shared
// state still holding them for start_test(). The review mode does need resetting, as
// Image_review_Click() may have changed it.
void Ctrl_Results::Image_again_Click()
{
    // The same topic and length, drawn afresh.
    values_.theory.review_mode = kReviewAll;
    hide();
    if (FormTheoryTest2* host = theory_host(this)) {
        host->hide_review();
        host->start_test();
    }
}

void Ctrl_Results::Ctrl_prev_next1_nclick()
{
    if (FormTheoryTest2* host = theory_host(this))
        host->Image_nav_Click(kNavHome);
}

void Ctrl_Results::mouseMoveEvent(QMouseEvent* event)
{
    image_review_->set_highlighted(false);
    image_again_->set_highlighted(false);
    QWidget::mouseMoveEvent(event);
}
