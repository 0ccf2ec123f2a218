#include "Ctrl_light.h"

#include "ArtPicture.h"
#include "PictureButton.h"
#include "UiHelpers.h"
#include "twips.h"

#include <QLabel>
#include <QMetaObject>

namespace {
QSize tile_size()
{
    return twips_size(920, 900);
}
QSize lamp_size()
{
    return twips_size(780, 285);
}

// The nearest ancestor offering `reset`: the chart holding the tiles.
void reset_host(QWidget* tile)
{
    for (QWidget* host = tile->parentWidget(); host; host = host->parentWidget()) {
        if (host->metaObject()->indexOfMethod("reset()") >= 0) {
            QMetaObject::invokeMethod(host, "reset", Qt::DirectConnection);
            return;
        }
    }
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
}

QString Ctrl_light::Text() const
{
    return label_->text();
}

void Ctrl_light::setText(const QString& text)
{
    label_->setText(text);
    click_area_->set_caption(text);
}

void Ctrl_light::setLight(bool light)
{
    light_ = light;
    off();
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
