#include "MediaPlayers.h"

#include "QtMediaPlayer.h"

#include <QVBoxLayout>

namespace {
MediaPlayerFactory& factory()
{
    static MediaPlayerFactory installed;
    return installed;
}

MediaPlayerMade& made_hook()
{
    static MediaPlayerMade installed;
    return installed;
}
} // namespace

MediaPlayer* create_media_player(QWidget* video_parent, QObject* owner)
{
    MediaPlayer* player = factory() ? factory()(video_parent, owner) : new QtMediaPlayer(video_parent, owner);
    if (made_hook())
        made_hook()(player);
    return player;
}

void set_media_player_factory(MediaPlayerFactory installed)
{
    factory() = std::move(installed);
}

void set_media_player_made_hook(MediaPlayerMade hook)
{
    made_hook() = std::move(hook);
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

MediaPlayer* fill_with_clip_player(QWidget* screen, MediaPlayer* given, QObject* owner)
{
    MediaPlayer* player = given ? given : create_media_player(screen, owner);
    player->setParent(owner);
    set_clip_player_look(player);
    if (QWidget* picture = media_picture(player)) {
        auto* fill = new QVBoxLayout(screen);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(picture);
    }
    return player;
}
