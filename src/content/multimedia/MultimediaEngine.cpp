/*
 * Runs a QMediaPlayer for one screen and turns its signals into the numbered play states and the
 * listener's calls. set_url keeps the path and hands it to the player through apply_source, at
 * once or, while the previous file is still opening, later. During that wait source_waiting_ is
 * true, signals are taken as the old file's and ignored, and play or pause only record what to do
 * afterwards. Otherwise the signals lead to set_state, finish_media or fail, which call the
 * listener. A seek made too early is held in pending_seek_ until the media is buffered.
 */
#include "MultimediaEngine.h"

#include "PluginCheck.h"
#include "VideoSurface.h"
#include "content/media_player.h"

#include <QAudio>
#include <QAudioOutput>
#include <QEvent>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoSink>

// C linkage keeps the name unmangled, so it can be looked up by name. The engine gets no parent,
// so the caller has to delete it.
extern "C" Q_DECL_EXPORT MediaEngine* kerbo_create_media_engine(QWidget* video_host,
                                                                MediaEngine::Listener* listener)
{
    return new MultimediaEngine(video_host, listener);
}

extern "C" Q_DECL_EXPORT void kerbo_media_engine_problem(QString* problem)
{
    *problem = media_plugins_problem();
}

// Without a host widget there is neither sink nor surface and only sound is played, so later uses
// of surface_ test it first.
MultimediaEngine::MultimediaEngine(QWidget* video_host, MediaEngine::Listener* listener)
    : listener_(listener), player_(new QMediaPlayer(this)), audio_(new QAudioOutput(this)), host_(video_host)
{
    player_->setAudioOutput(audio_);
    if (video_host) {
        sink_ = new QVideoSink(this);
        surface_ = new VideoSurface(sink_, video_host);
        surface_->setGeometry(video_host->rect());
        surface_->show();
        // The surface follows the size the host screen gives the picture.
        video_host->installEventFilter(this);
        player_->setVideoSink(sink_);
    }
    connect(player_, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus s) { on_media_status(int(s)); });
    connect(player_, &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState s) { on_playback_state(int(s)); });
    connect(player_, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString& text) {
                if (error == QMediaPlayer::NoError)
                    return;
                fail(text.isEmpty() ? QStringLiteral("the media could not be played") : text);
            });
}

MultimediaEngine::~MultimediaEngine()
{
    // With the listener cleared and the signals cut first, the stop below cannot call back into a
    // screen or an engine that is being torn down.
    listener_ = nullptr;
    disconnect(player_, nullptr, this, nullptr);
    source_waiting_ = false;
    player_->stop();
    // The pipeline and its threads go before the sink they render into.
    delete player_;
    delete sink_;
    if (host_)
        host_->removeEventFilter(this);
    // The surface is a child of the host and may already have gone with it; the QPointer is then
    // null and the delete does nothing.
    delete surface_.data();
}

bool MultimediaEngine::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == host_ && event->type() == QEvent::Resize && surface_)
        surface_->setGeometry(host_->rect());
    return QObject::eventFilter(watched, event);
}

void MultimediaEngine::set_url(const QString& path)
{
    // The old file's stop is told before url_ changes, and at once, without waiting for the
    // player's own signal.
    if (state_ == MediaPlayer::Playing || state_ == MediaPlayer::Paused) {
        player_->stop();
        set_state(MediaPlayer::Stopped);
    }
    url_ = path;
    error_.clear();
    failed_ = false;
    start_playing_ = true; // a file set starts playing
    pending_seek_ = -1;
    if (surface_ && path.isEmpty())
        surface_->clear();
    // While the last file is still opening, the backend adds its decoders'
    // outputs on a pipeline thread; a new source then races with that (it
    // deadlocked in the real-player storm). The newest file waits until the
    // opening is over, or a moment at most.
    if (player_->mediaStatus() == QMediaPlayer::LoadingMedia) {
        // One timer serves the whole wait: if three files are set while one opens, apply_source
        // takes whichever path url_ holds last.
        if (!source_waiting_)
            QTimer::singleShot(kOpeningWaitMs, this, [this] {
                if (source_waiting_)
                    apply_source();
            });
        source_waiting_ = true;
        return;
    }
    apply_source();
}

// Clears the wait first, so that signals caused by setSource count as the new file's. An empty
// path unloads the media and starts nothing.
void MultimediaEngine::apply_source()
{
    source_waiting_ = false;
    player_->setSource(url_.isEmpty() ? QUrl() : QUrl::fromLocalFile(url_));
    if (url_.isEmpty())
        return;
    if (start_playing_)
        player_->play();
    else
        player_->pause();
}

void MultimediaEngine::play()
{
    start_playing_ = true;
    if (!url_.isEmpty() && !source_waiting_)
        player_->play();
}

void MultimediaEngine::pause()
{
    start_playing_ = false;
    if (!url_.isEmpty() && !source_waiting_)
        player_->pause();
}

void MultimediaEngine::stop()
{
    // The stop may queue the check in on_playback_state; as the state is already Stopped when that
    // runs, it does nothing.
    player_->stop();
    if (state_ == MediaPlayer::Playing || state_ == MediaPlayer::Paused)
        set_state(MediaPlayer::Stopped);
}

double MultimediaEngine::position() const
{
    // A held seek is reported as if it had been made, so a screen reads back the position it asked
    // for.
    if (pending_seek_ >= 0)
        return pending_seek_;
    if (source_waiting_)
        return 0.0;
    return double(player_->position()) / 1000.0;
}

bool MultimediaEngine::seekable_now() const
{
    switch (player_->mediaStatus()) {
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
    case QMediaPlayer::EndOfMedia:
        return true;
    case QMediaPlayer::LoadedMedia:
        // Loaded media takes a seek only while playing or paused; when stopped, the seek is held
        // instead.
        return player_->playbackState() != QMediaPlayer::StoppedState;
    default:
        return false;
    }
}

