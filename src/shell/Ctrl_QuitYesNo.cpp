#include "Ctrl_QuitYesNo.h"

#include "FormRegistry.h"
#include "PictureButton.h"
#include "UiHelpers.h"
#include "twips.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
// A dark card with an orange rim, standing out from the blue home sign and
// the white pages alike.
class QuitBackground : public QWidget {
public:
    explicit QuitBackground(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Image2"));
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
        fill.setColorAt(0, QColor(62, 66, 76));
        fill.setColorAt(1, QColor(34, 37, 44));
        painter.fillPath(shape, fill);
        painter.setPen(QPen(QColor(240, 118, 0), 3));
        painter.drawRoundedRect(box.adjusted(4, 4, -4, -4), 7, 7);
    }
};

ButtonArt choice_art(ArtStyle style)
{
    ButtonArt art;
    art.style = style;
    art.highlight_style = style;
    art.arrow = ArtArrow::None;
    art.font_points = 11;
    return art;
}
}  // namespace

Ctrl_QuitYesNo::Ctrl_QuitYesNo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Ctrl_QuitYesNo"));
    resize(twips_size(4965, 2190));

    background_ = new QuitBackground(this);
    place(background_, 0, 0, 4965, 2070);
    background_->installEventFilter(this);

    auto* label = new QLabel(QStringLiteral("Are you sure you want to exit?"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setFont(arial(18, true));
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(label, 180, 180, 4605, 1080);

    yes_ = new PictureButton(QStringLiteral("Image_yes(0)"), QStringLiteral("Yes"), this);
    yes_->set_art(choice_art(ArtStyle::Orange));
    place(yes_, 135, 1335, 2280, 630);
    cancel_ = new PictureButton(QStringLiteral("Image_cancel(0)"), QStringLiteral("Cancel"), this);
    cancel_->set_art(choice_art(ArtStyle::Grey));
    place(cancel_, 2565, 1335, 2280, 630);

    connect(yes_, &PictureButton::hovered, this, [this] { cancel_->set_highlighted(false); });
    connect(cancel_, &PictureButton::hovered, this, [this] { yes_->set_highlighted(false); });
    connect(yes_, &PictureButton::clicked, this, &Ctrl_QuitYesNo::Image_yes_Click);
    connect(cancel_, &PictureButton::clicked, this, &Ctrl_QuitYesNo::Image_cancel_Click);
}

void Ctrl_QuitYesNo::Image_yes_Click()
{
    unload_all_forms();
}

void Ctrl_QuitYesNo::Image_cancel_Click()
{
    const QString name = QStringLiteral("Ctrl_QuitYesNo1");
    QWidget* host = window();
    QWidget* confirmation = objectName() == name ? this : child_named(host, name);
    if (confirmation)
        confirmation->hide();
}

bool Ctrl_QuitYesNo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == background_ && event->type() == QEvent::MouseMove) {
        yes_->set_highlighted(false);
        cancel_->set_highlighted(false);
    }
    return QWidget::eventFilter(watched, event);
}

void Ctrl_QuitYesNo::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    raise();
    // Keyboard users land on the harmless choice.
    if (window()->isActiveWindow())
        cancel_->setFocus(Qt::OtherFocusReason);
}

void Ctrl_QuitYesNo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        Image_cancel_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}
