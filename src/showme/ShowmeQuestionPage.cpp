/*
 * Lays out one question with its Answer button, and keeps the answer text and pictures out of
 * sight until the button is used. The constructor creates everything once, and from then on
 * show_answer alone switches between the asking and the answered state. It also hands the page's
 * current text to the read-aloud button, so that button has to exist before the first call. A page
 * is reused on later visits, and present() puts it back to asking.
 */
#include "ShowmeQuestionPage.h"
#include "shell/ReadAloudButton.h"

#include "content/extract_media.h"
#include "shell/Ctrl_Answer.h"
#include "shell/PictureButton.h"
#include "shell/UiHelpers.h"
#include "shell/app_look.h"
#include "shell/twips.h"
#include "showme_questions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
const QColor kBlue(16, 70, 160);
const QColor kInk(30, 30, 30);

QLabel* text_label(QWidget* parent, const QString& name, const QString& text, double points, bool bold,
                   const QColor& ink)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(arial(points, bold));
    label->setWordWrap(true);
    // Plain text shows characters such as < as they are typed instead of reading them as markup.
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(ink.name()));
    return label;
}

// Having no path and failing to load both end in a null pixmap, which show_answer takes as a sign
// to keep the label hidden.
QPixmap content_picture(const QString& name)
{
    QString resource = name;
    const QString path = extract_media(resource);
    QPixmap picture;
    // A picture that cannot be fetched leaves its place empty; the page works.
    if (!path.isEmpty())
        picture.load(path);
    return picture;
}
} // namespace

ShowmeQuestionPage::ShowmeQuestionPage(const QString& name, int number, const ShowmeQuestion& question,
                                       QWidget* parent)
    : QWidget(parent)
{
    setObjectName(name);
    setMouseTracking(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(twips(420), twips(210), twips(420), twips(60));
    column->setSpacing(twips(90));
    column->addWidget(text_label(this, QStringLiteral("Label_heading"), QStringLiteral("Show me, Tell me"),
                                 24, true, kBlue));
    column->addWidget(text_label(this, QStringLiteral("Label_subheading"), QStringLiteral("The Orvan Guide"),
                                 15.75, true, vb_colour(kColourOrange)));
    column->addSpacing(twips(60));
    column->addWidget(text_label(this, QStringLiteral("Label_caption"),
                                 QStringLiteral("Question %1").arg(number), 12, true,
                                 vb_colour(kColourOrange)));
    QLabel* asked = text_label(this, QStringLiteral("Label_question"), question.question, 12, true, kInk);
    asked->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for two lines keeps the Answer button at the same height under a one-line question as
    // under a two-line one.
    asked->setMinimumHeight(asked->fontMetrics().lineSpacing() * 2);
    column->addWidget(asked);

    answer_ = new Ctrl_Answer(this);
    answer_->setObjectName(QStringLiteral("Ctrl_Answer1"));
    // Pins the control to its own size so the column layout cannot stretch it.
    answer_->setFixedSize(answer_->size());
    answer_->button()->setToolTip(QStringLiteral("Show the answer (A)"));
    connect(answer_, &Ctrl_Answer::answer_click, this, [this] { show_answer(true); });
    column->addWidget(answer_);
    column->addSpacing(twips(60));

    answer_text_ = text_label(this, QStringLiteral("Label_answer"), question.answer, 10.5, false, kInk);
    answer_text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Both labels are made even for a question with one picture, so pictures_ holds no null
    // pointer. Names after the second are not loaded.
    for (int i = 0; i < int(pictures_.size()); ++i) {
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("Image_answer(%1)").arg(i));
        picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        if (i < question.pictures.size())
            picture->setPixmap(content_picture(question.pictures.at(i)));
        pictures_[size_t(i)] = picture;
    }
    // One picture sits beside the text; a pair sits side by side under it.
    if (question.pictures.size() > 1) {
        column->addWidget(answer_text_);
        auto* row = new QHBoxLayout;
        row->setSpacing(twips(240));
        row->addWidget(pictures_[0]);
        row->addWidget(pictures_[1]);
        row->addStretch(1);
        column->addLayout(row);
    } else {
        auto* row = new QHBoxLayout;
        row->setSpacing(twips(240));
        row->addWidget(answer_text_, 1);
        row->addWidget(pictures_[0], 0, Qt::AlignTop);
        column->addLayout(row);
        // This label is in no layout here. Without the hide it would appear with the page, at the
        // top left corner.
        pictures_[1]->hide();
    }
    column->addStretch(1);
    read_aloud_ = add_page_read_aloud(this);
    // Needs the labels and read_aloud_, so it ends the constructor.
    show_answer(false);
}

void ShowmeQuestionPage::show_answer(bool shown)
{
    answer_text_->setVisible(shown);
    for (QLabel* picture : pictures_)
        picture->setVisible(shown && !picture->pixmap().isNull());
    // The answer is new text: what was being read stops (and is read again with it).
    read_aloud_->set_text(shown_text(this));
}

bool ShowmeQuestionPage::answer_shown() const
{
    // isHidden() looks at the label's own state, so a revealed answer still counts while the page
    // or window around it is not on screen.
    return !answer_text_->isHidden();
}

void ShowmeQuestionPage::answer_click()
{
    // Goes through the button's control so that both listeners hear it: this page reveals the
    // answer, and Ctrl_showme notes it for opening Next.
    answer_->Image_Answer_Click();
}

PictureButton* ShowmeQuestionPage::answer_button() const
{
    return answer_->button();
}

void ShowmeQuestionPage::present()
{
    // Hidden first, so an answer left open on an earlier visit does not flash up.
    show_answer(false);
    show();
}
