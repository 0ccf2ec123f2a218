#include "resource_store.h"

#include "content/process_alive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QResource>
#include <QSaveFile>
#include <QTemporaryDir>

#include <unistd.h>

// Q_INIT_RESOURCE may not stand inside a namespace.
static void ensure_resources()
{
    // The content lives in a static library; naming its initialisers keeps
    // the linker from dropping them.
    static const bool done = [] {
        Q_INIT_RESOURCE(kerbo_content);
        Q_INIT_RESOURCE(kerbo_art);
        return true;
    }();
    Q_UNUSED(done);
}

void init_content_resources()
{
    ensure_resources();
}

QString resource_path(const QString& name)
{
    ensure_resources();
    return QStringLiteral(":/custom/") + name.toUpper();
}

bool resource_exists(const QString& name)
{
    return !name.isEmpty() && QFile::exists(resource_path(name));
}

std::optional<QByteArray> read_resource(const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return std::nullopt;
    const QResource resource(resource_path(name));
    if (!resource.isValid())
        return std::nullopt;
    // Stored as is (clips, pictures, sounds): the bytes are read in place from
    // the program's mapped image, never copied.
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                       qsizetype(resource.size()));
    return resource.uncompressedData();
}

namespace {
const QString kScratchPrefix = QStringLiteral("kerbo-");
} // namespace

QString scratch_dir()
{
    // The process id in the name tells a live run's folder from one a killed
    // run left behind (remove_stale_scratch_dirs).
    // A temporary folder that does not exist gives an empty temp path; the
    // folder would then be made at the root of the file system.
    static const QString temp = QDir::tempPath();
    if (temp.isEmpty())
        return {};
    static QTemporaryDir dir(temp + QLatin1Char('/') + kScratchPrefix +
                             QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX"));
    return dir.isValid() ? dir.path() : QString();
}

int remove_stale_scratch_dirs(const QString& temp_path)
{
    QDir temp(temp_path.isEmpty() ? QDir::tempPath() : temp_path);
    const uint me = ::getuid();
    int removed = 0;
    for (const QFileInfo& entry : temp.entryInfoList({kScratchPrefix + QLatin1Char('*')},
                                                     QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (entry.isSymLink() || entry.ownerId() != me)
            continue;
        const QString rest = entry.fileName().mid(kScratchPrefix.size());
        bool ok = false;
        const qint64 pid = rest.section(QLatin1Char('-'), 0, 0).toLongLong(&ok);
        if (!ok || rest.count(QLatin1Char('-')) != 1 || process_running(pid))
            continue;
        if (QDir(entry.absoluteFilePath()).removeRecursively())
            ++removed;
    }
    return removed;
}

QString write_scratch_file(const QString& file_name, const QByteArray& bytes)
{
    const QString dir = scratch_dir();
    if (dir.isEmpty() || file_name.isEmpty() || file_name.contains(QLatin1Char('/')))
        return {};
    const QString path = dir + QLatin1Char('/') + file_name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // A part of the file would be taken for all of it by a later read.
        file.close();
        QFile::remove(path);
        return {};
    }
    return path;
}
