#pragma once

#include "content/media_player.h"

#include <QPoint>
#include <QPointer>

class QAudioOutput;
class QMediaPlayer;
class QVideoWidget;
class QWidget;

// MediaPlayer on Qt Multimedia. Given a widget, the picture shows in a video
// widget made inside it (placed and shown by the host); without one it plays
// sound only.
class QtMediaPlayer : public MediaPlayer {
    Q_OBJECT
public:
    explicit QtMediaPlayer(QWidget* video_parent = nullptr, QObject* parent = nullptr);
    ~QtMediaPlayer() override;

    QVideoWidget* videoWidget() const;

    // On: the picture fills the widget; off: it keeps its proportions.
    void setStretchToFit(bool on);
    void setEnableContextMenu(bool on);
    // Off: the picture takes no mouse input, so presses reach what lies below.
    void setEnabled(bool on);

    void setURL(const QString& path) override;
    QString URL() const override { return url_; }
    void play() override;
    void pause() override;
    void stop() override;
    double currentPosition() const override;
    void setCurrentPosition(double seconds) override;
    double duration() const override;
    PlayState playState() const override { return state_; }
    QString status() const override;
    QString errorText() const override { return error_; }
    void setVolume(int volume) override;
    int volume() const override { return volume_; }

signals:
    // The mouse moved over the picture (screen coordinates).
    void MouseMove(const QPoint& global_pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void set_state(PlayState state);
    void on_media_status(int status);
    void on_playback_state(int state);
    void finish_media();
    bool seekable_now() const;

    QMediaPlayer* player_;
    QAudioOutput* audio_;
    QPointer<QVideoWidget> video_;
    QString url_;
    QString error_;
    PlayState state_ = Undefined;
    double pending_seek_ = -1;
    int volume_ = 50;
};
