#pragma once

#include "replay/caption_track.h"

#include <QWidget>

class MediaPlayer;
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
    MediaPlayer* player_ = nullptr;
    QLabel* text_ = nullptr;
    QPushButton* button_ = nullptr;
    QTimer* timer_ = nullptr;
    CaptionTrack track_;
    QString url_;
    QString settings_path_;
    QString profile_key_;
    QString problem_;
    bool on_ = false;
};
