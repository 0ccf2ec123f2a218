#include "mock_test_rules.h"

#include "content/random_between.h"
#include "content/resource_store.h"
#include "hazard/hazard_run.h"
#include "hazard/hazard_windows.h"

#include <QVector>

namespace {
constexpr int kEntryNeverAfterSeventeen = 18;
constexpr int kSeventeen = 17;
} // namespace

std::array<int, 15> draw_hazard_test()
{
    // Which entries have two windows, from one reading of the list. Each entry
    // is read from cleared arrays: an entry the list lacks must not inherit
    // the two windows of the entry before and stall the draw.
    const QByteArray list = read_resource(kHazardListName).value_or(QByteArray());
    std::array<bool, kHazardPoolSize + 1> two_windows{};
    for (int e = 1; e <= kHazardPoolSize; ++e) {
        HazardRun windows;
        read_hazard_windows(windows, list, e);
        two_windows[size_t(e)] = has_second_window(windows);
    }

    std::array<int, 15> drawn{};
    std::array<bool, kHazardPoolSize + 1> used{};
    bool two_window_taken = false;
    bool seventeen_taken = false;
    for (int k = 1; k <= kHazardTestClips; ++k) {
        // Drawing again until an entry fits is the same as drawing evenly
        // among the entries that fit; this way the draw always ends.
        QVector<int> fits;
        for (int e = 1; e <= kHazardPoolSize; ++e) {
            if (used[size_t(e)])
                continue;
            if (two_windows[size_t(e)] ? two_window_taken
                                       : (e == kEntryNeverAfterSeventeen && seventeen_taken))
                continue;
            fits.append(e);
        }
        if (fits.isEmpty())
            break;
        const int e = fits.at(random_between(0, int(fits.size()) - 1));
        if (two_windows[size_t(e)]) {
            two_window_taken = true;
            if (e == kSeventeen)
                seventeen_taken = true;
        }
        used[size_t(e)] = true;
        drawn[size_t(k)] = e;
    }
    return drawn;
}

int hazard_pass_mark(const QString& profile_type)
{
    return profile_type == QLatin1String("ADI") ? kAdiHazardPassMark : kHazardPassMark;
}

QString hazard_not_taken_reason(const HazardRun& run)
{
    int unplayed = 0;
    QString why;
    for (int clip = 1; clip <= kHazardTestClips; ++clip) {
        const QString& problem = run.hazard_report_clips[size_t(clip)].problem;
        if (problem.isEmpty())
            continue;
        ++unplayed;
        if (why.isEmpty())
            why = problem;
    }
    if (unplayed == 0)
        return {};
    return QStringLiteral("%1 of the %2 clips could not be played (%3), so this test is not marked.")
        .arg(unplayed)
        .arg(kHazardTestClips)
        .arg(why);
}

void clear_hazard_report(HazardRun& run)
{
    run.hazard_report_scores = {};
    run.hazard_report_max = {};
    run.hazard_report_clips = {};
    run.hazard_total = 0;
}
