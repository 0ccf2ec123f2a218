#include "ReadAloudOptions.h"

#include "profile/profile_settings.h"
#include "shell/UiHelpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace {
// The slider's steps: -2 (slow) to 2 (fast), a quarter of the engine's range each.
constexpr int kRateSteps = 2;
constexpr double kRatePerStep = 0.25;
} // namespace

ReadAloudOptions::ReadAloudOptions(const QString& profile_key, QWidget* parent)
    : QFrame(parent), profile_key_(profile_key)
{
    setObjectName(QStringLiteral("ReadAloudOptions"));
    setAccessibleName(QStringLiteral("Reading choices"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);

    const ProfileSettings settings(default_profile_settings_path(), profile_key_);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Read aloud"), this);
    title->setFont(arial(11, true));
    layout->addWidget(title);

    auto_ = new QCheckBox(QStringLiteral("Read each new question &aloud"), this);
    auto_->setObjectName(QStringLiteral("Check_readaloud_auto"));
    auto_->setAccessibleName(QStringLiteral("Read each new question aloud"));
    auto_->setChecked(settings.flag(kSettingReadAloudAuto));
    layout->addWidget(auto_);

    auto* speed = new QLabel(QStringLiteral("&Speaking speed (slower to faster)"), this);
    layout->addWidget(speed);
    rate_ = new QSlider(Qt::Horizontal, this);
    rate_->setObjectName(QStringLiteral("Slider_readaloud_rate"));
    rate_->setAccessibleName(QStringLiteral("Speaking speed"));
    rate_->setRange(-kRateSteps, kRateSteps);
    rate_->setPageStep(1);
    rate_->setTickPosition(QSlider::TicksBelow);
    rate_->setValue(qRound(settings.number(kSettingReadAloudRate) / kRatePerStep));
    speed->setBuddy(rate_);
    layout->addWidget(rate_);

    if (profile_key_.isEmpty()) {
        auto* note = new QLabel(QStringLiteral("Sign in to keep these choices."), this);
        note->setFont(arial(8));
        layout->addWidget(note);
    }
    connect(auto_, &QCheckBox::toggled, this, &ReadAloudOptions::save);
    connect(rate_, &QSlider::valueChanged, this, &ReadAloudOptions::save);
}

void ReadAloudOptions::save()
{
    const double rate = rate_->value() * kRatePerStep;
    if (!profile_key_.isEmpty()) {
        ProfileSettings settings(default_profile_settings_path(), profile_key_);
        settings.set_flag(kSettingReadAloudAuto, auto_->isChecked());
        settings.set_number(kSettingReadAloudRate, rate);
    }
    emit changed(auto_->isChecked(), rate);
}
