#pragma once

#include <QString>

class QWidget;

// The part of the media player that needs Qt Multimedia. It lives in a library
// of its own, loaded the first time something is played, so that launching the
// program (and every screen without sound) never loads the multimedia stack.
// Plain virtual functions and a listener: nothing here needs the meta-object
// system across the library boundary.
class MediaEngine {
public:
    class Listener {
    public:
        virtual void engine_state_changed(int state) = 0; // a MediaPlayer::PlayState
        virtual void engine_end_of_stream() = 0;
        // The media cannot be played (error_text says why); once per file.
        virtual void engine_failed() = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~MediaEngine() = default;

    virtual void set_url(const QString& path) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual double position() const = 0;
    virtual void set_position(double seconds) = 0;
    virtual double duration() const = 0;
    virtual int play_state() const = 0;
    virtual QString status() const = 0;
    virtual QString error_text() const = 0;
    virtual void set_volume(int volume) = 0;
    virtual void set_stretch_to_fit(bool on) = 0;
};

// The one symbol the library exports. With a `video_host` the picture is
// painted in a child that fills it; without one the engine plays sound only.
extern "C" {
using CreateMediaEngine = MediaEngine* (*)(QWidget* video_host, MediaEngine::Listener* listener);
}
#define KERBO_MEDIA_ENGINE_ENTRY "kerbo_create_media_engine"

// Asked once before the first engine is made: why nothing can be played on
// this machine (the media framework lacks what our formats need), or empty.
extern "C" {
using MediaEngineProblem = void (*)(QString* problem);
}
#define KERBO_MEDIA_ENGINE_PROBLEM "kerbo_media_engine_problem"
