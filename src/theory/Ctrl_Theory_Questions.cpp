#include "Ctrl_Theory_Questions.h"

#include "AnswerBoard.h"
#include "FormTheoryTest2.h"
#include "QuestionButtons.h"
#include "TheoryArt.h"
#include "answer_review.h"
#include "content/extract_media.h"
#include "shell/EventWait.h"
#include "shell/FormRegistry.h"
#include "shell/PictureButton.h"
#include "shell/UiHelpers.h"
#include "shell/global_state.h"
#include "shell/twips.h"
#include "test_model.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>

namespace {
constexpr int kScreenWidth = 9735;
constexpr int kScreenHeight = 8550;
constexpr int kFlashInterval = 250;
constexpr int kFlashTicks = 6;
constexpr double kFlashGrowth = 2.0;

constexpr int kBandTop = 7290;
constexpr double kQuestionPoints = 11.25;
constexpr double kInfoPoints = 10;
constexpr double kSmallestPoints = 7.5;
constexpr int kQuestionPictureLeft = 5670;
constexpr int kQuestionPictureBottom = 3360;

QLabel* make_label(QWidget* parent, const QString& name, const QString& text, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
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
    label_qnum_ = make_label(this, QStringLiteral("Label_qnum"), QString(), arial(27.75, true));
    label_qnum_->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    label_qnum_->setAlignment(Qt::AlignCenter);
    label_qnum_->setStyleSheet(QStringLiteral("color: #10469f;"));
    label_qnum_->installEventFilter(this);
    place(label_qnum_, 105, 0, 5430, 660);

    const std::array<QString, 4> diagnostic_names{QStringLiteral("Label1"), QStringLiteral("Label_s"),
                                                  QStringLiteral("Label2"), QStringLiteral("Label_qn")};
    const std::array<QString, 4> diagnostic_texts{QStringLiteral("Section"), QString(),
                                                  QStringLiteral("Question"), QString()};
    const std::array<int, 4> diagnostic_lefts{105, 705, 1005, 1755};
    const std::array<int, 4> diagnostic_widths{600, 300, 750, 400};
    for (size_t i = 0; i < diagnostics_.size(); ++i) {
        diagnostics_[i] = make_label(this, diagnostic_names[i], diagnostic_texts[i], arial(8));
        diagnostics_[i]->setStyleSheet(QStringLiteral("color: #707070;"));
        place(diagnostics_[i], diagnostic_lefts[i], 30, diagnostic_widths[i], 285);
        diagnostics_[i]->hide();
    }

    label_question_ = make_label(this, QStringLiteral("Label_question"), QString(), arial(kQuestionPoints));
    label_question_->setWordWrap(true);
    label_question_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(label_question_, 105, 660, 5430, 2040);

    label_markanswer_ = make_label(this, QStringLiteral("Label_markanswer"), QString(), arial(12, true));
    label_markanswer_->setStyleSheet(QStringLiteral("color: %1;").arg(vb_colour(kColourOrange).name()));
    label_markanswer_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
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
    previous_->hide();
    flag_->hide();
    review_->hide();

    info_band_ = new QWidget(this);
    info_band_->setObjectName(QStringLiteral("Shape_info"));
    info_band_->setAttribute(Qt::WA_TransparentForMouseEvents);
    paint_background(info_band_, vb_colour(0x00E0E0E0));
    place(info_band_, 0, kBandTop, kScreenWidth, kScreenHeight - kBandTop);

    label_info_ = make_label(this, QStringLiteral("Label_info"), QString(), arial(kInfoPoints));
    label_info_->setWordWrap(true);
    label_info_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_info_->setStyleSheet(QStringLiteral("color: #202020;"));
    place(label_info_, 180, kBandTop + 45, 8370, kScreenHeight - kBandTop - 90);
    label_info_->hide();

    image_right_ = new MarkPicture(QStringLiteral("Image_right"), true, this);
    image_wrong_ = new MarkPicture(QStringLiteral("Image_wrong"), false, this);
    const int mark_side = 900;
    const int mark_top = kBandTop + (kScreenHeight - kBandTop - mark_side) / 2;
    place(image_right_, 8700, mark_top, mark_side, mark_side);
    place(image_wrong_, 8700, mark_top, mark_side, mark_side);
    image_right_->hide();
    image_wrong_->hide();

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
    draw_test();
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
    previous_->setVisible(slot != 1 && g.random_test);

    const QuestionPictures pictures = question_pictures(q);
    image_qpic_->set_picture(load_picture(pictures.question));
    place_question_picture();

    label_question_->setText(question_display_text(q.text));
    fit_label_font(label_question_, kQuestionPoints, kSmallestPoints);
    label_markanswer_->setText(answer_prompt(q.correct_count));
    show_explanation(q.explanation);
    label_qnum_->setText(QString::number(slot));
    show_flag_state();

    board_->show_answers(q, g.answer_selection);
    for (int i = 0; i < 4; ++i) {
        QPixmap picture;
        if (board_->picture_answers() && i < pictures.answers.size())
            picture = load_picture(pictures.answers[i]);
        board_->set_picture_answer(i, picture);
    }

    diagnostics_[1]->setText(QString::number(q.section));
    diagnostics_[3]->setText(QString::number(q.number_in_section));

    if (g.random_test) {
        flag_->show();
        review_->show();
        enter_->hide();
    } else {
        entered_ = false;
        enter_->show();
        review_->hide();
    }

    if (g.review_mode == kReviewIncorrect)
        show_review_answers(question);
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
    GlobalState& g = global_state;
    save_selection();
    enter_->hide();
    if (mark_slot(g.current_slot)) {
        image_right_->show();
    } else if (g.answer_count_mismatch) {
        const int shown = shown_count_;
        if (!run_flash(label_markanswer_->text()) || shown != shown_count_)
            return;
        entered_ = false;
        board_->set_click_areas_enabled(true);
        enter_->show();
        return;
    } else {
        image_wrong_->show();
        label_info_->show();
    }
    entered_ = true;
}

void Ctrl_Theory_Questions::Image_next_Click()
{
    if (confirmation_visible() || flashing())
        return;
    ReentryGuard guard(this, moving_);
    if (!guard.entered())
        return;
    GlobalState& g = global_state;
    const int shown = shown_count_;
    g.nav_step = 1;
    const bool reviewing = g.review_mode == kReviewIncorrect;
    const bool before_enter = !g.random_test && !entered_;
    if (!reviewing) {
        save_selection();
        if ((g.random_test || before_enter) && !mark_slot(g.current_slot) && g.answer_count_mismatch) {
            const QString prompt = label_markanswer_->text();
            if (!run_flash(g.random_test ? prompt : practice_prompt(prompt)) || shown != shown_count_)
                return;
        }
        if (before_enter) {
            run_flash(practice_prompt(label_markanswer_->text()));
            return;
        }
    }
    if (flashing() && !wait_until(this, [this] { return !flashing(); }))
        return;
    if (shown != shown_count_)
        return;
    ++g.current_slot;
    next_question();
}

void Ctrl_Theory_Questions::Image_previous_Click()
{
    ReentryGuard guard(this, moving_);
    if (!guard.entered())
        return;
    GlobalState& g = global_state;
    g.nav_step = -1;
    save_selection();
    mark_slot(g.current_slot);
    // Clearing the selection belongs to leaving the question; staying on it
    // must keep what is on screen, or a later Next would save nothing.
    if (g.current_slot < 2)
        return;
    g.answer_selection.fill(false);
    --g.current_slot;
    next_question();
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
    const int key = event->key();
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    auto press = [](PictureButton* button, void (Ctrl_Theory_Questions::*handler)(),
                    Ctrl_Theory_Questions* self) {
        if (button->isVisibleTo(self))
            (self->*handler)();
    };
    // F is both answer f and the flag: the answer when the question has a
    // sixth answer, otherwise (and always with Shift) the flag.
    const bool flag_key =
        key == Qt::Key_F && ((event->modifiers() & Qt::ShiftModifier) || !board_->answer_shown(5));
    if (!command && key >= Qt::Key_A && key <= Qt::Key_F && !flag_key) {
        const int index = key - Qt::Key_A;
        if (board_->answer_shown(index))
            (board_->picture_answers() ? choose_picture_answer(index) : select_text_answer(index));
        return;
    }
    if (command) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press(enter_, &Ctrl_Theory_Questions::Image_enter_Click, this);
        return;
    case Qt::Key_Right:
    case Qt::Key_N:
        press(next_, &Ctrl_Theory_Questions::Image_next_Click, this);
        return;
    case Qt::Key_Left:
    case Qt::Key_P:
        press(previous_, &Ctrl_Theory_Questions::Image_previous_Click, this);
        return;
    case Qt::Key_F:
        press(flag_, &Ctrl_Theory_Questions::Image_flag_Click, this);
        return;
    case Qt::Key_R:
        press(review_, &Ctrl_Theory_Questions::Image_review_Click, this);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
