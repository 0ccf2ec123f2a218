#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Content built into the executable, stored upper-case under one prefix;
// any spelling of a name finds it.
// Registers the built-in content and artwork; safe to call more than once.
void init_content_resources();

QString resource_path(const QString& name);
bool resource_exists(const QString& name);
// The bytes of a resource; those stored uncompressed are not copied (the
// array refers to the program's own read-only data).
std::optional<QByteArray> read_resource(const QString& name);

// The run's private scratch directory (mode 0700, removed at exit).
QString scratch_dir();
// Removes this user's scratch folders under `temp_path` (default: the system
// temp folder) left by runs that are no longer running. Returns how many.
int remove_stale_scratch_dirs(const QString& temp_path = QString());
// Writes bytes to a file of that name inside the scratch directory, replacing
// it; returns the path, or an empty string when the write failed.
QString write_scratch_file(const QString& file_name, const QByteArray& bytes);
