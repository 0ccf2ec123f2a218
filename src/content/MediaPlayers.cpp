#include "MediaPlayers.h"

#include "QtMediaPlayer.h"

namespace {
MediaPlayerFactory& factory()
{
    static MediaPlayerFactory installed;
    return installed;
}
} // namespace

MediaPlayer* create_media_player(QWidget* video_parent, QObject* owner)
{
    if (factory())
        return factory()(video_parent, owner);
    return new QtMediaPlayer(video_parent, owner);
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
