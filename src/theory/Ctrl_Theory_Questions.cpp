#include "Ctrl_Theory_Questions.h"
#include "shell/layout.h"

#include "AnswerBoard.h"
#include "Ctrl_Theory_Review.h"
#include "FormTheoryTest2.h"
#include "QuestionButtons.h"
#include "RealTestClock.h"
#include "TheoryArt.h"
#include "answer_review.h"
#include "content/extract_media.h"
#include "question_press.h"
#include "real_test.h"
#include "shell/EventWait.h"
#include "shell/FormRegistry.h"
#include "shell/PictureButton.h"
#include "shell/UiHelpers.h"
#include "shell/global_state.h"
#include "shell/twips.h"
#include "speech/ReadAloudButton.h"
#include "speech/speech_text.h"
#include "test_model.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int kScreenWidth = kWorkAreaWidth;
constexpr int kScreenHeight = kWorkAreaHeight;
constexpr int kFlashInterval = 250;
constexpr int kFlashTicks = 6;
constexpr double kFlashGrowth = 2.0;

constexpr int kBandTop = 7290;
constexpr double kQuestionPoints = 11.25;
constexpr double kInfoPoints = 10;
constexpr double kSmallestPoints = 7.5;
constexpr int kQuestionPictureLeft = 5670;
constexpr int kQuestionPictureBottom = 3360;
constexpr int kBandLine = 285;

// The screen's texts let the pointer through to the screen beneath.
LabelStyle screen_text(const QFont& font, const QColor& colour, Qt::Alignment alignment, bool wrap = false)
{
    return {font, colour, alignment, wrap, true};
}

bool shown_on(const QWidget* widget, const QWidget* screen)
{
    return widget && widget->isVisibleTo(screen);
}
} // namespace

Ctrl_Theory_Questions::Ctrl_Theory_Questions(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Ctrl_theory"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    paint_background(this, Qt::white);
    resize(twips_size(kScreenWidth, kScreenHeight));
    build();
}

