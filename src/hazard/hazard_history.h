#pragma once

// How the hazard screens hand a scored clip or a mock test's total to the
// history, from the signed-in profile and the hazard run.

#include "hazard/assessment_steps.h"
#include "hazard/click_scoring.h"
#include "hazard/hazard_run.h"
#include "hazard/mock_test_rules.h"
#include "history/history_recorder.h"
#include "profile/signed_in_profile.h"

inline HazardTotalRecord mock_hazard_total(const SignedInProfile& p, const HazardRun& g)
{
    HazardTotalRecord t;
    t.total = g.hazard_total;
    for (size_t k = 1; k < g.hazard_report_max.size(); ++k)
        t.maximum += g.hazard_report_max[k];
    t.pass_mark = hazard_pass_mark(p.profile_type);
    t.passed = t.total >= t.pass_mark;
    t.when = QDateTime::currentDateTime();
    return t;
}

// The stage assessment's clip just scored.
inline ClipAttempt assessment_attempt(const HazardRun& g, double clip_length)
{
    ClipAttempt a;
    a.clip = assessment_clip_names(g.hazard_assess_clip).clip;
    a.context = ClipContext::Assessment;
    a.record = current_clip_record(g);
    a.record.clip_length = clip_length;
    a.when = QDateTime::currentDateTime();
    return a;
}
