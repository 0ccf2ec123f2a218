/*
 * Paints one topic as a row with its name, a coloured bar and a percentage, and acts as a button.
 * The constructor prepares the spoken and tooltip wording once from its own copy of the topic,
 * while paintEvent works out the layout afresh from the current size. Mouse and keyboard presses
 * both end in the clicked signal, which the owner connects to.
 */
#include "TopicBar.h"

#include "HistoryCharts.h"
#include "history_summary.h"

#include <QKeyEvent>
#include <QPainter>

TopicBar::TopicBar(const TopicAccuracy& topic, QWidget* parent) : QAbstractButton(parent), topic_(topic)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    const QString right = QStringLiteral("%1: %2 right of %3 answers")
                              .arg(topic.topic, percent_text(topic.percent()))
                              .arg(topic.answered);
    setText(topic.topic);
    setAccessibleName(right);
    setAccessibleDescription(QStringLiteral("Starts a practice test of this topic"));
    setToolTip(right + QStringLiteral(". Choose to practise this topic."));
}

QSize TopicBar::sizeHint() const
{
    return QSize(340, fontMetrics().height() + 10);
}

void TopicBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by a pixel so that the focus frame stays inside the widget.
    const QRect r = rect().adjusted(1, 1, -1, -1);
    // The name takes 45 percent and the figure a column wide enough for the longest value; the
    // track gets the rest. At 340 wide the inner width is 338 and the name gets 152.
    const int name_width = r.width() * 45 / 100;
    const int percent_width = fontMetrics().horizontalAdvance(QStringLiteral("100 %")) + 8;
    QRect track(r.left() + name_width, r.top() + 3, r.width() - name_width - percent_width, r.height() - 6);
    if (underMouse() || hasFocus())
        p.fillRect(r, QColor(225, 235, 250));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(r.left() + 4, r.top(), name_width - 8, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
               fontMetrics().elidedText(topic_.topic, Qt::ElideRight, name_width - 8));
    p.fillRect(track, QColor(232, 232, 232));
    QRect bar = track;
    // With a track of 140 pixels, 50 percent fills 70.
    bar.setWidth(int(track.width() * topic_.percent() / 100.0));
    p.fillRect(bar, accuracy_colour(topic_.percent()));
    p.drawText(QRect(track.right() + 4, r.top(), percent_width - 4, r.height()),
               Qt::AlignVCenter | Qt::AlignRight, percent_text(topic_.percent()));
    if (hasFocus()) {
        p.setPen(QPen(QColor(16, 70, 160), 1.5, Qt::DotLine));
        p.drawRect(r);
    }
}

void TopicBar::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter press the bar too; other keys, Space among them, go to the base class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
