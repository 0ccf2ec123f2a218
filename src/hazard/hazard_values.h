#pragma once

#include "hazard/hazard_run.h"
#include "history/history_recorder.h"
#include "profile/signed_in_profile.h"

// What the hazard section's windows read and write, handed to them by the
// top of the program: who is signed in, the hazard run, and the recorder of
// the learner's history. The values live with their owner.
struct HazardValues {
    SignedInProfile& profile;
    HazardRun& run;
    HistoryRecorder& history;

    // From the owner of the profile and the run, which holds them as
    // `profile` and `hazard`.
    template <class Owner>
    HazardValues(Owner& owner, HistoryRecorder& recorder)
        : profile(owner.profile), run(owner.hazard), history(recorder)
    {
    }
    HazardValues(SignedInProfile& p, HazardRun& r, HistoryRecorder& h) : profile(p), run(r), history(h) {}
};
