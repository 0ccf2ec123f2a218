#pragma once

#include "history/clip_history.h"

#include <QHash>

// The learner's clip history kept for this run only: what the screens use
// where no lasting store is given, and the stand-in of the tests.
class MemoryClipHistory : public ClipHistory {
public:
    void record_clip(const QString& profile_key, const ClipAttempt& attempt) override;
    int best_points(const QString& profile_key, const QString& clip) const override;
    QList<ClipAttempt> clip_attempts(const QString& profile_key, const QString& clip) const override;

private:
    QHash<QString, QList<ClipAttempt>> attempts_; // by profile key, newest first
};

// The one history of this run.
ClipHistory* session_clip_history();
