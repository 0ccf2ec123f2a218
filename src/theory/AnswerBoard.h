#pragma once

#include "access/AccessibleWidgets.h"

#include <QWidget>

#include <array>

class AnswerCell;
class ClickArea;
class LetterPicture;
class PictureBox;
class QLabel;
class SelectionCircle;
struct QuestionRecord;

// The answers of the question screen: up to six text cells, or four picture
// answers with their letters and the circle round the one chosen. It draws
// and reports clicks; the screen decides what a click does.
class AnswerBoard : public QWidget, public AccessibleTiles {
    Q_OBJECT
public:
    // Where the board lies on the question screen, in twips.
    static constexpr int kTop = 3300;
    static constexpr int kHeight = 3120;

    explicit AnswerBoard(QWidget* parent = nullptr);

    // Shows the answers of `q` with the selection given; click areas enabled.
    void show_answers(const QuestionRecord& q, const std::array<bool, 7>& selection);
    // `text` says what the picture shows, for screen readers.
    void set_picture_answer(int index, const QPixmap& picture, const QString& text = QString());
    void set_text_selected(int index, bool selected);
    // The circle round picture answer `index` only.
    void choose_picture(int index);
    void set_click_areas_enabled(bool enabled);
    // Correct cells in their correct picture; correct picture answers framed.
    void show_correct(const QList<int>& cells);

    // Marked right: the chosen answers were the right ones.
    void show_marked_right();

    // What assistive tools say of an answer tile (a click area or a
    // picture's letter): its letter and answer, whether it is chosen, and
    // once marked "right", "wrong" or "the right answer".
    Tile accessible_tile(const QWidget* tile) const override;

    bool picture_answers() const { return picture_answers_; }
    // Whether answer `index` (text cell, or picture letter) is on show.
    bool answer_shown(int index) const;

signals:
    void text_answer_clicked(int index);
    void picture_answer_clicked(int index);

private:
    std::array<AnswerCell*, 6> cells_{};
    std::array<QLabel*, 6> labels_{};
    std::array<ClickArea*, 6> click_areas_{};
    std::array<PictureBox*, 4> pictures_{};
    std::array<SelectionCircle*, 4> circles_{};
    std::array<LetterPicture*, 4> letters_{};
    bool picture_answers_ = false;
    bool single_answer_ = false;
    bool marked_ = false;
    std::array<bool, 6> chosen_{};
    std::array<bool, 6> right_{};

    void tiles_changed(bool checked, bool marks);
};
