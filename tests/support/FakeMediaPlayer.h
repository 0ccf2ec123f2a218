#pragma once

#include "content/media_player.h"

#include <QHash>
#include <QStringList>

// A scripted MediaPlayer for screen tests: nothing plays until the test moves
// time on with advance(), and every call is written to `log`.
class FakeMediaPlayer : public MediaPlayer {
    Q_OBJECT
public:
    using MediaPlayer::MediaPlayer;

    // Length of a file by its name (the part after the last '/', any case);
    // other files get default_duration.
    void set_duration(const QString& file_name, double seconds);
    double default_duration = 10.0;
    // When false, a new file reports duration 0 until open_media().
    bool opens_at_once = true;
    void open_media();

    // Moves a playing media on; at its end it ends as the real player does
    // (MediaEnded, EndOfStream, Stopped).
    void advance(double seconds);
    void run_to_end();
    // The media cannot be played, as the real player tells it: stopped,
    // then Failed(why); errorText() says why until the next file.
    void fail(const QString& why);

    // "url <path>", "play", "pause", "stop", "seek <seconds>", "volume <n>".
    QStringList log;

    void setURL(const QString& path) override;
    QString URL() const override { return url_; }
    void play() override;
    void pause() override;
    void stop() override;
    double currentPosition() const override { return position_; }
    void setCurrentPosition(double seconds) override;
    double duration() const override { return open_ ? duration_ : 0.0; }
    PlayState playState() const override { return state_; }
    QString status() const override;
    QString errorText() const override { return error_; }
    void setVolume(int volume) override;
    int volume() const override { return volume_; }

private:
    void set_state(PlayState state);

    QHash<QString, double> durations_;
    QString url_;
    QString error_;
    double duration_ = 0;
    double position_ = 0;
    bool open_ = false;
    bool ended_ = false;
    PlayState state_ = Undefined;
    int volume_ = 50;
};
