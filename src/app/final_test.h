#pragma once

#include <QString>

// The final test: a theory part followed by the mock hazard perception test,
// marked as one. Its rules sit above both sections.

// "Pass" or "Fail" of the results panel, from global_state: the hazard total
// beside the theory part of a final test (or alone, with hazard_only).
QString hazard_verdict();

// Questions of the theory part the results panel counts against: 100 for an
// ADI profile, else 10.
int hazard_theory_length();
