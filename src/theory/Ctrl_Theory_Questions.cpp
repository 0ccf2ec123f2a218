/*
 * Runs a theory test one question at a time: it draws the test, shows a slot, takes answers and
 * presses, and turns to the host when no slot is left. plan_press judges a press and carry_out
 * acts on it, flashing the prompt, marking the answer or moving current_slot before next_question
 * shows the result. The choice being edited lives in answer_selection and is copied from and to
 * the slot's own record. Events keep running while a flash is waited for, so the handlers use
 * moving_, selecting_ and shown_count_ to notice each other.
 */
#include "Ctrl_Theory_Questions.h"
#include "Ctrl_Theory_Questions_layout.h"
#include "shell/layout.h"

#include "AnswerBoard.h"
#include "Ctrl_EndTest.h"
#include "Ctrl_Theory_Review.h"
#include "FormTheoryTest2.h"
#include "QuestionButtons.h"
#include "RealTestClock.h"
#include "TheoryArt.h"
#include "access/AccessibleWidgets.h"
#include "access/picture_text.h"
#include "answer_review.h"
#include "content/extract_media.h"
#include "question_press.h"
#include "real_test.h"
#include "shell/EventWait.h"
#include "shell/FormRegistry.h"
#include "shell/PictureButton.h"
#include "shell/ReadAloudButton.h"
#include "shell/UiHelpers.h"
#include "shell/twips.h"
#include "speech/speech_text.h"
#include "test_model.h"
#include "theory/theory_history.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>

using namespace question_screen;

bool Ctrl_Theory_Questions::flashing() const
{
    return timer1_->isActive();
}

// The order matters: the real-conditions flag is settled before the test is drawn, the slots are
// drawn before the history and the clock start, and next_question comes last because it shows one
// of those slots.
void Ctrl_Theory_Questions::init()
{
    // Real conditions belong to the random Car and Bike test alone.
    if (!real_conditions_offered(values_.profile.profile_type, values_.theory, values_.final_flags))
        values_.theory.real_conditions = false;
    draw_test(values_.bank, values_.theory, values_.profile.profile_type);
    history_theory_test_started(values_.history, values_.bank,
                                values_.theory); // History: kind, clock, mistakes' slots
    clock_->start();
    if (values_.theory.test_length == 0)
        report_problem(this, QStringLiteral("The question bank holds no questions for this choice."));
    // show_slot sets Enter, Review and Previous again for each question, so for them this state
    // lasts only until the first question appears.
    if (!values_.theory.random_test) {
        flag_->hide();
        review_->hide();
        previous_->hide();
        enter_->show();
    }
    next_question();
}

void Ctrl_Theory_Questions::next_question()
{
    // Handlers that wait for a flash compare this count afterwards. It goes up on every call, even
    // when the same slot is shown again, so any call made meanwhile is noticed.
    ++shown_count_;
    // A new question ends a flash left over from the last one.
    if (flashing())
        finish_flash();
    const TheoryValues& g = values_;
    // The mark had the focus: it stays on this screen, not on the side bar.
    if (image_right_->hasFocus() || image_wrong_->hasFocus())
        setFocus(Qt::OtherFocusReason);
    // Back to the state of an unanswered question: prompt shown, explanation and marks hidden. The
    // review branch below swaps prompt and explanation, and show_slot brings the flag back for a
    // random test.
    label_markanswer_->show();
    label_info_->hide();
    image_right_->hide();
    image_wrong_->hide();
    flag_->hide();

    // False means there is no slot to show for the current mode, and the host then takes over
    // instead of show_slot.
    const bool in_test = choose_slot(values_.bank, values_.theory);
    if (g.theory.review_mode == kReviewIncorrect) {
        label_markanswer_->hide();
        label_info_->show();
    }
    if (!in_test) {
        call_end_test();
        return;
    }
    show_slot(g.theory.current_slot);
}

