#include "layouts/master_key_table.h"
#include "lighting/effects/flow_frame.h"
#include "lighting/effects/reactive_frame.h"
#include "lighting/effects/ripple_frame.h"

#include <benchmark/benchmark.h>

#include <algorithm>

// The cost of one frame of the key-driven effects on each layout (arg: the
// layout code) while keys keep being pressed, so the grid always holds
// fronts, comets or fades; the entries and packets of the last frame are
// counters.

namespace {

void count_packets(benchmark::State& state, const effect_frame& frame)
{
    const auto count = [&](frame_step::kind_t kind) {
        return std::count_if(frame.steps.begin(), frame.steps.end(),
                             [kind](const frame_step& step) { return step.kind == kind; });
    };
    state.counters["packets/frame"] = double(count(frame_step::send));
    state.counters["entries/frame"] = double(count(frame_step::entry));
}

// Frames of `frame` with presses on three rows, a few columns apart, every
// fourth frame; `press` hands one press to the frame computation.
template <class Frame, class Settings, class Press>
void run_frames(benchmark::State& state, Frame& frame, const Settings& settings, Press press)
{
    effect_frame last;
    int n = 0;
    for (auto _ : state) {
        if (n % 4 == 0)
            for (int row : {1, 2, 4})
                press(row, 2 + (n / 4) % 12);
        ++n;
        last = frame.next(settings);
        benchmark::DoNotOptimize(last);
    }
    count_packets(state, last);
}

void BM_ripple_frame(benchmark::State& state)
{
    ripple_frame ripple(int(state.range(0)));
    ripple_settings s;
    s.brightness = 4;
    run_frames(state, ripple, s, [&](int row, int column) { ripple.press(row, column); });
}
BENCHMARK(BM_ripple_frame)->DenseRange(0, 3);

void BM_flow_frame(benchmark::State& state)
{
    flow_frame flow(int(state.range(0)));
    flow_settings s;
    s.brightness = 4;
    run_frames(state, flow, s, [&](int row, int column) { flow.press(row, column); });
}
BENCHMARK(BM_flow_frame)->DenseRange(0, 3);

void BM_reactive_frame(benchmark::State& state)
{
    reactive_frame reactive(int(state.range(0)));
    const reactive_settings s;
    run_frames(state, reactive, s, [&](int row, int column) {
        benchmark::DoNotOptimize(reactive.press(row, column, s));
    });
}
BENCHMARK(BM_reactive_frame)->DenseRange(0, 3);

} // namespace

BENCHMARK_MAIN();
