#include "QuestionButtons.h"
#include "shell/layout.h"

#include "shell/PictureButton.h"
#include "shell/UiHelpers.h"

#include <QEvent>

#include <array>

namespace {
constexpr std::array<int, 4> kButtonLefts{90, 2515, 4940, 7365};

PictureButton* make_button(QWidget* parent, const QString& name, const QString& caption, ArtStyle style,
                           ArtArrow arrow, ArtStyle highlight, const QString& key, int left)
{
    auto* button = new PictureButton(name, caption, parent);
    button->set_art(button_art(style, arrow, 11, highlight));
    place(button, left, 0, kButtonWidth, QuestionButtons::kHeight);
    // A mouse click leaves the keyboard with the screen, so Enter keeps
    // meaning Enter after clicking another button.
    button->setFocusPolicy(Qt::TabFocus);
    // The key is shown where it acts: on hover and to screen readers.
    const QString hint = QStringLiteral("Key: ") + key;
    button->setToolTip(hint);
    button->setAccessibleDescription(hint);
    return button;
}
} // namespace

QuestionButtons::QuestionButtons(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Buttons"));
    previous_ =
        make_button(this, QStringLiteral("Image_previous"), QStringLiteral("Previous"), ArtStyle::Grey,
                    ArtArrow::Left, ArtStyle::Grey, QStringLiteral("Left arrow or P"), kButtonLefts[0]);
    flag_ =
        make_button(this, QStringLiteral("Image_flag"), QStringLiteral("Flag"), ArtStyle::Grey,
                    ArtArrow::None, ArtStyle::Orange,
                    QStringLiteral("F, or Shift+F when the question has an answer F (Shift+F always flags)"),
                    kButtonLefts[1]);
    enter_ = make_button(this, QStringLiteral("Image_enter"), QStringLiteral("Enter"), ArtStyle::Green,
                         ArtArrow::None, ArtStyle::Green, QStringLiteral("Enter or Return"), kButtonLefts[2]);
    review_ = make_button(this, QStringLiteral("Image_review"), QStringLiteral("Review"), ArtStyle::Blue,
                          ArtArrow::None, ArtStyle::Blue, QStringLiteral("R"), kButtonLefts[2]);
    next_ =
        make_button(this, QStringLiteral("Image_next"), QStringLiteral("Next"), ArtStyle::Orange,
                    ArtArrow::Right, ArtStyle::Orange, QStringLiteral("Right arrow or N"), kButtonLefts[3]);
    next_->set_art(next_button_art());

    for (PictureButton* button : {previous_, enter_, review_, next_})
        connect(button, &PictureButton::hovered, this, [this, button] { highlight_only(button); });
    flag_->set_hover_swaps(false);
    flag_->installEventFilter(this);
    connect(flag_, &PictureButton::hovered, this, [this] {
        highlight_only(nullptr);
        flag_hover_ = true;
        show_flag();
    });
}

void QuestionButtons::set_flagged(bool flagged)
{
    flagged_ = flagged;
    show_flag();
}

void QuestionButtons::all_normal()
{
    highlight_only(nullptr);
    flag_hover_ = false;
    show_flag();
}

void QuestionButtons::highlight_only(PictureButton* button)
{
    for (PictureButton* b : {previous_, enter_, review_, next_})
        b->set_highlighted(b == button);
    if (flag_hover_) {
        flag_hover_ = false;
        show_flag();
    }
}

void QuestionButtons::show_flag()
{
    flag_->set_caption(flagged_ ? QStringLiteral("Flagged") : QStringLiteral("Flag"));
    flag_->set_highlighted(flagged_ || flag_hover_);
}

bool QuestionButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == flag_ && event->type() == QEvent::Leave && flag_hover_) {
        flag_hover_ = false;
        show_flag();
    }
    return QWidget::eventFilter(watched, event);
}