void MultimediaEngine::set_position(double seconds)
{
    if (url_.isEmpty())
        return;
    seconds = qMax(0.0, seconds);
    // The pipeline drops a seek made before it has its first buffers.
    if (source_waiting_ || !seekable_now()) {
        pending_seek_ = seconds;
        return;
    }
    pending_seek_ = -1;
    // Rounds to the nearest millisecond: 2.0006 seconds gives 2001, where plain truncation would
    // give 2000.
    player_->setPosition(qint64(seconds * 1000.0 + 0.5));
}

double MultimediaEngine::duration() const
{
    return url_.isEmpty() || source_waiting_ ? 0.0 : double(player_->duration()) / 1000.0;
}

QString MultimediaEngine::status() const
{
    // An error outranks everything, then comes the engine's own state; the player's media status
    // decides only when neither playing nor paused.
    if (!error_.isEmpty())
        return QStringLiteral("Error");
    switch (state_) {
    case MediaPlayer::Playing:
        return QStringLiteral("Playing");
    case MediaPlayer::Paused:
        return QStringLiteral("Paused");
    default:
        break;
    }
    if (url_.isEmpty())
        return QStringLiteral("Ready");
    if (source_waiting_)
        return QStringLiteral("Opening media");
    switch (player_->mediaStatus()) {
    case QMediaPlayer::LoadingMedia:
        return QStringLiteral("Opening media");
    case QMediaPlayer::EndOfMedia:
        return QStringLiteral("Media ended");
    default:
        return QStringLiteral("Stopped");
    }
}

void MultimediaEngine::set_volume(int volume)
{
    // The 0 to 100 setting is read as perceived loudness and converted to the linear factor the
    // output takes, so 50 becomes roughly 0.15, not 0.5. Values outside the range are clamped.
    audio_->setVolume(float(QAudio::convertVolume(
        qBound(0, volume, 100) / 100.0, QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale)));
}

void MultimediaEngine::set_stretch_to_fit(bool on)
{
    if (surface_)
        surface_->set_stretch_to_fit(on);
}

void MultimediaEngine::set_state(int state)
{
    // Repeats are dropped, so the listener hears of real changes only. The state is stored before
    // the call, so a listener that asks for it gets the new one.
    if (state_ == state)
        return;
    state_ = state;
    if (listener_)
        listener_->engine_state_changed(state);
}

void MultimediaEngine::on_media_status(int status)
{
    if (source_waiting_) {
        // The old file's news; the new one goes in now that it has opened.
        if (QMediaPlayer::MediaStatus(status) != QMediaPlayer::LoadingMedia)
            QTimer::singleShot(0, this, [this] {
                if (source_waiting_ && player_->mediaStatus() != QMediaPlayer::LoadingMedia)
                    apply_source();
            });
        return;
    }
    switch (QMediaPlayer::MediaStatus(status)) {
    case QMediaPlayer::BufferedMedia:
        if (pending_seek_ >= 0) {
            const double seconds = pending_seek_;
            // Cleared before seeking, so that position() goes back to reading the player and a
            // later buffering does not repeat the seek.
            pending_seek_ = -1;
            player_->setPosition(qint64(seconds * 1000.0 + 0.5));
        }
        break;
    case QMediaPlayer::EndOfMedia:
        finish_media();
        break;
    case QMediaPlayer::InvalidMedia:
        fail(QStringLiteral("the media could not be opened"));
        break;
    default:
        break;
    }
}

void MultimediaEngine::on_playback_state(int state)
{
    if (source_waiting_)
        return; // the old file's
    switch (QMediaPlayer::PlaybackState(state)) {
    case QMediaPlayer::PlayingState:
        set_state(MediaPlayer::Playing);
        break;
    case QMediaPlayer::PausedState:
        set_state(MediaPlayer::Paused);
        break;
    case QMediaPlayer::StoppedState:
        // The end of the media or an error stopped it; the status that says
        // which follows from the same pipeline message.
        if (state_ == MediaPlayer::Playing || state_ == MediaPlayer::Paused) {
            // Waits one turn of the event loop so the media status can catch up; reporting Stopped
            // right away would make finish_media skip the end of the stream.
            QTimer::singleShot(0, this, [this] {
                if (player_->mediaStatus() == QMediaPlayer::EndOfMedia)
                    finish_media();
                else if (player_->playbackState() == QMediaPlayer::StoppedState &&
                         (state_ == MediaPlayer::Playing || state_ == MediaPlayer::Paused))
                    set_state(MediaPlayer::Stopped);
            });
        }
        break;
    }
}

void MultimediaEngine::fail(const QString& why)
{
    // One bad file can arrive here twice, from errorOccurred and from InvalidMedia; failed_ lets
    // the first through and keeps its text until set_url resets both.
    if (url_.isEmpty() || failed_ || source_waiting_)
        return;
    failed_ = true;
    if (error_.isEmpty())
        error_ = why;
    // Told as a stop, so a screen that waits for the end of a sound goes on;
    // then as the failure, for the screen to say why.
    set_state(MediaPlayer::Stopped);
    if (listener_)
        listener_->engine_failed();
}

void MultimediaEngine::finish_media()
{
    // Both the EndOfMedia status and the queued check after a stop can lead here. The first call
    // leaves the state at Stopped, so the second returns and the end is told once.
    if (state_ != MediaPlayer::Playing && state_ != MediaPlayer::Paused)
        return;
    set_state(MediaPlayer::MediaEnded);
    if (listener_)
        listener_->engine_end_of_stream();
    set_state(MediaPlayer::Stopped);
}
