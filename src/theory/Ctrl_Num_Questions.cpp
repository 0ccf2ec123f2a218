/*
 * Turns the kind of test already chosen in the shared theory state into a question count and
 * starts the test. init() reads that state, shows the matching instructions and gives the slider
 * its range; Image_next_Click() then takes the slider's value or a fixed length, stores it as
 * requested_test_length and hands over to the host's start_test(). Callers must therefore set
 * random_test, and for a topic test current_topic and topic_name, before init(). The check box for
 * real conditions swaps the slider for a summary in the same place.
 */
#include "Ctrl_Num_Questions.h"
#include "shell/layout.h"

#include "Ctrl_ADIRandom.h"
#include "Ctrl_Help_Sign_Checker1.h"
#include "Ctrl_Help_Take_a_Test_random.h"
#include "Ctrl_Help_Theory_Information.h"
#include "Ctrl_Image_Slider.h"
#include "Ctrl_Theory_Questions.h"
#include "Ctrl_Theory_Review.h"
#include "Ctrl_bytopic.h"
#include "FormTheoryTest2.h"
#include "real_test.h"
#include "shell/FormRegistry.h"
#include "shell/PictureButton.h"
#include "shell/UiHelpers.h"
#include "shell/twips.h"
#include "test_model.h"

#include <QCheckBox>
#include <QLabel>

namespace {
constexpr int kInstructionsHeight = 6330;
constexpr int kSliderTop = 6420;
constexpr int kSliderLeft = 1980;
constexpr int kNextLeft = 7305;
constexpr int kNextTop = 7695;
} // namespace

Ctrl_Num_Questions::Ctrl_Num_Questions(const TheoryValues& values, QWidget* parent)
    : QWidget(parent), values_(values)
{
    setObjectName(QStringLiteral("Ctrl_Num_Questions"));
    resize(twips_size(FormTheoryTest2::kWorkWidth, FormTheoryTest2::kWorkHeight));
    setMouseTracking(true);

    // Created back to front: the ADI panel at the back, the by-topic panel in front.
    adi_ = new Ctrl_ADIRandom(this);
    adi_->setObjectName(QStringLiteral("Ctrl_ADIRandom1"));
    // At 6330 + 900 = 7230 this panel reaches into the slider's row, which starts at 6420, so
    // init() hides the slider when it shows this one.
    place(adi_, 0, 0, FormTheoryTest2::kWorkWidth, kInstructionsHeight + 900);
    slider_ = new Ctrl_Image_Slider(values_, this);
    slider_->setObjectName(QStringLiteral("Ctrl_Image_Slider1"));
    place(slider_, kSliderLeft, kSliderTop, kSliderPlacedWidth, 1020);
    random_ = new Ctrl_Help_Take_a_Test_random(this);
    random_->setObjectName(QStringLiteral("Ctrl_Help_Take_a_test_random1"));
    place(random_, 0, 0, FormTheoryTest2::kWorkWidth, kInstructionsHeight);
    bytopic_ = new Ctrl_bytopic(this);
    place(bytopic_, 0, 0, FormTheoryTest2::kWorkWidth, kInstructionsHeight);
    // Pointer moves pass through the pages to this widget, whose mouseMoveEvent() clears the Next
    // highlight.
    for (QWidget* page :
         {static_cast<QWidget*>(adi_), static_cast<QWidget*>(random_), static_cast<QWidget*>(bytopic_)})
        page->setAttribute(Qt::WA_TransparentForMouseEvents);

    next_ = new PictureButton(QStringLiteral("Image_next"), QStringLiteral("Next"), this);
    next_->set_art(next_button_art());
    place(next_, kNextLeft, kNextTop, kButtonWidth, kButtonHeight);
    connect(next_, &PictureButton::clicked, this, &Ctrl_Num_Questions::Image_next_Click);

    // A random Car or Bike test may be taken as the real one: its length is
    // then fixed, so the slider steps aside.
    real_ = new QCheckBox(QStringLiteral("Real test conditions: %1 questions in %2 minutes")
                              .arg(kRealTestLength)
                              .arg(kRealTestSeconds / 60),
                          this);
    real_->setObjectName(QStringLiteral("Check_real"));
    real_->setFont(arial(11, true));
    real_->setStyleSheet(QStringLiteral("color: #10469f;"));
    place(real_, 300, kNextTop, kNextLeft - 420, 645);
    real_->hide();
    real_summary_ =
        make_label(this, QStringLiteral("Label_real_summary"),
                   QStringLiteral("The test will be %1 questions with %2 minutes on the clock. "
                                  "You need %3 right to pass.")
                       .arg(kRealTestLength)
                       .arg(kRealTestSeconds / 60)
                       .arg(kRealTestPassMark),
                   {arial(12, true), QColor(16, 70, 160), Qt::AlignLeft | Qt::AlignVCenter, true, true});
    place(real_summary_, 420, kSliderTop, FormTheoryTest2::kWorkWidth - 840, 1020);
    real_summary_->hide();
    connect(real_, &QCheckBox::toggled, this, &Ctrl_Num_Questions::show_real_conditions);
}

