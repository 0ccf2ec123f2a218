#pragma once

#include <functional>

#include <QString>

class Speaker;

// The program's one voice, shared by every screen's "Read aloud": Qt's speech
// engines in the program, whatever a test installs in their place. Made on
// first need, never on the way to a screen.
using SpeakerFactory = std::function<Speaker*()>;
Speaker* shared_speaker();
// The voice made so far, or null: showing a screen with the button starts no
// engine; the first press (or automatic reading) does.
Speaker* existing_speaker();
// A test's stand-in replaces the real engine.
bool speaker_factory_installed();
// Drops the current voice; an empty factory restores the real one.
void set_speaker_factory(SpeakerFactory factory);

// Whose reading choices apply: the signed-in profile's key (profile_key()),
// empty when nobody is signed in.
void set_read_aloud_profile_source(std::function<QString()> source);
QString read_aloud_profile_key();

// Has every media player made from now on watched, so reading keeps quiet
// while a clip or voice-over plays; run once at start-up.
void watch_media_players();
