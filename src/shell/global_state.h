#pragma once

#include "content/question_bank.h"
#include "hazard/hazard_run.h"
#include "profile/signed_in_profile.h"
#include "shell/app_look.h"
#include "shell/final_test_flags.h"
#include "theory/theory_run.h"

// The values the windows still share through one record while they move to
// being handed their own. Everything starts zero, empty or false.
struct GlobalState {
    SignedInProfile profile;
    QuestionBank bank;
    TheoryRun theory;
    HazardRun hazard;
    FinalTestFlags final_flags;
};

extern GlobalState global_state;

// Fills what start-up owns: the profile path and the random seed.
void initialise_global_state();
