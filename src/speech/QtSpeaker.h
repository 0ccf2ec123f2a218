#pragma once

#include "speaker.h"

#include <QMutex>

#include <atomic>

class QThread;
class SpeechWorker;

// Reads aloud through Qt's text-to-speech engines. The engine is made and
// driven on a thread of its own, so starting it (a third of a second for the
// offline voices) or a sound system that does not answer never holds up a
// screen. Calls return at once; the engine follows in order.
class QtSpeaker : public Speaker {
    Q_OBJECT
public:
    explicit QtSpeaker(QObject* parent = nullptr);
    ~QtSpeaker() override;

    // Starts the engine in the background, before the first press.
    void warm_up();

    void say(const QString& text) override;
    void stop() override;
    State state() const override { return state_; }
    bool available() const override { return available_; }
    QString unavailable_reason() const override { return reason_; }
    void set_rate(double rate) override;

    // Known once the engine has started (engine_started()); empty before.
    QString engine_name() const { return engine_; }
    QString voice_name() const { return voice_; }

signals:
    // The engine is up (or known to be unusable).
    void engine_started();
    // The engine itself reports that the voice has begun.
    void voice_started();

private:
    void on_started(const QString& engine, const QString& voice, const QString& problem);
    void on_engine_state(int generation, int state, const QString& problem);
    void set_state(State state);

    QThread* thread_ = nullptr;
    SpeechWorker* worker_ = nullptr;
    std::atomic<int> generation_{0};
    State state_ = Ready;
    bool available_ = true;
    QString reason_;
    QString engine_;
    QString voice_;
};
