#pragma once

#include "content/question_bank.h"
#include "history/history_recorder.h"
#include "profile/signed_in_profile.h"
#include "shell/final_test_flags.h"
#include "theory/theory_run.h"

// What the theory section's windows read and write, handed to them by the
// top of the program: who is signed in, the loaded bank, the test in
// progress, a final test's flags, and the recorder of the learner's history.
// The values live with their owner.
struct TheoryValues {
    SignedInProfile& profile;
    QuestionBank& bank;
    TheoryRun& theory;
    FinalTestFlags& final_flags;
    HistoryRecorder& history;

    // From the owner of the first four, which holds them under these names.
    template <class Owner>
    TheoryValues(Owner& owner, HistoryRecorder& recorder)
        : profile(owner.profile), bank(owner.bank), theory(owner.theory), final_flags(owner.final_flags),
          history(recorder)
    {
    }
};
