#include "ini_file.h"

#include "content/text_codec.h"
#include "content/process_alive.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <optional>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int kMaxValueLength = 254;
// Of a line, only this much is looked at: every key and value the program
// writes is far shorter, and a hostile line (a 5 MB name) costs no more than
// a long one. The line itself is kept whole when the file is rewritten.
constexpr qsizetype kMaxLineRead = 4096;

qint64 g_interrupt_after = -1;
const QByteArray kUtf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

bool is_header(const QByteArray& line)
{
    return line.left(kMaxLineRead).trimmed().startsWith('[');
}

QString header_name(const QByteArray& line)
{
    const QString text = decode_ini_line(line.left(kMaxLineRead)).trimmed();
    const qsizetype close = text.indexOf(QLatin1Char(']'));
    return (close < 0 ? text.mid(1) : text.mid(1, close - 1)).trimmed();
}

bool same_name(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// A key line of the section: the key and the value around the first "=".
struct Entry {
    QString key;
    QString value;
};

std::optional<Entry> entry_of(const QByteArray& line)
{
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return std::nullopt;
    return Entry{decode_ini_line(line.left(qMin(eq, kMaxLineRead))).trimmed(),
                 decode_ini_line(line.mid(eq + 1, kMaxLineRead)).trimmed()};
}

// Index of the first line of the section's header, or -1; `end` is one past
// its last line.
qsizetype find_section(const QList<QByteArray>& lines, const QString& section, qsizetype* end)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!is_header(lines[i]) || !same_name(header_name(lines[i]), section))
            continue;
        qsizetype j = i + 1;
        while (j < lines.size() && !is_header(lines[j]))
            ++j;
        *end = j;
        return i;
    }
    return -1;
}

