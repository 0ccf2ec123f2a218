#include "memory_clip_history.h"

#include <algorithm>

void MemoryClipHistory::record_clip(const QString& profile_key, const ClipAttempt& attempt)
{
    attempts_[profile_key].prepend(attempt);
}

int MemoryClipHistory::best_points(const QString& profile_key, const QString& clip) const
{
    int best = -1;
    for (const ClipAttempt& a : attempts_.value(profile_key))
        if (a.clip.compare(clip, Qt::CaseInsensitive) == 0)
            best = std::max(best, a.record.points);
    return best;
}

QList<ClipAttempt> MemoryClipHistory::clip_attempts(const QString& profile_key, const QString& clip) const
{
    QList<ClipAttempt> out;
    for (const ClipAttempt& a : attempts_.value(profile_key))
        if (a.clip.compare(clip, Qt::CaseInsensitive) == 0)
            out.append(a);
    return out;
}

ClipHistory* session_clip_history()
{
    static MemoryClipHistory history;
    return &history;
}
