/*
 * Keeps the set of players now playing and signals only when it turns from empty to non-empty or
 * back.
 */
#include "media_activity.h"

#include "content/media_player.h"

MediaActivity& MediaActivity::instance()
{
    static MediaActivity activity;
    return activity;
}

void MediaActivity::watch(MediaPlayer* player)
{
    if (!player)
        return;
    QObject* key = player;
    connect(player, &MediaPlayer::PlayStateChange, this,
            [this, key](int state) { set_player_playing(key, state == MediaPlayer::Playing); });
    // By now only the QObject part of the player is left, so its address serves purely as a set
    // key.
    connect(player, &QObject::destroyed, this, [this, key] { set_player_playing(key, false); });
    set_player_playing(key, player->playState() == MediaPlayer::Playing);
}

void MediaActivity::set_player_playing(QObject* player, bool playing)
{
    const bool before = this->playing();
    if (playing)
        playing_.insert(player);
    else
        playing_.remove(player);
    if (before != this->playing())
        emit playing_changed(this->playing());
}
