#pragma once

#include <QString>

struct FinalTestFlags;
struct HazardRun;
struct SignedInProfile;
struct TheoryRun;

// The final test: a theory part followed by the mock hazard perception test,
// marked as one. Its rules sit above both sections.

// "Pass" or "Fail" of the results panel: the hazard total beside the theory
// part of a final test (or alone, with hazard_only).
QString hazard_verdict(const QString& profile_type, const TheoryRun& theory, const HazardRun& hazard,
                       const FinalTestFlags& final_flags);

// Questions of the theory part the results panel counts against: 100 for an
// ADI profile, else 10.
int hazard_theory_length(const QString& profile_type);
