#include "Ctrl_Driving_Wheel_Hazard_Training.h"

#include "HazardHosts.h"
#include "shell/SplashArt.h"
#include "shell/UiHelpers.h"
#include "shell/app_look.h"
#include "shell/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <functional>

namespace {
// The wheel, in pixels of the panel.
constexpr QPointF kCentre(324, 262);
constexpr qreal kRim = 250;
constexpr qreal kInside = 212;
constexpr QPointF kHub(324, 338);
constexpr qreal kHubRadius = 44;

void paint_wheel(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    // Face: a deep blue dial.
    QRadialGradient face(kCentre, kInside);
    face.setColorAt(0, QColor(28, 92, 190));
    face.setColorAt(1, QColor(10, 44, 112));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawEllipse(kCentre, kInside, kInside);

    // Spokes: left, right and down from the hub.
    QLinearGradient metal(0, kHub.y() - 16, 0, kHub.y() + 16);
    metal.setColorAt(0, QColor(130, 136, 148));
    metal.setColorAt(0.5, QColor(84, 90, 102));
    metal.setColorAt(1, QColor(52, 56, 66));
    p.setBrush(metal);
    const qreal half = 17;
    p.drawRoundedRect(QRectF(kCentre.x() - kInside - 4, kHub.y() - half - 2, 2 * kInside + 8, 2 * half), 8,
                      8);
    QLinearGradient down(kHub.x() - 20, 0, kHub.x() + 20, 0);
    down.setColorAt(0, QColor(60, 64, 74));
    down.setColorAt(0.5, QColor(124, 130, 142));
    down.setColorAt(1, QColor(56, 60, 70));
    p.setBrush(down);
    p.drawRoundedRect(QRectF(kHub.x() - 20, kHub.y(), 40, kCentre.y() + kInside - kHub.y() + 6), 8, 8);

    // Rim: a thick dark grip with a sheen along its top.
    QPainterPath rim;
    rim.addEllipse(kCentre, kRim, kRim);
    rim.addEllipse(kCentre, kInside, kInside);
    QLinearGradient grip(0, kCentre.y() - kRim, 0, kCentre.y() + kRim);
    grip.setColorAt(0, QColor(88, 90, 96));
    grip.setColorAt(0.5, QColor(38, 40, 44));
    grip.setColorAt(1, QColor(18, 18, 22));
    p.setBrush(grip);
    p.drawPath(rim);
    p.setPen(QPen(QColor(255, 255, 255, 60), 3));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(kCentre.x() - kRim + 8, kCentre.y() - kRim + 8, 2 * kRim - 16, 2 * kRim - 16), 30 * 16,
              120 * 16);

    // Hub with the brand's badge.
    QRadialGradient hub(kHub, kHubRadius);
    hub.setColorAt(0, QColor(90, 94, 104));
    hub.setColorAt(1, QColor(40, 42, 48));
    p.setPen(QPen(QColor(180, 184, 192), 2));
    p.setBrush(hub);
    p.drawEllipse(kHub, kHubRadius, kHubRadius);
    const QSize badge(56, 56);
    p.drawPixmap(QPointF(kHub.x() - badge.width() / 2.0, kHub.y() - badge.height() / 2.0),
                 draw_brand_logo(badge));
}

class WheelPicture : public QWidget {
public:
    WheelPicture(QWidget* parent, std::function<void()> on_move)
        : QWidget(parent), on_move_(std::move(on_move))
    {
        setObjectName(QStringLiteral("Image1"));
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Drawn at scale 1 (the panel's designed 649 pixels), then to size.
        p.scale(width() / 649.0, height() / 570.0);
        paint_wheel(p);
    }
    void mouseMoveEvent(QMouseEvent*) override { on_move_(); }

private:
    std::function<void()> on_move_;
};

// A caption on the wheel: acts on hover and click, reached with Tab and
// pressed with Enter or Space.
class WheelCaption : public QLabel {
public:
    WheelCaption(const QString& name, const QString& text, QWidget* parent) : QLabel(text, parent)
    {
        setObjectName(name);
        setAccessibleName(text);
        setAlignment(Qt::AlignCenter);
        setMouseTracking(true);
        setAttribute(Qt::WA_TranslucentBackground);
    }

