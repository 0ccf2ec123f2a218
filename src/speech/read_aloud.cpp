/*
 * Decides when one screen's text is spoken. Speech starts only in speak(), which refuses while the
 * screen is hidden, media plays or the text is empty; silence() ends it. The speaker's state
 * reports also clear speaking_, so speech that ends by itself is noticed.
 */
#include "read_aloud.h"

#include "media_activity.h"

ReadAloud::ReadAloud(QObject* parent) : QObject(parent)
{
    media_playing_ = MediaActivity::instance().playing();
    connect(&MediaActivity::instance(), &MediaActivity::playing_changed, this, &ReadAloud::set_media_playing);
}

ReadAloud::~ReadAloud()
{
    silence();
}

Speaker* ReadAloud::speaker()
{
    if (!speaker_ && source_) {
        speaker_ = source_();
        if (speaker_) {
            speaker_->set_rate(rate_);
            connect(speaker_, &Speaker::state_changed, this, [this](Speaker::State state) {
                if (state != Speaker::Speaking)
                    set_speaking(false);
            });
        }
    }
    return speaker_;
}

void ReadAloud::set_rate(double rate)
{
    rate_ = qBound(-1.0, rate, 1.0);
    if (speaker_)
        speaker_->set_rate(rate_);
}

void ReadAloud::set_text(const QString& text)
{
    if (text == text_)
        return;
    silence();
    text_ = text;
    unread_ = !text_.isEmpty();
    if (shown_ && auto_)
        speak();
}

void ReadAloud::toggle()
{
    if (speaking_)
        silence();
    else
        speak();
}

void ReadAloud::set_shown(bool shown)
{
    if (shown == shown_)
        return;
    shown_ = shown;
    if (!shown_)
        silence();
    else if (auto_ && unread_)
        speak();
}

void ReadAloud::set_media_playing(bool playing)
{
    media_playing_ = playing;
    if (playing)
        silence();
}

void ReadAloud::speak()
{
    if (!shown_ || media_playing_ || text_.isEmpty())
        return;
    Speaker* voice = speaker();
    if (!voice || !voice->available())
        return;
    // Cleared only past the checks above, so text refused here still counts as unread when the
    // screen is next shown.
    unread_ = false;
    // Must come before say(): a speaker that fails inside say() reports it at once, and that
    // report has to reset the flag.
    set_speaking(true);
    voice->say(text_);
}

void ReadAloud::silence()
{
    if (!speaking_)
        return;
    set_speaking(false);
    if (speaker_)
        speaker_->stop();
}

void ReadAloud::set_speaking(bool on)
{
    if (on == speaking_)
        return;
    speaking_ = on;
    emit speaking_changed(on);
}
