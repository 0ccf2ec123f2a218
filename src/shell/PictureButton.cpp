#include "PictureButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PictureButton::PictureButton(const QString& name, const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption)
{
    setObjectName(name);
    setAccessibleName(caption);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
}

void PictureButton::set_art(const ButtonArt& art)
{
    art_ = art;
    use_art_ = true;
    update();
}

void PictureButton::set_pictures(const QPixmap& normal, const QPixmap& highlighted)
{
    normal_ = normal;
    highlight_ = highlighted;
    use_art_ = false;
    update();
}

void PictureButton::set_caption(const QString& caption)
{
    caption_ = caption;
    setAccessibleName(caption);
    update();
}

void PictureButton::set_highlighted(bool on)
{
    if (highlighted_ == on)
        return;
    highlighted_ = on;
    update();
}

QSize PictureButton::sizeHint() const
{
    if (!use_art_ && !normal_.isNull())
        return normal_.deviceIndependentSize().toSize();
    return QSize(152, 43);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (use_art_) {
        paint_button_art(painter, rect(), caption_, art_, highlighted_);
    } else {
        const QPixmap& picture = highlighted_ && !highlight_.isNull() ? highlight_ : normal_;
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), picture);
    }
    if (hasFocus()) {
        // A dark line on a white one: plain on the white pages and on the
        // blue, orange and green buttons alike.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        const QRectF ring = QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5);
        painter.setPen(QPen(Qt::white, 5));
        painter.drawRoundedRect(ring, 6, 6);
        painter.setPen(QPen(QColor(10, 10, 10), 2, Qt::DashLine));
        painter.drawRoundedRect(ring, 6, 6);
    }
}

void PictureButton::enterEvent(QEnterEvent*)
{
    if (hover_swaps_)
        set_highlighted(true);
    emit hovered();
}

void PictureButton::leaveEvent(QEvent*)
{
    if (hover_swaps_ && !hasFocus())
        set_highlighted(false);
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    press_inside_ = event->button() == Qt::LeftButton;
    emit pressed(event->button(), event->modifiers());
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click =
        press_inside_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    press_inside_ = false;
    if (click)
        emit clicked();
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit clicked();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void PictureButton::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (hover_swaps_)
        set_highlighted(true);
    update();
}

void PictureButton::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (hover_swaps_ && !underMouse())
        set_highlighted(false);
    update();
}
