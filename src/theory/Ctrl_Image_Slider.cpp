#include "Ctrl_Image_Slider.h"
#include "access/AccessibleWidgets.h"

#include "shell/UiHelpers.h"
#include "shell/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int kTrackY = 495;
constexpr int kCapTop = kTrackY - kSliderCapWidth / 2;
constexpr int kHandleTop = kTrackY - kSliderHandleWidth / 2;
constexpr int kSliderHeight = kHandleTop + kSliderHandleWidth + 30;
constexpr int kSliderDesignWidth = 5595;

// A round sign: the end caps are blue discs, the handle a white disc in a red
// ring, like a speed-limit sign.
class SliderDisc : public QWidget {
public:
    SliderDisc(const QString& name, bool handle, QWidget* parent) : QWidget(parent), handle_(handle)
    {
        setObjectName(name);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        if (handle_) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(205, 20, 30));
            p.drawEllipse(box);
            p.setBrush(Qt::white);
            const qreal ring = box.width() * 0.13;
            p.drawEllipse(box.adjusted(ring, ring, -ring, -ring));
        } else {
            p.setPen(QPen(Qt::white, 2));
            p.setBrush(QColor(16, 70, 160));
            p.drawEllipse(box);
        }
    }

private:
    bool handle_;
};

QLabel* number_label(const QString& name, QWidget* parent, double points, const QColor& ink)
{
    return make_label(parent, name, QString(), {arial(points, true), ink});
}
} // namespace

Ctrl_Image_Slider::Ctrl_Image_Slider(const TheoryValues& values, QWidget* parent)
    : QWidget(parent), values_(values)
{
    setObjectName(QStringLiteral("Ctrl_Image_Slider"));
    setToolTip(
        QStringLiteral("Slide this to change how many questions you would like to answer in this section."));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Number of questions"));
    resize(twips_size(kSliderDesignWidth, kSliderHeight));

    left_cap_ = new SliderDisc(QStringLiteral("Image_left"), false, this);
    place(left_cap_, kSliderLeftCapLeft, kCapTop, kSliderCapWidth, kSliderCapWidth);
    label_left_ = number_label(QStringLiteral("Label_left"), left_cap_, 9, Qt::white);
    label_left_->setGeometry(left_cap_->rect());

    right_cap_ = new SliderDisc(QStringLiteral("Image_right"), false, this);
    label_right_ = number_label(QStringLiteral("Label_right"), right_cap_, 9, Qt::white);
    label_right_->setGeometry(0, 0, twips(kSliderCapWidth), twips(kSliderCapWidth));

    handle_ = new SliderDisc(QStringLiteral("Image_red"), true, this);
    handle_->setCursor(Qt::SizeHorCursor);
    handle_->setToolTip(toolTip());
    handle_->installEventFilter(this);
    label_red_ = number_label(QStringLiteral("Label_red"), this, 15.75, Qt::black);
    label_red_->setCursor(Qt::SizeHorCursor);
    label_red_->setToolTip(toolTip());
    label_red_->installEventFilter(this);

    right_cap_->installEventFilter(this);
    label_left_->setText(QString::number(min));
    label_right_->setText(QString::number(max));
    relayout();
}

void Ctrl_Image_Slider::init()
{
    if (values_.theory.random_test) {
        // Never more than the bank holds: the number shown is the number asked.
        min = 10;
        max = std::min(100, values_.bank.question_count);
    }
    // A topic with fewer than ten questions would otherwise run backwards.
    asked_min_ = min;
    cap_slider_bounds(min, max);
    val = min;
    label_left_->setText(QString::number(min));
    label_right_->setText(QString::number(max));

    relayout();
}

void Ctrl_Image_Slider::relayout()
{
    laid_out_width_ = to_twips(width());
    layout_ = slider_layout(laid_out_width_);
    place(right_cap_, layout_.right_cap_left, kCapTop, kSliderCapWidth, kSliderCapWidth);
    place_handle(layout_.initial_handle_left);
    update();
}

void Ctrl_Image_Slider::drag_to(int pointer_x)
{
    place_handle(slider_handle_left(layout_, pointer_x));
}

void Ctrl_Image_Slider::place_handle(int left)
{
    handle_left_ = left;
    place(handle_, left, kHandleTop, kSliderHandleWidth, kSliderHandleWidth);
    place(label_red_, slider_label_left(left), kHandleTop, kSliderLabelWidth, kSliderHandleWidth);
    label_red_->raise();
    const int before = val;
    val = slider_value(min, max, layout_, left);
    label_red_->setText(QString::number(val));
    if (val != before)
        notify_value_changed(this, val);
}

void Ctrl_Image_Slider::step_to_value(int value)
{
    place_handle(slider_handle_for_value(min, max, layout_, qBound(min, value, max)));
}

bool Ctrl_Image_Slider::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == handle_ || watched == label_red_) && event->type() == QEvent::MouseMove) {
        auto* move = static_cast<QMouseEvent*>(event);
        if (move->buttons() != Qt::NoButton) {
            const QPoint at = static_cast<QWidget*>(watched)->mapTo(this, move->position().toPoint());
            drag_to(to_twips(at.x()));
        }
    } else if (watched == right_cap_ && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton && press->modifiers().testFlag(Qt::ShiftModifier)) {
            min = asked_min_;
            max = values_.bank.question_count;
            init();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Ctrl_Image_Slider::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        step_to_value(val - 1);
        return;
    case Qt::Key_Right:
    case Qt::Key_Up:
        step_to_value(val + 1);
        return;
    case Qt::Key_PageDown:
        step_to_value(val - 10);
        return;
    case Qt::Key_PageUp:
        step_to_value(val + 10);
        return;
    case Qt::Key_Home:
        place_handle(layout_.left_stop);
        return;
    case Qt::Key_End:
        place_handle(layout_.right_stop);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void Ctrl_Image_Slider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 96), qMax(2, twips(75)), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(twips(315), twips(kTrackY)), QPointF(twips(layout_.track_right), twips(kTrackY)));
    if (hasFocus()) {
        p.setPen(QPen(QColor(20, 90, 200), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
}

void Ctrl_Image_Slider::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Placing the control sets its width, and with it the stops.
    if (to_twips(width()) != laid_out_width_)
        relayout();
}
