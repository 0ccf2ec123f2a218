#include "final_test.h"

#include "hazard/hazard_run.h"
#include "hazard/mock_test_rules.h"
#include "shell/final_test_flags.h"
#include "theory/test_scoring.h"

int hazard_theory_length(const QString& profile_type)
{
    return profile_type == QLatin1String("ADI") ? 100 : 10;
}

QString hazard_verdict(const QString& profile_type, const TheoryRun& theory, const HazardRun& hazard,
                       const FinalTestFlags& final_flags)
{
    const bool hazard_passed = hazard.hazard_total >= hazard_pass_mark(profile_type);
    if (final_flags.hazard_only)
        return hazard_passed ? QStringLiteral("Pass") : QStringLiteral("Fail");
    // The theory part passes as the same test would on its own: 66 %, or for
    // the ADI random test 85 % with every band at 20 of 25.
    const bool adi_random = profile_type == QLatin1String("ADI") && theory.random_test;
    const bool theory_passed =
        theory_test_passed(final_flags.final_theory_score, hazard_theory_length(profile_type), adi_random,
                           theory.section_scores);
    return hazard_passed && theory_passed ? QStringLiteral("Pass") : QStringLiteral("Fail");
}
