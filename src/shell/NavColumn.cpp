#include "NavColumn.h"

#include "PictureButton.h"
#include "SplashArt.h"
#include "UiHelpers.h"
#include "twips.h"

#include <QLinearGradient>
#include <QPainter>

namespace {
constexpr int kTopBand = 1140;
constexpr int kLogo = 960;
} // namespace

NavColumn::NavColumn(const QString& name, int width, QWidget* form) : QWidget(form), width_(width)
{
    setObjectName(name);
    setMouseTracking(true);
    place(this, 0, 0, width, kFormClientHeight * kTwipsPerPixel);
    lower();
}

PictureButton* NavColumn::add_button(const QString& name, const QString& caption, int top)
{
    auto* button = new PictureButton(name, caption, parentWidget());
    button->set_art(button_art(ArtStyle::Orange, ArtArrow::Right, 11.25));
    button->set_hover_swaps(false);
    const int inner_height = kFormClientHeight * kTwipsPerPixel;
    if (top < 0)
        top = inner_height + top * kButtonHeight + (top < -1 ? -30 : 0);
    place(button, 0, top, width_, kButtonHeight);
    return button;
}

void NavColumn::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, QColor(22, 82, 176));
    fill.setColorAt(1, QColor(10, 48, 120));
    p.fillRect(r, fill);
    const qreal band = twips(kTopBand);
    p.fillRect(QRectF(0, 0, r.width(), band), Qt::white);
    p.fillRect(QRectF(0, band - 3, r.width(), 4), QColor(240, 118, 0));
    const QSize logo = twips_size(kLogo, kLogo);
    p.drawPixmap(QPointF((r.width() - logo.width()) / 2, twips(75)), draw_brand_logo(logo));
}

void NavColumn::mouseMoveEvent(QMouseEvent*)
{
    emit moved();
}
