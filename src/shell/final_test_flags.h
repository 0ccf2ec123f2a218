#pragma once

// A final test spans theory and hazard perception: the theory part's score is
// kept for the joint result, and the hazard part may be taken on its own.
struct FinalTestFlags {
    bool final_test = false;
    bool hazard_only = false;
    int final_theory_score = 0;
};
