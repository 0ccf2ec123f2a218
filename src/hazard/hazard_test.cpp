#include "hazard_test.h"

#include "content/random_between.h"
#include "content/resource_store.h"
#include "hazard/hazard_windows.h"
#include "shell/global_state.h"
#include "theory/test_scoring.h"

#include <QVector>

namespace {
constexpr int kEntryNeverAfterSeventeen = 18;
constexpr int kSeventeen = 17;
} // namespace

std::array<int, 15> draw_hazard_test()
{
    GlobalState& g = global_state;
    // Which entries have two windows, from one reading of the list. Each entry
    // is read from cleared arrays: an entry the list lacks must not inherit
    // the two windows of the entry before and stall the draw.
    const QByteArray list = read_resource(kHazardListName).value_or(QByteArray());
    std::array<bool, kHazardPoolSize + 1> two_windows{};
    for (int e = 1; e <= kHazardPoolSize; ++e) {
        g.hazard_window_start = {};
        g.hazard_window_end = {};
        read_hazard_windows(list, e);
        two_windows[size_t(e)] = has_second_window();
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

int hazard_theory_length()
{
    return global_state.profile_type == QLatin1String("ADI") ? 100 : 10;
}

int hazard_pass_mark(const QString& profile_type)
{
    return profile_type == QLatin1String("ADI") ? kAdiHazardPassMark : kHazardPassMark;
}

QString hazard_verdict()
{
    const GlobalState& g = global_state;
    const bool hazard_passed = g.hazard_total >= hazard_pass_mark(g.profile_type);
    if (g.hazard_only)
        return hazard_passed ? QStringLiteral("Pass") : QStringLiteral("Fail");
    // The theory part passes as the same test would on its own: 66 %, or for
    // the ADI random test 85 % with every band at 20 of 25.
    const bool adi_random = g.profile_type == QLatin1String("ADI") && g.random_test;
    const bool theory_passed =
        theory_test_passed(g.final_theory_score, hazard_theory_length(), adi_random, g.section_scores);
    return hazard_passed && theory_passed ? QStringLiteral("Pass") : QStringLiteral("Fail");
}

QString hazard_not_taken_reason()
{
    int unplayed = 0;
    QString why;
    for (int clip = 1; clip <= kHazardTestClips; ++clip) {
        const QString& problem = global_state.hazard_report_clips[size_t(clip)].problem;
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

void clear_hazard_report()
{
    GlobalState& g = global_state;
    g.hazard_report_scores = {};
    g.hazard_report_max = {};
    g.hazard_report_clips = {};
    g.hazard_total = 0;
}
