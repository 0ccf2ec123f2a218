/*
 * Draws a playhead over the inherited clip strip and turns presses and drags into clip times. Both
 * directions use the record's span and the bar's present width, so they agree after a resize. The
 * mouse does not move the playhead directly: the bar emits seek_requested, and its owner answers
 * with set_position.
 */
#include "ReplayBar.h"

#include "hazard/replay_bar.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

ReplayBar::ReplayBar(QWidget* parent) : HazardTimeline(parent)
{
    setObjectName(QStringLiteral("ReplayBar"));
    setAccessibleName(QStringLiteral("Clip position"));
    setCursor(Qt::PointingHandCursor);
}

void ReplayBar::set_position(double seconds)
{
    // The replay sets the position at each tick; a paused clip then costs no repainting.
    if (seconds == position_)
        return;
    position_ = seconds;
    update();
}

int ReplayBar::playhead_x() const
{
    return int(std::lround(timeline_x(position_, timeline_span_seconds(record()), width())));
}

void ReplayBar::paintEvent(QPaintEvent* event)
{
    HazardTimeline::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double x = playhead_x();
    p.setPen(QPen(QColor(20, 60, 160), 2));
    p.drawLine(QPointF(x, 0), QPointF(x, height()));
    QPolygonF head;
    head << QPointF(x - 5, 0) << QPointF(x + 5, 0) << QPointF(x, 6);
    p.setBrush(QColor(20, 60, 160));
    p.drawPolygon(head);
}

void ReplayBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit seek_requested(
            timeline_seconds_at(event->position().x(), timeline_span_seconds(record()), width()));
}

void ReplayBar::mouseMoveEvent(QMouseEvent* event)
{
    // A move event has no button of its own, so the buttons held down are asked.
    if (event->buttons() & Qt::LeftButton)
        emit seek_requested(
            timeline_seconds_at(event->position().x(), timeline_span_seconds(record()), width()));
}
