#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "speaker.h"

// The rules of one screen's "Read aloud": what is on screen now, when to
// speak it and when to fall silent. Pressing speaks or stops; new text on the
// screen stops the old (and speaks the new when reading is automatic); leaving
// the screen stops; nothing is said while a clip or a voice-over plays.
class ReadAloud : public QObject {
    Q_OBJECT
public:
    explicit ReadAloud(QObject* parent = nullptr);
    ~ReadAloud() override;

    // The speaker is made on first need, so a screen opens without waiting
    // for a speech engine.
    using SpeakerSource = Speaker* (*)();
    void set_speaker_source(SpeakerSource source) { source_ = source; }

    void set_auto(bool on) { auto_ = on; }
    bool automatic() const { return auto_; }
    void set_rate(double rate);

    // The text the screen shows now. A change stops the old text; with
    // automatic reading the new text is said once the screen is shown.
    void set_text(const QString& text);
    const QString& text() const { return text_; }

    // The button or its key: speaks the text, or stops it when speaking.
    void toggle();
    // The screen is shown or left.
    void set_shown(bool shown);
    // A clip, voice-over or hazard test plays: silence now, and no speech
    // until it is over.
    void set_media_playing(bool playing);

    bool speaking() const { return speaking_; }
    bool blocked() const { return media_playing_; }

signals:
    void speaking_changed(bool speaking);

private:
    Speaker* speaker();
    void speak();
    void silence();
    void set_speaking(bool on);

    SpeakerSource source_ = nullptr;
    QPointer<Speaker> speaker_;
    QString text_;
    double rate_ = 0.0;
    bool auto_ = false;
    bool shown_ = false;
    bool media_playing_ = false;
    // Shown text not yet read: automatic reading starts it once the screen shows.
    bool unread_ = false;
    bool speaking_ = false;
};
