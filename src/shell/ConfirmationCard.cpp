#include "ConfirmationCard.h"

#include "PictureButton.h"
#include "UiHelpers.h"
#include "twips.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
class CardBackground : public QWidget {
public:
    CardBackground(QWidget* parent, const QString& name, const ConfirmationCard::Look& look)
        : QWidget(parent), look_(look)
    {
        setObjectName(name);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        QPainterPath shape;
        shape.addRoundedRect(box, 10, 10);
        QLinearGradient fill(box.topLeft(), box.bottomLeft());
        fill.setColorAt(0, look_.top);
        fill.setColorAt(1, look_.bottom);
        painter.fillPath(shape, fill);
        painter.setPen(QPen(look_.rim, 3));
        painter.drawRoundedRect(box.adjusted(4, 4, -4, -4), 7, 7);
    }

private:
    ConfirmationCard::Look look_;
};

} // namespace

ConfirmationCard::ConfirmationCard(QWidget* parent, int width, int height, const QString& background_name,
                                   const Look& look)
    : QWidget(parent)
{
    resize(twips_size(width, height));
    background_ = new CardBackground(this, background_name, look);
    background_->setGeometry(rect());
    background_->installEventFilter(this);

    yes_ = new PictureButton(QStringLiteral("Image_yes(0)"), QStringLiteral("Yes"), this);
    yes_->set_art(button_art(ArtStyle::Orange, ArtArrow::None, 11));
    cancel_ = new PictureButton(QStringLiteral("Image_cancel(0)"), QStringLiteral("Cancel"), this);
    cancel_->set_art(button_art(ArtStyle::Grey, ArtArrow::None, 11));

    connect(yes_, &PictureButton::hovered, this, [this] { cancel_->set_highlighted(false); });
    connect(cancel_, &PictureButton::hovered, this, [this] { yes_->set_highlighted(false); });
    connect(yes_, &PictureButton::clicked, this, [this] { Image_yes_Click(); });
    connect(cancel_, &PictureButton::clicked, this, [this] { Image_cancel_Click(); });
}

QLabel* ConfirmationCard::add_line(const QString& name, const QString& text, int left, int top, int width,
                                   int height)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setFont(arial(18, true));
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(label, left, top, width, height);
    return label;
}

void ConfirmationCard::place_buttons(int yes_left, int cancel_left, int top)
{
    place(yes_, yes_left, top, 2280, 630);
    place(cancel_, cancel_left, top, 2280, 630);
}

bool ConfirmationCard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == background_ && event->type() == QEvent::MouseMove) {
        yes_->set_highlighted(false);
        cancel_->set_highlighted(false);
    }
    return QWidget::eventFilter(watched, event);
}

void ConfirmationCard::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    raise();
    // Keyboard users land on the harmless choice, and go back to where they
    // were when the card goes.
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != this && !isAncestorOf(focus))
        return_focus_ = focus;
    if (window()->isActiveWindow())
        cancel_->setFocus(Qt::OtherFocusReason);
}

void ConfirmationCard::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    QWidget* focus = QApplication::focusWidget();
    const bool focus_was_here = !focus || focus == this || isAncestorOf(focus);
    if (focus_was_here && return_focus_ && return_focus_->isVisible() && return_focus_->isEnabled())
        return_focus_->setFocus(Qt::OtherFocusReason);
    return_focus_ = nullptr;
}

void ConfirmationCard::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        Image_cancel_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ConfirmationCard::focusNextPrevChild(bool next)
{
    // The card keeps the keyboard until it is answered: Tab goes between its buttons.
    PictureButton* other = yes_->hasFocus() ? cancel_ : yes_;
    other->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
