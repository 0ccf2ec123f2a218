/*
 * Probes a process with signal 0, which delivers nothing.
 */
#include "process_alive.h"

#include <cerrno>
#include <csignal>

bool process_running(qint64 pid)
{
    if (pid <= 0 || pid != qint64(pid_t(pid)))
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}
