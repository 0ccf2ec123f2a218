#pragma once

#include <QByteArray>
#include <QString>

struct HazardRun;

// "ss:ff" at 25 frames a second to seconds ("11:15" is 11.6). An empty text is
// 0. A text that is not a time gives NaN.
double frames_to_seconds(const QString& time_text);

// Fills hazard_window_start/end from a window list's bytes for one clip. A
// clip the list does not hold, or a record that cannot be read, leaves both
// unchanged and says why in `problem` (when given); otherwise `problem` is
// cleared.
void read_hazard_windows(HazardRun& run, const QByteArray& list, int clip_number, QString* problem = nullptr);

// The same from a built-in list, by name in any case. The list passes through
// the run's scratch folder as "orvan.tmp", which is removed afterwards.
void load_hazard_windows(HazardRun& run, const QString& list_name, int clip_number,
                         QString* problem = nullptr);

// A clip has a second window exactly when its start is above 0.
bool has_second_window(const HazardRun& run);
