#pragma once

#include <QObject>
#include <QString>

// A voice that reads text aloud. The program speaks through Qt's
// text-to-speech engines (QtSpeaker); tests use a scripted one.
class Speaker : public QObject {
    Q_OBJECT
public:
    enum State { Ready, Speaking, Unavailable };
    Q_ENUM(State)

    using QObject::QObject;

    // Replaces whatever is being said. Never blocks.
    virtual void say(const QString& text) = 0;
    // Silences the voice at once. Never blocks.
    virtual void stop() = 0;
    virtual State state() const = 0;
    // False once it is known that nothing can be said (no engine, no voice,
    // no sound device); unavailable_reason() says why for the learner.
    virtual bool available() const = 0;
    virtual QString unavailable_reason() const = 0;
    // -1 (slowest) to 1 (fastest); 0 is the voice's own pace.
    virtual void set_rate(double rate) = 0;

signals:
    void state_changed(Speaker::State state);
};
