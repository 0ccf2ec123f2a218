#pragma once

#include "history/hazard_record.h"

#include <QDateTime>
#include <QList>
#include <QString>

// Where a hazard clip was played.
enum class ClipContext {
    MockTest,   // one of the mock test's fourteen
    Assessment, // a stage assessment clip
    Library,    // chosen alone from the clip library
};

// One scored attempt at a hazard clip, as the learner's history keeps it.
struct ClipAttempt {
    QString clip; // resource name, e.g. "0_007.MPG"
    ClipContext context = ClipContext::MockTest;
    HazardClipRecord record; // windows, clicks, scoring clicks, points, void
    QDateTime when;
};

// What the hazard screens need of the learner's history: kept apart so the
// screens can be tested with a stand-in and the store can change beneath.
class ClipHistory {
public:
    virtual ~ClipHistory() = default;
    virtual void record_clip(const QString& profile_key, const ClipAttempt& attempt) = 0;
    // The best points the profile has scored on the clip; -1 when never tried.
    virtual int best_points(const QString& profile_key, const QString& clip) const = 0;
    // Newest first.
    virtual QList<ClipAttempt> clip_attempts(const QString& profile_key,
                                             const QString& clip) const = 0;
};
