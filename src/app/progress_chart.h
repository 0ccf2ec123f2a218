#pragma once

#include <QString>
#include <QVector>

struct SignedInProfile;
struct TheoryRun;

// The progress chart's rules: its lights, their captions and letters, the
// chart lock and the "what to do next" line. The panel only draws them.

enum class ChartLight {
    Theory,     // Ctrl_Theory(0..16)
    Hazard,     // Ctrl_hazard(0..10)
    About,      // Ctrl_about
    Guidelines, // Ctrl_guidelines
    Showme,     // Ctrl_showme
    Sign,       // Ctrl_sign
};

struct ChartLightSpec {
    ChartLight kind;
    int index;    // element of the control array; 0 for the single lights
    int position; // letter of progress_string, 1..33
    int row;      // 1..6
    int column;   // 1..7
    QString object_name;
};

constexpr int kChartTheoryLights = 17;
constexpr int kChartHazardLights = 11;

// Every light of the chart in grid order.
const QVector<ChartLightSpec>& chart_lights();
// Caption of a light for the current profile type.
QString chart_caption(const SignedInProfile& profile, const ChartLightSpec& light);
// Whether the light is shown for the current profile (ADI hides four topics).
bool chart_light_shown(const SignedInProfile& profile, const ChartLightSpec& light);
// Whether the light's letter of progress_string is "t".
bool chart_light_lit(const SignedInProfile& profile, const ChartLightSpec& light);
// profile_label + "(" + profile_type + ")".
QString chart_user_caption(const SignedInProfile& profile);

// The chart lock: true when this click may act (and takes the lock), false
// while an earlier click holds it.
bool take_chart_lock(TheoryRun& run);
void release_chart_lock(TheoryRun& run);

// Which section to suggest next: the first unlit light, in the order the help
// pages recommend. Returns the caption, or an empty string when everything is
// passed.
QString chart_next_step(const SignedInProfile& profile);
// The sentence under the grid.
QString chart_next_step_line(const QString& next_caption);
