#include "Ctrl_prev_next.h"
#include "layout.h"

#include "PictureButton.h"
#include "UiHelpers.h"
#include "twips.h"

#include <QMouseEvent>

Ctrl_prev_next::Ctrl_prev_next(QWidget* parent, bool previous_active, bool next_active) : QWidget(parent)
{
    setObjectName(QStringLiteral("Ctrl_prev_next"));
    setMouseTracking(true);
    resize(twips_size(6435, 1215));

    ButtonArt art;
    art.style = ArtStyle::Grey;
    art.highlight_style = ArtStyle::Grey;
    art.arrow = ArtArrow::Left;
    previous_ = new PictureButton(QStringLiteral("Image_previous(0)"), QStringLiteral("Previous"), this);
    previous_->set_art(art);
    place(previous_, 630, 285, kButtonWidth, kButtonHeight);
    // Next looks like every other Next of the program; grey would read as disabled.
    next_ = new PictureButton(QStringLiteral("Image_next(0)"), QStringLiteral("Next"), this);
    next_->set_art(next_button_art());
    place(next_, 3525, 285, kButtonWidth, kButtonHeight);

    connect(previous_, &PictureButton::clicked, this, [this] {
        if (previous_active_)
            emit pclick();
    });
    connect(next_, &PictureButton::clicked, this, [this] {
        if (next_active_)
            emit nclick();
    });
    setPreviousActive(previous_active);
    setNextActive(next_active);
}

void Ctrl_prev_next::setPreviousActive(bool active)
{
    previous_active_ = active;
    previous_->setVisible(active);
}

void Ctrl_prev_next::setNextActive(bool active)
{
    next_active_ = active;
    next_->setVisible(active);
}

void Ctrl_prev_next::mouseMoveEvent(QMouseEvent* event)
{
    // Movements inside a button reach here too.
    const QPoint at = event->position().toPoint();
    previous_->set_highlighted(previous_->isVisible() && previous_->geometry().contains(at));
    next_->set_highlighted(next_->isVisible() && next_->geometry().contains(at));
}
