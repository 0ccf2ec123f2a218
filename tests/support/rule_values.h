#pragma once

#include "content/question_bank.h"
#include "hazard/hazard_run.h"
#include "profile/signed_in_profile.h"
#include "shell/final_test_flags.h"
#include "theory/theory_run.h"

// The values a rule test hands the rules, made afresh for each test with
// `values() = RuleValues{}`. Kept off the stack: the bank is large.
struct RuleValues {
    SignedInProfile profile;
    QuestionBank bank;
    TheoryRun theory;
    HazardRun hazard;
    FinalTestFlags final_flags;
};

inline RuleValues& values()
{
    static RuleValues held;
    return held;
}
