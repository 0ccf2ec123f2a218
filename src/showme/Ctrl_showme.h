#pragma once

#include "showme_pages.h"

#include <QList>
#include <QWidget>

class Ctrl_prev_next;
class QTimer;
struct SignedInProfile;
class ShowmeQuestionPage;

// The question pages: 13 for Car and ADI profiles, 10 motorcycle pages for
// Bike profiles. Next opens on each page only once its answer has been
// revealed; showing page 2 marks the section done.
class Ctrl_showme : public QWidget {
    Q_OBJECT
public:
    // `profile` is the signed-in learner: the test type picks the pages and
    // the section is marked done for them.
    explicit Ctrl_showme(SignedInProfile& profile, QWidget* parent = nullptr);

    // Back to page 1 with Previous and Next closed (Start, and the focus
    // coming in from outside).
    void UserControl_EnterFocus();
    void Ctrl_prev_next1_nclick();
    void Ctrl_prev_next1_pclick();
    // The 100 ms tick of Timer1.
    void Timer1_Timer();

    int current_page() const { return paging_.page; }
    int last_page() const { return paging_.last_page; }
    ShowmeQuestionPage* page_widget(int page) const;
    Ctrl_prev_next* prev_next() const { return prev_next_; }
    QTimer* timer() const { return timer_; }
    // An Answer button was used since the page opened; the next tick opens Next.
    bool answer_visible() const { return answer_visible_; }
    void set_answer_visible(bool visible) { answer_visible_ = visible; }

signals:
    // The pointer over the pages' background.
    void pointer_moved();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void build_pages();
    void show_current();

    SignedInProfile& profile_;
    bool answer_visible_ = false;
    QuestionPaging paging_;
    QList<ShowmeQuestionPage*> pages_;
    bool pages_for_bike_ = false;
    Ctrl_prev_next* prev_next_ = nullptr;
    QTimer* timer_ = nullptr;
};
