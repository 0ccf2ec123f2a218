#pragma once

#include "theory/theory_values.h"
#include <QWidget>

#include <array>

struct PressPlan;
class AnswerBoard;
class MarkPicture;
class PictureBox;
class PictureButton;
class QuestionButtons;
class ReadAloudButton;
class RealTestClock;
class QLabel;
class QPixmap;
class QTimer;
struct QuestionRecord;

// The question screen (host child Ctrl_theory): one slot of the current test
// at a time, its answers as text cells or pictures, the prompt and the buttons
// that mark and move through the test.
class Ctrl_Theory_Questions : public QWidget {
    Q_OBJECT
public:
    explicit Ctrl_Theory_Questions(const TheoryValues& values, QWidget* parent = nullptr);

    // Draws a new test from the global state and shows its first question.
    void init();
    // Chooses the slot for the review mode and shows it; the host's end_test
    // when navigation runs off either end.
    void next_question();
    // Flashes `text` in the prompt for 1.5 seconds; returns when it is over.
    void flashwrong(const QString& text);
    void Timer1_Timer();

    void Image_q_Click(int index);
    void Image_click_Click(int index);
    void Image_p_Click(int index);
    void Image_pic_Click(int index);
    void Image_enter_Click();
    void Image_next_Click();
    void Image_previous_Click();
    void Image_flag_Click();
    void Image_review_Click();
    void Label_qnum_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

    // The screen's keys: letters choose answers, Enter, arrows and N, P, F, R
    // press the buttons. False for a key that is not the screen's.
    bool take_key(QKeyEvent* event);
    // Return: marks the question while it is open to marking; false when the
    // key is left to the button with the focus.
    bool take_return();

    RealTestClock* clock() const { return clock_; }
    bool entered() const { return entered_; }
    bool flashing() const;
    int flash_ticks() const { return flash_ticks_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TheoryValues values_;
    void build();
    // Shows a press's flashes and then does what follows.
    void carry_out(const PressPlan& plan);
    bool run_flash(const QString& text);
    void finish_flash();
    void show_slot(int slot);
    void show_review_answers(int question);
    QPixmap load_picture(const QString& name);
    void show_explanation(const QString& text);
    void place_question_picture();
    // The question as one reading (number, text, picture, prompt), with the focus.
    void read_question_aloud();
    void select_text_answer(int index);
    void choose_picture_answer(int index);
    void save_selection();
    void show_flag_state();
    bool confirmation_visible() const;
    bool marked_on_screen() const;
    void call_end_test();
    void show_practice_answers(const QuestionRecord& q);
    void run_out_of_time();
    int shown_question() const;

    QLabel* label_qnum_ = nullptr;
    QLabel* label_markanswer_ = nullptr;
    QLabel* label_question_ = nullptr;
    PictureBox* image_qpic_ = nullptr;
    AnswerBoard* board_ = nullptr;
    QuestionButtons* buttons_ = nullptr;
    PictureButton* previous_ = nullptr;
    PictureButton* flag_ = nullptr;
    PictureButton* enter_ = nullptr;
    PictureButton* review_ = nullptr;
    PictureButton* next_ = nullptr;
    QWidget* info_band_ = nullptr;
    QLabel* label_info_ = nullptr;
    QLabel* label_band_ = nullptr;
    QLabel* label_keys_ = nullptr;
    MarkPicture* image_right_ = nullptr;
    MarkPicture* image_wrong_ = nullptr;
    std::array<QLabel*, 4> diagnostics_{};
    QTimer* timer1_ = nullptr;
    RealTestClock* clock_ = nullptr;
    ReadAloudButton* read_aloud_ = nullptr;

    bool entered_ = false;
    QString saved_prompt_;
    int flash_ticks_ = 0;
    // Handlers that wait for a flash are not entered again while they wait.
    bool moving_ = false;
    bool selecting_ = false;
    // Counts the questions shown; a handler that waited stops when the screen
    // has moved on meanwhile.
    int shown_count_ = 0;
};
