/*
 * Holds the one Speaker that callers share. The first request builds it from the installed
 * factory, or as a warmed-up QtSpeaker when there is no factory or it returns null. The guarded
 * pointer clears itself when the speaker is destroyed, so the next request builds another.
 */
#include "Speakers.h"

#include "QtSpeaker.h"
#include "content/MediaPlayers.h"
#include "media_activity.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
SpeakerFactory& factory()
{
    static SpeakerFactory installed;
    return installed;
}

QPointer<Speaker>& current()
{
    static QPointer<Speaker> speaker;
    return speaker;
}

std::function<QString()>& profile_source()
{
    static std::function<QString()> source;
    return source;
}
} // namespace

Speaker* shared_speaker()
{
    if (!current()) {
        Speaker* made = factory() ? factory()() : nullptr;
        if (!made) {
            auto* real = new QtSpeaker;
            real->warm_up();
            made = real;
        }
        if (!made->parent())
            made->setParent(QCoreApplication::instance());
        current() = made;
    }
    return current();
}

Speaker* existing_speaker()
{
    return current();
}

bool speaker_factory_installed()
{
    return bool(factory());
}

void set_speaker_factory(SpeakerFactory installed)
{
    // Deleting first empties the guarded pointer, so the next shared_speaker() call goes through
    // the new factory.
    delete current().data();
    factory() = std::move(installed);
}

void set_read_aloud_profile_source(std::function<QString()> source)
{
    profile_source() = std::move(source);
}

QString read_aloud_profile_key()
{
    return profile_source() ? profile_source()() : QString();
}

void watch_media_players()
{
    set_media_player_made_hook([](MediaPlayer* player) { MediaActivity::instance().watch(player); });
}
