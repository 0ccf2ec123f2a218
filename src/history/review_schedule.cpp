#include "review_schedule.h"

#include <algorithm>
#include <iterator>

namespace {
int gap_after(int step)
{
    const int last = int(std::size(kReviewGaps)) - 1;
    return kReviewGaps[std::clamp(step, 0, last)];
}
} // namespace

ReviewState review_state(const QList<ReviewAnswer>& answers)
{
    ReviewState s;
    QDate last_right;
    for (const ReviewAnswer& a : answers) {
        if (!a.correct) {
            s = ReviewState{true, a.day.addDays(gap_after(0)), 0};
            last_right = QDate();
            continue;
        }
        if (!s.on_list || a.day < s.due)
            continue;
        if (last_right.isValid() && last_right.daysTo(a.day) >= kLearntGapDays) {
            s = ReviewState{};
            continue;
        }
        ++s.step;
        last_right = a.day;
        s.due = a.day.addDays(gap_after(s.step));
    }
    return s;
}

bool review_due(const ReviewState& state, const QDate& today)
{
    return state.on_list && state.due.isValid() && state.due <= today;
}
