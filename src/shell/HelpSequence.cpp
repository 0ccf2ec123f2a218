#include "HelpSequence.h"

#include "HelpPage.h"
#include "shell/Ctrl_prev_next.h"
#include "shell/twips.h"

#include <QKeyEvent>

namespace {
constexpr int kPrevNextWidth = 6435;
constexpr int kPrevNextHeight = 1215;
} // namespace

HelpSequence::HelpSequence(HelpSequenceKind kind, const QString& name, QWidget* parent)
    : QWidget(parent), sequence_(kind)
{
    setObjectName(name);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(name);
    prev_next_ = new Ctrl_prev_next(this);
    prev_next_->setObjectName(QStringLiteral("Ctrl_prev_next1"));
    connect(prev_next_, &Ctrl_prev_next::pclick, this, &HelpSequence::Ctrl_prev_next1_pclick);
    connect(prev_next_, &Ctrl_prev_next::nclick, this, &HelpSequence::Ctrl_prev_next1_nclick);
}

HelpPage* HelpSequence::add_page(const QString& control_name, const QString& heading,
                                 const QString& sub_heading, bool brand)
{
    auto* page = new HelpPage(control_name, heading, sub_heading, this, brand);
    page->hide();
    page->installEventFilter(this);
    pages_ << page;
    return page;
}

QWidget* HelpSequence::current_page() const
{
    const QString name = sequence_.page_name();
    for (HelpPage* page : pages_)
        if (page->objectName() == name)
            return page;
    return nullptr;
}

void HelpSequence::start()
{
    apply(sequence_.start());
}

void HelpSequence::Ctrl_prev_next1_pclick()
{
    apply(sequence_.previous());
}

void HelpSequence::Ctrl_prev_next1_nclick()
{
    apply(sequence_.next());
}

void HelpSequence::go_first()
{
    apply(sequence_.first());
}

void HelpSequence::go_last()
{
    apply(sequence_.last());
}

void HelpSequence::apply(const QString& key_word)
{
    // Where the keyboard was, so it is not lost when its button hides.
    QWidget* focus = focusWidget();
    const bool focus_inside = focus && isAncestorOf(focus);
    for (HelpPage* page : pages_)
        page->hide();
    if (QWidget* page = current_page())
        page->show();
    prev_next_->setPreviousActive(sequence_.previous_active());
    prev_next_->setNextActive(sequence_.next_active());
    if (focus_inside && focus->isHidden())
        setFocus(Qt::OtherFocusReason);
    if (!key_word.isEmpty())
        emit part_done(key_word);
}

void HelpSequence::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Restoring a minimised window is no new start.
    if (event->spontaneous())
        return;
    start();
    // Also while the window is still opening: the keys work on the page at once.
    setFocus(Qt::OtherFocusReason);
}

void HelpSequence::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int bar = twips(kPrevNextHeight);
    for (HelpPage* page : pages_)
        page->setGeometry(0, 0, width(), height() - bar);
    prev_next_->setGeometry((width() - twips(kPrevNextWidth)) / 2, height() - bar, twips(kPrevNextWidth),
                            bar);
}

void HelpSequence::mouseMoveEvent(QMouseEvent* event)
{
    emit pointer_moved();
    QWidget::mouseMoveEvent(event);
}

bool HelpSequence::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && watched != this)
        emit pointer_moved();
    return QWidget::eventFilter(watched, event);
}

void HelpSequence::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        if (sequence_.next_active())
            Ctrl_prev_next1_nclick();
        return;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        if (sequence_.previous_active())
            Ctrl_prev_next1_pclick();
        return;
    case Qt::Key_Home:
        go_first();
        return;
    case Qt::Key_End:
        go_last();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
