#include "ReadAloudButton.h"

#include "speech/QtSpeaker.h"

#include "ReadAloudOptions.h"
#include "profile/profile_settings.h"
#include "shell/UiHelpers.h"
#include "shell/twips.h"
#include "speech/Speakers.h"
#include "speech/read_aloud.h"
#include "speech/speaker.h"
#include "speech/speech_text.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>

#include <algorithm>

namespace {
const QString kCaption = QStringLiteral("Read aloud");
const QString kStopCaption = QStringLiteral("Stop reading");

QString key_hint()
{
    return QStringLiteral("Read aloud: key %1. Press again to stop. %2 or a right click: reading choices")
        .arg(ReadAloudButton::key().toString(QKeySequence::NativeText),
             ReadAloudButton::options_key().toString(QKeySequence::NativeText));
}

// A loudspeaker with its sound waves; a square while it speaks.
void paint_speaker(QPainter& painter, const QRectF& area, const QColor& ink, bool speaking)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal h = area.height();
    const qreal cx = area.left();
    const qreal cy = area.center().y();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    if (speaking) {
        const qreal side = h * 0.5;
        painter.drawRoundedRect(QRectF(cx + h * 0.1, cy - side / 2, side, side), 2, 2);
        painter.restore();
        return;
    }
    QPainterPath cone;
    cone.moveTo(cx, cy - h * 0.14);
    cone.lineTo(cx + h * 0.16, cy - h * 0.14);
    cone.lineTo(cx + h * 0.38, cy - h * 0.32);
    cone.lineTo(cx + h * 0.38, cy + h * 0.32);
    cone.lineTo(cx + h * 0.16, cy + h * 0.14);
    cone.lineTo(cx, cy + h * 0.14);
    cone.closeSubpath();
    painter.drawPath(cone);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, qMax(1.5, h * 0.07), Qt::SolidLine, Qt::RoundCap));
    for (int wave = 1; wave <= 2; ++wave) {
        const qreal r = h * (0.12 + 0.14 * wave);
        painter.drawArc(QRectF(cx + h * 0.36 - r, cy - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
    painter.restore();
}
} // namespace

ReadAloudButton::ReadAloudButton(QWidget* parent)
    : PictureButton(QStringLiteral("Image_readaloud"), kCaption, parent)
{
    read_aloud_ = new ReadAloud(this);
    read_aloud_->set_speaker_source(&shared_speaker);
    setFocusPolicy(Qt::TabFocus);
    setToolTip(key_hint());
    setAccessibleDescription(key_hint());
    set_art(button_art(ArtStyle::Blue, ArtArrow::None, 9, ArtStyle::Blue));

    connect(this, &PictureButton::clicked, this, &ReadAloudButton::press);
    connect(read_aloud_, &ReadAloud::speaking_changed, this, [this](bool speaking) {
        set_caption(speaking ? kStopCaption : kCaption);
        draw();
    });
    // The window's key, so it works whatever control has the focus; only a
    // shown, enabled button answers it.
    auto* shortcut = new QShortcut(key(), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &ReadAloudButton::press);
    auto* options = new QShortcut(options_key(), this);
    options->setContext(Qt::WindowShortcut);
    connect(options, &QShortcut::activated, this, &ReadAloudButton::show_options);
}

void ReadAloudButton::set_text(const QString& text)
{
    read_aloud_->set_text(text);
}

void ReadAloudButton::press()
{
    if (source_ && !read_aloud_->speaking())
        read_aloud_->set_text(source_());
    read_aloud_->toggle();
    watch_speaker(existing_speaker());
    show_availability();
}

void ReadAloudButton::watch_speaker(Speaker* speaker)
{
    if (watching_speaker_ || !speaker)
        return;
    watching_speaker_ = true;
    connect(speaker, &Speaker::state_changed, this, &ReadAloudButton::show_availability);
}

void ReadAloudButton::follow_page(QWidget* page, int top_twips)
{
    page_ = page;
    page_top_ = top_twips;
    if (page->testAttribute(Qt::WA_TransparentForMouseEvents) && page->parentWidget())
        setParent(page->parentWidget());
    page->installEventFilter(this);
    setVisible(page->isVisible());
    place_on_page();
}

void ReadAloudButton::place_on_page()
{
    if (!page_)
        return;
    const QSize size(twips(1635), twips(480));
    const QPoint corner(page_->width() - size.width() - twips(150), twips(page_top_));
    setGeometry(QRect(page_->mapTo(parentWidget(), corner), size));
    raise();
}

bool ReadAloudButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == page_ && parentWidget() != page_) {
        if (event->type() == QEvent::Show)
            show();
        else if (event->type() == QEvent::Hide)
            hide();
    }
    if (watched == page_ &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::Show))
        place_on_page();
    return PictureButton::eventFilter(watched, event);
}

