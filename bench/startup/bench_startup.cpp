// Launch of the program against a minimal Qt window, in turns, in one run.
//   bench_startup            launch to the first window shown (the splash)
//   bench_startup --menu     launch to the main menu: peak memory
// Needs a display (xvfb-run -a). Figures are medians of paired runs.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double seconds = 0;
    double cpu = 0;
    double peak_mib = 0;
    int status = -1;
};

Run run_once(const char* program, const char* wait_for, const char* config_home)
{
    std::vector<std::string> env_store;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "KERBO_EXIT_WHEN_SHOWN=", 22) && std::strncmp(*e, "XDG_CONFIG_HOME=", 16))
            env_store.emplace_back(*e);
    env_store.push_back(std::string("KERBO_EXIT_WHEN_SHOWN=") + wait_for);
    env_store.push_back(std::string("XDG_CONFIG_HOME=") + config_home);
    std::vector<char*> envp;
    for (auto& s : env_store)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    char* argv[] = {const_cast<char*>(program), nullptr};
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    Run run;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, envp.data()) != 0)
        return run;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.seconds = clock.nsecsElapsed() / 1e9;
    run.cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
              double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.peak_mib = usage.ru_maxrss / 1024.0;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool to_menu = args.contains(QStringLiteral("--menu"));
    int runs = to_menu ? 5 : 21;
    if (const int i = int(args.indexOf(QStringLiteral("-n"))); i > 0 && i + 1 < args.size())
        runs = qMax(1, args.at(i + 1).toInt());
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "bench_startup: needs a display; run it under xvfb-run -a\n");
        return 2;
    }
    QTemporaryDir config; // never the user's own profile or settings
    const QByteArray config_dir = config.path().toLocal8Bit();
    const char* wait_for = to_menu ? "FormMenu2" : "1";

    std::vector<double> t_kerbo, t_floor, ratio, c_kerbo, c_floor, c_ratio, m_kerbo, m_floor;
    run_once(KERBO_PROGRAM, wait_for, config_dir.constData()); // warm the caches
    run_once(KERBO_FLOOR_PROGRAM, wait_for, config_dir.constData());
    for (int i = 0; i < runs; ++i) {
        const Run a = run_once(KERBO_PROGRAM, wait_for, config_dir.constData());
        const Run b = run_once(KERBO_FLOOR_PROGRAM, wait_for, config_dir.constData());
        if (a.status != 0 || b.status != 0) {
            std::fprintf(stderr, "bench_startup: a run failed (program %d, floor %d)\n", a.status, b.status);
            return 1;
        }
        t_kerbo.push_back(a.seconds);
        t_floor.push_back(b.seconds);
        ratio.push_back(a.seconds / b.seconds);
        c_kerbo.push_back(a.cpu);
        c_floor.push_back(b.cpu);
        c_ratio.push_back(a.cpu / std::max(b.cpu, 1e-6));
        m_kerbo.push_back(a.peak_mib);
        m_floor.push_back(b.peak_mib);
    }
    std::printf("%s, %d paired runs (medians)\n",
                to_menu ? "launch to the main menu" : "launch to the first window", runs);
    std::printf("               wall          cpu (user+sys)   peak memory\n");
    std::printf("  program      %8.1f ms   %8.1f ms      %6.1f MiB\n", median(t_kerbo) * 1e3,
                median(c_kerbo) * 1e3, median(m_kerbo));
    std::printf("  minimal Qt   %8.1f ms   %8.1f ms      %6.1f MiB\n", median(t_floor) * 1e3,
                median(c_floor) * 1e3, median(m_floor));
    std::printf("  ratio        %8.2f      %8.2f         %6.2f   (pair by pair)\n", median(ratio),
                median(c_ratio), median(m_kerbo) / std::max(median(m_floor), 1e-6));
    return 0;
}
