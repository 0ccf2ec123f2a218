/*
 * Picks the moments of a countdown worth speaking: 300 gives "5 minutes left", while 299 and 240
 * give nothing.
 */
#include "time_announcement.h"

QString time_left_announcement(int seconds_left)
{
    if (seconds_left <= 0 || seconds_left % 60 != 0)
        return {};
    const int minutes = seconds_left / 60;
    if (minutes == 1)
        return QStringLiteral("1 minute left");
    if (minutes % 5 == 0)
        return QStringLiteral("%1 minutes left").arg(minutes);
    return {};
}
