#include "AnswerBoard.h"

#include "TheoryArt.h"
#include "access/AccessibleWidgets.h"
#include "answer_review.h"
#include "content/question_bank.h"
#include "shell/UiHelpers.h"

#include <QLabel>

namespace {
constexpr int kCellWidth = 4500;
constexpr int kCellHeight = 810;
constexpr int kCellTextOffset = 1080;
constexpr std::array<int, 2> kCellColumns{90, 5040};
constexpr std::array<int, 3> kCellRows{3420, 4450, 5480};

constexpr std::array<int, 4> kPictureCentres{1185, 3345, 5655, 7815};
constexpr int kPictureTop = 3360;
constexpr int kPictureSide = 1440;
constexpr int kCircleTop = 5010;
constexpr int kCircleSide = 1200;
constexpr int kLetterSide = 600;

constexpr double kAnswerPoints = 10;
constexpr double kSmallestPoints = 7.5;

const QString kLetters = QStringLiteral("ABCDEF");

QString indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// Layouts are written in the question screen's twips.
void place_on_screen(QWidget* widget, int left, int top, int width, int height)
{
    place(widget, left, top - AnswerBoard::kTop, width, height);
}
} // namespace

AnswerBoard::AnswerBoard(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Answers"));
    for (int i = 0; i < 6; ++i) {
        const int left = kCellColumns[size_t(i % 2)];
        const int top = kCellRows[size_t(i / 2)];
        cells_[size_t(i)] = new AnswerCell(indexed("Image_q", i), kLetters.mid(i, 1), this);
        place_on_screen(cells_[size_t(i)], left, top, kCellWidth, kCellHeight);
        connect(cells_[size_t(i)], &AnswerCell::clicked, this, [this, i] { emit text_answer_clicked(i); });

        auto* label = new QLabel(this);
        label->setObjectName(indexed("Label_q", i));
        label->setFont(arial(kAnswerPoints));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        place_on_screen(label, left + kCellTextOffset, top, kCellWidth - kCellTextOffset - 120, kCellHeight);
        labels_[size_t(i)] = label;

        click_areas_[size_t(i)] = new ClickArea(indexed("Image_click", i), this);
        // Tab reaches the answers; Space chooses one.
        click_areas_[size_t(i)]->setFocusPolicy(Qt::TabFocus);
        place_on_screen(click_areas_[size_t(i)], left - 50, top - 75, kCellWidth + 100, kCellHeight + 150);
        connect(click_areas_[size_t(i)], &ClickArea::clicked, this,
                [this, i] { emit text_answer_clicked(i); });

        cells_[size_t(i)]->hide();
        label->hide();
        click_areas_[size_t(i)]->hide();
    }
    for (int i = 0; i < 4; ++i) {
        const int centre = kPictureCentres[size_t(i)];
        pictures_[size_t(i)] = new PictureBox(indexed("Image_p", i), true, this);
        place_on_screen(pictures_[size_t(i)], centre - kPictureSide / 2, kPictureTop, kPictureSide,
                        kPictureSide);
        connect(pictures_[size_t(i)], &PictureBox::clicked, this,
                [this, i] { emit picture_answer_clicked(i); });

        circles_[size_t(i)] = new SelectionCircle(indexed("Shape_q", i), this);
        place_on_screen(circles_[size_t(i)], centre - kCircleSide / 2, kCircleTop, kCircleSide, kCircleSide);

        letters_[size_t(i)] = new LetterPicture(indexed("Image_pic", i), kLetters.mid(i, 1), this);
        letters_[size_t(i)]->setFocusPolicy(Qt::TabFocus);
        place_on_screen(letters_[size_t(i)], centre - kLetterSide / 2,
                        kCircleTop + (kCircleSide - kLetterSide) / 2, kLetterSide, kLetterSide);
        connect(letters_[size_t(i)], &LetterPicture::clicked, this,
                [this, i] { emit picture_answer_clicked(i); });

        pictures_[size_t(i)]->hide();
        circles_[size_t(i)]->hide();
        letters_[size_t(i)]->hide();
    }
}