void Ctrl_Theory_Questions::build()
{
    // The number takes the mouse: Shift and the right button show the diagnostics.
    // "Question 12 of 35" must fit the column beside the picture.
    label_qnum_ = make_label(this, QStringLiteral("Label_qnum"), QString(),
                             {arial(20, true), QColor(0x10, 0x46, 0x9f), Qt::AlignCenter, false, false});
    label_qnum_->installEventFilter(this);
    place(label_qnum_, 105, 0, 5430, 660);

    const std::array<QString, 4> diagnostic_names{QStringLiteral("Label1"), QStringLiteral("Label_s"),
                                                  QStringLiteral("Label2"), QStringLiteral("Label_qn")};
    const std::array<QString, 4> diagnostic_texts{QStringLiteral("Section"), QString(),
                                                  QStringLiteral("Question"), QString()};
    const std::array<int, 4> diagnostic_lefts{105, 705, 1005, 1755};
    const std::array<int, 4> diagnostic_widths{600, 300, 750, 400};
    for (size_t i = 0; i < diagnostics_.size(); ++i) {
        diagnostics_[i] =
            make_label(this, diagnostic_names[i], diagnostic_texts[i],
                       screen_text(arial(8), QColor(0x70, 0x70, 0x70), Qt::AlignLeft | Qt::AlignVCenter));
        place(diagnostics_[i], diagnostic_lefts[i], 30, diagnostic_widths[i], 285);
        diagnostics_[i]->hide();
    }

    label_question_ =
        make_label(this, QStringLiteral("Label_question"), QString(),
                   screen_text(arial(kQuestionPoints), QColor(), Qt::AlignLeft | Qt::AlignTop, true));
    place(label_question_, 105, 660, 5430, 2040);

    label_markanswer_ =
        make_label(this, QStringLiteral("Label_markanswer"), QString(),
                   screen_text(arial(12, true), vb_colour(kColourOrange), Qt::AlignLeft | Qt::AlignVCenter));
    place(label_markanswer_, 105, 2760, 5430, 540);

    image_qpic_ = new PictureBox(QStringLiteral("Image_qpic"), false, this);
    image_qpic_->setAttribute(Qt::WA_TransparentForMouseEvents);
    image_qpic_->hide();

    board_ = new AnswerBoard(this);
    place(board_, 0, AnswerBoard::kTop, kScreenWidth, AnswerBoard::kHeight);
    connect(board_, &AnswerBoard::text_answer_clicked, this, &Ctrl_Theory_Questions::select_text_answer);
    connect(board_, &AnswerBoard::picture_answer_clicked, this,
            &Ctrl_Theory_Questions::choose_picture_answer);

    buttons_ = new QuestionButtons(this);
    place(buttons_, 0, QuestionButtons::kTop, kScreenWidth, QuestionButtons::kHeight);
    previous_ = buttons_->previous();
    flag_ = buttons_->flag();
    enter_ = buttons_->enter();
    review_ = buttons_->review();
    next_ = buttons_->next();
    connect(previous_, &PictureButton::clicked, this, &Ctrl_Theory_Questions::Image_previous_Click);
    connect(flag_, &PictureButton::clicked, this, &Ctrl_Theory_Questions::Image_flag_Click);
    connect(enter_, &PictureButton::clicked, this, &Ctrl_Theory_Questions::Image_enter_Click);
    connect(review_, &PictureButton::clicked, this, &Ctrl_Theory_Questions::Image_review_Click);
    connect(next_, &PictureButton::clicked, this, &Ctrl_Theory_Questions::Image_next_Click);
    for (PictureButton* button : {previous_, flag_, enter_, review_, next_})
        button->installEventFilter(this);
    previous_->hide();
    flag_->hide();
    review_->hide();

    info_band_ = new QWidget(this);
    info_band_->setObjectName(QStringLiteral("Shape_info"));
    info_band_->setAttribute(Qt::WA_TransparentForMouseEvents);
    paint_background(info_band_, vb_colour(0x00E0E0E0));
    place(info_band_, 0, kBandTop, kScreenWidth, kScreenHeight - kBandTop);

    label_info_ = make_label(
        this, QStringLiteral("Label_info"), QString(),
        screen_text(arial(kInfoPoints), QColor(0x20, 0x20, 0x20), Qt::AlignLeft | Qt::AlignVCenter, true));
    label_info_->hide();
    // The ADI test's band over the explanation; the keys, which give way
    // to an explanation, at the foot of the band.
    label_info_->installEventFilter(this);
    label_band_ =
        make_label(this, QStringLiteral("Label_band"), QString(),
                   screen_text(arial(9, true), QColor(0x10, 0x46, 0x9f), Qt::AlignLeft | Qt::AlignVCenter));
    place(label_band_, 180, kBandTop + 30, 9375, kBandLine);
    label_band_->hide();
    label_keys_ =
        make_label(this, QStringLiteral("Label_keys"), QString(),
                   screen_text(arial(8), QColor(0x50, 0x50, 0x50), Qt::AlignLeft | Qt::AlignVCenter));
    place(label_keys_, 180, kScreenHeight - kBandLine - 15, 8370, kBandLine);

    image_right_ = new MarkPicture(QStringLiteral("Image_right"), true, this);
    image_wrong_ = new MarkPicture(QStringLiteral("Image_wrong"), false, this);
    const int mark_side = 900;
    const int mark_top = kBandTop + (kScreenHeight - kBandTop - mark_side) / 2;
    place(image_right_, 8700, mark_top, mark_side, mark_side);
    place(image_wrong_, 8700, mark_top, mark_side, mark_side);
    image_right_->hide();
    image_wrong_->hide();

    clock_ = new RealTestClock(this);
    clock_->setFont(arial(12, true));
    clock_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    clock_->setStyleSheet(QStringLiteral("color: #10469f;"));
    place(clock_, 1935, 2760, 1900, 540);
    connect(clock_, &RealTestClock::time_up, this, &Ctrl_Theory_Questions::run_out_of_time);

    read_aloud_ = new ReadAloudButton(this);
    place(read_aloud_, 3900, 2790, 1635, 480);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(kFlashInterval);
    connect(timer1_, &QTimer::timeout, this, &Ctrl_Theory_Questions::Timer1_Timer);
}

