#include "resource_store.h"

#include <QDir>
#include <QFile>
#include <QResource>
#include <QSaveFile>
#include <QTemporaryDir>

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

QString scratch_dir()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/kerbo-XXXXXX"));
    return dir.isValid() ? dir.path() : QString();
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
    if (file.write(bytes) != bytes.size()) {
        file.close();
        return {};
    }
    return file.flush() ? path : QString();
}
