#pragma once

#include <QString>

// Copies a named resource to "orvandemo" + stripped name in the run's scratch
// directory, sets media_path and returns the path. `name` is left stripped of
// "theorypics\" and ".jpg".
// A name the program does not hold, or a file that cannot be written, gives an
// empty path and an empty media_path (the player or picture then shows
// nothing); the problem is told once per name on standard error.
QString extract_media(QString& name);

// Lets a test see the report of a name again.
void forget_reported_media_problems();
