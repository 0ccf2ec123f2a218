#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// The program's button artwork, drawn as vectors so it stays crisp at any
// scale.
enum class ArtStyle { Orange, Grey, Green, Blue, White };
enum class ArtArrow { None, Left, Right };

struct ButtonArt {
    ArtStyle style = ArtStyle::Orange;
    ArtStyle highlight_style = ArtStyle::Orange;
    ArtArrow arrow = ArtArrow::Right;
    double font_points = 10.0;
    bool bold = true;
};

// Art of one style, the highlight in the same style unless another is given.
ButtonArt button_art(ArtStyle style, ArtArrow arrow, double font_points);
ButtonArt button_art(ArtStyle style, ArtArrow arrow, double font_points, ArtStyle highlight_style);
// Every Next of the program: orange with its arrow.
ButtonArt next_button_art();

QColor art_colour(ArtStyle style, bool highlighted);
void paint_button_art(QPainter& painter, const QRectF& area, const QString& caption, const ButtonArt& art,
                      bool highlighted);
