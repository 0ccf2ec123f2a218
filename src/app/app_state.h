#pragma once

#include "content/question_bank.h"
#include "hazard/hazard_values.h"
#include "history/history_recorder.h"
#include "profile/signed_in_profile.h"
#include "shell/final_test_flags.h"
#include "theory/theory_values.h"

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

// What the top of the program owns: the running values and the recorder of
// the learner's history. main() makes the one App and hands it to the
// windows of app/ and to connect_sections(); the sections, the shared widgets
// and the rules are handed only the values they use.
struct App {
    AppState state;
    HistoryRecorder history;

    TheoryValues theory_values() { return TheoryValues(state, history); }
    HazardValues hazard_values() { return HazardValues(state, history); }
};

// Fills what start-up owns: the profile path and the random seed.
void initialise_app_state(AppState& state);
