#pragma once

#include "content/question_bank.h"
#include "profile/signed_in_profile.h"
#include "shell/final_test_flags.h"
#include "theory/theory_run.h"

// What the theory section's windows read and write, handed to them by the
// top of the program: who is signed in, the loaded bank, the test in
// progress and a final test's flags. The values live with their owner.
struct TheoryValues {
    SignedInProfile& profile;
    QuestionBank& bank;
    TheoryRun& theory;
    FinalTestFlags& final_flags;

    // From the owner of all four, which holds them under these names.
    template <class Owner>
    explicit TheoryValues(Owner& owner)
        : profile(owner.profile), bank(owner.bank), theory(owner.theory), final_flags(owner.final_flags)
    {
    }
};
