#include "QtSpeaker.h"

#include "content/private_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>

#include <utility>

namespace {
// A voice program that keeps ending before its engine is up will not work.
constexpr int kLaunchAttempts = 2;

QString unavailable(QString problem)
{
    problem = problem.trimmed();
    while (problem.endsWith(QLatin1Char('.')))
        problem.chop(1);
    return QStringLiteral("Read aloud is not available: %1.")
        .arg(problem.isEmpty() ? QStringLiteral("the voice failed") : problem);
}

QString text_field(const QByteArray& coded)
{
    return coded == "-" ? QString() : QString::fromUtf8(QByteArray::fromBase64(coded));
}

QString voice_program()
{
    for (const QString& path : private_file_candidates(QStringLiteral(KERBO_VOICE_FILE)))
        if (QFileInfo(path).isExecutable())
            return path;
    return QString();
}
} // namespace

QtSpeaker::QtSpeaker(QObject* parent) : Speaker(parent) {}

QString QtSpeaker::missing_before_start()
{
    if (voice_program().isEmpty())
        return unavailable(
            QStringLiteral("the voice program (%1) is not installed").arg(QStringLiteral(KERBO_VOICE_FILE)));
    // Qt's speech engines are plugins; looking for their files loads none.
    for (const QString& folder : QCoreApplication::libraryPaths())
        for (const QString& engine : QDir(folder + QStringLiteral("/texttospeech")).entryList(QDir::Files))
            if (!engine.contains(QLatin1String("mock")))
                return QString();
    return unavailable(QStringLiteral("no speech engine is installed"));
}

QtSpeaker::~QtSpeaker()
{
    // Closing its input ends the voice; a voice still busy, or one stopped
    // and not yet gone, is ended outright.
    for (QProcess* voice : findChildren<QProcess*>(QString(), Qt::FindDirectChildrenOnly)) {
        voice->disconnect(this);
        voice->closeWriteChannel();
        if (!voice->waitForFinished(200)) {
            voice->kill();
            voice->waitForFinished(1000);
        }
    }
}

void QtSpeaker::warm_up()
{
    if (!voice_ && available_)
        launch();
}

void QtSpeaker::launch()
{
    const QString program = voice_program();
    if (program.isEmpty()) {
        give_up(
            QStringLiteral("the voice program (%1) is not installed").arg(QStringLiteral(KERBO_VOICE_FILE)));
        return;
    }
    auto* voice = new QProcess(this);
    voice_ = voice;
    engine_up_ = false;
    pending_.clear();
    // The engine's own complaints (no sound device) go where this program's go.
    voice->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(voice, &QProcess::readyReadStandardOutput, this, [this, voice] {
        if (voice == voice_)
            read_reports();
    });
    connect(voice, &QProcess::finished, this, [this, voice] { voice_ended(voice); });
    connect(voice, &QProcess::errorOccurred, this, [this, voice](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            voice_ended(voice);
    });
    voice->start(program, QStringList());
    send("rate " + QByteArray::number(rate_));
    send("start");
}

void QtSpeaker::send(const QByteArray& line)
{
    if (voice_)
        voice_->write(line + '\n');
}

void QtSpeaker::say(const QString& text)
{
    if (!available_)
        return;
    ++utterance_;
    if (!voice_)
        launch();
    if (!voice_)
        return;
    set_state(Speaking);
    send("say " + QByteArray::number(utterance_) + ' ' + text.toUtf8().toBase64());
}

void QtSpeaker::stop()
{
    ++utterance_;
    if (state_ != Speaking)
        return;
    set_state(Ready);
    if (!voice_)
        return;
    if (engine_up_ && engine_name_ != QLatin1String("flite")) {
        // The desktop's speech service stops when told.
        send("stop");
        return;
    }
    // The offline engine cannot: its process goes, and a fresh one waits for
    // the next press.
    QProcess* old = std::exchange(voice_, nullptr);
    old->disconnect(this);
    connect(old, &QProcess::finished, old, &QObject::deleteLater);
    old->kill();
    launch();
}

void QtSpeaker::set_rate(double rate)
{
    rate_ = rate;
    send("rate " + QByteArray::number(rate));
}

void QtSpeaker::read_reports()
{
    pending_ += voice_->readAllStandardOutput();
    for (int end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
        const QList<QByteArray> words = pending_.left(end).trimmed().split(' ');
        pending_.remove(0, end + 1);
        if (words.value(0) == "started" && words.size() == 4)
            on_started(text_field(words[1]), text_field(words[2]), text_field(words[3]));
        else if (words.value(0) == "state" && words.size() == 4)
            on_engine_state(words[1].toInt(), words[2], text_field(words[3]));
    }
}

void QtSpeaker::voice_ended(QProcess* voice)
{
    if (voice != voice_)
        return;
    voice_ = nullptr;
    voice->deleteLater();
    if (state_ == Speaking)
        set_state(Ready);
    if (!engine_up_ && ++failed_launches_ >= kLaunchAttempts)
        give_up(voice->error() == QProcess::FailedToStart
                    ? QStringLiteral("the voice program cannot be started")
                    : QStringLiteral("the voice program stopped"));
    // Otherwise a new voice is started on the next press.
    engine_up_ = false;
}

void QtSpeaker::give_up(const QString& problem)
{
    available_ = false;
    reason_ = unavailable(problem);
    set_state(Unavailable);
    announced_ = true;
    emit engine_started();
}

void QtSpeaker::on_started(const QString& engine, const QString& voice, const QString& problem)
{
    engine_name_ = engine;
    voice_name_ = voice;
    if (!problem.isEmpty()) {
        give_up(problem);
        return;
    }
    engine_up_ = true;
    failed_launches_ = 0;
    if (!std::exchange(announced_, true))
        emit engine_started();
}

void QtSpeaker::on_engine_state(int utterance, const QByteArray& state, const QString& problem)
{
    // Reports of speech already stopped or replaced (an engine may call a
    // stop a streaming error) say nothing of what is said now.
    if (utterance != utterance_)
        return;
    if (state == "error" && !problem.isEmpty()) {
        // No sound device or a voice that fails: say why once, and stay quiet.
        give_up(problem);
        return;
    }
    if (state == "speaking") {
        set_state(Speaking);
        emit voice_started();
    } else if (state_ == Speaking) {
        set_state(Ready);
    }
}

void QtSpeaker::set_state(State state)
{
    if (state == state_)
        return;
    state_ = state;
    emit state_changed(state);
}
