/*
 * Builds the list of possible paths without testing whether the files exist.
 */
#include "private_files.h"

#include <QCoreApplication>
#include <QDir>

QStringList private_file_candidates(const QString& file_name)
{
    QStringList paths;
    const QString app_dir = QCoreApplication::applicationDirPath();
    paths << QDir::cleanPath(app_dir + QStringLiteral("/" KERBO_PRIVATE_RELATIVE "/") + file_name);
    const QString build_tree = QStringLiteral(KERBO_BUILD_TREE);
    // The added slash keeps a sibling such as "build2" from passing as inside "build".
    if (app_dir == build_tree || app_dir.startsWith(build_tree + QLatin1Char('/')))
        paths << QStringLiteral(KERBO_PRIVATE_BUILD_DIR "/") + file_name;
    return paths;
}
