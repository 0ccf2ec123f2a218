#include "ChartEntries.h"

// The hazard windows come with the hazard section; until then these open
// nothing and the chart says so.

bool open_hazard_host(QWidget*, HazardEntry, int)
{
    return false;
}

bool open_hazard_help(QWidget*)
{
    return false;
}

bool open_stage_assessment(QWidget*, int)
{
    return false;
}

bool open_hazard_test(QWidget*)
{
    return false;
}
