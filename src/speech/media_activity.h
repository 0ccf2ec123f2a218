#pragma once

#include <QObject>
#include <QSet>

class MediaPlayer;

// Whether any clip or voice-over is playing, over every player the program
// makes, so read-aloud speech stays quiet while one plays.
class MediaActivity : public QObject {
    Q_OBJECT
public:
    static MediaActivity& instance();

    void watch(MediaPlayer* player);
    bool playing() const { return !playing_.isEmpty(); }

signals:
    void playing_changed(bool playing);

private:
    using QObject::QObject;
    void set_player_playing(QObject* player, bool playing);

    QSet<QObject*> playing_;
};