int Ctrl_Theory_Questions::shown_question() const
{
    // Both numbers are clamped, so the result is a valid table index even when current_slot has
    // run off an end: a slot of -1 reads slot 0.
    const int slot = std::clamp(values_.theory.current_slot, 0, kQuestionCapacity - 1);
    return std::clamp(values_.theory.test_slots[size_t(slot)].question, 0, kQuestionCapacity - 1);
}

// `slot` must be the current slot, because shown_question() takes the question from current_slot
// while the saved answers and the heading come from `slot`.
void Ctrl_Theory_Questions::show_slot(int slot)
{
    const TheoryValues& g = values_;
    const int question = shown_question();
    const QuestionRecord& q = g.bank.question_table[size_t(question)];
    const TestSlot& s = g.theory.test_slots[size_t(slot)];

    // Loads the slot's saved choice as the working one, so a question that is returned to shows
    // its earlier answers. The write passes through the const g because the test state is only
    // referred to by it.
    std::copy_n(s.selected.begin(), 6, g.theory.answer_selection.begin());
    const bool reviewing = g.theory.review_mode == kReviewIncorrect;
    previous_->setVisible(slot != 1 && (g.theory.random_test || reviewing));

    const QuestionPictures pictures = question_pictures(q);
    image_qpic_->set_picture(load_picture(pictures.question));
    image_qpic_->setAccessibleName(picture_text(pictures.question));
    place_question_picture();

    label_question_->setText(question_display_text(q.text));
    fit_label_font(label_question_, kQuestionPoints, kSmallestPoints);
    label_markanswer_->setText(answer_prompt(q.correct_count));
    label_qnum_->setText(question_heading(values_.bank, values_.theory, slot));
    show_flag_state();
    const QString band = adi_band_line(adi_random_test(values_.profile.profile_type, values_.theory), q);
    label_band_->setText(band);
    label_band_->setVisible(!band.isEmpty());
    // The explanation starts one line lower when the ADI band line is shown. Its height shrinks by
    // the same amount, so its foot stays 45 above the bottom of the screen in both cases.
    const int info_top = kBandTop + 45 + (band.isEmpty() ? 0 : kBandLine);
    place(label_info_, 180, info_top, 8370, kScreenHeight - 45 - info_top);
    label_keys_->setText(question_keys_line(g.theory.random_test, g.theory.review_mode));
    show_explanation(q.explanation);

    board_->show_answers(q, g.theory.answer_selection);
    // All four cells are set each time, with an empty picture and text where the question has
    // none, so nothing of the previous question is left in them.
    for (int i = 0; i < 4; ++i) {
        QPixmap picture;
        if (board_->picture_answers() && i < pictures.answers.size())
            picture = load_picture(pictures.answers[i]);
        board_->set_picture_answer(
            i, picture, i < pictures.answers.size() ? picture_text(pictures.answers[i]) : QString());
    }

    // Elements 1 and 3 hold the values; 0 and 2 are their fixed captions.
    diagnostics_[1]->setText(QString::number(q.section));
    diagnostics_[3]->setText(QString::number(q.number_in_section));

    // A scored test is not flagged or marked any more; Review goes back to the results.
    review_->set_caption(reviewing ? QStringLiteral("Results") : QStringLiteral("Review"));
    if (g.theory.random_test) {
        flag_->setVisible(!reviewing);
        review_->show();
        enter_->hide();
    } else {
        // The new practice question is open to marking again; plan_press is given this value with
        // each press.
        entered_ = false;
        enter_->setVisible(!reviewing);
        review_->setVisible(reviewing);
    }

    if (g.theory.review_mode == kReviewIncorrect)
        show_review_answers(question);
    // Comes last because the reading is put together from the labels' final text and visibility.
    read_question_aloud();
}

