#pragma once

#include "theory/theory_values.h"
#include <QWidget>

#include <functional>

class ConfirmationCard;
class PictureButton;
class QLabel;
class QTimer;

// The review panel (host child Ctrl_Review): back into the test in a review
// mode, or End test.
class Ctrl_Theory_Review : public QWidget {
    Q_OBJECT
public:
    explicit Ctrl_Theory_Review(const TheoryValues& values, QWidget* parent = nullptr);

    void Image_reviewall_Click();
    void Image_reviewflagged_Click();
    void Image_reviewincomplete_Click();
    void Image_resume_Click();
    // The End test button: asks first while questions are unanswered or
    // flagged, then ends the test.
    void Image_endtest_Ask();
    // Scores every slot and shows the results, or in a final test hands over to
    // the hazard perception test. Also run by the host for practice tests.
    void Image_endtest_Click();

    // Opens the hazard perception test at the end of a final test's theory part
    // (and unloads the theory host). Without one the results are shown.
    static void set_final_test_handover(std::function<void()> handover);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TheoryValues values_;
    void show_tally();
    void go_back_to_test(int review_mode);
    void highlight_only(PictureButton* button);

    PictureButton* buttons_[5] = {};
    QLabel* tally_ = nullptr;
    ConfirmationCard* ask_ = nullptr;
    QTimer* tally_timer_ = nullptr;
};
