#include "ArtPicture.h"

#include <QPainter>

ArtPicture::ArtPicture(const QString& name, const QString& caption, const ButtonArt& art, QWidget* parent)
    : QWidget(parent), caption_(caption), art_(art)
{
    setObjectName(name);
    setAccessibleName(caption);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ArtPicture::set_picture(const QString& caption, const ButtonArt& art)
{
    caption_ = caption;
    art_ = art;
    setAccessibleName(caption);
    update();
}

void ArtPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint_button_art(painter, rect(), caption_, art_, false);
}
