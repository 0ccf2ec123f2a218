#include "Artwork.h"

#include "UiHelpers.h"
#include "twips.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

ButtonArt button_art(ArtStyle style, ArtArrow arrow, double font_points)
{
    return button_art(style, arrow, font_points, style);
}

ButtonArt next_button_art()
{
    return button_art(ArtStyle::Orange, ArtArrow::Right, 11);
}

ButtonArt button_art(ArtStyle style, ArtArrow arrow, double font_points, ArtStyle highlight_style)
{
    ButtonArt art;
    art.style = style;
    art.highlight_style = highlight_style;
    art.arrow = arrow;
    art.font_points = font_points;
    return art;
}

QColor art_colour(ArtStyle style, bool highlighted)
{
    switch (style) {
    case ArtStyle::Orange:
        return highlighted ? QColor(255, 160, 40) : QColor(240, 118, 0);
    case ArtStyle::Grey:
        return highlighted ? QColor(150, 150, 156) : QColor(118, 118, 124);
    case ArtStyle::Green:
        return highlighted ? QColor(60, 190, 70) : QColor(30, 150, 50);
    case ArtStyle::Blue:
        return highlighted ? QColor(40, 110, 210) : QColor(16, 70, 160);
    case ArtStyle::White:
        return highlighted ? QColor(255, 236, 210) : QColor(250, 250, 250);
    }
    return Qt::gray;
}

void paint_button_art(QPainter& painter, const QRectF& area, const QString& caption, const ButtonArt& art,
                      bool highlighted)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = area.adjusted(1, 1, -1, -1);
    const qreal radius = qMin(box.height() / 2.6, 12.0);
    const QColor base = art_colour(highlighted ? art.highlight_style : art.style, highlighted);

    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, base.lighter(125));
    fill.setColorAt(0.5, base);
    fill.setColorAt(1, base.darker(118));
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    painter.fillPath(shape, fill);
    painter.setPen(
        QPen(highlighted ? QColor(255, 255, 255, 230) : base.darker(140), highlighted ? 2.0 : 1.0));
    painter.drawPath(shape);

    const bool dark_text = (highlighted ? art.highlight_style : art.style) == ArtStyle::White;
    const QColor ink = dark_text ? QColor(40, 40, 40) : Qt::white;
    QRectF text_area = box.adjusted(radius * 0.6, 0, -radius * 0.6, 0);
    if (art.arrow != ArtArrow::None) {
        const qreal size = qMin(box.height() * 0.42, 14.0 * layout_scale());
        const qreal cy = box.center().y();
        QPolygonF tri;
        if (art.arrow == ArtArrow::Right) {
            const qreal x = box.right() - radius * 0.7 - size;
            tri << QPointF(x, cy - size / 2) << QPointF(x + size * 0.8, cy) << QPointF(x, cy + size / 2);
            text_area.setRight(x - 4);
        } else {
            const qreal x = box.left() + radius * 0.7;
            tri << QPointF(x + size * 0.8, cy - size / 2) << QPointF(x, cy)
                << QPointF(x + size * 0.8, cy + size / 2);
            text_area.setLeft(x + size + 4);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawPolygon(tri);
    }
    painter.setPen(ink);
    painter.setFont(arial(art.font_points, art.bold));
    painter.drawText(text_area, Qt::AlignCenter | Qt::TextWordWrap, caption);
    painter.restore();
}
