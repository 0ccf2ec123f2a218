#pragma once

#include <QString>

// The profile file's only access: private-profile semantics (keys ignore
// case, values cut at 254 characters, a section created on first write, new
// keys appended in creation order, existing values replaced in place).
QString read_ini_value(const QString& path, const QString& section, const QString& key);
bool write_ini_value(const QString& path, const QString& section, const QString& key, const QString& value);
