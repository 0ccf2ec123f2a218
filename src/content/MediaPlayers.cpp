#include "MediaPlayers.h"

#include "QtMediaPlayer.h"
#include "speech/media_activity.h"

namespace {
MediaPlayerFactory& factory()
{
    static MediaPlayerFactory installed;
    return installed;
}
} // namespace

MediaPlayer* create_media_player(QWidget* video_parent, QObject* owner)
{
    MediaPlayer* player = factory() ? factory()(video_parent, owner) : new QtMediaPlayer(video_parent, owner);
    // Read-aloud speech keeps quiet while any clip or voice-over plays.
    MediaActivity::instance().watch(player);
    return player;
}

void set_media_player_factory(MediaPlayerFactory installed)
{
    factory() = std::move(installed);
}

QWidget* media_picture(MediaPlayer* player)
{
    if (auto* real = qobject_cast<QtMediaPlayer*>(player))
        return real->videoWidget();
    return nullptr;
}

void set_clip_player_look(MediaPlayer* player)
{
    if (auto* real = qobject_cast<QtMediaPlayer*>(player)) {
        real->setStretchToFit(true);
        real->setEnableContextMenu(false);
        real->setEnabled(false);
    }
}
