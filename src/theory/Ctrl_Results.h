#pragma once

#include "theory/theory_values.h"
#include <QWidget>

class Ctrl_ADI_result;
class Ctrl_prev_next;
class PictureButton;
class QLabel;
class ReadAloudButton;

// The results panel (host child Ctrl_Results1): the score out of the test's
// length and Pass or Fail; a pass is recorded in the profile.
class Ctrl_Results : public QWidget {
    Q_OBJECT
public:
    explicit Ctrl_Results(const TheoryValues& values, QWidget* parent = nullptr);

    // Fills the panel for the test just scored.
    void init();
    // Review incorrect: back through the wrongly answered questions.
    void Image_review_Click();
    // Try again (a topic test): the same topic and length, drawn afresh.
    void Image_again_Click();
    // The sign checker's Next: back to the main menu.
    void Ctrl_prev_next1_nclick();
    // Gives the focus to the main action (or, with none, to the result).
    void focus_main_action();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TheoryValues values_;
    QLabel* label_score_ = nullptr;
    QLabel* label_qcount_ = nullptr;
    QLabel* label_fail_ = nullptr;
    QLabel* label_real_ = nullptr;
    PictureButton* image_review_ = nullptr;
    PictureButton* image_again_ = nullptr;
    Ctrl_prev_next* prev_next_ = nullptr;
    Ctrl_ADI_result* adi_result_ = nullptr;
    ReadAloudButton* read_aloud_ = nullptr;
};
