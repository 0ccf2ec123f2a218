// libFuzzer harness for the scoring-window list reader: any bytes, any clip
// number, must end cleanly with windows that are either the ones before or
// finite times, and the click scoring must take them without trouble.
//
// The first two bytes are the clip number (little-endian, signed); the rest
// is the list.
#include "kerbo_core.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int clip = int(int16_t(uint16_t(data[0]) | uint16_t(data[1]) << 8));
    const QByteArray list(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));

    HazardRun g;
    g.hazard_window_start = {1.5, 2.5, 0};
    g.hazard_window_end = {3.5, 4.5, 0};
    QString problem;
    read_hazard_windows(g, list, clip, &problem);
    for (int i = 0; i < 2; ++i)
        if (!std::isfinite(g.hazard_window_start[size_t(i)]) ||
            !std::isfinite(g.hazard_window_end[size_t(i)]))
            std::abort();
    if (!problem.isEmpty() && (g.hazard_window_start[0] != 1.5 || g.hazard_window_end[1] != 4.5))
        std::abort(); // a list that cannot be read leaves the windows as they were

    ClickRing ring;
    prepare_clip(g, ring);
    for (double at :
         {0.0, g.hazard_window_start[0], g.hazard_window_end[0] - 0.01, g.hazard_window_start[1], 1e12}) {
        const int points = evaluate_points(g, at);
        if (points < 0 || points > 5)
            std::abort();
        register_click(g, ring, points, at, kRhythmClicksTest);
    }
    clip_is_void(g, 4);
    for (const QString& line : split_text_lines(list))
        frames_to_seconds(line);
    return 0;
}
