#pragma once

#include <QtGlobal>

// Whether a process of that id is running (or exists but belongs to another
// user): what tells a stale run's leftovers from a live run's files.
bool process_running(qint64 pid);