void Ctrl_Num_Questions::show_real_conditions(bool on)
{
    // The count is fixed: the slider and its question give way to what the real test is.
    slider_->setVisible(!on);
    real_summary_->setVisible(on);
    if (QWidget* how_many = random_->question_line())
        how_many->setVisible(!on);
}

void Ctrl_Num_Questions::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    random_->setVisible(values_.theory.random_test &&
                        !adi_random_test(values_.profile.profile_type, values_.theory));
    if (window()->isActiveWindow())
        (slider_->isHidden() ? static_cast<QWidget*>(next_) : slider_)->setFocus(Qt::OtherFocusReason);
}

void Ctrl_Num_Questions::init()
{
    const TheoryValues& g = values_;
    bytopic_->hide();
    // A tick left on real_ needs no clearing in this branch: Image_next_Click() counts it only
    // while the box is showing. The slider's range is left alone too, since its value isn't used
    // for this test.
    if (adi_random_test(values_.profile.profile_type, values_.theory)) {
        // The ADI random test is always 100 questions.
        real_->hide();
        real_summary_->hide();
        adi_->show();
        slider_->hide();
        random_->hide();
        return;
    }
    adi_->hide();
    real_->setChecked(false);
    // toggled fires only when the tick changes, so with a box already unticked the slider and its
    // question would stay as they were. The direct call restores them in either case.
    show_real_conditions(false);
    real_->setVisible(
        real_conditions_offered(values_.profile.profile_type, values_.theory, values_.final_flags));
    slider_->show();
    // Set on each visit because the slider may have capped min at a smaller max last time. Both
    // ends must be in place before slider_->init().
    slider_->min = 10;
    // Only a random test has instructions of its own here; the sign checker's
    // help page covers this area.
    random_->setVisible(g.theory.random_test);
    if (g.theory.random_test) {
        slider_->max = 100;
    } else if (g.theory.signs_mode) {
        slider_->max = g.bank.question_count;
    } else {
        const int topic = g.theory.current_topic;
        // A topic outside 0 to kTopicCount - 1 gives a maximum of 0 instead of reading past
        // topic_counts.
        slider_->max = topic >= 0 && topic < kTopicCount ? g.bank.topic_counts[size_t(topic)] : 0;
        bytopic_->show();
        bytopic_->setsubject(g.theory.topic_name);
    }
    slider_->init();
}

void Ctrl_Num_Questions::Image_next_Click()
{
    const TheoryValues& g = values_;
    // Each later rule replaces the value before it, so the order of the checks is their
    // precedence. With the slider at 30, an ADI random test still asks for 100.
    int requested = slider_->val;
    if (adi_random_test(values_.profile.profile_type, values_.theory))
        requested = kAdiRandomTestLength;
    // Written as true or false on each click, so that real conditions from an earlier test don't
    // carry over. isVisibleTo() asks about the box within this panel, whatever the state of the
    // panel's parents.
    g.theory.real_conditions =
        real_->isVisibleTo(this) && real_->isChecked() &&
        real_conditions_offered(values_.profile.profile_type, values_.theory, values_.final_flags);
    if (g.theory.real_conditions)
        requested = kRealTestLength;
    if (g.theory.chart_question_test)
        requested = 10;
    // Nothing to draw from (an empty topic, or a bank that did not load): stay here.
    if (requested <= 0 ||
        draw_range(values_.bank, values_.theory, values_.profile.profile_type, 1).size() == 0) {
        report_problem(this, QStringLiteral("There are no questions to answer in this section."));
        return;
    }
    FormTheoryTest2* host = theory_host(this);
    if (!host)
        return;
    const TheoryPanels& panels = host->panels();
    panels.sign_help->hide();
    hide();
    panels.question->show();
    panels.review->hide();
    // start_test() takes no argument, so the length has to be in the shared state before the call.
    g.theory.requested_test_length = requested;
    host->start_test();
    panels.information->hide();
}

void Ctrl_Num_Questions::mouseMoveEvent(QMouseEvent* event)
{
    // Plain moves arrive because the constructor turned mouse tracking on; without it they would
    // come only with a button held.
    next_->set_highlighted(false);
    if (FormTheoryTest2* host = theory_host(this))
        host->reset();
    QWidget::mouseMoveEvent(event);
}
