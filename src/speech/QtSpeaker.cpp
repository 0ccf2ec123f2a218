#include "QtSpeaker.h"

#include "SpeechWorker.h"
#include "speech_engine.h"

#include <QDeadlineTimer>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>

QtSpeaker::QtSpeaker(QObject* parent) : Speaker(parent)
{
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("speech"));
    worker_ = new SpeechWorker(generation_);
    worker_->moveToThread(thread_);
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    connect(worker_, &SpeechWorker::started, this, &QtSpeaker::on_started);
    connect(worker_, &SpeechWorker::engine_state, this, &QtSpeaker::on_engine_state);
    thread_->start();
}

QtSpeaker::~QtSpeaker()
{
    ++generation_;
    thread_->quit();
    // An engine stuck in its sound system is left behind rather than holding
    // up the program's exit.
    if (thread_->wait(QDeadlineTimer(3000)))
        delete thread_;
}

void QtSpeaker::warm_up()
{
    QMetaObject::invokeMethod(worker_, &SpeechWorker::start, Qt::QueuedConnection);
}

void QtSpeaker::say(const QString& text)
{
    if (!available_)
        return;
    const int generation = ++generation_;
    set_state(Speaking);
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, generation, text] { worker->say(generation, text); },
        Qt::QueuedConnection);
}

void QtSpeaker::stop()
{
    ++generation_;
    if (state_ == Speaking)
        set_state(Ready);
    QMetaObject::invokeMethod(worker_, &SpeechWorker::stop, Qt::QueuedConnection);
}

void QtSpeaker::set_rate(double rate)
{
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, rate] { worker->set_rate(rate); }, Qt::QueuedConnection);
}

void QtSpeaker::on_started(const QString& engine, const QString& voice, const QString& problem)
{
    engine_ = engine;
    voice_ = voice;
    if (!problem.isEmpty()) {
        available_ = false;
        reason_ = QStringLiteral("Read aloud is not available: %1.").arg(problem);
        set_state(Unavailable);
    }
    emit engine_started();
}

void QtSpeaker::on_engine_state(int generation, int state, const QString& problem)
{
    if (state == QTextToSpeech::Error && !problem.isEmpty()) {
        // No sound device or a voice that fails: say why once, and stay quiet.
        available_ = false;
        reason_ = QStringLiteral("Read aloud is not available: %1.").arg(problem);
        set_state(Unavailable);
        return;
    }
    if (generation != generation_.load())
        return;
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
