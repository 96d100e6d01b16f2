#include "lighting/effects/music_frame.h"
#include "lighting/sensors/hwmon_reader.h"
#include "lighting/sensors/spectrum_analyzer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

// What Sound Control and System Temperature cost per frame or reading: the
// band levels of 50 ms of audio, one level-meter frame per mode and layout,
// and one scan of a hardware-monitor tree.

namespace {

// 50 ms of a chord at 44.1 kHz in packets of 10 ms, as the capture hands it over.
std::vector<std::vector<float>> fifty_ms_of_audio()
{
    std::vector<std::vector<float>> packets(5, std::vector<float>(441));
    int n = 0;
    for (auto& packet : packets)
        for (float& v : packet) {
            const double t = n++ / 44100.0;
            v = float(0.1 * std::sin(2 * M_PI * 220 * t) + 0.05 * std::sin(2 * M_PI * 1500 * t));
        }
    return packets;
}

void BM_band_levels(benchmark::State& state)
{
    spectrum_analyzer analyzer;
    const auto packets = fifty_ms_of_audio();
    for (auto _ : state)
        benchmark::DoNotOptimize(analyzer.next(packets));
}
BENCHMARK(BM_band_levels);

void BM_music_frame(benchmark::State& state)
{
    band_levels levels;
    for (int b = 0; b < 11; ++b)
        levels[std::size_t(b)] = 9 * b;
    colour_channels<6> rows;
    for (int t = 0; t < 6; ++t)
        rows.set(t, {40 * t, 255 - 40 * t, 128});
    for (auto _ : state)
        benchmark::DoNotOptimize(music_frame(int(state.range(0)), int(state.range(1)), levels, rows));
}
BENCHMARK(BM_music_frame)->ArgsProduct({{0, 1, 2}, {0, 1, 2, 3}});

void BM_cpu_temperature_scan(benchmark::State& state)
{
    // Four chips of eight temperatures each, two of them CPU sensors.
    QTemporaryDir root;
    const char* chips[] = {"coretemp", "k10temp", "nvme", "acpitz"};
    for (int c = 0; c < 4; ++c) {
        const QString dir = root.path() + QStringLiteral("/hwmon%1").arg(c);
        QDir().mkpath(dir);
        QFile name(dir + "/name");
        name.open(QIODevice::WriteOnly);
        name.write(QByteArray(chips[c]) + '\n');
        for (int i = 1; i <= 8; ++i) {
            QFile input(dir + QStringLiteral("/temp%1_input").arg(i));
            input.open(QIODevice::WriteOnly);
            input.write(QByteArray::number(40000 + 1000 * i) + '\n');
        }
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(hottest_cpu_temperature(read_cpu_temperatures(root.path())));
}
BENCHMARK(BM_cpu_temperature_scan);

} // namespace

BENCHMARK_MAIN();
