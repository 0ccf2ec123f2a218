#include "TheoryArt.h"

#include "shell/UiHelpers.h"
#include "shell/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
const QColor kInk(40, 48, 60);
const QColor kOrange(240, 118, 0);
const QColor kGreen(30, 150, 50);
const QColor kRed(210, 30, 30);
const QColor kBlue(16, 70, 160);

struct CellColours {
    QColor fill, rim, disc, letter;
};

CellColours cell_colours(AnswerCell::State state)
{
    switch (state) {
    case AnswerCell::State::Selected:
        return {QColor(255, 226, 188), kOrange, kOrange, Qt::white};
    case AnswerCell::State::Correct:
        return {QColor(200, 238, 200), kGreen, kGreen, Qt::white};
    case AnswerCell::State::Plain:
        break;
    }
    return {QColor(246, 248, 252), QColor(150, 160, 176), QColor(222, 228, 238), kBlue};
}
} // namespace

ClickablePicture::ClickablePicture(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
}

void ClickablePicture::mousePressEvent(QMouseEvent* event)
{
    press_inside_ = event->button() == Qt::LeftButton;
    emit pressed(event->button(), event->modifiers());
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click =
        press_inside_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    press_inside_ = false;
    if (click)
        emit clicked();
}

void ClickablePicture::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ClickablePicture::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void ClickablePicture::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void ClickablePicture::paint_focus(QPainter& p) const
{
    if (!hasFocus())
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const QRectF ring = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(QColor(10, 10, 10), 2, Qt::DashLine));
    p.drawRoundedRect(ring, 8, 8);
}

void ClickArea::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paint_focus(p);
}

AnswerCell::AnswerCell(const QString& name, const QString& letter, QWidget* parent)
    : ClickablePicture(name, parent), letter_(letter)
{
    setAccessibleName(QStringLiteral("Answer ") + letter);
}

void AnswerCell::set_state(State state)
{
    if (state_ == state)
        return;
    state_ = state;
    update();
}

void AnswerCell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const CellColours c = cell_colours(state_);
    const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(c.rim, state_ == State::Plain ? 1.2 : 2.2));
    p.setBrush(c.fill);
    p.drawRoundedRect(box, 9, 9);

    const qreal d = qMin(box.height() - 12, 34.0);
    const QRectF disc(box.left() + 14, box.center().y() - d / 2, d, d);
    p.setPen(Qt::NoPen);
    p.setBrush(c.disc);
    p.drawEllipse(disc);
    p.setPen(c.letter);
    p.setFont(arial(13, true));
    p.drawText(disc, Qt::AlignCenter, letter_);
}

PictureBox::PictureBox(const QString& name, bool framed, QWidget* parent)
    : ClickablePicture(name, parent), framed_(framed)
{
    if (!framed)
        unsetCursor();
}

void PictureBox::set_picture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void PictureBox::set_marked_correct(bool on)
{
    if (marked_correct_ == on)
        return;
    marked_correct_ = on;
    update();
}

QSize PictureBox::fitted_size(const QSize& limit) const
{
    if (picture_.isNull())
        return QSize();
    const QSize own = picture_.deviceIndependentSize().toSize();
    if (own.width() <= limit.width() && own.height() <= limit.height())
        return own;
    return own.scaled(limit, Qt::KeepAspectRatio);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area =
        QRectF(rect()).adjusted(framed_ ? 4 : 0, framed_ ? 4 : 0, framed_ ? -4 : 0, framed_ ? -4 : 0);
    if (framed_) {
        p.setPen(QPen(marked_correct_ ? kGreen : QColor(205, 210, 220), marked_correct_ ? 4 : 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 6, 6);
    }
    if (picture_.isNull())
        return;
    const QSizeF own = picture_.deviceIndependentSize();
    QSizeF shown = own;
    if (own.width() > area.width() || own.height() > area.height())
        shown = own.scaled(area.size(), Qt::KeepAspectRatio);
    const QRectF target(area.center().x() - shown.width() / 2, area.center().y() - shown.height() / 2,
                        shown.width(), shown.height());
    p.drawPixmap(target, picture_, QRectF(picture_.rect()));
}

SelectionCircle::SelectionCircle(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SelectionCircle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kRed, 4));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(rect()).adjusted(3, 3, -3, -3));
}

LetterPicture::LetterPicture(const QString& name, const QString& letter, QWidget* parent)
    : ClickablePicture(name, parent), letter_(letter)
{
    setAccessibleName(QStringLiteral("Answer ") + letter);
}

void LetterPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRoundedRect(box, 7, 7);
    p.setPen(Qt::white);
    p.setFont(arial(15, true));
    p.drawText(box, Qt::AlignCenter, letter_);
    paint_focus(p);
}

MarkPicture::MarkPicture(const QString& name, bool tick, QWidget* parent) : QWidget(parent), tick_(tick)
{
    setObjectName(name);
    setAccessibleName(tick ? QStringLiteral("Right") : QStringLiteral("Wrong"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MarkPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height()) - 4;
    const QRectF box(width() / 2.0 - side / 2, height() / 2.0 - side / 2, side, side);
    p.setPen(Qt::NoPen);
    p.setBrush(tick_ ? kGreen : kRed);
    p.drawEllipse(box);
    QPen stroke(Qt::white, side * 0.13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(stroke);
    p.setBrush(Qt::NoBrush);
    const qreal x = box.left(), y = box.top(), s = side;
    if (tick_) {
        QPainterPath path;
        path.moveTo(x + s * 0.27, y + s * 0.52);
        path.lineTo(x + s * 0.44, y + s * 0.69);
        path.lineTo(x + s * 0.74, y + s * 0.33);
        p.drawPath(path);
    } else {
        p.drawLine(QPointF(x + s * 0.32, y + s * 0.32), QPointF(x + s * 0.68, y + s * 0.68));
        p.drawLine(QPointF(x + s * 0.68, y + s * 0.32), QPointF(x + s * 0.32, y + s * 0.68));
    }
}

void fit_label_font(QLabel* label, double points, double smallest)
{
    QFont font = label->font();
    const QRect box = label->contentsRect();
    for (double size = scaled_points(points); size >= scaled_points(smallest); size -= 0.5) {
        font.setPointSizeF(size);
        const QRect needed = QFontMetrics(font).boundingRect(box, Qt::TextWordWrap, label->text());
        if (needed.height() <= box.height() && needed.width() <= box.width())
            break;
    }
    label->setFont(font);
}
