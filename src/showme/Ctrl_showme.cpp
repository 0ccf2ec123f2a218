/*
 * Runs the question pages as a stack in which show_current displays one page at a time, with
 * Previous and Next beneath. The arrows and the keys both ask paging_ for a move, and the page is
 * redrawn only when paging_ reports that it changed. Revealing an answer sets answer_visible_, and
 * the timer's next tick turns that into an open Next. Entering the control builds the pages first,
 * then restarts the paging, then shows page 1, since showing a page needs both.
 */
#include "Ctrl_showme.h"

#include "ShowmeQuestionPage.h"
#include "profile/progress_flags.h"
#include "profile/signed_in_profile.h"
#include "shell/Ctrl_Answer.h"
#include "shell/Ctrl_prev_next.h"
#include "shell/PictureButton.h"
#include "shell/UiHelpers.h"
#include "shell/twips.h"
#include "showme_questions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

Ctrl_showme::Ctrl_showme(SignedInProfile& profile, QWidget* parent) : QWidget(parent), profile_(profile)
{
    setObjectName(QStringLiteral("Ctrl_showme"));
    setMouseTracking(true);
    // Tab goes straight to the Answer button; a click on the page keeps the
    // keys here.
    setFocusPolicy(Qt::ClickFocus);
    resize(twips_size(9435, 8025));

    prev_next_ = new Ctrl_prev_next(this, false, false);
    prev_next_->setObjectName(QStringLiteral("Ctrl_prev_next1"));
    place(prev_next_, 1500, 6810, 6435, 1215);
    connect(prev_next_, &Ctrl_prev_next::nclick, this, &Ctrl_showme::Ctrl_prev_next1_nclick);
    connect(prev_next_, &Ctrl_prev_next::pclick, this, &Ctrl_showme::Ctrl_prev_next1_pclick);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, &Ctrl_showme::Timer1_Timer);
    timer_->start();

    // Comes last because it raises prev_next_ and sets its arrows, so that control has to exist by
    // now.
    UserControl_EnterFocus();
}

void Ctrl_showme::build_pages()
{
    // The profile's test type decides the set; it cannot change while the
    // form is open, but a rebuild keeps the pages right if it ever does.
    const bool bike = showme_is_bike(profile_.profile_type);
    // Entering again with the same kind of profile reuses the pages. An empty list means nothing
    // is built yet, whatever pages_for_bike_ holds.
    if (!pages_.isEmpty() && bike == pages_for_bike_)
        return;
    qDeleteAll(pages_);
    pages_.clear();
    pages_for_bike_ = bike;
    const QString stem =
        bike ? QStringLiteral("Ctrl_Help_Show_me_bike") : QStringLiteral("Ctrl_Help_Show_me_car");
    const QList<ShowmeQuestion>& questions = showme_questions(profile_.profile_type);
    for (int i = 0; i < questions.size(); ++i) {
        // The names end in a fixed 1 after the page number: car page 1 is Ctrl_Help_Show_me_car11,
        // page 13 is Ctrl_Help_Show_me_car131.
        auto* page = new ShowmeQuestionPage(stem + QString::number(i + 1) + QLatin1Char('1'), i + 1,
                                            questions.at(i), this);
        place(page, 0, 0, 9435, 6810);
        page->hide();
        connect(page->answer_control(), &Ctrl_Answer::answer_click, this, [this] { answer_visible_ = true; });
        pages_.append(page);
    }
    // New child widgets stack above older ones, so the arrows are brought back in front of the
    // fresh pages.
    prev_next_->raise();
}

ShowmeQuestionPage* Ctrl_showme::page_widget(int page) const
{
    // Pages count from 1 and the list from 0, so page 13 is entry 12.
    return page >= 1 && page <= pages_.size() ? pages_.at(page - 1) : nullptr;
}

void Ctrl_showme::UserControl_EnterFocus()
{
    build_pages();
    paging_.restart(profile_.profile_type);
    show_current();
}

void Ctrl_showme::Ctrl_prev_next1_nclick()
{
    if (paging_.next())
        show_current();
}

void Ctrl_showme::Ctrl_prev_next1_pclick()
{
    if (paging_.previous())
        show_current();
}

void Ctrl_showme::Timer1_Timer()
{
    if (paging_.tick(answer_visible_))
        prev_next_->setNextActive(true);
}

void Ctrl_showme::show_current()
{
    for (ShowmeQuestionPage* page : pages_)
        page->hide();
    prev_next_->setPreviousActive(paging_.previous_active);
    prev_next_->setNextActive(paging_.next_active);
    ShowmeQuestionPage* page = page_widget(paging_.page);
    if (!page)
        return;
    page->present();
    // The answer is the next thing to press; Enter or Space presses it.
    if (isVisible())
        page->answer_button()->setFocus();
    // Also runs when the learner comes back to page 2 from page 3.
    if (showme_page_marks_done(paging_.page))
        mark_done(profile_, QStringLiteral("showme"));
}

void Ctrl_showme::keyPressEvent(QKeyEvent* event)
{
    bool moved = false;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        moved = paging_.next();
        break;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        moved = paging_.previous();
        break;
    case Qt::Key_Home:
        moved = paging_.first();
        break;
    case Qt::Key_End:
        moved = paging_.furthest_page();
        break;
    case Qt::Key_A:
        if (ShowmeQuestionPage* page = page_widget(paging_.page))
            page->answer_click();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // A refused move leaves the screen alone, and the key still counts as handled.
    if (moved)
        show_current();
}

void Ctrl_showme::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking, set in the constructor, lets this run with no button held.
    emit pointer_moved();
    QWidget::mouseMoveEvent(event);
}
