#include "shell/ExitWhenShown.h"

#include <QApplication>
#include <QWidget>

// The floor: the least a Qt Widgets program does to put a window on the
// screen, built with the same compiler, flags and Qt as the program.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("KERBO_EXIT_WHEN_SHOWN")) {
        const QString name = qEnvironmentVariable("KERBO_EXIT_WHEN_SHOWN");
        app.installEventFilter(new ExitWhenShown(name == QLatin1String("1") ? QString() : name));
    }
    QWidget window;
    window.setObjectName(QStringLiteral("FormMenu2"));
    window.resize(302, 202);
    window.show();
    return app.exec();
}
