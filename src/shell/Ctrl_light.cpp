#include "Ctrl_light.h"

#include "ArtPicture.h"
#include "HoverHost.h"
#include "PictureButton.h"
#include "UiHelpers.h"
#include "twips.h"

#include <QLabel>

namespace {
QSize tile_size()
{
    return twips_size(920, 900);
}
QSize lamp_size()
{
    return twips_size(780, 285);
}

// The chart holding the tiles puts every tile back to normal.
void reset_host(QWidget* tile)
{
    if (HoverHost* host = hover_host(tile))
        host->reset();
}
} // namespace

Ctrl_light::Ctrl_light(QWidget* parent, const QString& text, bool light) : QWidget(parent)
{
    setObjectName(QStringLiteral("Ctrl_light"));

    label_ = new QLabel(text, this);
    label_->setObjectName(QStringLiteral("Label_name"));
    label_->setFont(arial(8.25));
    label_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label_->setWordWrap(true);
    label_->setAttribute(Qt::WA_TranslucentBackground);

    lamp_ = new ArtPicture(QStringLiteral("Image_light"), QStringLiteral("Fail"),
                           button_art(ArtStyle::Grey, ArtArrow::Right, 7.5), this);

    // One click area over the whole tile; it is what Tab reaches.
    click_area_ = new PictureButton(QStringLiteral("Image1"), text, this);
    click_area_->set_pictures(QPixmap(), QPixmap());
    click_area_->set_hover_swaps(false);
    connect(click_area_, &PictureButton::hovered, this, &Ctrl_light::hover);
    connect(click_area_, &PictureButton::clicked, this, &Ctrl_light::Click);

    setFixedSize(tile_size());
    setLight(light);
    name_for_screen_readers();
}

QString Ctrl_light::Text() const
{
    return label_->text();
}

void Ctrl_light::setText(const QString& text)
{
    label_->setText(text);
    click_area_->set_caption(text);
    name_for_screen_readers();
}

void Ctrl_light::setLight(bool light)
{
    light_ = light;
    off();
    name_for_screen_readers();
}

void Ctrl_light::name_for_screen_readers()
{
    // Screen readers hear the caption and the state the lamp shows.
    const QString name = Text() + (light_ ? QStringLiteral(": passed") : QStringLiteral(": not passed yet"));
    click_area_->setAccessibleName(name);
    setAccessibleName(name);
}

void Ctrl_light::off()
{
    if (light_)
        lamp_->set_picture(QStringLiteral("Pass"), button_art(ArtStyle::Orange, ArtArrow::Right, 7.5));
    else
        lamp_->set_picture(QStringLiteral("Fail"), button_art(ArtStyle::Grey, ArtArrow::Right, 7.5));
}

QString Ctrl_light::lamp_picture() const
{
    return lamp_->caption();
}

QWidget* Ctrl_light::focus_target() const
{
    return click_area_;
}

void Ctrl_light::hover()
{
    reset_host(this);
    lamp_->set_picture(QStringLiteral("Go"), button_art(ArtStyle::Green, ArtArrow::Right, 7.5));
}

void Ctrl_light::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    label_->setGeometry(twips(10), 0, twips(910), twips(600));
    lamp_->setGeometry(width() / 2 - lamp_size().width() / 2, twips(600), lamp_size().width(),
                       lamp_size().height());
    click_area_->setGeometry(rect());
}
