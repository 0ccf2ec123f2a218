#pragma once

#include <QLabel>
#include <QPixmap>
#include <QSize>

struct SignedInProfile;

// The faded side-view drawing behind the theory panels: a car, or a
// motorcycle for Bike profiles. `opacity` 0 to 1.
QPixmap draw_vehicle_picture(const QSize& size, bool motorcycle, qreal opacity = 0.25);
// The drawing for the current profile type.
QPixmap draw_profile_vehicle(const SignedInProfile& profile, const QSize& size, qreal opacity = 0.25);

// A picture of the current profile's vehicle, drawn afresh whenever it is
// shown, since the profile may change between showings.
class ProfileVehiclePicture : public QLabel {
    Q_OBJECT
public:
    // The vehicle of the profile's test type.
    ProfileVehiclePicture(const SignedInProfile& profile, const QString& name, QWidget* parent,
                          qreal opacity = 0.25);

protected:
    void showEvent(QShowEvent* event) override;

private:
    const SignedInProfile& profile_;
    qreal opacity_;
};
