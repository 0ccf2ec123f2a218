#include "access/AccessibleWidgets.h"
#include "app/app_state.h"
#include "kerbo_ui.h"
#include "shell/ExitWhenShown.h"
#include "speech/Speakers.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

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

// The window the user was last in: shown normal, raised and activated.
void bring_to_front()
{
    const QList<KForm*> forms = loaded_forms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        KForm* form = *it;
        if (!form->isVisible())
            continue;
        if (form->isMinimized())
            form->showNormal();
        form->raise();
        form->activateWindow();
        return;
    }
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

    // A second copy on the same profiles would race the first's saves; the
    // user most likely lost sight of the first window, so it comes back.
    InstanceGuard instance;
    switch (instance.claim(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
                           default_profile_path())) {
    case InstanceGuard::Claim::RaisedOther:
        std::fprintf(stderr, "kerbo: already running; its window has been brought to the front\n");
        return 0;
    case InstanceGuard::Claim::OtherNotAnswering:
        QMessageBox::information(nullptr, QStringLiteral("Kerbo! with Orvan"),
                                 QStringLiteral("Kerbo! with Orvan is already running, but it is not "
                                                "answering. Please close it, or wait for it to finish "
                                                "what it is doing, and then start the program again."));
        return 1;
    case InstanceGuard::Claim::First:
    case InstanceGuard::Claim::Unguarded:
        break;
    }
    QObject::connect(&instance, &InstanceGuard::raise_requested, [] { bring_to_front(); });
    // The program's values and the learner's history, whose database opens on
    // the first record or look and closes before the application goes.
    auto owner = std::make_unique<App>();
    App& kerbo = *owner;
    // Progress a save could not store is tried once more on the way out.
    QObject::connect(&app, &QCoreApplication::aboutToQuit,
                     [&kerbo] { retry_unsaved_progress(kerbo.state.profile); });
    // The quit card tries again first, and says so if it still cannot save.
    Ctrl_QuitYesNo::set_progress_retry([&kerbo] { return retry_unsaved_progress(kerbo.state.profile); });
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("uk.orvan.Kerbo"));
    init_content_resources();
    install_accessibility();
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
    connect_sections(kerbo);
    init_window_scale();
    // Read aloud keeps the signed-in learner's choices.
    set_read_aloud_profile_source([&kerbo] {
        const SignedInProfile& profile = kerbo.state.profile;
        return profile.profile_label.isEmpty() ? QString()
                                               : profile_key(profile.profile_type, profile.profile_label);
    });

    auto* splash = new frmSplash(kerbo);
    splash->show();
    return app.exec();
}
