#include "CaptionStrip.h"

#include "content/media_player.h"
#include "content/resource_store.h"
#include "profile/profile_settings.h"
#include "shell/UiHelpers.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

CaptionStrip::CaptionStrip(MediaPlayer* player, QWidget* parent) : QWidget(parent)
{
    follow(player);
    setObjectName(QStringLiteral("CaptionStrip"));
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("Label_caption"));
    text_->setAlignment(Qt::AlignCenter);
    text_->setWordWrap(true);
    text_->setFont(arial(8.5, true));
    text_->setStyleSheet(QStringLiteral("color: white;"));
    text_->setAccessibleName(QStringLiteral("Caption"));

    button_ = new QPushButton(QStringLiteral("CC"), this);
    button_->setObjectName(QStringLiteral("Button_captions"));
    button_->setCheckable(true);
    button_->setFocusPolicy(Qt::TabFocus);
    button_->setFont(arial(8, true));
    button_->setAccessibleName(QStringLiteral("Captions"));
    button_->setToolTip(QStringLiteral("Captions on or off (C)"));
    connect(button_, &QPushButton::clicked, this, [this](bool on) { set_captions_on(on); });

    if (parent) {
        auto* key = new QShortcut(QKeySequence(Qt::Key_C), parent);
        key->setContext(Qt::WidgetWithChildrenShortcut);
        connect(key, &QShortcut::activated, this, &CaptionStrip::toggle);
    }
    timer_ = new QTimer(this);
    timer_->setInterval(kTickMs);
    connect(timer_, &QTimer::timeout, this, &CaptionStrip::tick);
    timer_->start();
    set_captions_on(false);
}

void CaptionStrip::set_profile(const QString& settings_path, const QString& profile_key)
{
    settings_path_ = settings_path;
    profile_key_ = profile_key;
    const bool on = profile_key.isEmpty()
                        ? false
                        : ProfileSettings(settings_path_, profile_key_).flag(kSettingCaptions, false);
    // Read, not a choice: nothing to keep.
    const QString key = profile_key_;
    profile_key_.clear();
    set_captions_on(on);
    profile_key_ = key;
}

void CaptionStrip::set_captions_on(bool on)
{
    const bool changed = on != on_;
    on_ = on;
    button_->setChecked(on);
    text_->setVisible(on);
    if (changed && !profile_key_.isEmpty()) {
        ProfileSettings settings(settings_path_, profile_key_);
        settings.set_flag(kSettingCaptions, on);
        problem_ = settings.saved()
                       ? QString()
                       : QStringLiteral("Your captions choice could not be saved; it holds until you close "
                                        "the program.");
    }
    tick();
    update();
}

void CaptionStrip::follow(MediaPlayer* player)
{
    if (player)
        players_.append({player, QString(), CaptionTrack()});
}

void CaptionStrip::tick()
{
    QString shown = problem_;
    for (Followed& f : players_) {
        if (!f.player)
            continue;
        const QString url = f.player->URL();
        if (url != f.url) {
            f.url = url;
            f.track = CaptionTrack::parse(read_resource(caption_resource_for(url)).value_or(QByteArray()));
        }
        if (shown.isEmpty())
            shown = f.track.text_at(f.player->currentPosition());
    }
    if (text_->text() != shown)
        text_->setText(shown);
}

QString CaptionStrip::text() const
{
    return on_ ? text_->text() : QString();
}

void CaptionStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (on_) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(24, 24, 24));
        p.drawRoundedRect(QRectF(text_->geometry()).adjusted(0, 0, 0, 0), 3, 3);
    }
}

void CaptionStrip::resizeEvent(QResizeEvent*)
{
    const int b = std::min(height(), 34);
    button_->setGeometry(width() - 40, (height() - b) / 2, 40, b);
    text_->setGeometry(0, 0, width() - 46, height());
}
