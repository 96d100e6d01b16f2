// The fan link's share of a lighting frame on the GUI thread: building the
// LED bytes, and one fan-sync call of each kind with sixteen emulated
// controllers and a power supply (81 reports a call).

#include "fanlink/VyroPlusRGB_Lib.h"
#include "fanlink/led_content.h"
#include "tests/support/fake_hidapi.h"

#include <benchmark/benchmark.h>

namespace {

colour_table music_table()
{
    colour_table table;
    table.r.fill(255);
    table.g.fill(128);
    table.factor.fill(1.0f);
    return table;
}

void level_display_bytes(benchmark::State& state)
{
    const colour_table table = music_table();
    int level = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(level_display_content(level % 3, level % 101, table));
        ++level;
    }
}
BENCHMARK(level_display_bytes);

// A wrapper on sixteen controllers and a power supply; the emulator's record
// of reports is cleared now and then so it does not grow without end.
template <typename Call>
void full_bus(benchmark::State& state, Call call)
{
    FakeHidapi& bus = FakeHidapi::instance();
    bus.reset();
    for (int n = 0; n < FakeHidapi::controller_count; ++n)
        bus.plug_controller(n);
    bus.plug_psu("VPS850G");
    VyroPlusRGB_Lib fans;
    fans.cmd_set_music_color();
    std::int64_t calls = 0;
    for (auto _ : state) {
        call(fans, int(calls));
        fans.wait_for_sends();   // the reports written, not only queued
        if (++calls % 256 == 0) {
            state.PauseTiming();
            bus.clear_reports();
            state.ResumeTiming();
        }
    }
    state.counters["reports/s"] = benchmark::Counter(double(calls) * 81, benchmark::Counter::kIsRate);
}

void ring_on_every_fan(benchmark::State& state)
{
    VyroPlusRGB_Lib::led_ints colour{};
    VyroPlusRGB_Lib::led_floats factor{};
    factor.fill(1.0f);
    full_bus(state, [&](VyroPlusRGB_Lib& fans, int call) {
        colour[call % 12] = call % 256;
        fans.cmd_set_color(colour, colour, colour, factor);
    });
}
BENCHMARK(ring_on_every_fan);

void level_on_every_fan(benchmark::State& state)
{
    full_bus(state, [](VyroPlusRGB_Lib& fans, int call) { fans.cmd_music_sendCommandCustomMusic(call % 3, call % 101); });
}
BENCHMARK(level_on_every_fan);

} // namespace

BENCHMARK_MAIN();
