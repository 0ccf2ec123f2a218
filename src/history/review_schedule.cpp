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

ReviewState review_step(const ReviewState& state, const ReviewAnswer& a)
{
    if (!a.correct)
        return ReviewState{true, a.day.addDays(gap_after(0)), 0, QDate()};
    if (!state.on_list || a.day < state.due)
        return state;
    if (state.last_right.isValid() && state.last_right.daysTo(a.day) >= kLearntGapDays)
        return ReviewState{};
    ReviewState s = state;
    ++s.step;
    s.last_right = a.day;
    s.due = a.day.addDays(gap_after(s.step));
    return s;
}

ReviewState review_state(const QList<ReviewAnswer>& answers)
{
    ReviewState s;
    for (const ReviewAnswer& a : answers)
        s = review_step(s, a);
    return s;
}

bool review_due(const ReviewState& state, const QDate& today)
{
    return state.on_list && state.due.isValid() && state.due <= today;
}
