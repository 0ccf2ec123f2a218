/*
 * Holds the program's one HazardLinks, empty until set_hazard_links replaces it whole.
 */
#include "hazard_links.h"

namespace {
HazardLinks& installed()
{
    static HazardLinks links;
    return links;
}
} // namespace

void set_hazard_links(HazardLinks links)
{
    installed() = std::move(links);
}

const HazardLinks& hazard_links()
{
    return installed();
}
