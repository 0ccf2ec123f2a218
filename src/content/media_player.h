#pragma once

#include <QObject>
#include <QString>

// What the screens use of a media player: a file to play, the usual controls,
// position and length in seconds, and notifications of the play state and of
// the end of the media. One implementation plays through Qt Multimedia
// (QtMediaPlayer); tests drive a scripted one.
class MediaPlayer : public QObject {
    Q_OBJECT
public:
    // Play states, numbered as the screens test them (1 is "stopped").
    enum PlayState {
        Undefined = 0,
        Stopped = 1,
        Paused = 2,
        Playing = 3,
        MediaEnded = 8,
        Transitioning = 9,
        Ready = 10,
    };
    Q_ENUM(PlayState)

    using QObject::QObject;

    // Setting a file starts it playing; an empty path unloads the media, ends
    // playback and releases the file.
    virtual void setURL(const QString& path) = 0;
    virtual QString URL() const = 0;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;

    // Seconds from the start of the media. A seek asked for before the media
    // is open is applied once it is.
    virtual double currentPosition() const = 0;
    virtual void setCurrentPosition(double seconds) = 0;

    // Length in seconds; 0 until the media is open.
    virtual double duration() const = 0;

    virtual PlayState playState() const = 0;
    // "Playing" while it plays; "Paused", "Stopped", "Ready", "Opening media",
    // "Media ended" or "Error" otherwise.
    virtual QString status() const = 0;
    // Why the media could not be played; empty while all is well.
    virtual QString errorText() const = 0;

    // 0 to 100.
    virtual void setVolume(int volume) = 0;
    virtual int volume() const = 0;

signals:
    void PlayStateChange(int NewState);
    // The media played to its end. Comes after PlayStateChange(MediaEnded)
    // and before PlayStateChange(Stopped).
    void EndOfStream(int Result);
    // The media cannot be played: no decoder, no sound device, a file that
    // does not open. Once per file, after PlayStateChange(Stopped), so a
    // screen waiting for the end moves on; errorText() says why.
    void Failed(const QString& why);
};
