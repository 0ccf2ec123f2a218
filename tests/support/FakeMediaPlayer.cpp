/*
 * Keeps the state a real player would show while the test decides when time passes. setURL() looks
 * up the scripted length and goes straight to Playing; advance() moves the position only while the
 * state is Playing and the media is open. State changes go through set_state(), which signals only
 * when the state differs.
 */
#include "FakeMediaPlayer.h"

void FakeMediaPlayer::set_duration(const QString& file_name, double seconds)
{
    durations_.insert(file_name.toUpper(), seconds);
}

void FakeMediaPlayer::open_media()
{
    open_ = !url_.isEmpty();
}

void FakeMediaPlayer::setURL(const QString& path)
{
    error_.clear();
    log << QStringLiteral("url ") + path;
    if (state_ == Playing || state_ == Paused)
        set_state(Stopped);
    url_ = path;
    position_ = 0;
    ended_ = false;
    open_ = false;
    // Upper-cased as in set_duration(), so "clips/a.avi" finds a length set for "A.AVI".
    const QString file_name = path.section(QLatin1Char('/'), -1).toUpper();
    duration_ = durations_.value(file_name, default_duration);
    if (path.isEmpty())
        return;
    if (opens_at_once)
        open_ = true;
    set_state(Playing);
}

void FakeMediaPlayer::play()
{
    log << QStringLiteral("play");
    if (url_.isEmpty())
        return;
    // After an end, playing starts over from 0; after a pause it goes on from where it stood.
    if (ended_) {
        ended_ = false;
        position_ = 0;
    }
    set_state(Playing);
}

void FakeMediaPlayer::pause()
{
    log << QStringLiteral("pause");
    if (state_ == Playing)
        set_state(Paused);
}

void FakeMediaPlayer::stop()
{
    log << QStringLiteral("stop");
    position_ = 0;
    if (state_ == Playing || state_ == Paused)
        set_state(Stopped);
}

void FakeMediaPlayer::setCurrentPosition(double seconds)
{
    log << QStringLiteral("seek %1").arg(seconds);
    if (!url_.isEmpty())
        position_ = qBound(0.0, seconds, duration_);
}

QString FakeMediaPlayer::status() const
{
    switch (state_) {
    case Playing:
        return QStringLiteral("Playing");
    case Paused:
        return QStringLiteral("Paused");
    default:
        if (url_.isEmpty())
            return QStringLiteral("Ready");
        if (!open_)
            return QStringLiteral("Opening media");
        return ended_ ? QStringLiteral("Media ended") : QStringLiteral("Stopped");
    }
}

void FakeMediaPlayer::setVolume(int volume)
{
    log << QStringLiteral("volume %1").arg(volume);
    volume_ = qBound(0, volume, 100);
}

void FakeMediaPlayer::advance(double seconds)
{
    if (state_ != Playing || !open_)
        return;
    position_ += seconds;
    if (position_ < duration_)
        return;
    // Set before the signals, so a slot that asks sees the finished media. From 9.5 of 10 seconds,
    // advance(1) stops at 10, not 10.5.
    position_ = duration_;
    ended_ = true;
    set_state(MediaEnded);
    emit EndOfStream(0);
    set_state(Stopped);
}

void FakeMediaPlayer::run_to_end()
{
    open_media();
    advance(duration_ - position_);
}

void FakeMediaPlayer::set_state(PlayState state)
{
    if (state_ == state)
        return;
    // Stored before the signal, so a slot calling playState() gets the new state.
    state_ = state;
    emit PlayStateChange(int(state));
}

void FakeMediaPlayer::fail(const QString& why)
{
    error_ = why;
    set_state(Stopped);
    emit Failed(why);
}
