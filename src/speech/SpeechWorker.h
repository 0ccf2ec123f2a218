/*
 * Runs a QTextToSpeech engine behind start, say, stop and set_rate, and reports back through
 * signals. The first start() or say() picks the engine and voice, and its outcome decides whether
 * later calls to say() do anything. Each utterance carries a generation number, which is checked
 * against a shared counter before speaking and sent back with every state report.
 */
#pragma once

#include <QObject>
#include <QString>

#include <QTextToSpeech>
#include <QVoice>

#include <atomic>

#include "speech_engine.h"

// Lives on the speaker's thread and owns the engine there.
class SpeechWorker : public QObject {
    Q_OBJECT
public:
    explicit SpeechWorker(const std::atomic<int>& generation) : generation_(generation) {}

    void start()
    {
        // Set before any work, so a failed start is not retried: later calls return here and ok_
        // stays false.
        if (started_)
            return;
        started_ = true;
        const QStringList engines = QTextToSpeech::availableEngines();
        const bool dispatcher = speech_dispatcher_running(qEnvironmentVariable("SPEECHD_ADDRESS"),
                                                          qEnvironmentVariable("XDG_RUNTIME_DIR"));
        QString name = choose_speech_engine(engines, dispatcher);
        if (name.isEmpty()) {
            emit started(QString(), QString(), QStringLiteral("no speech engine is installed"));
            return;
        }
        engine_ = new QTextToSpeech(name, this);
        if (engine_->errorReason() != QTextToSpeech::ErrorReason::NoError && name != QLatin1String("flite") &&
            engines.contains(QLatin1String("flite"))) {
            // The desktop service went away between the look and the call.
            delete engine_;
            name = QStringLiteral("flite");
            engine_ = new QTextToSpeech(name, this);
        }
        QString problem;
        if (engine_->errorReason() != QTextToSpeech::ErrorReason::NoError)
            problem = engine_->errorString();
        const QList<QVoice> voices = engine_->availableVoices();
        QStringList names;
        QStringList locales;
        for (const QVoice& voice : voices) {
            names.append(voice.name());
            locales.append(voice.locale().name());
        }
        // An index into voices, since both lists were filled in the same order; -1 only when the
        // engine has no voices.
        const int chosen = choose_voice(names, locales);
        if (chosen >= 0)
            engine_->setVoice(voices[chosen]);
        else if (problem.isEmpty())
            problem = QStringLiteral("no English voice is installed");
        // Applies a rate that set_rate() stored before the engine existed.
        engine_->setRate(rate_);
        connect(engine_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
            const QString problem = state == QTextToSpeech::Error ? engine_->errorString() : QString();
            emit engine_state(said_, int(state), problem);
        });
        ok_ = problem.isEmpty();
        emit started(name, chosen >= 0 ? names[chosen] : QString(), problem);
    }

    void say(int generation, const QString& text)
    {
        // A call that waited in a queue while the counter moved on is dropped: with the counter at
        // 5, say(4, ...) returns without starting the engine.
        if (generation != generation_.load())
            return;
        start();
        if (!ok_)
            return;
        // Set before speaking, so state changes raised during say() already carry this number.
        said_ = generation;
        engine_->say(text);
    }

    void stop()
    {
        if (engine_ && engine_->state() == QTextToSpeech::Speaking)
            engine_->stop(QTextToSpeech::BoundaryHint::Immediate);
    }

    void set_rate(double rate)
    {
        rate_ = rate;
        if (engine_)
            engine_->setRate(rate);
    }

signals:
    void started(const QString& engine, const QString& voice, const QString& problem);
    void engine_state(int generation, int state, const QString& problem);

private:
    // A reference, not a copy: the counter must outlive this object.
    const std::atomic<int>& generation_;
    QTextToSpeech* engine_ = nullptr;
    double rate_ = 0.0;
    int said_ = 0;
    bool started_ = false;
    bool ok_ = false;
};
