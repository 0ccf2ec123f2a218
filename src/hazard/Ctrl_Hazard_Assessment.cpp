/*
 * Plays one assessment clip at a time and keeps the points a click would earn at the current
 * position. loadmovie() extracts the clip, waits for its length, plays it and starts both timers:
 * timer1_ unloads the clip near its end, timer3_ refreshes points_ from the shared run.
 * stopvideo() unloads the clip and stops both.
 */
#include "Ctrl_Hazard_Assessment.h"

#include "HazardHosts.h"
#include "content/MediaPlayers.h"
#include "content/extract_media.h"
#include "content/media_player.h"
#include "hazard/click_scoring.h"
#include "hazard/hazard_run.h"
#include "profile/signed_in_profile.h"
#include "shell/EventWait.h"
#include "shell/UiHelpers.h"

#include <QPointer>
#include <QTimer>

Ctrl_Hazard_Assessment::Ctrl_Hazard_Assessment(HazardRun& run, QWidget* parent) : QWidget(parent), run_(run)
{
    setObjectName(QStringLiteral("Ctrl_Hazard_Assessment"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    paint_background(this, Qt::black);
    player_ = create_media_player(this, this);
    player_->setVolume(10);
    set_clip_player_look(player_);
    if (QWidget* picture = media_picture(player_))
        picture->show();

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(100);
    connect(timer1_, &QTimer::timeout, this, &Ctrl_Hazard_Assessment::Timer1_Timer);
    timer3_ = new QTimer(this);
    timer3_->setObjectName(QStringLiteral("Timer3"));
    timer3_->setInterval(100);
    connect(timer3_, &QTimer::timeout, this, &Ctrl_Hazard_Assessment::Timer3_Timer);
}

QString Ctrl_Hazard_Assessment::loadmovie(const QString& movie)
{
    timer1_->stop();
    player_->setURL(QString());
    // Cleared before the first early return, so a failed load does not keep the length of the clip
    // before.
    duration_ = 0;
    points_ = 0;
    QString name = movie;
    const QString path = extract_media(name);
    if (path.isEmpty())
        return {};
    if (QWidget* picture = media_picture(player_))
        picture->setGeometry(rect());
    player_->setURL(path);
    QPointer<Ctrl_Hazard_Assessment> self(this);
    // A moment for the clip to open, then until its length is known; a clip
    // that never opens is given up rather than waited for.
    if (!wait_for(this, kLoadPauseMs) || !self)
        return {};
    // A length or an error text ends the wait early. An error without a length passes on to the
    // test below, which unloads the clip.
    if (!wait_until(
            this, [this] { return player_->duration() > 0 || !player_->errorText().isEmpty(); },
            kOpenTimeoutMs) ||
        !self)
        return {};
    if (player_->duration() <= 0) {
        player_->setURL(QString());
        return {};
    }
    timer1_->start();
    player_->play();
    duration_ = player_->duration();
    timer3_->start();
    if (host_)
        host_->start_grace();
    return QString::number(duration_);
}

double Ctrl_Hazard_Assessment::Getpos() const
{
    return player_->status() == QLatin1String("Playing") ? player_->currentPosition() : kNotPlaying;
}

void Ctrl_Hazard_Assessment::stopvideo()
{
    player_->setURL(QString());
    timer3_->stop();
    timer1_->stop();
}

void Ctrl_Hazard_Assessment::Timer1_Timer()
{
    // A clip of 60 s is unloaded once its position reaches 59.8 s. A duration_ of 0 means no
    // length is known yet.
    if (duration_ > 0 && player_->currentPosition() >= duration_ - 0.2) {
        timer1_->stop();
        player_->setURL(QString());
    }
}

void Ctrl_Hazard_Assessment::Timer3_Timer()
{
    // For an unscored clip points_ is left as it is, which is 0 after loadmovie().
    if (run_.hazard_clip)
        points_ = evaluate_points(run_, player_->currentPosition());
}
