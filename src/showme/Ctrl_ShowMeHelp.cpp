#include "Ctrl_ShowMeHelp.h"

#include "shell/Ctrl_prev_next.h"
#include "shell/UiHelpers.h"
#include "shell/twips.h"
#include "showme_questions.h"
#include "theory/InstructionPage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {
// A guide page: paragraphs, or section titles with their points.
class GuidePage : public InstructionPage {
public:
    GuidePage(const QString& name, const QStringList& paragraphs, QWidget* parent)
        : InstructionPage(name, showme_guide_sub_heading(), parent, showme_guide_heading())
    {
        int n = 0;
        for (const QString& paragraph : paragraphs) {
            const QString label_name = QStringLiteral("Label_line(%1)").arg(n++);
            QLabel* label = nullptr;
            if (paragraph.startsWith(QLatin1String("# "))) {
                label = add_label(label_name, paragraph.mid(2), 12, true, QColor(16, 70, 160));
                label->setContentsMargins(0, 8, 0, 0);
            } else if (paragraph.startsWith(QLatin1String("- "))) {
                label = add_label(label_name, QStringLiteral("\u2022  ") + paragraph.mid(2), 10.5, false,
                                  QColor(30, 30, 30));
                label->setIndent(18);
            } else {
                label = add_label(label_name, paragraph, 10.5, false, QColor(30, 30, 30));
                label->setContentsMargins(0, 6, 0, 0);
            }
            label->setTextFormat(Qt::PlainText);
        }
        add_question_line(QString());
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
};
} // namespace

Ctrl_ShowMeHelp::Ctrl_ShowMeHelp(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Ctrl_ShowMeHelp"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    resize(twips_size(9435, 8025));

    const QList<QStringList>& texts = showme_guide_pages();
    for (int i = 0; i < texts.size(); ++i) {
        auto* page = new GuidePage(QStringLiteral("Ctrl_Help_Show_me%1").arg(i + 1) + QLatin1Char('1'),
                                   texts.at(i), this);
        place(page, 0, 0, 9435, 6810);
        pages_.append(page);
    }
    prev_next_ = new Ctrl_prev_next(this);
    prev_next_->setObjectName(QStringLiteral("Ctrl_prev_next1"));
    place(prev_next_, 1500, 6810, 6435, 1215);
    connect(prev_next_, &Ctrl_prev_next::nclick, this, &Ctrl_ShowMeHelp::Ctrl_prev_next1_nclick);
    connect(prev_next_, &Ctrl_prev_next::pclick, this, &Ctrl_ShowMeHelp::Ctrl_prev_next1_pclick);
    restart();
}

QWidget* Ctrl_ShowMeHelp::page_widget(int page) const
{
    return page >= 1 && page <= pages_.size() ? pages_.at(page - 1) : nullptr;
}

void Ctrl_ShowMeHelp::restart()
{
    paging_.restart();
    show_current();
}

void Ctrl_ShowMeHelp::Ctrl_prev_next1_nclick()
{
    if (paging_.next())
        show_current();
}

void Ctrl_ShowMeHelp::Ctrl_prev_next1_pclick()
{
    if (paging_.previous())
        show_current();
}

void Ctrl_ShowMeHelp::show_current()
{
    // A pressed button that hides itself must not take the keyboard away.
    QWidget* focus = QApplication::focusWidget();
    const bool had_focus = focus && (focus == this || isAncestorOf(focus));
    for (QWidget* page : pages_)
        page->hide();
    if (QWidget* page = page_widget(paging_.page))
        page->show();
    prev_next_->setPreviousActive(paging_.previous_active());
    prev_next_->setNextActive(paging_.next_active());
    focus = QApplication::focusWidget();
    if (had_focus && !(focus && focus->isVisible() && (focus == this || isAncestorOf(focus))))
        setFocus();
}

void Ctrl_ShowMeHelp::keyPressEvent(QKeyEvent* event)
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
        moved = paging_.last();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (moved)
        show_current();
}

void Ctrl_ShowMeHelp::mouseMoveEvent(QMouseEvent* event)
{
    emit pointer_moved();
    QWidget::mouseMoveEvent(event);
}
