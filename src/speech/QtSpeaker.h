#pragma once

#include "speaker.h"

class QProcess;

// Reads aloud through Qt's text-to-speech engines, run in the voice program
// (kerbo-voice), a process of its own beside this one. A stop on an engine
// that cannot stop mid-phrase ends that process, which silences it at once,
// and starts a fresh one for the next press; loading the voices never holds
// up a screen, and this program never tears an engine down.
class QtSpeaker : public Speaker {
    Q_OBJECT
public:
    explicit QtSpeaker(QObject* parent = nullptr);
    ~QtSpeaker() override;

    // Why nothing could be read aloud, as far as can be told without starting
    // the voice (the voice program or any speech engine missing); empty when
    // both are installed.
    static QString missing_before_start();

    // Starts the voice before the first press.
    void warm_up();

    void say(const QString& text) override;
    void stop() override;
    State state() const override { return state_; }
    bool available() const override { return available_; }
    QString unavailable_reason() const override { return reason_; }
    void set_rate(double rate) override;

    // Known once the engine has started (engine_started()); empty before.
    QString engine_name() const { return engine_name_; }
    QString voice_name() const { return voice_name_; }

signals:
    // The engine is up (or known to be unusable).
    void engine_started();
    // The engine itself reports that the voice has begun.
    void voice_started();

private:
    void launch();
    void send(const QByteArray& line);
    void read_reports();
    void voice_ended(QProcess* voice);
    void give_up(const QString& problem);
    void on_started(const QString& engine, const QString& voice, const QString& problem);
    void on_engine_state(int utterance, const QByteArray& state, const QString& problem);
    void set_state(State state);

    QProcess* voice_ = nullptr;
    QByteArray pending_;
    int utterance_ = 0;
    double rate_ = 0.0;
    int failed_launches_ = 0;
    bool engine_up_ = false;
    bool announced_ = false;
    State state_ = Ready;
    bool available_ = true;
    QString reason_;
    QString engine_name_;
    QString voice_name_;
};
