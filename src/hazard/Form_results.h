#pragma once

#include "shell/FormRegistry.h"

#include <array>

struct HazardRun;

class HazardTimeline;
class QLabel;
class QPushButton;

// "Hazard Report": the points of each clip of the last mock test, with a strip
// showing where its windows lay, every click, the one that scored and why a
// clip was void.
class Form_results : public KForm {
    Q_OBJECT
public:
    // The report of the run's mock test.
    explicit Form_results(const HazardRun& run);

    // Reads the report of the last test into the rows.
    void fill();
    void Command1_Click();

private:
    const HazardRun& run_;
    std::array<QLabel*, 14> results_{};
    std::array<HazardTimeline*, 14> timelines_{};
    std::array<QPushButton*, 14> replay_{};
};