bool Ctrl_Theory_Questions::flashing() const
{
    return timer1_->isActive();
}

void Ctrl_Theory_Questions::init()
{
    // Real conditions belong to the random Car and Bike test alone.
    if (!real_conditions_offered())
        global_state.real_conditions = false;
    draw_test();
    clock_->start();
    if (global_state.test_length == 0)
        report_problem(this, QStringLiteral("The question bank holds no questions for this choice."));
    if (!global_state.random_test) {
        flag_->hide();
        review_->hide();
        previous_->hide();
        enter_->show();
    }
    next_question();
}

void Ctrl_Theory_Questions::next_question()
{
    ++shown_count_;
    // A new question ends a flash left over from the last one.
    if (flashing())
        finish_flash();
    GlobalState& g = global_state;
    label_markanswer_->show();
    label_info_->hide();
    image_right_->hide();
    image_wrong_->hide();
    flag_->hide();

    const bool in_test = choose_slot();
    if (g.review_mode == kReviewIncorrect) {
        label_markanswer_->hide();
        label_info_->show();
    }
    if (!in_test) {
        call_end_test();
        return;
    }
    show_slot(g.current_slot);
}

int Ctrl_Theory_Questions::shown_question() const
{
    const int slot = std::clamp(global_state.current_slot, 0, kQuestionCapacity - 1);
    return std::clamp(global_state.test_slots[size_t(slot)].question, 0, kQuestionCapacity - 1);
}

void Ctrl_Theory_Questions::show_slot(int slot)
{
    GlobalState& g = global_state;
    const int question = shown_question();
    const QuestionRecord& q = g.question_table[size_t(question)];
    const TestSlot& s = g.test_slots[size_t(slot)];

    std::copy_n(s.selected.begin(), 6, g.answer_selection.begin());
    const bool reviewing = g.review_mode == kReviewIncorrect;
    previous_->setVisible(slot != 1 && (g.random_test || reviewing));

    const QuestionPictures pictures = question_pictures(q);
    image_qpic_->set_picture(load_picture(pictures.question));
    place_question_picture();

    label_question_->setText(question_display_text(q.text));
    fit_label_font(label_question_, kQuestionPoints, kSmallestPoints);
    label_markanswer_->setText(answer_prompt(q.correct_count));
    label_qnum_->setText(question_heading(slot));
    show_flag_state();
    const QString band = adi_band_line(q);
    label_band_->setText(band);
    label_band_->setVisible(!band.isEmpty());
    const int info_top = kBandTop + 45 + (band.isEmpty() ? 0 : kBandLine);
    place(label_info_, 180, info_top, 8370, kScreenHeight - 45 - info_top);
    label_keys_->setText(question_keys_line(g.random_test, g.review_mode));
    show_explanation(q.explanation);

    board_->show_answers(q, g.answer_selection);
    for (int i = 0; i < 4; ++i) {
        QPixmap picture;
        if (board_->picture_answers() && i < pictures.answers.size())
            picture = load_picture(pictures.answers[i]);
        board_->set_picture_answer(i, picture);
    }

    diagnostics_[1]->setText(QString::number(q.section));
    diagnostics_[3]->setText(QString::number(q.number_in_section));

    // A scored test is not flagged or marked any more; Review goes back to the results.
    review_->set_caption(reviewing ? QStringLiteral("Results") : QStringLiteral("Review"));
    if (g.random_test) {
        flag_->setVisible(!reviewing);
        review_->show();
        enter_->hide();
    } else {
        entered_ = false;
        enter_->setVisible(!reviewing);
        review_->setVisible(reviewing);
    }

    if (g.review_mode == kReviewIncorrect)
        show_review_answers(question);
    const bool picture_answers = board_->picture_answers();
    read_aloud_->set_text(
        question_speech({q.text,
                         picture_answers ? QStringList(pictures.answers.size(), QString())
                                         : QStringList(q.answers.begin(), q.answers.end()),
                         answer_prompt(q.correct_count), !pictures.question.isEmpty(), picture_answers}));
}

