#pragma once

#include <QFrame>

class QCheckBox;
class QSlider;

// The reading choices of one profile: read each new question on its own, and
// how fast. Kept at once in the profile's settings.
class ReadAloudOptions : public QFrame {
    Q_OBJECT
public:
    explicit ReadAloudOptions(const QString& profile_key, QWidget* parent = nullptr);

    QCheckBox* automatic() const { return auto_; }
    QSlider* rate() const { return rate_; }

signals:
    void changed(bool automatic, double rate);

private:
    void save();

    QString profile_key_;
    QCheckBox* auto_ = nullptr;
    QSlider* rate_ = nullptr;
};
