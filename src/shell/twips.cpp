#include "twips.h"

namespace {
double g_layout_scale = 1.0;
}

double layout_scale()
{
    return g_layout_scale;
}

void set_layout_scale(double scale)
{
    g_layout_scale = qBound(0.5, scale, 4.0);
}