void ReadAloudButton::showEvent(QShowEvent* event)
{
    PictureButton::showEvent(event);
    if (source_)
        read_aloud_->set_text(source_());
    load_choices();
    // The program's own engine starts on the first press or with automatic
    // reading, never merely because a screen shows the button.
    watch_speaker(speaker_factory_installed() || read_aloud_->automatic() ? shared_speaker()
                                                                          : existing_speaker());
    show_availability();
    read_aloud_->set_shown(true);
}

void ReadAloudButton::hideEvent(QHideEvent* event)
{
    read_aloud_->set_shown(false);
    PictureButton::hideEvent(event);
}

void ReadAloudButton::load_choices()
{
    const QString key = read_aloud_profile_key();
    if (key.isEmpty())
        return;
    const ProfileSettings settings(default_profile_settings_path(), key);
    read_aloud_->set_auto(settings.flag(kSettingReadAloudAuto));
    read_aloud_->set_rate(settings.number(kSettingReadAloudRate));
}

void ReadAloudButton::show_availability()
{
    Speaker* speaker = existing_speaker();
    // Before the first press only what is installed is known.
    static const QString missing = QtSpeaker::missing_before_start();
    const bool ok = speaker ? speaker->available() : missing.isEmpty();
    if (ok == isEnabled())
        return;
    setEnabled(ok);
    // Why, said once in the tooltip, never as a message in the way.
    const QString why = speaker ? speaker->unavailable_reason() : missing;
    setToolTip(ok ? key_hint() : why);
    setAccessibleDescription(ok ? key_hint() : why);
}

void ReadAloudButton::show_options()
{
    if (!isVisible())
        return;
    auto* card = new ReadAloudOptions(read_aloud_profile_key(), this);
    card->setWindowFlags(Qt::Popup);
    card->setAttribute(Qt::WA_DeleteOnClose);
    connect(card, &ReadAloudOptions::changed, read_aloud_, [this](bool automatic, double rate) {
        read_aloud_->set_auto(automatic);
        read_aloud_->set_rate(rate);
    });
    card->adjustSize();
    card->move(mapToGlobal(QPoint(0, -card->height())));
    card->show();
    card->automatic()->setFocus();
}

void ReadAloudButton::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    show_options();
}

void ReadAloudButton::resizeEvent(QResizeEvent* event)
{
    PictureButton::resizeEvent(event);
    draw();
}

void ReadAloudButton::changeEvent(QEvent* event)
{
    PictureButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        draw();
}

void ReadAloudButton::draw()
{
    if (size().isEmpty())
        return;
    const qreal ratio = devicePixelRatioF();
    const bool speaking = read_aloud_->speaking();
    ButtonArt look = art();
    if (!isEnabled())
        look.style = look.highlight_style = ArtStyle::Grey;
    QPixmap pictures[2];
    for (int lit = 0; lit < 2; ++lit) {
        QPixmap picture(size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        const QRectF area(QPointF(0, 0), QSizeF(size()));
        // The art without a caption, then the loudspeaker and the caption beside it.
        paint_button_art(painter, area, QString(), look, lit);
        const QColor ink = isEnabled() ? QColor(Qt::white) : QColor(235, 235, 235);
        const qreal glyph = qMin(area.height() * 0.62, 28.0);
        const qreal left = area.height() * 0.35;
        paint_speaker(painter, QRectF(left, area.center().y() - glyph / 2, glyph, glyph), ink, speaking);
        painter.setPen(ink);
        painter.setFont(arial(look.font_points, look.bold));
        painter.drawText(area.adjusted(left + glyph * 0.9, 0, -6, 0), Qt::AlignCenter | Qt::TextWordWrap,
                         caption());
        pictures[lit] = picture;
    }
    set_pictures(pictures[0], pictures[1]);
}

QString shown_text(const QWidget* page)
{
    QList<const QLabel*> labels;
    for (const QLabel* label : page->findChildren<QLabel*>())
        if (label->isVisibleTo(page) && !label->text().isEmpty())
            labels.append(label);
    std::stable_sort(labels.begin(), labels.end(), [page](const QLabel* a, const QLabel* b) {
        const QPoint pa = a->mapTo(page, QPoint(0, 0));
        const QPoint pb = b->mapTo(page, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    QStringList lines;
    for (const QLabel* label : labels)
        lines.append(label->text());
    return lines_speech(lines);
}

ReadAloudButton* add_page_read_aloud(QWidget* page, int top_twips)
{
    auto* button = new ReadAloudButton(page);
    button->set_text_source([page] { return shown_text(page); });
    button->follow_page(page, top_twips);
    return button;
}