// Reads the parts from the labels and joins them with ". ". Visibility is asked relative to this
// screen, so the reading is also right when the question is prepared before the screen itself is
// shown.
void Ctrl_Theory_Questions::read_question_aloud()
{
    QStringList reading{label_qnum_->text(), label_question_->text().simplified()};
    if (image_qpic_->isVisibleTo(this) && !image_qpic_->accessibleName().isEmpty())
        reading << QStringLiteral("Picture: ") + image_qpic_->accessibleName();
    if (label_markanswer_->isVisibleTo(this))
        reading << label_markanswer_->text();
    else if (label_info_->isVisibleTo(this))
        reading << label_info_->text().simplified();
    const QString said = reading.join(QStringLiteral(". "));
    // Only a visible screen in the active window speaks and takes the focus. Otherwise the text is
    // kept as the label's accessible name, and showEvent gives that label the focus later.
    if (isVisible() && window()->isActiveWindow())
        announce(label_question_, said, true);
    else
        label_question_->setAccessibleName(said);
}

// Puts the correct letters in front of a reader who can no longer answer: the click areas are
// switched off for the mouse, and the cross makes marked_on_screen() true, which stops the letter
// keys too.
void Ctrl_Theory_Questions::show_review_answers(int question)
{
    QuestionRecord& q = values_.bank.question_table[size_t(question)];
    board_->set_click_areas_enabled(false);
    const QStringList letters = reveal_correct_letters(q);
    board_->show_correct(correct_answer_cells(q));
    show_explanation(review_explanation(letters, q.explanation));
    image_wrong_->show();
}

// After a wrong practice answer, as in the review of incorrect answers: the
// right answers marked, the cross, and which they were with the explanation.
void Ctrl_Theory_Questions::show_practice_answers(const QuestionRecord& q)
{
    board_->show_correct(correct_answer_cells(q));
    show_explanation(review_explanation(correct_letters_of(q), q.explanation));
    image_wrong_->show();
    label_info_->show();
}

// The real test's clock ran out: the test ends as if End test was pressed.
void Ctrl_Theory_Questions::run_out_of_time()
{
    // A handler waiting on a flash finishes first; the clock asks again next second.
    if (moving_ || selecting_ || flashing())
        return;
    // Stopped before the checks below, so the clock does not ask again when there turns out to be
    // nothing to end.
    clock_->stop();
    QWidget* host = window();
    auto* theory = qobject_cast<FormTheoryTest2*>(host);
    Ctrl_Theory_Review* review = theory ? theory->panels().review : nullptr;
    const bool on_question = isVisibleTo(host);
    // Nothing to end when the user has left the test or it was scored already.
    if (!review || (!on_question && !review->isVisibleTo(host)) ||
        values_.theory.review_mode == kReviewIncorrect)
        return;
    // The open question's choice exists only in answer_selection until it is saved, and would be
    // missing from the score. On the review panel there is no open choice to save.
    if (on_question && slot_in_test(values_.theory, values_.theory.current_slot))
        save_selection();
    theory->panels().end_test->hide();
    // Ending the test may destroy this screen, so it is touched afterwards only if the pointer
    // still holds it.
    QPointer<Ctrl_Theory_Questions> self(this);
    review->Image_endtest_Click();
    if (self)
        hide();
}

// The font is fitted anew for each text, starting from kInfoPoints, so a long explanation does not
// leave the next one small.
void Ctrl_Theory_Questions::show_explanation(const QString& text)
{
    label_info_->setText(text);
    fit_label_font(label_info_, kInfoPoints, kSmallestPoints);
}

// A right or wrong mark means the question is closed: both ways of choosing an answer refuse while
// this is true.
bool Ctrl_Theory_Questions::marked_on_screen() const
{
    return shown_on(image_right_, this) || shown_on(image_wrong_, this);
}

bool Ctrl_Theory_Questions::confirmation_visible() const
{
    const auto* host = qobject_cast<const FormTheoryTest2*>(window());
    return host && host->panels().end_test->isVisibleTo(window());
}

void Ctrl_Theory_Questions::call_end_test()
{
    if (FormTheoryTest2* host = theory_host(this))
        host->end_test();
}

// Copies the working choice into the current slot, the reverse of the copy in show_slot. The slot
// is clamped, so callers that care which slot is written check it first.
void Ctrl_Theory_Questions::save_selection()
{
    const TheoryValues& g = values_;
    const int slot = std::clamp(g.theory.current_slot, 0, kQuestionCapacity - 1);
    g.theory.test_slots[size_t(slot)].selected = g.theory.answer_selection;
}

