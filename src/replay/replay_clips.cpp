#include "replay_clips.h"

#include "hazard/click_scoring.h"

QStringList hazard_descriptions(const ClipInfo* clip)
{
    QStringList out;
    if (clip)
        for (const ClipHazard& h : clip->hazards)
            out.append(h.description);
    return out;
}

QVector<ReplayClip> replay_clips_from_report(const std::array<HazardClipRecord, 15>& report,
                                             const QVector<ClipInfo>& catalogue,
                                             std::array<int, 14>* index_of)
{
    QVector<ReplayClip> clips;
    if (index_of)
        index_of->fill(-1);
    const QVector<ClipInfo> drives = practice_drives(catalogue);
    for (int row = 0; row < 14; ++row) {
        const HazardClipRecord& r = report[size_t(row + 1)];
        if (!r.played || !r.problem.isEmpty())
            continue;
        const ClipInfo* info = nullptr;
        for (const ClipInfo& d : drives)
            if (d.entry == r.pool_entry)
                info = &d;
        if (!info)
            continue;
        if (index_of)
            (*index_of)[size_t(row)] = int(clips.size());
        clips.append(
            {info->clip, QStringLiteral("Clip %1 of 14").arg(row + 1), r, hazard_descriptions(info)});
    }
    return clips;
}

QString replay_void_text(const HazardClipRecord& record)
{
    const QString why = hazard_void_text(record.void_info);
    return why.isEmpty() ? QString() : QStringLiteral("Void: ") + why;
}
