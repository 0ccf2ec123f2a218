#include "profile_path.h"

#include <QStandardPaths>

QString default_profile_path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kerbo/orvan.ini");
}
