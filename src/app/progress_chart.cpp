#include "progress_chart.h"

#include "profile/signed_in_profile.h"
#include "theory/theory_run.h"
#include "theory/topic_table.h"

#include <array>

namespace {
// The course's first three theory lights; one light per topic follows, named
// as the set-up screens name them.
constexpr std::array<const char*, 3> kCourseCaptions{"Test Info", "Training", "Random"};
static_assert(kChartTheoryLights == int(kCourseCaptions.size()) + kCarTopicCount);
constexpr std::array<const char*, kChartHazardLights> kHazardCaptions{
    "Hazard Help", "Hazard Guidelines", "Introduction", "Training 1",   "Training 2",  "Training 3",
    "Training 4",  "Assessment 1",      "Assessment 2", "Assessment 3", "Assessment 4"};

bool adi(const SignedInProfile& profile)
{
    return profile.profile_type == QLatin1String("ADI");
}

QVector<ChartLightSpec> build_lights()
{
    QVector<ChartLightSpec> lights;
    for (int i = 0; i < kChartTheoryLights; ++i) {
        const int cell = i; // seven to a row
        lights.push_back({ChartLight::Theory, i, i + 1, cell / 7 + 1, cell % 7 + 1,
                          QStringLiteral("Ctrl_Theory(%1)").arg(i)});
    }
    for (int i = 0; i < kChartHazardLights; ++i)
        lights.push_back(
            {ChartLight::Hazard, i, i + 18, i / 7 + 4, i % 7 + 1, QStringLiteral("Ctrl_hazard(%1)").arg(i)});
    lights.push_back({ChartLight::About, 0, 29, 6, 1, QStringLiteral("Ctrl_about")});
    lights.push_back({ChartLight::Guidelines, 0, 33, 6, 2, QStringLiteral("Ctrl_guidelines")});
    lights.push_back({ChartLight::Showme, 0, 30, 6, 3, QStringLiteral("Ctrl_showme")});
    lights.push_back({ChartLight::Sign, 0, 31, 6, 4, QStringLiteral("Ctrl_sign")});
    return lights;
}

const ChartLightSpec* find_light(int position)
{
    for (const ChartLightSpec& light : chart_lights())
        if (light.position == position)
            return &light;
    return nullptr;
}
} // namespace

const QVector<ChartLightSpec>& chart_lights()
{
    static const QVector<ChartLightSpec> lights = build_lights();
    return lights;
}

QString chart_caption(const SignedInProfile& profile, const ChartLightSpec& light)
{
    switch (light.kind) {
    case ChartLight::Theory:
        if (light.index < int(kCourseCaptions.size()))
            return QString::fromLatin1(kCourseCaptions[size_t(light.index)]);
        // An ADI profile's ten topics take the first ten topic lights.
        return topic_name_of(adi(profile) && light.index - 2 <= kAdiTopicCount ? profile.profile_type
                                                                               : QStringLiteral("Car"),
                             light.index - 2);
    case ChartLight::Hazard:
        return QString::fromLatin1(kHazardCaptions[size_t(light.index)]);
    case ChartLight::About:
        return QStringLiteral("Help");
    case ChartLight::Guidelines:
        return QStringLiteral("Guidelines");
    case ChartLight::Showme:
        return QStringLiteral("Show me, Tell me");
    case ChartLight::Sign:
        return QStringLiteral("Sign Checker");
    }
    return {};
}

bool chart_light_shown(const SignedInProfile& profile, const ChartLightSpec& light)
{
    return !(adi(profile) && light.kind == ChartLight::Theory && light.index >= 13);
}

bool chart_light_lit(const SignedInProfile& profile, const ChartLightSpec& light)
{
    const QString& progress = profile.progress_string;
    return light.position >= 1 && light.position <= progress.size() &&
           progress.at(light.position - 1) == QLatin1Char('t');
}

QString chart_user_caption(const SignedInProfile& profile)
{
    return profile.profile_label + QLatin1Char('(') + profile.profile_type + QLatin1Char(')');
}

bool take_chart_lock(TheoryRun& run)
{
    if (run.from_chart)
        return false;
    run.from_chart = true;
    return true;
}

void release_chart_lock(TheoryRun& run)
{
    run.from_chart = false;
}

QString chart_next_step(const SignedInProfile& profile)
{
    // Help and guidelines first, then the theory pages, the topics, random
    // tests and signs; then hazard perception; Show me, Tell me last.
    QVector<int> order{29, 33, 1, 2};
    for (int p = 4; p <= 17; ++p)
        order << p;
    order << 3 << 31 << 19 << 18 << 20 << 21 << 22 << 23 << 24 << 25 << 26 << 27 << 28 << 30;
    for (int position : order) {
        const ChartLightSpec* light = find_light(position);
        if (!light || !chart_light_shown(profile, *light) || chart_light_lit(profile, *light))
            continue;
        return chart_caption(profile, *light);
    }
    return {};
}

QString chart_next_step_line(const QString& next_caption)
{
    if (next_caption.isEmpty())
        return QStringLiteral("Every section is passed: take the Orvan Final Test to check you are ready.");
    return QStringLiteral("What to do next: %1.").arg(next_caption);
}