// The file's bytes; empty when there is no file, nothing when it cannot be read.
std::optional<QByteArray> read_bytes(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return QByteArray{};
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<QList<QByteArray>> read_lines(const QString& path)
{
    const auto bytes = read_bytes(path);
    if (!bytes)
        return std::nullopt;
    return split_ini_lines(*bytes);
}

// An exclusive lock on a file beside the profile, held while one write
// reads, changes and replaces it. Waiters take turns in the kernel, the lock
// goes with its holder however that ends, and the holder removes the file
// when done, so the folder keeps only the profile.
class FileLock {
public:
    explicit FileLock(const QString& path) : name_(QFile::encodeName(path))
    {
        // Each try waits for one holder in turn; a busy copy can win the name
        // many times in a row, so the bound is far above any real run of saves.
        for (int attempt = 0; attempt < 100000; ++attempt) {
            fd_ = ::open(name_.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            if (fd_ < 0)
                return;
            int locked = 0;
            while ((locked = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
            }
            if (locked != 0)
                return; // a file system without locks still gets the write
            // The holder before removed the file while this one waited on
            // it: the lock is on a name no longer there, so take it again.
            struct stat held = {}, named = {};
            if (::fstat(fd_, &held) == 0 && ::stat(name_.constData(), &named) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino)
                return;
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~FileLock()
    {
        if (fd_ < 0)
            return;
        ::unlink(name_.constData());
        ::close(fd_);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool opened() const { return fd_ >= 0; }

private:
    QByteArray name_;
    int fd_ = -1;
};

bool fits_one_line(const QString& text)
{
    for (QChar ch : text)
        if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n') || ch == QChar(0))
            return false;
    return true;
}
} // namespace

QList<QByteArray> split_ini_lines(const QByteArray& bytes)
{
    // A file saved by an editor that marks UTF-8 starts with a byte-order
    // mark; it is not part of the section header.
    if (bytes.startsWith(kUtf8Bom))
        return split_byte_lines(bytes.mid(kUtf8Bom.size()));
    return split_byte_lines(bytes);
}

QString decode_ini_line(const QByteArray& line)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(line);
    if (utf8.hasError())
        return decode_cp1252(line);
    return text;
}

QString read_ini_value(const QString& path, const QString& section, const QString& key)
{
    if (path.isEmpty())
        return {};
    const auto lines = read_lines(path);
    if (!lines)
        return {};
    qsizetype end = 0;
    const qsizetype start = find_section(*lines, section, &end);
    if (start < 0)
        return {};
    for (qsizetype i = start + 1; i < end; ++i) {
        const auto entry = entry_of(lines->at(i));
        if (entry && same_name(entry->key, key))
            return entry->value.left(kMaxValueLength);
    }
    return {};
}

QList<IniEntry> read_ini_section(const QString& path, const QString& section)
{
    QList<IniEntry> entries;
    if (path.isEmpty())
        return entries;
    const auto lines = read_lines(path);
    if (!lines)
        return entries;
    qsizetype end = 0;
    const qsizetype start = find_section(*lines, section, &end);
    for (qsizetype i = start + 1; start >= 0 && i < end; ++i) {
        if (const auto entry = entry_of(lines->at(i)))
            entries.append({entry->key, entry->value.left(kMaxValueLength)});
    }
    return entries;
}

bool ini_key_exists(const QString& path, const QString& section, const QString& key)
{
    if (path.isEmpty())
        return false;
    const auto lines = read_lines(path);
    if (!lines)
        return false;
    qsizetype end = 0;
    const qsizetype start = find_section(*lines, section, &end);
    for (qsizetype i = start + 1; start >= 0 && i < end; ++i) {
        const auto entry = entry_of(lines->at(i));
        if (entry && same_name(entry->key, key))
            return true;
    }
    return false;
}

bool write_ini_value(const QString& path, const QString& section, const QString& key, const QString& value)
{
    return update_ini_value(path, section, key, [&value](const std::optional<QString>&) { return value; });
}

bool update_ini_value(const QString& path, const QString& section, const QString& key,
                      const std::function<QString(const std::optional<QString>& stored)>& change)
{
    const QString clean_section = section.trimmed();
    const QString clean_key = key.trimmed();
    if (path.isEmpty() || clean_section.isEmpty() || clean_key.isEmpty())
        return false;
    if (!fits_one_line(section) || !fits_one_line(key))
        return false;
    if (clean_section.contains(QLatin1Char(']')) || clean_key.contains(QLatin1Char('=')) ||
        clean_key.startsWith(QLatin1Char('[')))
        return false;

    // Another copy of the program may be writing the same file: the read,
    // the change and the replacement happen under one lock, so neither loses
    // what the other wrote.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    const FileLock lock(ini_lock_path(path));
    if (!lock.opened())
        return false;

    // An existing file that cannot be read is left alone rather than replaced
    // by one holding only this key.
    const auto original = read_bytes(path);
    if (!original)
        return false;
    auto lines = split_ini_lines(*original);
    // A file written with CR LF keeps them.
    const QByteArray eol = original->contains("\r\n") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");

    qsizetype end = 0;
    const qsizetype start = find_section(lines, clean_section, &end);
    qsizetype found = -1;
    std::optional<Entry> stored;
    for (qsizetype i = start + 1; start >= 0 && i < end && found < 0; ++i) {
        stored = entry_of(lines.at(i));
        if (stored && same_name(stored->key, clean_key))
            found = i;
    }
    const QString value =
        change(found >= 0 ? std::optional<QString>(stored->value.left(kMaxValueLength)) : std::nullopt);
    if (!fits_one_line(value))
        return false;

    if (start < 0) {
        lines.append('[' + clean_section.toUtf8() + ']');
        lines.append(clean_key.toUtf8() + '=' + value.toUtf8());
    } else if (found >= 0) {
        // The stored spelling of the key stays: the login list shows it.
        lines[found] = stored->key.toUtf8() + '=' + value.toUtf8();
    } else {
        qsizetype at = end;
        while (at > start + 1 && lines.at(at - 1).trimmed().isEmpty())
            --at;
        lines.insert(at, clean_key.toUtf8() + '=' + value.toUtf8());
    }

    // A marked file stays marked.
    QByteArray bytes = original->startsWith(kUtf8Bom) ? kUtf8Bom : QByteArray();
    for (const QByteArray& line : lines)
        bytes += line + eol;
    return replace_file_atomically(path, bytes);
}

QString ini_lock_path(const QString& path)
{
    return path + QStringLiteral(".lock");
}

bool replace_file_atomically(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    // The copy is written beside the file under a name that carries this
    // process's id, so a copy left by a killed run can be told from one that
    // is being written (remove_stale_temp_copies). It is created 0600; an
    // existing file keeps its own mode.
    QTemporaryFile file(temp_copy_prefix(path) + QString::number(QCoreApplication::applicationPid()) +
                        QStringLiteral("-XXXXXX"));
    if (!file.open())
        return false;
    if (info.exists())
        file.setPermissions(info.permissions());
    if (g_interrupt_after >= 0 && g_interrupt_after < bytes.size()) {
        file.write(bytes.left(g_interrupt_after));
        return false;
    }
    // A full disk may show at the write or only when the buffer is flushed;
    // either way the old file stays.
    if (file.write(bytes) != bytes.size() || !file.flush() || ::fsync(file.handle()) != 0)
        return false;
    file.close();
    if (file.error() != QFileDevice::NoError)
        return false;
    if (::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    file.setAutoRemove(false);
    return true;
}

QString temp_copy_prefix(const QString& path)
{
    return path + QStringLiteral(".kerbo-");
}

int remove_stale_temp_copies(const QString& path)
{
    if (path.isEmpty())
        return 0;
    const QFileInfo info(path);
    QDir dir = info.absoluteDir();
    const QString prefix = info.fileName() + QStringLiteral(".kerbo-");
    int removed = 0;
    for (const QFileInfo& copy : dir.entryInfoList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        const QString rest = copy.fileName().mid(prefix.size());
        bool ok = false;
        const qint64 pid = rest.section(QLatin1Char('-'), 0, 0).toLongLong(&ok);
        if (ok && !process_running(pid) && QFile::remove(copy.absoluteFilePath()))
            ++removed;
    }
    // Earlier builds named the copy with six random characters and no process
    // id; one that old was left by a run that died mid-write.
    const QRegularExpression earlier(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(info.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    const QDateTime long_ago = QDateTime::currentDateTime().addSecs(-3600);
    for (const QFileInfo& copy : dir.entryInfoList(QDir::Files | QDir::Hidden)) {
        if (earlier.match(copy.fileName()).hasMatch() && copy.lastModified() < long_ago &&
            QFile::remove(copy.absoluteFilePath()))
            ++removed;
    }
    return removed;
}
void interrupt_file_writes_after(qint64 bytes)
{
    g_interrupt_after = bytes;
}
