#pragma once

#include <QString>

// Copies a named resource to "orvandemo" + stripped name in the run's scratch
// directory, sets media_path and returns the path. `name` is left stripped of
// "theorypics\" and ".jpg".
QString extract_media(QString& name);
