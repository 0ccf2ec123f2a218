#include "real_test.h"

bool real_conditions_offered(const QString& profile_type, const TheoryRun& run,
                             const FinalTestFlags& final_flags)
{
    const bool learner = profile_type == QLatin1String("Car") || profile_type == QLatin1String("Bike");
    return learner && run.random_test && !run.signs_mode && !final_flags.final_test &&
           !final_flags.hazard_only && !run.chart_question_test;
}

void start_real_clock(TheoryRun& run)
{
    run.real_seconds_left = kRealTestSeconds;
    run.real_clock_running = run.real_conditions;
}

bool tick_real_clock(TheoryRun& run)
{
    if (!run.real_clock_running)
        return false;
    if (run.real_seconds_left > 0)
        --run.real_seconds_left;
    return run.real_seconds_left <= 0;
}

QString real_clock_text(int seconds_left)
{
    const int s = qMax(0, seconds_left);
    return QStringLiteral("Time left %1:%2")
        .arg(s / 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString real_test_verdict(int score)
{
    return score >= kRealTestPassMark ? QStringLiteral("Pass") : QStringLiteral("Fail");
}
