#include "extract_media.h"

#include "content/resource_store.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStorageInfo>
#include <QtDebug>

#include <cstring>

namespace {

QSet<QString>& reported()
{
    static QSet<QString> keys;
    return keys;
}

// One line on standard error per problem and name, so a screen that asks for
// the same missing clip again and again does not flood the log.
void report_once(const QString& key, const QString& text)
{
    if (reported().contains(key))
        return;
    reported().insert(key);
    qWarning().noquote() << text;
}

// A player may still hold the file from the last extraction; leaving identical
// bytes alone keeps it from reading a half-rewritten file. Compared a block at
// a time, so a clip is never held twice in memory.
bool holds_bytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.size() != bytes.size() || !file.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kBlock = 256 * 1024;
    QByteArray block(kBlock, Qt::Uninitialized);
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 want = qMin(kBlock, bytes.size() - done);
        if (file.read(block.data(), want) != want ||
            std::memcmp(block.constData(), bytes.constData() + done, size_t(want)))
            return false;
        done += want;
    }
    return true;
}

QString& last_problem()
{
    static QString text;
    return text;
}

// The folder the file should have gone to, and whether it is full or closed.
QString write_problem(const QString& dir, qint64 needed)
{
    // Without a scratch folder, the temporary folder as the user set it (the
    // temp path is empty when it does not exist).
    QString place = dir.isEmpty() ? qEnvironmentVariable("TMPDIR") : dir;
    if (place.isEmpty())
        place = QDir::tempPath();
    const QString folder = QDir::toNativeSeparators(place);
    const QStorageInfo storage(place);
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < needed + 4096)
        return QStringLiteral("the temporary folder %1 is full").arg(folder);
    return QStringLiteral("the temporary folder %1 cannot be written to").arg(folder);
}

} // namespace

QString extract_media_problem()
{
    return last_problem();
}

QString extract_media(QString& name)
{
    name.remove(QStringLiteral("theorypics\\"));
    name.remove(QStringLiteral(".jpg"));

    last_problem().clear();
    const std::optional<QByteArray> bytes = read_resource(name);
    if (!bytes) {
        report_once(
            QStringLiteral("missing:") + name.toUpper(),
            QStringLiteral("kerbo: the content \"%1\" is not in this program; nothing is shown for it")
                .arg(name));
        return {};
    }

    const QString file_name = QStringLiteral("orvandemo") + name;
    const QString dir = scratch_dir();
    QString path;
    if (!dir.isEmpty() && holds_bytes(dir + QLatin1Char('/') + file_name, *bytes))
        path = dir + QLatin1Char('/') + file_name;
    else
        path = write_scratch_file(file_name, *bytes);
    if (path.isEmpty()) {
        last_problem() = write_problem(dir, bytes->size());
        report_once(
            QStringLiteral("write:") + file_name,
            QStringLiteral("kerbo: could not write the content \"%1\": %2").arg(name, last_problem()));
        return {};
    }
    return path;
}

void forget_reported_media_problems()
{
    reported().clear();
}
