/*
 * Times single frames of the lighting effects with Google Benchmark and reports how many packets
 * and entries they produce. The frame benchmarks prepare their settings outside the timed loop,
 * compute one frame per iteration and count the steps of the last one afterwards. The other two
 * drive a command object instead and count the packets its signal emits, averaged over the
 * iterations. Those two pass the layout through the global keyboard_layout_code, while the others
 * hand it over as an argument.
 */
#include "app/globals.h"
#include "lighting/effects/colour_gradient.h"
#include "lighting/effects/gyrate_frame.h"
#include "lighting/effects/light_pulse_cmd.h"
#include "lighting/effects/light_static_cmd.h"
#include "lighting/effects/light_wave_cmd.h"
#include "lighting/effects/pulse_frame.h"
#include "lighting/effects/spectrum_frame.h"
#include "lighting/effects/static_frame.h"
#include "lighting/effects/wave_frame.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

// The cost of one frame of each effect on each layout (args: layout code,
// and for Wave the direction: 0 columns, 2 rows), with the packets and
// entries a frame sends as counters.

namespace {

// Fills all eleven stops and marks each present. The first index of `stops` is the channel (red,
// green, blue) and the second the position, so position 3 becomes (128, 255, 0).
colour_stop_arrays rainbow_stops()
{
    colour_stop_arrays s;
    const int r[] = {255, 255, 255, 128, 0, 0, 0, 0, 128, 255, 255};
    const int g[] = {0, 128, 255, 255, 255, 255, 128, 0, 0, 0, 0};
    const int b[] = {0, 0, 0, 0, 0, 128, 255, 255, 255, 255, 128};
    for (int p = 0; p < 11; ++p) {
        s.stops[0][p] = r[p];
        s.stops[1][p] = g[p];
        s.stops[2][p] = b[p];
        s.present[p] = true;
    }
    return s;
}

// Counts the steps of one finished frame, so the counters describe that frame and not an average.
// Each comparison adds 1 when true; a step of neither kind adds nothing.
void count_packets(benchmark::State& state, const effect_frame& frame)
{
    int packets = 0;
    int entries = 0;
    for (const frame_step& step : frame.steps) {
        packets += step.kind == frame_step::send;
        entries += step.kind == frame_step::entry;
    }
    state.counters["packets/frame"] = packets;
    state.counters["entries/frame"] = entries;
}

// Uses the same gradient for the effect and its preview and fixes link and brightness, so runs
// differ only in gradient and direction.
gradient_settings settings_of(const colour_gradient& gradient, int direction)
{
    gradient_settings s;
    s.gradient = gradient;
    s.preview = gradient;
    s.direction = direction;
    s.link = true;
    s.brightness = 4;
    return s;
}

void BM_wave_frame(benchmark::State& state)
{
    wave_frame wave(int(state.range(0)));
    const gradient_settings s = settings_of(wave_gradient(rainbow_stops()), int(state.range(1)));
    // Declared outside the loop so that the last frame survives for count_packets, which then runs
    // untimed.
    effect_frame last;
    for (auto _ : state) {
        last = wave.next(s);
        // Keeps the compiler from discarding a frame whose result is otherwise unused inside the
        // loop.
        benchmark::DoNotOptimize(last);
    }
    count_packets(state, last);
}
// Crosses four layouts with two directions, giving eight runs; range(0) is the layout and range(1)
// the direction.
BENCHMARK(BM_wave_frame)->ArgsProduct({{0, 1, 2, 3}, {0, 2}});

void BM_gyrate_frame(benchmark::State& state)
{
    gyrate_frame gyrate(int(state.range(0)));
    const gradient_settings s = settings_of(gyrate_gradient(rainbow_stops()), 0);
    effect_frame last;
    for (auto _ : state) {
        last = gyrate.next(s);
        benchmark::DoNotOptimize(last);
    }
    count_packets(state, last);
}
BENCHMARK(BM_gyrate_frame)->DenseRange(0, 3);

void BM_spectrum_frame(benchmark::State& state)
{
    spectrum_frame spectrum(int(state.range(0)));
    effect_frame last;
    for (auto _ : state) {
        last = spectrum.next(4, true);
        benchmark::DoNotOptimize(last);
    }
    count_packets(state, last);
}
BENCHMARK(BM_spectrum_frame)->DenseRange(0, 3);

void BM_pulse_frame(benchmark::State& state)
{
    pulse_frame pulse(int(state.range(0)));
    // Set once before the loop, so only next() is timed.
    pulse.set({200, 100, 50}, true, 0);
    effect_frame last;
    for (auto _ : state) {
        last = pulse.next();
        benchmark::DoNotOptimize(last);
    }
    count_packets(state, last);
}
BENCHMARK(BM_pulse_frame)->DenseRange(0, 3);

void BM_static_frame(benchmark::State& state)
{
    key_color_table colors;
    colors.colors.fill({255, 128, 0});
    effect_frame last;
    for (auto _ : state) {
        // Static has no generator object to keep: each iteration builds the frame anew from the
        // same table, filled with a single colour.
        last = static_frame(int(state.range(0)), colors, 3);
        benchmark::DoNotOptimize(last);
    }
    count_packets(state, last);
}
BENCHMARK(BM_static_frame)->DenseRange(0, 3);

// A Pulse frame all the way to the emitted packets (GUI thread, no thread).
void BM_pulse_frame_to_packets(benchmark::State& state)
{
    // Set before the command is constructed, so the constructor and later calls see this run's
    // layout.
    keyboard_layout_code = int(state.range(0));
    light_pulse_cmd cmd;
    int packets = 0;
    QObject::connect(&cmd, &light_effect_cmd::cmd_sand_cmd, [&](const QByteArray& p) {
        benchmark::DoNotOptimize(p.constData());
        ++packets;
    });
    cmd.mode_plus_set(200, 100, 50, false, 0);
    for (auto _ : state)
        cmd.mode_plus();
    // `packets` is a total for the run, and kAvgIterations divides it by the iteration count: 1200
    // packets over 100 iterations would show as 12.
    state.counters["packets/frame"] =
        benchmark::Counter(packets, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_pulse_frame_to_packets)->DenseRange(0, 3);

// A Wave tick through the frame thread: wake the thread, compute, hand the
// frame over and send its packets on the event loop.
void BM_wave_tick_through_the_frame_thread(benchmark::State& state)
{
    keyboard_layout_code = int(state.range(0));
    light_wave_cmd cmd;
    int packets = 0;
    QObject::connect(&cmd, &light_effect_cmd::cmd_sand_cmd, [&](const QByteArray&) { ++packets; });
    cmd.mode_wave_set(rainbow_stops(), 2, true, 4, 4);
    cmd.mode_wave();
    // With the timer stopped, the loop below sets the pace through its own frame_tick calls.
    cmd.stop_timer();
    for (auto _ : state) {
        cmd.frame_tick();
        // main never enters an event loop, so events queued for this thread are delivered by this
        // call.
        QCoreApplication::processEvents();
    }
    cmd.mode_wave_stop();
    state.counters["packets/frame"] =
        benchmark::Counter(packets, benchmark::Counter::kAvgIterations);
}
// Part of the work runs on another thread, which this thread's CPU time would not include, so wall
// time is measured.
BENCHMARK(BM_wave_tick_through_the_frame_thread)->DenseRange(0, 3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Has to exist before the benchmarks run, since the Wave tick benchmark processes events.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
