// The profile file over any bytes: the login lists only profiles the reads
// find, a value written reads back, and every other line of the file
// survives the write unchanged.
#include "fuzz_check.h"
#include "kerbo_core.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {
QByteArray read_all(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `after` is `before` with one line replaced, or with one or two lines
// inserted in one place.
bool one_change(const QList<QByteArray>& before, const QList<QByteArray>& after)
{
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    while (head + tail < before.size() && head + tail < after.size() &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const qsizetype removed = before.size() - head - tail;
    const qsizetype added = after.size() - head - tail;
    return (removed == 0 && added <= 2) || (removed == 1 && added == 1);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    FUZZ_CHECK(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("orvan.ini"));
    QFile::remove(path);

    // The last bytes, up to 40, make the value; the rest is the file.
    const qsizetype value_size = qMin<qsizetype>(qsizetype(size), 40);
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size) - value_size);
    QString value;
    for (qsizetype i = qsizetype(size) - value_size; i < qsizetype(size); ++i)
        value += QChar(0x20 + data[i] % 0x5F); // printable ASCII
    value = value.trimmed();

    if (!file.isEmpty()) {
        QFile out(path);
        FUZZ_CHECK(out.open(QIODevice::WriteOnly));
        FUZZ_CHECK(out.write(file) == file.size());
        out.close();
    }
    // Reading never fails on any file.
    read_ini_value(path, QStringLiteral("orvan"), QStringLiteral("CLearner"));
    // Every profile the login lists is one the reads find, once.
    QStringList listed;
    for (const ProfileEntry& entry : read_profile_list(path)) {
        const QString key = profile_key(entry.type, entry.name);
        FUZZ_CHECK(!listed.contains(key, Qt::CaseInsensitive));
        listed << key;
        if (entry.problem.isEmpty())
            FUZZ_CHECK(ini_key_exists(path, QStringLiteral("orvan"), key));
    }

    const QList<QByteArray> before = split_ini_lines(file);
    FUZZ_CHECK(write_ini_value(path, QStringLiteral("orvan"), QStringLiteral("CFuzz"), value));
    FUZZ_CHECK(read_ini_value(path, QStringLiteral("orvan"), QStringLiteral("CFuzz")) == value);
    FUZZ_CHECK(ini_key_exists(path, QStringLiteral("orvan"), QStringLiteral("cfuzz")));
    const QByteArray written = read_all(path);
    // A byte-order mark stays where it was.
    FUZZ_CHECK(written.startsWith("\xEF\xBB\xBF") == file.startsWith("\xEF\xBB\xBF"));
    FUZZ_CHECK(one_change(before, split_ini_lines(written)));
    return 0;
}
