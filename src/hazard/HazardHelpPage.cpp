/*
 * Lays out one help page from its content and, on a question page, runs the reveal of the answer.
 * Until the answer is asked for, a timer keeps the Answer button in step with the lesson's flag.
 * The click ends that polling, shows the answer, has the lesson play its audio and then sets the
 * flag again. The lesson is not owned and must outlive the page's use of it.
 */
#include "HazardHelpPage.h"

#include "HazardHosts.h"
#include "shell/Ctrl_Answer.h"
#include "shell/UiHelpers.h"
#include "shell/app_look.h"
#include "shell/twips.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {
QLabel* text_label(const QString& name, const QString& text, double points, bool bold, const QColor& colour,
                   QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(arial(points, bold));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    return label;
}

const QColor kBlue(16, 70, 160);
const QColor kInk(40, 40, 40);
} // namespace

HazardHelpPage::HazardHelpPage(const Content& content, HazardLessonHost* lesson, QWidget* parent)
    : QWidget(parent), lesson_(lesson), content_(content)
{
    setObjectName(content.name);
    resize(twips_size(9315, 6600));
    const QColor orange = vb_colour(kColourOrange);

    auto* heading =
        text_label(QStringLiteral("Label1(0)"), QStringLiteral("Hazard Help"), 24, true, kBlue, this);
    place(heading, 300, 150, 8700, 720);
    // Each optional heading pushes the rest down. With both present the text starts at 870 + 660 +
    // 480 = 2010, the button at 3450 and the answer at 4260, ending at 6060 within the page's
    // 6600.
    int top = 870;
    if (!content.subheading.isEmpty()) {
        auto* sub = text_label(QStringLiteral("Label1(1)"), content.subheading, 15, true, orange, this);
        place(sub, 300, top, 8700, 480);
        top += 660;
    }
    if (!content.question_no.isEmpty()) {
        auto* number = text_label(QStringLiteral("Label1(4)"), content.question_no, 13.5, true, orange, this);
        place(number, 300, top, 8700, 420);
        top += 480;
    }
    auto* text = text_label(QStringLiteral("Label1(2)"), content.text, 13.5, !content.question_no.isEmpty(),
                            kInk, this);
    place(text, 300, top, 8400, 1320);
    // Pages without an answer stop here: button, answer label and timer stay null, which is what
    // is_question() relies on.
    if (content.answer.isEmpty())
        return;

    answer_button_ = new Ctrl_Answer(this);
    answer_button_->setObjectName(QStringLiteral("Ctrl_Answer1"));
    place(answer_button_, 300, top + 1440, 2280, 645);
    answer_button_->hide();
    connect(answer_button_, &Ctrl_Answer::answer_click, this, &HazardHelpPage::Ctrl_Answer1_answer_click);

    answer_ = text_label(QStringLiteral("Label1(3)"), content.answer, 12.75, false, kInk, this);
    place(answer_, 300, top + 2250, 8400, 1800);
    answer_->hide();

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, &HazardHelpPage::Timer1_Timer);
    // The button starts hidden and first follows the lesson's flag at the first tick, 100 ms from
    // now.
    timer_->start();
}

void HazardHelpPage::Timer1_Timer()
{
    if (answer_button_)
        answer_button_->setVisible(lesson_->answer_visible());
}

void HazardHelpPage::Ctrl_Answer1_answer_click()
{
    // From now on the page keeps its answer and its Answer button.
    timer_->stop();
    // The timer is stopped first because a later tick could hide the button again if the lesson's
    // flag were false.
    answer_->show();
    answer_button_->show();
    // Playing may lead to this page being deleted. The guard turns null in that case, and lesson_,
    // a member of the page, must then not be read.
    QPointer<HazardHelpPage> self(this);
    lesson_->play(content_.answer_audio);
    // The answer is out: the lesson shows Answer buttons again.
    if (self)
        lesson_->set_answer_visible(true);
}
