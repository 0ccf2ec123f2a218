#include "kerbo_ui.h"
#include "shell/ExitWhenShown.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
bool wants_terminal_only(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (!std::strcmp(a, "--version") || !std::strcmp(a, "-v") || !std::strcmp(a, "--help") ||
            !std::strcmp(a, "-h"))
            return true;
    }
    return false;
}

int answer_on_terminal(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kerbo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KERBO_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Kerbo! with Orvan: a trainer for the UK driving theory and hazard perception tests."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app); // prints and exits for --help and --version
    return 0;
}

bool has_display()
{
    if (std::getenv("QT_QPA_PLATFORM"))
        return true;
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}
} // namespace

int main(int argc, char** argv)
{
    if (wants_terminal_only(argc, argv))
        return answer_on_terminal(argc, argv);
    if (!has_display()) {
        std::fprintf(stderr,
                     "kerbo: no display found (DISPLAY is not set); "
                     "to run without a screen use: xvfb-run -a %s\n",
                     argv[0]);
        return 1;
    }

    QApplication app(argc, argv);
    // Launch measurements: "1" ends the run when the first window shows, a
    // window's name when that one does.
    if (qEnvironmentVariableIsSet("KERBO_EXIT_WHEN_SHOWN")) {
        const QString name = qEnvironmentVariable("KERBO_EXIT_WHEN_SHOWN");
        app.installEventFilter(new ExitWhenShown(name == QLatin1String("1") ? QString() : name));
    }
    QApplication::setApplicationName(QStringLiteral("kerbo"));
    QApplication::setOrganizationName(QStringLiteral("kerbo"));
    QApplication::setApplicationVersion(QStringLiteral(KERBO_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("uk.orvan.Kerbo"));
    init_content_resources();
    // Read as PNG by Qt's own reader: probing the image-format plugins for it
    // would load every one of them before the first window.
    QImageReader icon(QStringLiteral(":/art/uk.orvan.Kerbo.png"), "png");
    icon.setAutoDetectImageFormat(false);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));
    // Folders of runs that were killed; then this run's own, ended cleanly
    // on the usual termination signals too.
    remove_stale_scratch_dirs();
    quit_on_termination_signals([] {
        unload_all_forms();
        QCoreApplication::quit();
    });
    install_final_test_handover();
    init_window_scale();

    auto* splash = new frmSplash;
    splash->show();
    return app.exec();
}
