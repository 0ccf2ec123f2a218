#include "UiHelpers.h"

#include "twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QWidget>

#include <cstdio>

namespace {
QString g_last_problem;
}

void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twips_rect(left, top, width, height));
}

QFont arial(double points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setFamilies(
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(scaled_points(points));
    font.setBold(bold);
    return font;
}

QPixmap drawing_surface(const QSize& size)
{
    // The screen's own density: more would only cost memory the screen cannot show.
    const qreal dpr = qMax<qreal>(1.0, qApp ? qApp->devicePixelRatio() : 1.0);
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QLabel* make_label(QWidget* parent, const QString& name, const QString& text, const LabelStyle& style)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(style.font);
    label->setAlignment(style.alignment);
    label->setWordWrap(style.word_wrap);
    label->setAttribute(Qt::WA_TransparentForMouseEvents, style.mouse_through);
    if (style.colour.isValid())
        label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(style.colour.name()));
    return label;
}

void paint_background(QWidget* widget, const QColor& colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void report_problem(QWidget* screen, const QString& text)
{
    g_last_problem = text;
    std::fprintf(stderr, "kerbo: %s\n", qPrintable(text));
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Kerbo! with Orvan"), text,
                                QMessageBox::Ok, screen ? screen->window() : nullptr);
    box->setObjectName(QStringLiteral("problem_message"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

QString last_reported_problem()
{
    return g_last_problem;
}

void clear_reported_problem()
{
    g_last_problem.clear();
}