void Ctrl_Theory_Questions::show_review_answers(int question)
{
    QuestionRecord& q = global_state.question_table[size_t(question)];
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
    clock_->stop();
    QWidget* host = window();
    auto* review = child_named<Ctrl_Theory_Review>(host, QStringLiteral("Ctrl_Review"));
    const bool on_question = isVisibleTo(host);
    // Nothing to end when the user has left the test or it was scored already.
    if (!review || (!on_question && !review->isVisibleTo(host)) ||
        global_state.review_mode == kReviewIncorrect)
        return;
    if (on_question && slot_in_test(global_state.current_slot))
        save_selection();
    if (QWidget* confirmation = child_named(host, QStringLiteral("Ctrl_EndTest1")))
        confirmation->hide();
    QPointer<Ctrl_Theory_Questions> self(this);
    review->Image_endtest_Click();
    if (self)
        hide();
}

void Ctrl_Theory_Questions::show_explanation(const QString& text)
{
    label_info_->setText(text);
    fit_label_font(label_info_, kInfoPoints, kSmallestPoints);
}

QPixmap Ctrl_Theory_Questions::load_picture(const QString& name)
{
    QPixmap picture;
    if (name.isEmpty())
        return picture;
    QString resource = question_picture_resource(name);
    const QString path = extract_media(resource);
    // A picture that cannot be fetched stays empty; the question still works.
    if (!path.isEmpty())
        picture.load(path);
    return picture;
}

void Ctrl_Theory_Questions::place_question_picture()
{
    if (!image_qpic_->has_picture()) {
        image_qpic_->hide();
        return;
    }
    // Pictures are made for this corner (270 x 224); larger ones are scaled down.
    const QRect area =
        twips_rect(kQuestionPictureLeft, 0, kScreenWidth - kQuestionPictureLeft, kQuestionPictureBottom);
    const QSize size = image_qpic_->fitted_size(area.size());
    image_qpic_->setGeometry(area.left() + (area.width() - size.width()) / 2, area.top(), size.width(),
                             size.height());
    image_qpic_->show();
}

bool Ctrl_Theory_Questions::marked_on_screen() const
{
    return shown_on(image_right_, this) || shown_on(image_wrong_, this);
}

bool Ctrl_Theory_Questions::confirmation_visible() const
{
    const QWidget* confirmation = child_named(window(), QStringLiteral("Ctrl_EndTest1"));
    return confirmation && confirmation->isVisibleTo(window());
}

void Ctrl_Theory_Questions::call_end_test()
{
    if (FormTheoryTest2* host = theory_host(this))
        host->end_test();
}

void Ctrl_Theory_Questions::save_selection()
{
    GlobalState& g = global_state;
    const int slot = std::clamp(g.current_slot, 0, kQuestionCapacity - 1);
    g.test_slots[size_t(slot)].selected = g.answer_selection;
}

void Ctrl_Theory_Questions::Image_q_Click(int index)
{
    select_text_answer(index);
}

void Ctrl_Theory_Questions::Image_click_Click(int index)
{
    select_text_answer(index);
}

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
    if (shown != shown_count_ || marked_on_screen())
        return;
    bool& selected = global_state.answer_selection[size_t(index)];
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
    if (global_state.review_mode == kReviewIncorrect || marked_on_screen())
        return;
    std::fill_n(global_state.answer_selection.begin(), 4, false);
    global_state.answer_selection[size_t(index)] = true;
    board_->choose_picture(index);
}