    std::function<void()> on_move;
    std::function<void()> on_click;

    void make_active()
    {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseMoveEvent(QMouseEvent*) override
    {
        if (on_move)
            on_move();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (on_click && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            on_click();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        if (on_click && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space))
            on_click();
        else
            QLabel::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QLabel::focusInEvent(event);
        if (on_move && (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason))
            on_move();
    }
};

WheelCaption* caption(QLabel* label)
{
    return static_cast<WheelCaption*>(label);
}

// What each training section teaches, for the line under the wheel.
const std::array<const char*, 4> kSectionSubjects{
    "Section 1: what a developing hazard is, and how responses are scored",
    "Section 2: scanning, mirrors and reading the road ahead",
    "Section 3: pedestrians, cyclists, motorcyclists and horse riders",
    "Section 4: night, rain, fog, country roads and motorways"};
} // namespace

Ctrl_Driving_Wheel_Hazard_Training::Ctrl_Driving_Wheel_Hazard_Training(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Ctrl_Driving_Wheel_Hazard_Training"));
    resize(twips_size(9735, 8550));
    paint_background(this, Qt::white);
    setMouseTracking(true);

    auto* wheel = new WheelPicture(this, [this] { Image1_MouseMove(); });
    wheel->setGeometry(rect());

    constexpr int kLeft = 180, kRight = 328, kColumn = 140, kRow = 25;
    training_[5] = add_caption(QStringLiteral("Label_training(5)"), QStringLiteral("Training"),
                               QRect(kLeft, 100, kColumn, 28), true);
    assessment_[0] = add_caption(QStringLiteral("Label_Assessment(0)"), QStringLiteral("Assessments"),
                                 QRect(kRight, 100, kColumn, 28), true);
    const std::array<QString, 5> training_text{QStringLiteral("Introduction"), QStringLiteral("Section 1"),
                                               QStringLiteral("Section 2"), QStringLiteral("Section 3"),
                                               QStringLiteral("Section 4")};
    for (int i = 0; i < 5; ++i) {
        auto* label =
            caption(add_caption(QStringLiteral("Label_training(%1)").arg(i), training_text[size_t(i)],
                                QRect(kLeft, 136 + i * kRow, kColumn, kRow - 2), false));
        label->on_move = [this, i] { Label_training_MouseMove(i); };
        label->on_click = [this, i] { Label_training_Click(i); };
        training_[size_t(i)] = label;
    }
    const std::array<QString, 4> stage_text{QStringLiteral("One"), QStringLiteral("Two"),
                                            QStringLiteral("Three"), QStringLiteral("Four")};
    for (int i = 1; i <= 4; ++i) {
        auto* label =
            caption(add_caption(QStringLiteral("Label_Assessment(%1)").arg(i), stage_text[size_t(i - 1)],
                                QRect(kRight, 136 + (i - 1) * kRow, kColumn, kRow - 2), false));
        label->on_move = [this, i] { Label_Assessment_MouseMove(i); };
        label->on_click = [this, i] { Label_Assessment_Click(i); };
        assessment_[size_t(i)] = label;
    }
    guidelines_ = add_caption(QStringLiteral("Label_Guidelines"), QStringLiteral("Guidelines"),
                              QRect(140, 324, 130, 28), false);
    caption(guidelines_)->on_move = [this] { Label_Guidelines_MouseMove(); };
    caption(guidelines_)->on_click = [this] { Label_Guidelines_Click(); };
    help_ = add_caption(QStringLiteral("Label_Help"), QStringLiteral("Hazard Help"), QRect(378, 324, 130, 28),
                        false);
    caption(help_)->on_move = [this] { Label_Help_MouseMove(); };
    caption(help_)->on_click = [this] { Label_Help_Click(); };

    description_ = new QLabel(this);
    description_->setObjectName(QStringLiteral("Label1"));
    description_->setFont(arial(10.5));
    description_->setAlignment(Qt::AlignCenter);
    description_->setWordWrap(true);
    description_->setStyleSheet(QStringLiteral("color: #1a3c78; background: transparent;"));
    description_->setAttribute(Qt::WA_TransparentForMouseEvents);
    description_->setGeometry(design_rect(QRect(20, 516, 609, 48)));

    for (int i = 0; i < 5; ++i)
        setTabOrder(i == 0 ? static_cast<QWidget*>(this) : training_[size_t(i - 1)], training_[size_t(i)]);
    setTabOrder(training_[4], assessment_[1]);
    for (int i = 2; i <= 4; ++i)
        setTabOrder(assessment_[size_t(i - 1)], assessment_[size_t(i)]);
    setTabOrder(assessment_[4], guidelines_);
    setTabOrder(guidelines_, help_);
    reset_highlights();
}

QLabel* Ctrl_Driving_Wheel_Hazard_Training::add_caption(const QString& name, const QString& text,
                                                        const QRect& area, bool heading)
{
    auto* label = new WheelCaption(name, text, this);
    label->setFont(arial(heading ? 12 : 11, true));
    label->setGeometry(design_rect(area));
    if (heading) {
        QFont font = label->font();
        font.setUnderline(true);
        label->setFont(font);
        label->on_move = [this] { Image1_MouseMove(); };
    } else {
        label->make_active();
    }
    return label;
}

void Ctrl_Driving_Wheel_Hazard_Training::reset_highlights()
{
    const QColor normal = vb_colour(app_look().theme_colours[0]);
    auto paint = [](QLabel* label, const QColor& colour) {
        label->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }"
                                            "QLabel:focus { border: 1px dotted white; }")
                                 .arg(colour.name()));
        label->setProperty("kerbo_colour", colour.name());
    };
    for (QLabel* label : training_)
        paint(label, normal);
    for (QLabel* label : assessment_)
        paint(label, normal);
    paint(guidelines_, normal);
    paint(help_, normal);
}

