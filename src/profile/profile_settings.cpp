#include "profile_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <utility>

namespace {
QString group_for(const QString& key)
{
    return QStringLiteral("p") + QString::fromLatin1(key.toUtf8().toHex());
}
} // namespace

ProfileSettings::ProfileSettings(QString file_path, QString profile_key)
    : path_(std::move(file_path)), key_(std::move(profile_key))
{
}

QVariant ProfileSettings::value(const QString& name) const
{
    if (path_.isEmpty() || key_.isEmpty())
        return {};
    QSettings file(path_, QSettings::IniFormat);
    return file.value(group_for(key_) + QLatin1Char('/') + name);
}

void ProfileSettings::set_value(const QString& name, const QVariant& value)
{
    if (path_.isEmpty() || key_.isEmpty())
        return;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSettings file(path_, QSettings::IniFormat);
    file.setValue(group_for(key_) + QLatin1Char('/') + name, value);
    file.sync();
    saved_ = file.status() == QSettings::NoError;
}

bool ProfileSettings::flag(const QString& name, bool fallback) const
{
    const QVariant v = value(name);
    return v.isValid() ? v.toBool() : fallback;
}

void ProfileSettings::set_flag(const QString& name, bool value)
{
    set_value(name, value);
}

double ProfileSettings::number(const QString& name, double fallback) const
{
    bool ok = false;
    const double v = value(name).toDouble(&ok);
    return ok ? v : fallback;
}

void ProfileSettings::set_number(const QString& name, double value)
{
    set_value(name, value);
}

QString default_profile_settings_path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kerbo/profile-settings.ini");
}