void Ctrl_Theory_Questions::Image_q_Click(int index)
{
    select_text_answer(index);
}

void Ctrl_Theory_Questions::Image_click_Click(int index)
{
    select_text_answer(index);
}

// Toggles one of up to six text answers, so several can be chosen together and a second click on
// answer 2 takes it back. A click during a flash waits for its end instead of being lost.
void Ctrl_Theory_Questions::select_text_answer(int index)
{
    if (index < 0 || index >= 6 || marked_on_screen())
        return;
    ReentryGuard guard(this, selecting_);
    if (!guard.entered())
        return;
    const int shown = shown_count_;
    if (flashing() && !wait_until(this, [this] { return !flashing(); }))
        return;
    // Other handlers may have run during the wait. Without this check a click meant for the old
    // question would toggle an answer of the new one, or of one already marked.
    if (shown != shown_count_ || marked_on_screen())
        return;
    bool& selected = values_.theory.answer_selection[size_t(index)];
    selected = !selected;
    board_->set_text_selected(index, selected);
}

void Ctrl_Theory_Questions::Image_p_Click(int index)
{
    choose_picture_answer(index);
}

void Ctrl_Theory_Questions::Image_pic_Click(int index)
{
    choose_picture_answer(index);
}

void Ctrl_Theory_Questions::choose_picture_answer(int index)
{
    if (index < 0 || index >= 4)
        return;
    if (values_.theory.review_mode == kReviewIncorrect || marked_on_screen())
        return;
    // Picture answers exclude each other: the four are cleared before the new one is set, so
    // choosing 3 after 1 leaves only 3.
    std::fill_n(values_.theory.answer_selection.begin(), 4, false);
    values_.theory.answer_selection[size_t(index)] = true;
    board_->choose_picture(index);
}

void Ctrl_Theory_Questions::Image_enter_Click()
{
    if (confirmation_visible())
        return;
    ReentryGuard guard(this, moving_);
    if (!guard.entered())
        return;
    // Hidden before any flash starts, so it cannot be pressed again during the wait; the
    // ReopenEnter outcome brings it back.
    enter_->hide();
    carry_out(plan_press(values_.bank, values_.theory, QuestionPress::Enter, entered_));
}

// True means the key is used up, also when another press is still being carried out, so an
// impatient second Return does not reach the focused button. False is left for an open end-test
// confirmation and for a PassOn plan.
bool Ctrl_Theory_Questions::take_return()
{
    if (confirmation_visible())
        return false;
    ReentryGuard guard(this, moving_);
    if (!guard.entered())
        return true;
    // The plan is made before Enter is hidden, because a key that is passed on must leave the
    // screen as it was.
    const PressPlan plan = plan_press(values_.bank, values_.theory, QuestionPress::Return, entered_);
    if (plan.then == AfterPress::PassOn)
        return false;
    enter_->hide();
    carry_out(plan);
    return true;
}

// A press during a flash is dropped, not queued. moving_ is shared with Enter, Return and
// Previous, so only one of them is carried out at a time.
void Ctrl_Theory_Questions::Image_next_Click()
{
    if (confirmation_visible() || flashing())
        return;
    ReentryGuard guard(this, moving_);
    if (!guard.entered())
        return;
    carry_out(plan_press(values_.bank, values_.theory, QuestionPress::Next, entered_));
}

void Ctrl_Theory_Questions::Image_previous_Click()
{
    ReentryGuard guard(this, moving_);
    if (!guard.entered())
        return;
    carry_out(plan_press(values_.bank, values_.theory, QuestionPress::Previous, entered_));
}

