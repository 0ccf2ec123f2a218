#include "QtSpeaker.h"

#include "SpeechWorker.h"
#include "speech_engine.h"

#include <QTextToSpeech>
#include <QTimer>
#include <QVoice>

namespace {
constexpr int kWarmUpDelay = 300;

QString unavailable(QString problem)
{
    problem = problem.trimmed();
    while (problem.endsWith(QLatin1Char('.')))
        problem.chop(1);
    return QStringLiteral("Read aloud is not available: %1.")
        .arg(problem.isEmpty() ? QStringLiteral("the voice failed") : problem);
}
} // namespace

QtSpeaker::QtSpeaker(QObject* parent) : Speaker(parent)
{
    worker_ = new SpeechWorker(generation_);
    worker_->setParent(this);
    connect(worker_, &SpeechWorker::started, this, &QtSpeaker::on_started);
    connect(worker_, &SpeechWorker::engine_state, this, &QtSpeaker::on_engine_state);
}

QtSpeaker::~QtSpeaker()
{
    ++generation_;
}

void QtSpeaker::warm_up()
{
    // After the screen that asked has painted: loading the voices takes a
    // few hundred milliseconds the first time.
    QTimer::singleShot(kWarmUpDelay, worker_, &SpeechWorker::start);
}

void QtSpeaker::say(const QString& text)
{
    if (!available_)
        return;
    const int generation = ++generation_;
    set_state(Speaking);
    worker_->say(generation, text);
}

void QtSpeaker::stop()
{
    ++generation_;
    if (state_ == Speaking)
        set_state(Ready);
    worker_->stop();
}

void QtSpeaker::set_rate(double rate)
{
    worker_->set_rate(rate);
}

void QtSpeaker::on_started(const QString& engine, const QString& voice, const QString& problem)
{
    engine_ = engine;
    voice_ = voice;
    if (!problem.isEmpty()) {
        available_ = false;
        reason_ = unavailable(problem);
        set_state(Unavailable);
    }
    emit engine_started();
}

void QtSpeaker::on_engine_state(int generation, int state, const QString& problem)
{
    // Reports of speech already stopped or replaced (an engine may call a
    // stop a streaming error) say nothing of what is said now.
    if (generation != generation_.load())
        return;
    if (state == QTextToSpeech::Error && !problem.isEmpty()) {
        // No sound device or a voice that fails: say why once, and stay quiet.
        available_ = false;
        reason_ = unavailable(problem);
        set_state(Unavailable);
        return;
    }
    if (state == QTextToSpeech::Speaking) {
        set_state(Speaking);
        emit voice_started();
    } else if (state_ == Speaking)
        set_state(Ready);
}

void QtSpeaker::set_state(State state)
{
    if (state == state_)
        return;
    state_ = state;
    emit state_changed(state);
}
