#pragma once

#include "shell/layout.h"
#include <QWidget>

class PictureButton;

// The question screen's button row: Previous, Flag, Enter or Review (one
// place), Next. It keeps their pictures: one highlighted button at a time, and
// Flag showing the flagged picture while the slot is flagged or the pointer is
// on it. The screen decides which are shown and what a press does.
class QuestionButtons : public QWidget {
    Q_OBJECT
public:
    // Where the row lies on the question screen, in twips.
    static constexpr int kTop = 6480;
    static constexpr int kHeight = kButtonHeight;

    explicit QuestionButtons(QWidget* parent = nullptr);

    PictureButton* previous() const { return previous_; }
    PictureButton* flag() const { return flag_; }
    PictureButton* enter() const { return enter_; }
    PictureButton* review() const { return review_; }
    PictureButton* next() const { return next_; }

    void set_flagged(bool flagged);
    // Every button back to its normal picture (Flag to the slot's state).
    void all_normal();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void highlight_only(PictureButton* button);
    void show_flag();

    PictureButton* previous_;
    PictureButton* flag_;
    PictureButton* enter_;
    PictureButton* review_;
    PictureButton* next_;
    bool flagged_ = false;
    bool flag_hover_ = false;
};
