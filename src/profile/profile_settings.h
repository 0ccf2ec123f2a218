#pragma once

#include <QString>
#include <QVariant>

// A profile's own choices that are not progress (reading aloud, captions).
// They live in a file of their own beside the profile file, so the profile
// file keeps exactly its letters. Each profile is one group, named by the hex
// of its key so no name can reach another profile's group.
class ProfileSettings {
public:
    // `profile_key` as profile_key() makes it: type letter and name.
    ProfileSettings(QString file_path, QString profile_key);

    bool flag(const QString& name, bool fallback = false) const;
    void set_flag(const QString& name, bool value);
    double number(const QString& name, double fallback = 0.0) const;
    void set_number(const QString& name, double value);

    // False when the last change could not be written (the choice still holds
    // for this run).
    bool saved() const { return saved_; }
    const QString& profile_key() const { return key_; }

private:
    QVariant value(const QString& name) const;
    void set_value(const QString& name, const QVariant& value);

    QString path_;
    QString key_;
    bool saved_ = true;
};

// $XDG_CONFIG_HOME/kerbo/profile-settings.ini, beside the profile file.
QString default_profile_settings_path();

// The names of the choices kept.
inline const QString kSettingReadAloudAuto = QStringLiteral("read_aloud_auto");
inline const QString kSettingReadAloudRate = QStringLiteral("read_aloud_rate");
inline const QString kSettingCaptions = QStringLiteral("captions");
