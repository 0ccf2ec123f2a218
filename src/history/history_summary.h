#pragma once

#include "history_records.h"

#include <QList>
#include <QStringList>

// A topic counts among the weakest once it has this many answers.
inline constexpr int kSummaryMinimumAnswers = 5;

// The plain-words summary of "Your progress", one sentence a line: how the
// last mock theory tests went, the weakest topics, the hazard tests' run.
// `tests` and `hazard` oldest first, `topics` weakest first.
QStringList history_summary(const QList<TestRecord>& tests, const QList<HazardTotalRecord>& hazard,
                            const QList<TopicAccuracy>& topics);

// "58 %" the way every screen of the history writes a percentage.
QString percent_text(double percent);
