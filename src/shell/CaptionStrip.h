#pragma once

#include "content/media_player.h"
#include "shell/caption_track.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

// The captions of whatever narration a player is playing, in a strip under
// the picture, with a button (and the C key, anywhere in the parent) that
// turns them on and off. The choice is the profile's own and is kept.
class CaptionStrip : public QWidget {
    Q_OBJECT
public:
    CaptionStrip(MediaPlayer* player, QWidget* parent);
    // Another player whose narration is captioned here too (a screen with a
    // voice and a clip of its own); the one with a caption showing wins.
    void follow(MediaPlayer* player);

    // The profile whose choice this is; off until the profile asks for them.
    void set_profile(const QString& settings_path, const QString& profile_key);
    void set_captions_on(bool on);
    bool captions_on() const { return on_; }
    void toggle() { set_captions_on(!on_); }
    // Follows the player: its file and position; the timer's tick.
    void tick();
    QString text() const;
    // Why the last choice could not be kept; empty when it was.
    QString problem() const { return problem_; }

    static constexpr int kTickMs = 100;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Followed {
        QPointer<MediaPlayer> player;
        QString url;
        CaptionTrack track;
    };
    QVector<Followed> players_;
    QLabel* text_ = nullptr;
    QPushButton* button_ = nullptr;
    QTimer* timer_ = nullptr;
    QString settings_path_;
    QString profile_key_;
    QString problem_;
    bool on_ = false;
};
