#include "lighting/effects/colour_gradient.h"
#include "lighting/effects/hello_zq_frame.h"
#include "lighting/effects/marquee_frame.h"
#include "lighting/effects/rain_frame.h"

#include <benchmark/benchmark.h>

// The cost of the moving effects' frames: a Snake Marquee frame and a
// Randrop frame at speed 4 with its drops in full flight, per layout, and
// one whole loop of the demonstration's nine stages.

namespace {

void count_steps(benchmark::State& state, int packets, int entries, int frames)
{
    state.counters["packets/frame"] = benchmark::Counter(double(packets) / frames);
    state.counters["entries/frame"] = benchmark::Counter(double(entries) / frames);
}

void tally(const effect_frame& frame, int& packets, int& entries)
{
    for (const frame_step& step : frame.steps) {
        packets += step.kind == frame_step::send;
        entries += step.kind == frame_step::entry;
    }
}

// One frame of `source` per iteration, counted.
template <class Frames>
void run_frames(benchmark::State& state, Frames& source)
{
    int packets = 0;
    int entries = 0;
    int frames = 0;
    for (auto _ : state) {
        const effect_frame frame = source.next();
        tally(frame, packets, entries);
        ++frames;
        benchmark::DoNotOptimize(frame.steps.data());
    }
    count_steps(state, packets, entries, frames);
}

void BM_marquee_frame(benchmark::State& state)
{
    marquee_frame marquee(int(state.range(0)));
    marquee_settings settings;
    settings.color = {255, 255, 255};
    marquee.start(settings);
    run_frames(state, marquee);
}
BENCHMARK(BM_marquee_frame)->DenseRange(0, 3);

void BM_rain_frame(benchmark::State& state)
{
    rain_frame rain(int(state.range(0)));
    rain_settings settings;
    settings.zone = 1;
    settings.speed = 4;
    settings.brightness = 4;
    rain.start(settings);
    for (int i = 0; i < 60; ++i)   // 53 drops in flight from here on
        rain.next();
    run_frames(state, rain);
}
BENCHMARK(BM_rain_frame)->DenseRange(0, 3);

// The show's first loop: 756 frames, each of which must fit in 50 ms.
constexpr int hello_zq_loop_frames = 756;

void BM_hello_zq_loop(benchmark::State& state)
{
    colour_stop_arrays stops;
    for (int p = 0; p < colour_stop_arrays::stop_count; ++p) {
        stops.stops[0][p] = 25 * p;
        stops.stops[2][p] = 250 - 25 * p;
        stops.present[p] = true;
    }
    const colour_gradient gradient = wave_gradient(stops);
    hello_zq_frame demo;
    int packets = 0;
    int entries = 0;
    int frames = 0;
    for (auto _ : state) {
        demo.start(gradient);
        for (int f = 0; f < hello_zq_loop_frames; ++f)
            tally(demo.next(), packets, entries);
        frames += hello_zq_loop_frames;
    }
    count_steps(state, packets, entries, frames);
}
BENCHMARK(BM_hello_zq_loop)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
