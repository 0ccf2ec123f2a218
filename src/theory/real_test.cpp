#include "real_test.h"

#include "shell/global_state.h"

bool real_conditions_offered()
{
    const GlobalState& g = global_state;
    const bool learner =
        g.profile.profile_type == QLatin1String("Car") || g.profile.profile_type == QLatin1String("Bike");
    return learner && g.theory.random_test && !g.theory.signs_mode && !g.final_flags.final_test &&
           !g.final_flags.hazard_only && !g.theory.chart_question_test;
}

void start_real_clock()
{
    GlobalState& g = global_state;
    g.theory.real_seconds_left = kRealTestSeconds;
    g.theory.real_clock_running = g.theory.real_conditions;
}

bool tick_real_clock()
{
    GlobalState& g = global_state;
    if (!g.theory.real_clock_running)
        return false;
    if (g.theory.real_seconds_left > 0)
        --g.theory.real_seconds_left;
    return g.theory.real_seconds_left <= 0;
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