void AnswerBoard::show_answers(const QuestionRecord& q, const std::array<bool, 7>& selection)
{
    picture_answers_ = has_picture_answers(q);
    single_answer_ = picture_answers_ || q.correct_count == 1;
    marked_ = false;
    right_.fill(false);
    std::copy_n(selection.begin(), chosen_.size(), chosen_.begin());
    for (size_t i = 0; i < cells_.size(); ++i) {
        // Answers e and f exist only when the bank gives them.
        const bool shown = !picture_answers_ && (i < 4 || !q.answers[i].isEmpty());
        labels_[i]->setText(q.answers[i]);
        fit_label_font(labels_[i], kAnswerPoints, kSmallestPoints);
        cells_[i]->set_state(selection[i] ? AnswerCell::State::Selected : AnswerCell::State::Plain);
        cells_[i]->setVisible(shown);
        labels_[i]->setVisible(shown);
        click_areas_[i]->setVisible(shown);
        click_areas_[i]->setEnabled(true);
    }
    for (size_t i = 0; i < pictures_.size(); ++i) {
        pictures_[i]->set_marked_correct(false);
        pictures_[i]->setVisible(picture_answers_);
        letters_[i]->setVisible(picture_answers_);
        circles_[i]->setVisible(picture_answers_ && selection[i]);
    }
}

void AnswerBoard::set_picture_answer(int index, const QPixmap& picture, const QString& text)
{
    if (index < 0 || index >= int(pictures_.size()))
        return;
    pictures_[size_t(index)]->set_picture(picture);
    pictures_[size_t(index)]->setAccessibleName(text);
}

void AnswerBoard::set_text_selected(int index, bool selected)
{
    if (index < 0 || index >= int(cells_.size()))
        return;
    cells_[size_t(index)]->set_state(selected ? AnswerCell::State::Selected : AnswerCell::State::Plain);
    chosen_[size_t(index)] = selected;
    notify_checked_changed(click_areas_[size_t(index)]);
}

void AnswerBoard::choose_picture(int index)
{
    for (size_t i = 0; i < circles_.size(); ++i) {
        circles_[i]->setVisible(int(i) == index);
        chosen_[i] = int(i) == index;
    }
    tiles_changed(true, false);
}

void AnswerBoard::set_click_areas_enabled(bool enabled)
{
    for (ClickArea* area : click_areas_)
        area->setEnabled(enabled);
}

void AnswerBoard::show_correct(const QList<int>& cells)
{
    for (int cell : cells) {
        if (cell < 0 || cell >= int(cells_.size()))
            continue;
        cells_[size_t(cell)]->set_state(AnswerCell::State::Correct);
        if (picture_answers_ && cell < int(pictures_.size()))
            pictures_[size_t(cell)]->set_marked_correct(true);
        right_[size_t(cell)] = true;
    }
    marked_ = true;
    tiles_changed(false, true);
}

void AnswerBoard::show_marked_right()
{
    right_ = chosen_;
    marked_ = true;
    tiles_changed(false, true);
}

AccessibleTiles::Tile AnswerBoard::accessible_tile(const QWidget* tile) const
{
    Tile state;
    int index = -1;
    for (size_t i = 0; i < click_areas_.size() && index < 0; ++i)
        if (click_areas_[i] == tile || (i < letters_.size() && letters_[i] == tile))
            index = int(i);
    if (index < 0)
        return state;
    const auto i = size_t(index);
    state.is_tile = true;
    QString answer = labels_[i]->text().simplified();
    if (tile != click_areas_[i])
        answer = pictures_[i]->accessibleName();
    state.name = kLetters.mid(index, 1) + (answer.isEmpty() ? QString() : QStringLiteral(": ") + answer);
    state.checked = chosen_[i];
    state.single = single_answer_;
    if (marked_ && chosen_[i])
        state.mark = right_[i] ? QStringLiteral("right") : QStringLiteral("wrong");
    else if (marked_ && right_[i])
        state.mark = QStringLiteral("the right answer");
    return state;
}

void AnswerBoard::tiles_changed(bool checked, bool marks)
{
    for (size_t i = 0; i < click_areas_.size(); ++i) {
        QWidget* tile = picture_answers_ && i < letters_.size() ? static_cast<QWidget*>(letters_[i])
                                                                : static_cast<QWidget*>(click_areas_[i]);
        if (checked)
            notify_checked_changed(tile);
        if (marks)
            notify_description_changed(tile);
    }
}

bool AnswerBoard::answer_shown(int index) const
{
    if (index < 0 || index >= int(cells_.size()))
        return false;
    if (picture_answers_)
        return index < int(letters_.size()) && letters_[size_t(index)]->isVisibleTo(this);
    return cells_[size_t(index)]->isVisibleTo(this);
}
