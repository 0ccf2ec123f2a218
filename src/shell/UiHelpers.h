#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

class QLabel;
class QWidget;

// &H00BBGGRR, as the layouts write colours.
inline QColor vb_colour(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// Places a child at a twip rectangle inside its parent.
void place(QWidget* widget, int left, int top, int width, int height);

// Arial at a point size (Liberation Sans stands in where Arial is missing).
QFont arial(double points, bool bold = false);

// A transparent pixmap of a logical size, at the screen's pixel density, for
// pictures drawn in code.
QPixmap drawing_surface(const QSize& size);

// How a label of the screens looks. An invalid colour keeps the palette's.
struct LabelStyle {
    LabelStyle(const QFont& f, const QColor& c = QColor(), Qt::Alignment a = Qt::AlignCenter,
               bool wrap = false, bool through = false)
        : font(f), colour(c), alignment(a), word_wrap(wrap), mouse_through(through)
    {
    }
    QFont font;
    QColor colour;
    Qt::Alignment alignment;
    bool word_wrap;
    // Clicks and pointer moves reach what lies beneath.
    bool mouse_through;
};
// The one way screens make their labels: named, on a clear background.
QLabel* make_label(QWidget* parent, const QString& name, const QString& text, const LabelStyle& style);

// Sets a widget's background colour.
void paint_background(QWidget* widget, const QColor& colour);

// Tells the user about a problem on the screen they are on, without blocking
// the caller; the last text stays readable for tests.
void report_problem(QWidget* screen, const QString& text);
QString last_reported_problem();
void clear_reported_problem();
