#pragma once

#include <QDate>
#include <QList>

// One answer to a question, as the review schedule reads it.
struct ReviewAnswer {
    QDate day;
    bool correct = false;
};

// Where a question stands in the practice of mistakes.
struct ReviewState {
    bool on_list = false; // answered wrong and not yet learnt
    QDate due;            // the day it comes back (when on the list)
    int step = 0;         // right answers in a row that counted since the last wrong
    QDate last_right;     // the last right answer that counted
};

// The gaps between reviews, in days: a wrong answer comes back the next day,
// then after 3 and 7 days as it is answered right.
inline constexpr int kReviewGaps[] = {1, 3, 7};
// Two right answers in a row at least this many days apart: learnt.
inline constexpr int kLearntGapDays = 7;

// The state after one more answer (answers come oldest first).
ReviewState review_step(const ReviewState& state, const ReviewAnswer& answer);
// The state after the answers, oldest first. A right answer before the day it
// is due is not a review and changes nothing.
ReviewState review_state(const QList<ReviewAnswer>& answers);
bool review_due(const ReviewState& state, const QDate& today);
