#pragma once

#include <QString>

// Copies a named resource to "orvandemo" + stripped name in the run's scratch
// directory and returns the path. `name` is left stripped of
// "theorypics\" and ".jpg".
// A name the program does not hold, or a file that cannot be written, gives an
// empty path (the player or picture then shows
// nothing); the problem is told once per name on standard error.
QString extract_media(QString& name);

// Why the last extraction gave no file when the content exists but could not
// be written ("the temporary folder /tmp is full"); empty when it worked or
// the content is not in this program.
QString extract_media_problem();

// Lets a test see the report of a name again.
void forget_reported_media_problems();