void Ctrl_Driving_Wheel_Hazard_Training::highlight(QLabel* label)
{
    const QColor colour = vb_colour(app_look().theme_colours[1]);
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }"
                                        "QLabel:focus { border: 1px dotted white; }")
                             .arg(colour.name()));
    label->setProperty("kerbo_colour", colour.name());
}

QString Ctrl_Driving_Wheel_Hazard_Training::hover_text() const
{
    return description_->text();
}

void Ctrl_Driving_Wheel_Hazard_Training::set_hover_text(const QString& text)
{
    description_->setText(text);
}

void Ctrl_Driving_Wheel_Hazard_Training::Image1_MouseMove()
{
    reset_highlights();
    set_hover_text(QString());
}

void Ctrl_Driving_Wheel_Hazard_Training::Label_training_MouseMove(int index)
{
    reset_highlights();
    highlight(training_[size_t(index)]);
    if (index == 0)
        set_hover_text(QStringLiteral("What the hazard perception test is and how it is scored"));
    else
        set_hover_text(QString::fromLatin1(kSectionSubjects[size_t(index - 1)]));
}

void Ctrl_Driving_Wheel_Hazard_Training::Label_Assessment_MouseMove(int index)
{
    reset_highlights();
    highlight(assessment_[size_t(index)]);
    set_hover_text(QStringLiteral("Three scored clips at the end of stage %1").arg(index));
}

void Ctrl_Driving_Wheel_Hazard_Training::Label_Guidelines_MouseMove()
{
    reset_highlights();
    highlight(guidelines_);
    set_hover_text(QStringLiteral("What to look for, and when to click"));
}

void Ctrl_Driving_Wheel_Hazard_Training::Label_Help_MouseMove()
{
    reset_highlights();
    highlight(help_);
    set_hover_text(QStringLiteral("A short spoken lesson of frequently asked questions"));
}

void Ctrl_Driving_Wheel_Hazard_Training::Label_training_Click(int index)
{
    if (index < 0 || index > 4)
        return;
    if (host_)
        host_->play_training_video(index);
}

void Ctrl_Driving_Wheel_Hazard_Training::Label_Assessment_Click(int index)
{
    if (index < 1 || index > 4)
        return;
    if (host_)
        host_->open_assessment(index);
}

void Ctrl_Driving_Wheel_Hazard_Training::Label_Guidelines_Click()
{
    if (host_)
        host_->show_guidelines();
}

void Ctrl_Driving_Wheel_Hazard_Training::Label_Help_Click()
{
    if (host_)
        host_->open_hazard_help();
}
