#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVoice>

#include <atomic>

class QTextToSpeech;

// Owns the engine: chooses it and its voice, feeds it the text a phrase at a
// time, and tells which utterance a state report belongs to.
//
// Qt 6.4's offline engine crashes when told to stop (it frees its sound
// output while still writing to it), so it is never stopped: it is given
// short phrases, and a stop silences the phrase playing and drops the rest.
// New text waits for that silent phrase to end. Other engines stop at once.
class SpeechWorker : public QObject {
    Q_OBJECT
public:
    explicit SpeechWorker(const std::atomic<int>& generation) : generation_(generation) {}
    ~SpeechWorker() override;

    // Chooses and starts the engine and its voice; once.
    void start();
    void say(int generation, const QString& text);
    void stop();
    void set_rate(double rate);

signals:
    void started(const QString& engine, const QString& voice, const QString& problem);
    void engine_state(int generation, int state, const QString& problem);

private:
    void make_engine();
    void next_phrase();
    void phrase_ended();

    const std::atomic<int>& generation_;
    QTextToSpeech* engine_ = nullptr;
    QString engine_name_;
    QVoice voice_;
    bool has_voice_ = false;
    double rate_ = 0.0;
    int said_ = 0;
    bool started_ = false;
    bool ok_ = false;
    QStringList phrases_;
    int waiting_generation_ = 0;
    QString waiting_text_;
};
