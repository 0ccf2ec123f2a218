#pragma once

#include "content/MediaEngine.h"

#include <QObject>
#include <QPointer>

class QAudioOutput;
class QMediaPlayer;
class QVideoSink;
class VideoSurface;

// The player on QMediaPlayer: play states as the screens count them, seeks
// asked for before the media is open, and the end of the media reported once.
class MultimediaEngine : public QObject, public MediaEngine {
    Q_OBJECT
public:
    MultimediaEngine(QWidget* video_host, MediaEngine::Listener* listener);
    ~MultimediaEngine() override;

    void set_url(const QString& path) override;
    void play() override;
    void pause() override;
    void stop() override;
    double position() const override;
    void set_position(double seconds) override;
    double duration() const override;
    int play_state() const override { return state_; }
    QString status() const override;
    QString error_text() const override { return error_; }
    void set_volume(int volume) override;
    void set_stretch_to_fit(bool on) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void set_state(int state);
    void on_media_status(int status);
    void on_playback_state(int state);
    void finish_media();
    void fail(const QString& why);
    void apply_source();
    bool seekable_now() const;

    MediaEngine::Listener* listener_;
    QMediaPlayer* player_;
    QAudioOutput* audio_;
    QVideoSink* sink_ = nullptr;
    QPointer<QWidget> host_;
    QPointer<VideoSurface> surface_;
    QString url_;
    QString error_;
    int state_ = 0;
    double pending_seek_ = -1;
    bool failed_ = false;
    bool source_waiting_ = false; // url_ goes in once the last file has opened
    bool start_playing_ = true;   // what it does then: play, or hold still (paused)
    static constexpr int kOpeningWaitMs = 3000;
};
