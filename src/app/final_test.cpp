#include "final_test.h"

#include "hazard/mock_test_rules.h"
#include "shell/global_state.h"
#include "theory/test_scoring.h"

int hazard_theory_length()
{
    return global_state.profile.profile_type == QLatin1String("ADI") ? 100 : 10;
}

QString hazard_verdict()
{
    const GlobalState& g = global_state;
    const bool hazard_passed = g.hazard.hazard_total >= hazard_pass_mark(g.profile.profile_type);
    if (g.final_flags.hazard_only)
        return hazard_passed ? QStringLiteral("Pass") : QStringLiteral("Fail");
    // The theory part passes as the same test would on its own: 66 %, or for
    // the ADI random test 85 % with every band at 20 of 25.
    const bool adi_random = g.profile.profile_type == QLatin1String("ADI") && g.theory.random_test;
    const bool theory_passed = theory_test_passed(g.final_flags.final_theory_score, hazard_theory_length(),
                                                  adi_random, g.theory.section_scores);
    return hazard_passed && theory_passed ? QStringLiteral("Pass") : QStringLiteral("Fail");
}
