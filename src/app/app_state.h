#pragma once

#include "content/question_bank.h"
#include "hazard/hazard_run.h"
#include "profile/signed_in_profile.h"
#include "shell/final_test_flags.h"
#include "theory/theory_run.h"

// The values of the running program: who is signed in, the loaded bank, the
// theory test and the hazard run in progress, and a final test's flags.
// Everything starts zero, empty or false.
struct AppState {
    SignedInProfile profile;
    QuestionBank bank;
    TheoryRun theory;
    HazardRun hazard;
    FinalTestFlags final_flags;
};

// The program's one AppState, owned here at the top. Only app/ reaches it:
// the sections, the shared widgets and the rules are handed what they use.
AppState& app_state();

// Fills what start-up owns: the profile path and the random seed.
void initialise_app_state();
