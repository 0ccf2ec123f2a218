/*
 * Picks a speech engine and voice from lists of names, and tells whether the desktop speech
 * service seems to be running.
 */
#include "speech_engine.h"

#include <QFileInfo>

QString choose_speech_engine(const QStringList& available, bool dispatcher_running)
{
    const QString dispatcher = QStringLiteral("speechd");
    const QString offline = QStringLiteral("flite");
    if (dispatcher_running && available.contains(dispatcher))
        return dispatcher;
    if (available.contains(offline))
        return offline;
    for (const QString& engine : available)
        if (engine != QLatin1String("mock"))
            return engine;
    return QString();
}

// Returns an index into names. With names kal, slt and both locales en_US, no en_GB matches, slt
// is tried before kal, and the result is 1.
int choose_voice(const QStringList& names, const QStringList& locales)
{
    if (names.isEmpty())
        return -1;
    for (int i = 0; i < names.size() && i < locales.size(); ++i)
        if (locales[i] == QLatin1String("en_GB"))
            return i;
    // The 16 kHz unit-selection voices are far clearer than the 8 kHz diphone one.
    for (const char* preferred : {"slt", "awb", "rms", "kal16", "kal"}) {
        const int at = names.indexOf(QLatin1String(preferred));
        if (at >= 0)
            return at;
    }
    for (int i = 0; i < names.size() && i < locales.size(); ++i)
        if (locales[i].startsWith(QLatin1String("en")))
            return i;
    // No English voice at all: the first one is used, whatever its language.
    return 0;
}

bool speech_dispatcher_running(const QString& address, const QString& runtime_dir)
{
    if (!address.trimmed().isEmpty())
        return true;
    if (runtime_dir.isEmpty())
        return false;
    // Only the socket file's existence is checked; no connection is made.
    return QFileInfo::exists(runtime_dir + QStringLiteral("/speech-dispatcher/speechd.sock"));
}