void Ctrl_Theory_Questions::Image_enter_Click()
{
    if (confirmation_visible())
        return;
    ReentryGuard guard(this, moving_);
    if (!guard.entered())
        return;
    enter_->hide();
    carry_out(plan_press(QuestionPress::Enter, entered_));
}

bool Ctrl_Theory_Questions::take_return()
{
    if (confirmation_visible())
        return false;
    ReentryGuard guard(this, moving_);
    if (!guard.entered())
        return true;
    const PressPlan plan = plan_press(QuestionPress::Return, entered_);
    if (plan.then == AfterPress::PassOn)
        return false;
    enter_->hide();
    carry_out(plan);
    return true;
}

void Ctrl_Theory_Questions::Image_next_Click()
{
    if (confirmation_visible() || flashing())
        return;
    ReentryGuard guard(this, moving_);
    if (!guard.entered())
        return;
    carry_out(plan_press(QuestionPress::Next, entered_));
}

void Ctrl_Theory_Questions::Image_previous_Click()
{
    ReentryGuard guard(this, moving_);
    if (!guard.entered())
        return;
    carry_out(plan_press(QuestionPress::Previous, entered_));
}

void Ctrl_Theory_Questions::carry_out(const PressPlan& plan)
{
    const int shown = shown_count_;
    const QString prompt = label_markanswer_->text();
    for (FlashText text : plan.flashes) {
        // Closed, or moved on by another handler meanwhile: nothing more to do here.
        if (!run_flash(text == FlashText::Prompt ? prompt : practice_prompt(prompt)) || shown != shown_count_)
            return;
    }
    GlobalState& g = global_state;
    switch (plan.then) {
    case AfterPress::Stay:
    case AfterPress::PassOn:
        return;
    case AfterPress::ShowRight:
        image_right_->show();
        break;
    case AfterPress::ShowWrong:
        show_practice_answers(g.question_table[size_t(shown_question())]);
        break;
    case AfterPress::ReopenEnter:
        board_->set_click_areas_enabled(true);
        enter_->show();
        break;
    case AfterPress::MoveNext:
        if (flashing() && !wait_until(this, [this] { return !flashing(); }))
            return;
        if (shown != shown_count_)
            return;
        ++g.current_slot;
        next_question();
        return;
    case AfterPress::MovePrevious:
        g.answer_selection.fill(false);
        --g.current_slot;
        next_question();
        return;
    }
    entered_ = plan.entered;
}

void Ctrl_Theory_Questions::Image_flag_Click()
{
    GlobalState& g = global_state;
    if (g.review_mode == kReviewIncorrect || !slot_in_test(g.current_slot))
        return;
    bool& flagged = g.test_slots[size_t(g.current_slot)].flagged;
    flagged = !flagged;
    show_flag_state();
}

void Ctrl_Theory_Questions::Image_review_Click()
{
    if (confirmation_visible() || moving_)
        return;
    save_selection();
    call_end_test();
}

void Ctrl_Theory_Questions::show_flag_state()
{
    const GlobalState& g = global_state;
    const bool flagged = slot_in_test(g.current_slot) && g.test_slots[size_t(g.current_slot)].flagged;
    buttons_->set_flagged(flagged);
}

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
    label_markanswer_->setVisible(flash_ticks_ % 2 == 0);
    if (flash_ticks_ >= kFlashTicks)
        finish_flash();
}

void Ctrl_Theory_Questions::finish_flash()
{
    timer1_->stop();
    label_markanswer_->setText(saved_prompt_);
    label_markanswer_->setVisible(global_state.review_mode != kReviewIncorrect);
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
    setFocus(Qt::OtherFocusReason);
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
        const int index = key - Qt::Key_A;
        if (board_->answer_shown(index))
            (board_->picture_answers() ? choose_picture_answer(index) : select_text_answer(index));
        return true;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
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
