#include "quit_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_pipe[2] = {-1, -1};
volatile std::sig_atomic_t g_pending = 0;

extern "C" void on_termination_signal(int number)
{
    if (g_pending) {
        // Asked twice: the event loop is not answering.
        std::signal(number, SIG_DFL);
        std::raise(number);
        return;
    }
    g_pending = 1;
    const char byte = char(number);
    const int saved = errno;
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}
} // namespace

bool quit_on_termination_signals(std::function<void()> quit)
{
    static std::function<void()> on_quit;
    on_quit = std::move(quit);
    if (g_pipe[0] >= 0)
        return true;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0)
        return false;
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte = 0;
        while (::read(g_pipe[0], &byte, 1) > 0) {
        }
        g_pending = 0;
        if (on_quit)
            on_quit();
    });
    struct sigaction action = {};
    action.sa_handler = on_termination_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    bool ok = true;
    for (int number : {SIGTERM, SIGINT, SIGHUP})
        ok = ::sigaction(number, &action, nullptr) == 0 && ok;
    return ok;
}
