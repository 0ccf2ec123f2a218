#include "QtMediaPlayer.h"

#include <QAudio>
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>

QtMediaPlayer::QtMediaPlayer(QWidget* video_parent, QObject* parent)
    : MediaPlayer(parent ? parent : video_parent), player_(new QMediaPlayer(this)),
      audio_(new QAudioOutput(this))
{
    player_->setAudioOutput(audio_);
    setVolume(volume_);
    if (video_parent) {
        video_ = new QVideoWidget(video_parent);
        video_->setObjectName(QStringLiteral("video"));
        video_->setAspectRatioMode(Qt::IgnoreAspectRatio);
        video_->setMouseTracking(true);
        video_->installEventFilter(this);
        player_->setVideoOutput(video_.data());
    }
    connect(player_, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus s) { on_media_status(int(s)); });
    connect(player_, &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState s) { on_playback_state(int(s)); });
    connect(player_, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString& text) {
                if (error == QMediaPlayer::NoError)
                    return;
                error_ = text.isEmpty() ? QStringLiteral("the media could not be played") : text;
                if (state_ == Playing || state_ == Paused)
                    set_state(Stopped);
            });
}

QtMediaPlayer::~QtMediaPlayer()
{
    // Quietly: nobody should hear about a player that is going away.
    blockSignals(true);
    player_->stop();
    player_->setSource(QUrl());
    // The filter must be gone before the widget: its destruction sends events.
    if (video_) {
        video_->removeEventFilter(this);
        delete video_.data();
    }
}

QVideoWidget* QtMediaPlayer::videoWidget() const
{
    return video_.data();
}

void QtMediaPlayer::setStretchToFit(bool on)
{
    if (video_)
        video_->setAspectRatioMode(on ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
}

void QtMediaPlayer::setEnableContextMenu(bool on)
{
    if (video_)
        video_->setContextMenuPolicy(on ? Qt::DefaultContextMenu : Qt::NoContextMenu);
}

void QtMediaPlayer::setEnabled(bool on)
{
    if (video_)
        video_->setAttribute(Qt::WA_TransparentForMouseEvents, !on);
}

void QtMediaPlayer::setURL(const QString& path)
{
    if (state_ == Playing || state_ == Paused) {
        player_->stop();
        set_state(Stopped);
    }
    url_ = path;
    error_.clear();
    pending_seek_ = -1;
    player_->setSource(path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path));
    if (!path.isEmpty())
        player_->play();
}

void QtMediaPlayer::play()
{
    if (!url_.isEmpty())
        player_->play();
}

void QtMediaPlayer::pause()
{
    if (!url_.isEmpty())
        player_->pause();
}

void QtMediaPlayer::stop()
{
    player_->stop();
    if (state_ == Playing || state_ == Paused)
        set_state(Stopped);
}

double QtMediaPlayer::currentPosition() const
{
    if (pending_seek_ >= 0)
        return pending_seek_;
    return double(player_->position()) / 1000.0;
}

bool QtMediaPlayer::seekable_now() const
{
    switch (player_->mediaStatus()) {
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
    case QMediaPlayer::EndOfMedia:
        return true;
    case QMediaPlayer::LoadedMedia:
        return player_->playbackState() != QMediaPlayer::StoppedState;
    default:
        return false;
    }
}

void QtMediaPlayer::setCurrentPosition(double seconds)
{
    if (url_.isEmpty())
        return;
    seconds = qMax(0.0, seconds);
    // The pipeline drops a seek made before it has its first buffers.
    if (!seekable_now()) {
        pending_seek_ = seconds;
        return;
    }
    pending_seek_ = -1;
    player_->setPosition(qint64(seconds * 1000.0 + 0.5));
}

double QtMediaPlayer::duration() const
{
    return url_.isEmpty() ? 0.0 : double(player_->duration()) / 1000.0;
}

QString QtMediaPlayer::status() const
{
    if (!error_.isEmpty())
        return QStringLiteral("Error");
    switch (state_) {
    case Playing:
        return QStringLiteral("Playing");
    case Paused:
        return QStringLiteral("Paused");
    default:
        break;
    }
    if (url_.isEmpty())
        return QStringLiteral("Ready");
    switch (player_->mediaStatus()) {
    case QMediaPlayer::LoadingMedia:
        return QStringLiteral("Opening media");
    case QMediaPlayer::EndOfMedia:
        return QStringLiteral("Media ended");
    default:
        return QStringLiteral("Stopped");
    }
}

void QtMediaPlayer::setVolume(int volume)
{
    volume_ = qBound(0, volume, 100);
    audio_->setVolume(float(
        QAudio::convertVolume(volume_ / 100.0, QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale)));
}

void QtMediaPlayer::set_state(PlayState state)
{
    if (state_ == state)
        return;
    state_ = state;
    emit PlayStateChange(int(state));
}

void QtMediaPlayer::on_media_status(int status)
{
    switch (QMediaPlayer::MediaStatus(status)) {
    case QMediaPlayer::BufferedMedia:
        if (pending_seek_ >= 0) {
            const double seconds = pending_seek_;
            pending_seek_ = -1;
            player_->setPosition(qint64(seconds * 1000.0 + 0.5));
        }
        break;
    case QMediaPlayer::EndOfMedia:
        finish_media();
        break;
    case QMediaPlayer::InvalidMedia:
        if (error_.isEmpty())
            error_ = QStringLiteral("the media could not be opened");
        if (state_ == Playing || state_ == Paused)
            set_state(Stopped);
        break;
    default:
        break;
    }
}

void QtMediaPlayer::on_playback_state(int state)
{
    switch (QMediaPlayer::PlaybackState(state)) {
    case QMediaPlayer::PlayingState:
        set_state(Playing);
        break;
    case QMediaPlayer::PausedState:
        set_state(Paused);
        break;
    case QMediaPlayer::StoppedState:
        // The end of the media or an error stopped it; the status that says
        // which follows from the same pipeline message.
        if (state_ == Playing || state_ == Paused) {
            QTimer::singleShot(0, this, [this] {
                if (player_->mediaStatus() == QMediaPlayer::EndOfMedia)
                    finish_media();
                else if (player_->playbackState() == QMediaPlayer::StoppedState &&
                         (state_ == Playing || state_ == Paused))
                    set_state(Stopped);
            });
        }
        break;
    }
}

void QtMediaPlayer::finish_media()
{
    if (state_ != Playing && state_ != Paused)
        return;
    set_state(MediaEnded);
    emit EndOfStream(0);
    set_state(Stopped);
}

bool QtMediaPlayer::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: a widget being destroyed is no longer a QVideoWidget,
    // and comparing with video_ casts to one.
    if (event->type() == QEvent::MouseMove && watched == video_)
        emit MouseMove(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    return MediaPlayer::eventFilter(watched, event);
}
