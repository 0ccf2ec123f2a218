#pragma once

#include "content/MediaEngine.h"
#include "content/media_player.h"

#include <QPoint>
#include <QPointer>

#include <memory>

class QWidget;

// MediaPlayer on Qt Multimedia. Given a widget, the picture shows in a widget
// made inside it (placed and shown by the host); without one it plays sound
// only. The multimedia library is loaded when the first file is set, so a
// player that is made but never used costs nothing.
class QtMediaPlayer : public MediaPlayer, private MediaEngine::Listener {
    Q_OBJECT
public:
    explicit QtMediaPlayer(QWidget* video_parent = nullptr, QObject* parent = nullptr);
    ~QtMediaPlayer() override;

    QWidget* videoWidget() const;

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
    PlayState playState() const override;
    QString status() const override;
    QString errorText() const override;
    void setVolume(int volume) override;
    int volume() const override { return volume_; }

    // Whether the multimedia library is loaded in this process.
    static bool engine_loaded();

signals:
    // The mouse moved over the picture (screen coordinates).
    void MouseMove(const QPoint& global_pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void engine_state_changed(int state) override;
    void engine_end_of_stream() override;
    void engine_failed() override;
    bool ensure_engine();

    std::unique_ptr<MediaEngine> engine_;
    QPointer<QWidget> video_;
    QString url_;
    QString load_error_;
    bool stretch_ = true;
    int volume_ = 50;
};
