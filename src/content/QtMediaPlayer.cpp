#include "QtMediaPlayer.h"

#include "content/private_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>

namespace {

struct EngineLibrary {
    CreateMediaEngine create = nullptr;
    QString problem;
};

// Loaded once and kept for the rest of the run: its code backs every player.
const EngineLibrary& engine_library()
{
    static const EngineLibrary loaded = [] {
        EngineLibrary result;
        QStringList problems;
        for (const QString& path : private_file_candidates(QStringLiteral(KERBO_MEDIA_ENGINE_FILE))) {
            if (!QFileInfo::exists(path))
                continue;
            QLibrary library(path);
            auto create = reinterpret_cast<CreateMediaEngine>(library.resolve(KERBO_MEDIA_ENGINE_ENTRY));
            if (create) {
                // Before any player exists: a backend without its plugins
                // crashes while the first one is made.
                if (auto check =
                        reinterpret_cast<MediaEngineProblem>(library.resolve(KERBO_MEDIA_ENGINE_PROBLEM)))
                    check(&result.problem);
                if (result.problem.isEmpty())
                    result.create = create;
                return result;
            }
            problems << library.errorString();
        }
        result.problem = problems.isEmpty()
                             ? QStringLiteral("the media player library (%1) is not installed")
                                   .arg(QStringLiteral(KERBO_MEDIA_ENGINE_FILE))
                             : QStringLiteral("the media player library could not be loaded: %1")
                                   .arg(problems.join(QStringLiteral("; ")));
        return result;
    }();
    return loaded;
}

bool g_engine_loaded = false;

} // namespace

QtMediaPlayer::QtMediaPlayer(QWidget* video_parent, QObject* parent)
    : MediaPlayer(parent ? parent : video_parent)
{
    if (video_parent) {
        video_ = new QWidget(video_parent);
        video_->setObjectName(QStringLiteral("video"));
        // Black until the first frame arrives.
        QPalette black = video_->palette();
        black.setColor(QPalette::Window, Qt::black);
        video_->setPalette(black);
        video_->setAutoFillBackground(true);
        video_->setMouseTracking(true);
        video_->installEventFilter(this);
    }
}

QtMediaPlayer::~QtMediaPlayer()
{
    // Quietly: nobody should hear about a player that is going away.
    blockSignals(true);
    if (video_)
        video_->removeEventFilter(this);
    engine_.reset();
    delete video_.data();
}

bool QtMediaPlayer::engine_loaded()
{
    return g_engine_loaded;
}

bool QtMediaPlayer::ensure_engine()
{
    if (engine_)
        return true;
    const EngineLibrary& library = engine_library();
    if (!library.create) {
        load_error_ = library.problem;
        return false;
    }
    engine_.reset(library.create(video_.data(), this));
    g_engine_loaded = true;
    engine_->set_volume(volume_);
    engine_->set_stretch_to_fit(stretch_);
    return true;
}

QWidget* QtMediaPlayer::videoWidget() const
{
    return video_.data();
}

void QtMediaPlayer::setStretchToFit(bool on)
{
    stretch_ = on;
    if (engine_)
        engine_->set_stretch_to_fit(on);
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
    url_ = path;
    load_error_.clear();
    if (engine_) {
        engine_->set_url(path);
    } else if (!path.isEmpty()) {
        if (ensure_engine()) {
            engine_->set_url(path);
        } else {
            // Told as the engine tells a failure, once the caller has
            // returned: a stop, then why.
            QMetaObject::invokeMethod(
                this,
                [this, path] {
                    if (url_ == path && !load_error_.isEmpty()) {
                        emit PlayStateChange(Stopped);
                        emit Failed(load_error_);
                    }
                },
                Qt::QueuedConnection);
        }
    }
}

void QtMediaPlayer::play()
{
    if (engine_)
        engine_->play();
}

void QtMediaPlayer::pause()
{
    if (engine_)
        engine_->pause();
}

void QtMediaPlayer::stop()
{
    if (engine_)
        engine_->stop();
}

double QtMediaPlayer::currentPosition() const
{
    return engine_ ? engine_->position() : 0.0;
}

void QtMediaPlayer::setCurrentPosition(double seconds)
{
    if (engine_)
        engine_->set_position(seconds);
}

double QtMediaPlayer::duration() const
{
    return engine_ ? engine_->duration() : 0.0;
}

MediaPlayer::PlayState QtMediaPlayer::playState() const
{
    return engine_ ? PlayState(engine_->play_state()) : Undefined;
}

QString QtMediaPlayer::status() const
{
    if (!load_error_.isEmpty())
        return QStringLiteral("Error");
    return engine_ ? engine_->status() : QStringLiteral("Ready");
}

QString QtMediaPlayer::errorText() const
{
    if (!load_error_.isEmpty())
        return load_error_;
    return engine_ ? engine_->error_text() : QString();
}

void QtMediaPlayer::setVolume(int volume)
{
    volume_ = qBound(0, volume, 100);
    if (engine_)
        engine_->set_volume(volume_);
}

void QtMediaPlayer::engine_state_changed(int state)
{
    emit PlayStateChange(state);
}

void QtMediaPlayer::engine_end_of_stream()
{
    emit EndOfStream(0);
}

void QtMediaPlayer::engine_failed()
{
    emit Failed(errorText());
}

bool QtMediaPlayer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && watched == video_)
        emit MouseMove(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    return MediaPlayer::eventFilter(watched, event);
}
