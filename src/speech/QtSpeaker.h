#pragma once

#include "speaker.h"

#include <atomic>

class SpeechWorker;

// Reads aloud through Qt's text-to-speech engines. The engine is made on
// first need or by warm_up() once the asking screen is up, never on the way to
// a screen. It lives on the GUI thread: Qt 6.4's offline engine crashes when
// driven from another thread under a GUI application.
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

    SpeechWorker* worker_ = nullptr;
    std::atomic<int> generation_{0};
    State state_ = Ready;
    bool available_ = true;
    QString reason_;
    QString engine_;
    QString voice_;
};