// Plays the plan's flashes one after another, then does its outcome. Each flash lets other events
// run, so the shown question is compared with the one at the start before anything is changed.
void Ctrl_Theory_Questions::carry_out(const PressPlan& plan)
{
    const int shown = shown_count_;
    const QString prompt = label_markanswer_->text();
    for (FlashText text : plan.flashes) {
        // Closed, or moved on by another handler meanwhile: nothing more to do here.
        if (!run_flash(text == FlashText::Prompt ? prompt : practice_prompt(prompt)) || shown != shown_count_)
            return;
    }
    const TheoryValues& g = values_;
    switch (plan.then) {
    case AfterPress::Stay:
    case AfterPress::PassOn:
        return;
    case AfterPress::ShowRight:
        history_answer_marked(values_.history, g.profile, g.bank, g.theory, g.theory.current_slot,
                              true); // History
        image_right_->show();
        board_->show_marked_right();
        announce(image_right_, QStringLiteral("Right"), true);
        break;
    case AfterPress::ShowWrong:
        history_answer_marked(values_.history, g.profile, g.bank, g.theory, g.theory.current_slot,
                              false); // History
        // The explanation must be in place before the announcement, which reads it from
        // label_info_.
        show_practice_answers(g.bank.question_table[size_t(shown_question())]);
        announce(image_wrong_, QStringLiteral("Wrong. ") + label_info_->text().simplified(), true);
        break;
    case AfterPress::ReopenEnter:
        board_->set_click_areas_enabled(true);
        enter_->show();
        break;
    case AfterPress::MoveNext:
        // A flash started elsewhere may still be running. If another handler moves from slot 5 to
        // 6 during the wait, going on here would reach 7 and skip a question, hence the second
        // look at the count.
        if (flashing() && !wait_until(this, [this] { return !flashing(); }))
            return;
        if (shown != shown_count_)
            return;
        ++g.theory.current_slot;
        next_question();
        return;
    case AfterPress::MovePrevious:
        // The working choice is emptied before moving; show_slot fills it again from the slot that
        // is reached.
        g.theory.answer_selection.fill(false);
        --g.theory.current_slot;
        next_question();
        return;
    }
    // Reached only by the outcomes that stay on the question and change its state; Stay and PassOn
    // keep the old value.
    entered_ = plan.entered;
}

void Ctrl_Theory_Questions::Image_flag_Click()
{
    const TheoryValues& g = values_;
    // The slot check also protects the index below, since current_slot can lie outside the test.
    if (g.theory.review_mode == kReviewIncorrect || !slot_in_test(g.theory, g.theory.current_slot))
        return;
    bool& flagged = g.theory.test_slots[size_t(g.theory.current_slot)].flagged;
    flagged = !flagged;
    show_flag_state();
}

// Leaving for the results does not go through plan_press, so the open choice is saved here first.
void Ctrl_Theory_Questions::Image_review_Click()
{
    if (confirmation_visible() || moving_)
        return;
    save_selection();
    call_end_test();
}

void Ctrl_Theory_Questions::show_flag_state()
{
    const TheoryValues& g = values_;
    const bool flagged = slot_in_test(g.theory, g.theory.current_slot) &&
                         g.theory.test_slots[size_t(g.theory.current_slot)].flagged;
    buttons_->set_flagged(flagged);
}

// Shows `text` enlarged and blinking, and returns when the timer has stopped; false tells the
// caller to do nothing more. If a flash is already running, it returns true at once and `text` is
// not shown.
bool Ctrl_Theory_Questions::run_flash(const QString& text)
{
    if (flashing())
        return true;
    saved_prompt_ = label_markanswer_->text();
    label_markanswer_->setText(text);
    flash_ticks_ = 0;
    QFont font = label_markanswer_->font();
    font.setPointSizeF(font.pointSizeF() + kFlashGrowth);
    label_markanswer_->setFont(font);
    timer1_->start();
    return wait_until(this, [this] { return !flashing(); });
}

void Ctrl_Theory_Questions::flashwrong(const QString& text)
{
    run_flash(text);
}

void Ctrl_Theory_Questions::Timer1_Timer()
{
    if (!flashing())
        return;
    ++flash_ticks_;
    // Odd ticks hide the prompt and even ticks show it, so the first tick after the start makes it
    // disappear.
    label_markanswer_->setVisible(flash_ticks_ % 2 == 0);
    if (flash_ticks_ >= kFlashTicks)
        finish_flash();
}

