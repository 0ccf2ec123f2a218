// Frames of the training introduction: title cards, footage of the
// assessment drive, and an animated explanation of the scoring window. The
// lengths of the six sections come from the narration recorded for each.
#include "drive.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>

#include <cmath>
#include <cstdio>

namespace {

constexpr int kW = 352, kH = 288;
const QColor kOrange(255, 128, 0);

QFont font(int px, bool bold = true)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

void write_rgb(const QImage& img)
{
    const QImage rgb = img.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < rgb.height(); ++y)
        std::fwrite(rgb.constScanLine(y), 1, size_t(rgb.width()) * 3, stdout);
}

double fade(double t, double length)
{
    return std::clamp(std::min(t / 0.5, (length - t) / 0.5), 0.0, 1.0);
}

void caption(QPainter& p, const QString& text)
{
    const QFont f = font(15);
    p.setFont(f);
    const QFontMetricsF fm(f);
    const double w = fm.horizontalAdvance(text) + 20;
    const QRectF box((kW - w) / 2, 10, w, 26);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 170));
    p.drawRoundedRect(box, 6, 6);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, text);
}

void dim(QPainter& p, double amount)
{
    if (amount < 1)
        p.fillRect(QRect(0, 0, kW, kH), QColor(0, 0, 0, int((1 - amount) * 255)));
}

QImage title_card(const QImage& backdrop, const QString& big, const QString& small, double t, double length)
{
    QImage img = backdrop.copy();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(img.rect(), QColor(10, 20, 40, 150));
    p.fillRect(QRect(0, 0, 14, kH), kOrange);
    p.setPen(Qt::white);
    p.setFont(font(30));
    p.drawText(QRectF(24, 70, kW - 40, 80), Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, big);
    p.setPen(kOrange);
    p.setFont(font(17, false));
    p.drawText(QRectF(24, 160, kW - 40, 80), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, small);
    dim(p, fade(t, length));
    return img;
}

// The scoring window: a clip's timeline, the window in five bands marked
// with their points, and a play head that stops where the response lands,
// in the second band, marked 4.
QImage scoring_card(double t, double length)
{
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(QColor(16, 28, 52));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::white);
    p.setFont(font(18));
    p.drawText(QRectF(0, 14, kW, 30), Qt::AlignCenter, QStringLiteral("How a response is scored"));

    const QRectF bar(26, 120, 300, 34);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 80, 100));
    p.drawRect(bar);
    const double w0 = bar.left() + bar.width() * 0.35, w1 = bar.left() + bar.width() * 0.8;
    const double band = (w1 - w0) / 5;
    const double click_x = w0 + band * 1.5;
    const double head_u = std::clamp((t - 1.0) / std::max(1.0, length * 0.55), 0.0, 1.0);
    const double head = bar.left() + (click_x - bar.left()) * head_u;
    for (int i = 0; i < 5; ++i) {
        const QRectF r(w0 + i * band, bar.top(), band, bar.height());
        const int green = 200 - i * 30;
        p.setBrush(head > r.left() ? QColor(255 - i * 10, green, 40) : QColor(120, 110, 70));
        p.drawRect(r.adjusted(0.5, 0, -0.5, 0));
        p.setPen(QColor(20, 20, 20));
        p.setFont(font(16));
        p.drawText(r, Qt::AlignCenter, QString::number(5 - i));
        p.setPen(Qt::NoPen);
    }
    p.setPen(QColor(200, 210, 230));
    p.setFont(font(11, false));
    p.drawText(QRectF(w0, bar.top() - 18, w1 - w0, 16), Qt::AlignCenter, QStringLiteral("points"));
    p.setPen(Qt::white);
    p.setFont(font(12, false));
    p.drawText(QRectF(bar.left(), bar.bottom() + 6, 120, 18), Qt::AlignLeft, QStringLiteral("clip starts"));
    p.drawText(QRectF(bar.right() - 120, bar.bottom() + 6, 120, 18), Qt::AlignRight,
               QStringLiteral("clip ends"));
    p.setPen(kOrange);
    p.drawText(QRectF(w0 - 40, bar.top() - 48, w1 - w0 + 80, 18), Qt::AlignCenter,
               QStringLiteral("scoring window"));
    p.setPen(QPen(kOrange, 1.5));
    p.drawLine(QPointF(w0, bar.top() - 26), QPointF(w1, bar.top() - 26));
    p.drawLine(QPointF(w0, bar.top() - 32), QPointF(w0, bar.top() - 2));
    p.drawLine(QPointF(w1, bar.top() - 32), QPointF(w1, bar.top() - 2));
    p.setPen(Qt::white);
    p.drawText(QRectF(w0 - 60, bar.top() - 74, 120, 18), Qt::AlignCenter, QStringLiteral("hazard begins"));
    // Play head.
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(head, bar.top() - 6), QPointF(head, bar.bottom() + 6));
    // The response, where the head has stopped.
    if (head >= click_x - 0.01) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 30, 30));
        QPainterPath flag;
        flag.moveTo(click_x, bar.bottom() + 28);
        flag.lineTo(click_x, bar.bottom() + 4);
        flag.lineTo(click_x + 14, bar.bottom() + 10);
        flag.lineTo(click_x, bar.bottom() + 16);
        p.setPen(QPen(QColor(220, 30, 30), 2));
        p.drawPath(flag);
        p.setPen(Qt::white);
        p.setFont(font(15));
        p.drawText(QRectF(0, 200, kW, 24), Qt::AlignCenter,
                   QStringLiteral("Response in the part marked 4: 4 points"));
    }
    p.setFont(font(13, false));
    p.setPen(QColor(200, 210, 230));
    p.drawText(QRectF(20, 232, kW - 40, 44), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("The earlier you respond once the hazard develops, the more you score."));
    dim(p, fade(t, length));
    return img;
}

