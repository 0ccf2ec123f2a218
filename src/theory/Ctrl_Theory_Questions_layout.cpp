/*
 * Builds the question screen once and places its pictures for each question. The constructor
 * stores the shared values and then calls build, which creates the widgets as children of the
 * screen, so Qt deletes them with it, and connects their signals to the handlers. Positions are in
 * twips, and widgets created later lie above earlier ones where they overlap. The logic calls
 * load_picture and place_question_picture whenever a slot is shown.
 */
#include "Ctrl_Theory_Questions_layout.h"
#include "Ctrl_Theory_Questions.h"
#include "shell/layout.h"

#include "AnswerBoard.h"
#include "Ctrl_EndTest.h"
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
#include "shell/app_look.h"
#include "shell/twips.h"
#include "shell/ReadAloudButton.h"
#include "test_model.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>

// How the question screen is laid out: its parts, where they sit and the
// pictures they show. What they do is in Ctrl_Theory_Questions.cpp.

using namespace question_screen;

// values_ must be set before build runs, because the clock is given the test state from it.
Ctrl_Theory_Questions::Ctrl_Theory_Questions(const TheoryValues& values, QWidget* parent)
    : QWidget(parent), values_(values)
{
    setObjectName(QStringLiteral("Ctrl_theory"));
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events come only while a button is held, and mouseMoveEvent could not
    // clear the highlights as the pointer leaves a button.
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
    // The label's mouse presses reach Label_qnum_MouseDown through eventFilter, so the label needs
    // no class of its own.
    label_qnum_->installEventFilter(this);
    place(label_qnum_, 105, 0, 5430, 660);

    const std::array<QString, 4> diagnostic_names{QStringLiteral("Label1"), QStringLiteral("Label_s"),
                                                  QStringLiteral("Label2"), QStringLiteral("Label_qn")};
    const std::array<QString, 4> diagnostic_texts{QStringLiteral("Section"), QString(),
                                                  QStringLiteral("Question"), QString()};
    // Each label starts where the one before it ends: 105 + 600 = 705, 705 + 300 = 1005, 1005 +
    // 750 = 1755. A change to one width moves all those after it.
    const std::array<int, 4> diagnostic_lefts{105, 705, 1005, 1755};
    const std::array<int, 4> diagnostic_widths{600, 300, 750, 400};
    for (size_t i = 0; i < diagnostics_.size(); ++i) {
        diagnostics_[i] =
            make_label(this, diagnostic_names[i], diagnostic_texts[i],
                       screen_text(arial(8), QColor(0x70, 0x70, 0x70), Qt::AlignLeft | Qt::AlignVCenter));
        place(diagnostics_[i], diagnostic_lefts[i], 30, diagnostic_widths[i], 285);
        // Created after the number and therefore above it, they stay hidden until they are asked
        // for.
        diagnostics_[i]->hide();
    }

    label_question_ =
        make_label(this, QStringLiteral("Label_question"), QString(),
                   screen_text(arial(kQuestionPoints), QColor(), Qt::AlignLeft | Qt::AlignTop, true));
    place(label_question_, 105, 660, 5430, 2040);
    // Each question opens with the focus here, so a screen reader reads it.
    label_question_->setFocusPolicy(Qt::TabFocus);

    label_markanswer_ =
        make_label(this, QStringLiteral("Label_markanswer"), QString(),
                   screen_text(arial(12, true), vb_colour(kColourOrange), Qt::AlignLeft | Qt::AlignVCenter));
    place(label_markanswer_, 105, 2760, 5430, 540);

    image_qpic_ = new PictureBox(QStringLiteral("Image_qpic"), false, this);
    // The pointer passes through the picture to the screen, so moving over it clears the button
    // highlights like bare background.
    image_qpic_->setAttribute(Qt::WA_TransparentForMouseEvents);
    image_qpic_->hide();

    board_ = new AnswerBoard(this);
    place(board_, 0, AnswerBoard::kTop, kScreenWidth, AnswerBoard::kHeight);
    // The board reports only which answer was clicked; the choice itself is kept by the screen,
    // which tells the board what to draw.
    connect(board_, &AnswerBoard::text_answer_clicked, this, &Ctrl_Theory_Questions::select_text_answer);
    connect(board_, &AnswerBoard::picture_answer_clicked, this,
            &Ctrl_Theory_Questions::choose_picture_answer);

    buttons_ = new QuestionButtons(this);
    place(buttons_, 0, QuestionButtons::kTop, kScreenWidth, QuestionButtons::kHeight);
    // The row owns the buttons; these pointers are shortcuts, so the screen can show, hide and
    // connect each one directly.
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
    // A focused button gets Return before the screen does. The filter lets take_return see it
    // first, and the button gets it only when that returns false.
    for (PictureButton* button : {previous_, flag_, enter_, review_, next_})
        button->installEventFilter(this);
    previous_->hide();
    flag_->hide();
    review_->hide();

    // Must be created before the labels and marks that sit on it, or it would cover them.
    info_band_ = new QWidget(this);
    info_band_->setObjectName(QStringLiteral("Shape_info"));
    info_band_->setAttribute(Qt::WA_TransparentForMouseEvents);
    paint_background(info_band_, vb_colour(0x00E0E0E0));
    place(info_band_, 0, kBandTop, kScreenWidth, kScreenHeight - kBandTop);

    label_info_ = make_label(
        this, QStringLiteral("Label_info"), QString(),
        screen_text(arial(kInfoPoints), QColor(0x20, 0x20, 0x20), Qt::AlignLeft | Qt::AlignVCenter, true));
    // Hidden before the filter is installed: the filter answers a hide by changing label_keys_,
    // which does not exist yet at this point.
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
    // Ends 15 above the bottom edge. It may share its space with the explanation because
    // eventFilter shows only one of the two.
    place(label_keys_, 180, kScreenHeight - kBandLine - 15, 8370, kBandLine);

    image_right_ = new MarkPicture(QStringLiteral("Image_right"), true, this);
    image_wrong_ = new MarkPicture(QStringLiteral("Image_wrong"), false, this);
    const int mark_side = 900;
    // Centres the marks in the band: in a band 1500 high, (1500 - 900) / 2 leaves 300 above and
    // below.
    const int mark_top = kBandTop + (kScreenHeight - kBandTop - mark_side) / 2;
    // Both marks use the same place, as an answer gets one or the other. The explanation ends at
    // 180 + 8370 = 8550, so 150 stays free before them.
    place(image_right_, 8700, mark_top, mark_side, mark_side);
    place(image_wrong_, 8700, mark_top, mark_side, mark_side);
    image_right_->hide();
    image_wrong_->hide();

    clock_ = new RealTestClock(values_.theory, this);
    clock_->setFont(arial(12, true));
    clock_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    clock_->setStyleSheet(QStringLiteral("color: #10469f;"));
    // Lies over the right part of the prompt's row and ends at 3835, just before the read-aloud
    // button at 3900. That button ends at 5535, level with the prompt and question labels.
    place(clock_, 1935, 2760, 1900, 540);
    connect(clock_, &RealTestClock::time_up, this, &Ctrl_Theory_Questions::run_out_of_time);

    read_aloud_ = new ReadAloudButton(this);
    place(read_aloud_, 3900, 2790, 1635, 480);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    // The timer repeats but is not started here: run_flash starts it and finish_flash stops it,
    // and its running state is what flashing() reports.
    timer1_->setInterval(kFlashInterval);
    connect(timer1_, &QTimer::timeout, this, &Ctrl_Theory_Questions::Timer1_Timer);
}

// Returns an empty pixmap for an empty name or a failed load, so callers need no error handling.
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

// Call it after set_picture, as it goes by the picture the box holds now. A question without one
// hides the box, or the last question's picture would stay on screen.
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
    // Centred across the corner but kept at its top: a picture fitted to 200 wide in an area of
    // 270 starts (270 - 200) / 2 = 35 from the left.
    image_qpic_->setGeometry(area.left() + (area.width() - size.width()) / 2, area.top(), size.width(),
                             size.height());
    image_qpic_->show();
}
