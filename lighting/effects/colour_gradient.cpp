#include "lighting/effects/colour_gradient.h"

#include "lighting/effects/effects_log.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int last_stop = colour_stop_arrays::stop_count - 1;

// Stops come from pattern files as well as from the colour editor.
int stop_value(const colour_stop_arrays& stops, int channel, int stop)
{
    return std::clamp(stops.stops[channel][stop], 0, 255);
}

// A stop counts when its flag is set; the two ends always count, so every
// entry of the table is defined even for a pattern file that clears flag 10.
bool stop_in_use(const colour_stop_arrays& stops, int stop)
{
    return stop == 0 || stop == last_stop || stops.present[stop];
}

// Entries 0..21: each present stop p lands on entry 2p; the entries between
// two present stops walk from the earlier toward the later one in truncated
// equal steps, so they never pass it. Entry 21 repeats stop 10.
void fill_22_entries(const colour_stop_arrays& stops, colour_gradient& g)
{
    for (int c = 0; c < 3; ++c) {
        auto& out = g.channel[c];
        out[0] = stop_value(stops, c, 0);
        int last = 0;
        for (int p = 1; p <= last_stop; ++p) {
            if (!stop_in_use(stops, p))
                continue;
            const int from = stop_value(stops, c, last);
            const int to = stop_value(stops, c, p);
            const int step = std::abs(to - from) / (2 * (p - last));
            for (int j = 2 * last + 1; j <= 2 * p - 1; ++j)
                out[j] = to > from ? out[j - 1] + step : out[j - 1] - step;
            out[2 * p] = to;
            last = p;
        }
        out[21] = stop_value(stops, c, last_stop);
    }
}

} // namespace

colour_gradient wave_gradient(const colour_stop_arrays& stops)
{
    qCDebug(lcEffects) << "wave_color_compute()";
    colour_gradient g;
    g.size = 22;
    fill_22_entries(stops, g);
    return g;
}

colour_gradient gyrate_gradient(const colour_stop_arrays& stops)
{
    qCDebug(lcEffects) << "gyrate_color_compute()";
    colour_gradient g;
    g.size = 23;
    fill_22_entries(stops, g);
    for (int c = 0; c < 3; ++c) {
        const int first = stop_value(stops, c, 0);
        const int end = stop_value(stops, c, last_stop);
        const int half = std::abs(first - end) / 2;
        g.channel[c][22] = end > first ? first + half : first - half;
    }
    return g;
}
