#include "SpeechWorker.h"

#include "speech/speech_engine.h"
#include "speech/speech_text.h"

#include <QTextToSpeech>
#include <QTimer>

#include <utility>

SpeechWorker::~SpeechWorker()
{
    // Qt 6.4's offline engine can crash freeing its sound output once it has
    // spoken, so it is silenced and left to the process's end.
    if (engine_ && engine_name_ == QLatin1String("flite")) {
        engine_->setVolume(0.0);
        engine_->disconnect(this);
        engine_->setParent(nullptr);
    }
}

void SpeechWorker::start()
{
    if (started_)
        return;
    started_ = true;
    const QStringList engines = QTextToSpeech::availableEngines();
    const bool dispatcher = speech_dispatcher_running(qEnvironmentVariable("SPEECHD_ADDRESS"),
                                                      qEnvironmentVariable("XDG_RUNTIME_DIR"));
    engine_name_ = choose_speech_engine(engines, dispatcher);
    if (engine_name_.isEmpty()) {
        emit started(QString(), QString(), QStringLiteral("no speech engine is installed"));
        return;
    }
    make_engine();
    if (engine_->errorReason() != QTextToSpeech::ErrorReason::NoError &&
        engine_name_ != QLatin1String("flite") && engines.contains(QLatin1String("flite"))) {
        // The desktop service went away between the look and the call.
        engine_name_ = QStringLiteral("flite");
        make_engine();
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
    const int chosen = choose_voice(names, locales);
    if (chosen >= 0) {
        voice_ = voices[chosen];
        has_voice_ = true;
        engine_->setVoice(voice_);
    } else if (problem.isEmpty()) {
        problem = QStringLiteral("no English voice is installed");
    }
    ok_ = problem.isEmpty();
    emit started(engine_name_, has_voice_ ? voice_.name() : QString(), problem);
}

void SpeechWorker::make_engine()
{
    delete engine_;
    engine_ = new QTextToSpeech(engine_name_, this);
    if (has_voice_)
        engine_->setVoice(voice_);
    engine_->setRate(rate_);
    QTextToSpeech* engine = engine_;
    connect(engine, &QTextToSpeech::stateChanged, this, [this, engine](QTextToSpeech::State state) {
        // Between phrases the voice is still reading.
        if (state == QTextToSpeech::Ready && !phrases_.isEmpty()) {
            next_phrase();
            return;
        }
        const QString problem = state == QTextToSpeech::Error ? engine->errorString() : QString();
        emit engine_state(said_, int(state), problem);
        if (state == QTextToSpeech::Ready)
            phrase_ended();
    });
}

void SpeechWorker::say(int generation, const QString& text)
{
    if (generation != generation_.load())
        return;
    start();
    if (!ok_)
        return;
    if (engine_->state() == QTextToSpeech::Speaking) {
        // The phrase still playing is silenced; the new text follows it.
        stop();
        waiting_generation_ = generation;
        waiting_text_ = text;
        return;
    }
    said_ = generation;
    phrases_ = speech_phrases(text);
    next_phrase();
}

void SpeechWorker::next_phrase()
{
    if (phrases_.isEmpty())
        return;
    engine_->setVolume(1.0);
    engine_->say(phrases_.takeFirst());
}

void SpeechWorker::stop()
{
    phrases_.clear();
    waiting_text_.clear();
    if (!engine_ || engine_->state() != QTextToSpeech::Speaking)
        return;
    if (engine_name_ == QLatin1String("flite"))
        engine_->setVolume(0.0);
    else
        engine_->stop(QTextToSpeech::BoundaryHint::Immediate);
}

void SpeechWorker::phrase_ended()
{
    if (!waiting_text_.isEmpty()) {
        const QString text = std::exchange(waiting_text_, QString());
        say(waiting_generation_, text);
    }
}

void SpeechWorker::set_rate(double rate)
{
    rate_ = rate;
    if (engine_)
        engine_->setRate(rate);
}
