#pragma once

#include <functional>

class MediaPlayer;
class QObject;
class QWidget;

// Every screen gets its players here: Qt Multimedia players in the program,
// whatever a test installs in their place.
// With a `video_parent` the player shows its picture in a widget made inside
// it (media_picture); without one it plays sound only.
using MediaPlayerFactory = std::function<MediaPlayer*(QWidget* video_parent, QObject* owner)>;

MediaPlayer* create_media_player(QWidget* video_parent, QObject* owner);
// An empty factory restores the real players.
void set_media_player_factory(MediaPlayerFactory factory);
// Told of every player as it is made, whichever factory made it (read-aloud
// speech watches them, to keep quiet while one plays); installed at start.
using MediaPlayerMade = std::function<void(MediaPlayer* player)>;
void set_media_player_made_hook(MediaPlayerMade hook);

// The widget showing the player's picture; null for a player without one.
QWidget* media_picture(MediaPlayer* player);
// Design settings of a player showing a clip: picture stretched, no context
// menu, no mouse input (presses reach the screen's click areas beneath).
void set_clip_player_look(MediaPlayer* player);
// A clip's screen filled by its player's picture: `given` (a test's), or one
// made by the factory; either is owned by `owner` and has the clip look.
MediaPlayer* fill_with_clip_player(QWidget* screen, MediaPlayer* given, QObject* owner);