QImage warning_card(double t, double length)
{
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(QColor(16, 28, 52));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::white);
    p.setFont(font(18));
    p.drawText(QRectF(0, 14, kW, 30), Qt::AlignCenter, QStringLiteral("Respond, don't guess"));
    // A row of regular responses, struck out.
    const QRectF bar(26, 110, 300, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 80, 100));
    p.drawRect(bar);
    const int shown = std::clamp(int(t / 0.35), 0, 12);
    for (int i = 0; i < shown; ++i) {
        const double x = bar.left() + 14 + i * 24;
        p.setPen(QPen(QColor(220, 30, 30), 2));
        p.drawLine(QPointF(x, bar.bottom() - 4), QPointF(x, bar.top() + 4));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 30, 30));
        p.drawPolygon(QPolygonF(
            {QPointF(x, bar.top() + 4), QPointF(x + 10, bar.top() + 9), QPointF(x, bar.top() + 14)}));
    }
    if (shown >= 12) {
        p.setPen(QPen(QColor(230, 30, 30), 8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(110, 70), QPointF(242, 180));
        p.drawLine(QPointF(242, 70), QPointF(110, 180));
    }
    p.setPen(Qt::white);
    p.setFont(font(14, false));
    p.drawText(QRectF(20, 196, kW - 40, 80), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Clicking all the time, or in a pattern, scores nothing for that clip."));
    dim(p, fade(t, length));
    return img;
}

} // namespace

int intro_frames(const QStringList& args)
{
    if (args.size() != 6) {
        std::fprintf(stderr, "intro needs six section lengths in seconds\n");
        return 2;
    }
    double len[6];
    for (int i = 0; i < 6; ++i)
        len[i] = args.at(i).toDouble();
    const Drive drive = assessment_drive();
    const QImage backdrop = drive.frame(6.0, false);
    // Section 3 shows the hazard, starting a little before it develops.
    const double hazard_from = std::max(0.0, 11.6 - 3.0);
    for (int section = 0; section < 6; ++section) {
        const int frames = int(std::lround(len[section] * 25));
        for (int i = 0; i < frames; ++i) {
            const double t = i / 25.0;
            QImage img;
            switch (section) {
            case 0:
                img = title_card(backdrop, QStringLiteral("Hazard Perception"),
                                 QStringLiteral("An introduction to developing hazards"), t, len[0]);
                break;
            case 1: {
                img = drive.frame(std::min(t, drive.seconds - 0.04), false);
                QPainter p(&img);
                p.setRenderHint(QPainter::Antialiasing, true);
                caption(p, QStringLiteral("Hazards all around"));
                dim(p, fade(t, len[1]));
                break;
            }
            case 2: {
                img = drive.frame(std::min(hazard_from + t, drive.seconds - 0.04), true);
                QPainter p(&img);
                p.setRenderHint(QPainter::Antialiasing, true);
                caption(p, QStringLiteral("A developing hazard"));
                dim(p, fade(t, len[2]));
                break;
            }
            case 3:
                img = scoring_card(t, len[3]);
                break;
            case 4:
                img = warning_card(t, len[4]);
                break;
            default:
                img = title_card(
                    backdrop, QStringLiteral("Over to you"),
                    QStringLiteral("Work through the four training stages and their assessments"), t, len[5]);
                break;
            }
            write_rgb(img);
        }
    }
    return 0;
}
