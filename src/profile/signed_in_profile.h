#pragma once

#include <QString>

// Who is signed in: the profile file, the learner's name and test type, and
// the progress letters read from (and saved to) that file.
struct SignedInProfile {
    QString profile_path;
    QString profile_label;
    QString profile_type; // "Car", "Bike" or "ADI"; empty before sign-in
    QString progress_string;
};