// Undoes run_flash: text, size and visibility. Call it only while flashing() is true, as both
// callers check; a second call would take kFlashGrowth off the normal font size.
void Ctrl_Theory_Questions::finish_flash()
{
    timer1_->stop();
    label_markanswer_->setText(saved_prompt_);
    // Set outright, because a flash cut short by a new question may stop on a hidden tick.
    label_markanswer_->setVisible(values_.theory.review_mode != kReviewIncorrect);
    QFont font = label_markanswer_->font();
    font.setPointSizeF(font.pointSizeF() - kFlashGrowth);
    label_markanswer_->setFont(font);
}

void Ctrl_Theory_Questions::Label_qnum_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (button != Qt::RightButton || !(modifiers & Qt::ShiftModifier))
        return;
    for (QLabel* label : diagnostics_)
        label->show();
}

void Ctrl_Theory_Questions::mouseMoveEvent(QMouseEvent* event)
{
    // The pointer is over bare background here, so no button is under it and all highlights are
    // dropped.
    buttons_->all_normal();
    if (FormTheoryTest2* host = theory_host(this))
        host->reset();
    QWidget::mouseMoveEvent(event);
}

bool Ctrl_Theory_Questions::eventFilter(QObject* watched, QEvent* event)
{
    // Return marks the question whichever of the screen's buttons has the focus.
    if (event->type() == QEvent::KeyPress && watched != label_qnum_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && take_return())
            return true;
    }
    // These two events come when the label itself is shown or hidden, even while the whole screen
    // is hidden, so exactly one of explanation and key line is showing at a time.
    if (watched == label_info_ &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        label_keys_->setVisible(!label_info_->isVisibleTo(this));
    if (watched == label_qnum_ && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        Label_qnum_MouseDown(mouse->button(), mouse->modifiers());
    }
    return QWidget::eventFilter(watched, event);
}

void Ctrl_Theory_Questions::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    label_question_->setFocus(Qt::OtherFocusReason);
}

void Ctrl_Theory_Questions::keyPressEvent(QKeyEvent* event)
{
    if (!take_key(event))
        QWidget::keyPressEvent(event);
}

bool Ctrl_Theory_Questions::take_key(QKeyEvent* event)
{
    const int key = event->key();
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // A key whose button is hidden is still used up, so it does nothing here and does not travel
    // on to the parent.
    auto press = [this](PictureButton* button, void (Ctrl_Theory_Questions::*handler)()) {
        if (button->isVisibleTo(this))
            (this->*handler)();
        return true;
    };
    // F is both answer f and the flag: the answer when the question has a
    // sixth answer, otherwise (and always with Shift) the flag.
    const bool flag_key =
        key == Qt::Key_F && ((event->modifiers() & Qt::ShiftModifier) || !board_->answer_shown(5));
    if (key >= Qt::Key_A && key <= Qt::Key_F && !flag_key) {
        // A gives 0 and F gives 5, the same numbers the board uses. A letter without a shown
        // answer, such as E with four answers, is swallowed without effect.
        const int index = key - Qt::Key_A;
        if (board_->answer_shown(index))
            (board_->picture_answers() ? choose_picture_answer(index) : select_text_answer(index));
        return true;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The result is ignored: with the focus on the screen itself there is no button to leave
        // the key to.
        take_return();
        return true;
    case Qt::Key_Right:
    case Qt::Key_N:
        return press(next_, &Ctrl_Theory_Questions::Image_next_Click);
    case Qt::Key_Left:
    case Qt::Key_P:
        return press(previous_, &Ctrl_Theory_Questions::Image_previous_Click);
    case Qt::Key_F:
        return press(flag_, &Ctrl_Theory_Questions::Image_flag_Click);
    case Qt::Key_R:
        return press(review_, &Ctrl_Theory_Questions::Image_review_Click);
    default:
        return false;
    }
}
