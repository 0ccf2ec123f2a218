#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The profile file's only access: private-profile semantics (keys ignore
// case, values cut at 254 characters, a section created on first write, new
// keys appended in creation order, existing values replaced in place).
QString read_ini_value(const QString& path, const QString& section, const QString& key);
// Returns false when nothing was stored: a key, section or value that cannot
// be written as one line, an unreadable file, or a failed write. The file is
// replaced as a whole (written beside it, then renamed), so a failed write
// leaves the previous file as it was.
bool write_ini_value(const QString& path, const QString& section, const QString& key, const QString& value);
// The same, storing what `change` makes of the stored value (none when the
// key is absent). The file is locked from the read to the replacement, so
// two programs updating it at once lose none of each other's keys.
bool update_ini_value(const QString& path, const QString& section, const QString& key,
                      const std::function<QString(const std::optional<QString>& stored)>& change);
// The file beside the profile file whose lock writers take in turn; it
// exists only while a write runs (or after one was killed).
QString ini_lock_path(const QString& path);
// The key lines of the first section of that name, in file order: the key
// as written (blanks around it dropped) and its value as read_ini_value
// gives it. Lines outside the section and lines without "=" are not listed.
struct IniEntry {
    QString key;
    QString value;
};
QList<IniEntry> read_ini_section(const QString& path, const QString& section);
// Whether the key is present at all, even with an empty value.
bool ini_key_exists(const QString& path, const QString& section, const QString& key);

// The file's lines as bytes: CR LF, a lone CR or LF end a line.
QList<QByteArray> split_ini_lines(const QByteArray& bytes);
// Lines are UTF-8; a line that is not (a file written elsewhere) is read as
// Windows-1252.
QString decode_ini_line(const QByteArray& line);

// Writes bytes to a file atomically, creating its folder when missing. A new
// file is readable by its owner only. False, with the old file untouched,
// when any byte could not be written (a full disk, a size limit).
bool replace_file_atomically(const QString& path, const QByteArray& bytes);
// The copies a write makes beside `path` are named this prefix, the writing
// process's id, "-" and a random suffix.
QString temp_copy_prefix(const QString& path);
// Removes the copies beside `path` left by runs that ended mid-write (killed,
// or the machine went down); copies of running processes stay. Returns how
// many were removed.
int remove_stale_temp_copies(const QString& path);
// Test hook: the next writes stop after `bytes` bytes as if the disk filled
// up or the program died; a negative value turns it off.
void interrupt_file_writes_after(qint64 bytes);
