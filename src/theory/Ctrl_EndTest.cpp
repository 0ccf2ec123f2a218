#include "Ctrl_EndTest.h"

#include "FormTheoryTest2.h"
#include "shell/FormRegistry.h"
#include "shell/PictureButton.h"
#include "shell/UiHelpers.h"
#include "shell/global_state.h"
#include "shell/twips.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kWidth = 7200;
constexpr int kHeight = 3075;

// A dark blue card with a white rim, like the quit confirmation.
class CardBackground : public QWidget {
public:
    explicit CardBackground(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Image1"));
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
        fill.setColorAt(0, QColor(28, 86, 178));
        fill.setColorAt(1, QColor(12, 56, 136));
        painter.fillPath(shape, fill);
        painter.setPen(QPen(Qt::white, 3));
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

QLabel* white_line(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(arial(18, true));
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}
} // namespace

Ctrl_EndTest::Ctrl_EndTest(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Ctrl_EndTest1"));
    resize(twips_size(kWidth, kHeight));

    background_ = new CardBackground(this);
    place(background_, 0, 0, kWidth, kHeight);
    background_->installEventFilter(this);

    place(white_line(this, QStringLiteral("Label1"),
                     QStringLiteral("If you change sections now you'll lose your score! ")),
          240, 180, kWidth - 480, 1140);
    place(white_line(this, QStringLiteral("Label2"), QStringLiteral("Do you want to change sections?")), 240,
          1320, kWidth - 480, 600);

    yes_ = new PictureButton(QStringLiteral("Image_yes(0)"), QStringLiteral("Yes"), this);
    yes_->set_art(choice_art(ArtStyle::Orange));
    place(yes_, 1140, 2160, 2280, 630);
    cancel_ = new PictureButton(QStringLiteral("Image_cancel(0)"), QStringLiteral("Cancel"), this);
    cancel_->set_art(choice_art(ArtStyle::Grey));
    place(cancel_, 3780, 2160, 2280, 630);

    connect(yes_, &PictureButton::hovered, this, [this] { cancel_->set_highlighted(false); });
    connect(cancel_, &PictureButton::hovered, this, [this] { yes_->set_highlighted(false); });
    connect(yes_, &PictureButton::clicked, this, &Ctrl_EndTest::Image_yes_Click);
    connect(cancel_, &PictureButton::clicked, this, &Ctrl_EndTest::Image_cancel_Click);
}

void Ctrl_EndTest::Image_yes_Click()
{
    global_state.end_confirmed = true;
    if (FormTheoryTest2* host = theory_host(this))
        host->Image_nav_Click(host->navto);
}

void Ctrl_EndTest::Image_cancel_Click()
{
    QWidget* confirmation = child_named(window(), QStringLiteral("Ctrl_EndTest1"));
    (confirmation ? confirmation : this)->hide();
}

bool Ctrl_EndTest::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == background_ && event->type() == QEvent::MouseMove) {
        yes_->set_highlighted(false);
        cancel_->set_highlighted(false);
    }
    return QWidget::eventFilter(watched, event);
}

void Ctrl_EndTest::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    raise();
    // Keyboard users land on the choice that keeps the test.
    cancel_->setFocus(Qt::OtherFocusReason);
}

void Ctrl_EndTest::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        Image_cancel_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}
