#include "app/globals.h"
#include "storage/ini_document.h"
#include "storage/ini_access.h"
#include "storage/readini.h"
#include "tests/support/ini_shapes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A key-assignment file as the program writes it: three lists of 108 items.
QByteArray key_assignment_file()
{
    ini_map values;
    values.insert(QStringLiteral("Setting/type"), QStringLiteral("2,").repeated(107) + QLatin1Char('2'));
    values.insert(QStringLiteral("Setting/file"), QStringLiteral("Macro 1,").repeated(107) + QStringLiteral("Macro 1"));
    values.insert(QStringLiteral("Setting/once"), QString(107, QLatin1Char(',')));
    return written_ini(values);
}

// One stored file read from the disk, as every page does on a profile
// switch: a small file costs a small read.
void read_stored_language(benchmark::State& state)
{
    QTemporaryDir folder;
    data_folder = folder.path();
    readini::write_language(3);
    for (auto _ : state)
        benchmark::DoNotOptimize(readini::read_language());
}
BENCHMARK(read_stored_language);

// The INI reader alone on the largest list file a profile keeps.
void parse_key_assignments(benchmark::State& state)
{
    const QByteArray content = key_assignment_file();
    for (auto _ : state)
        benchmark::DoNotOptimize(read_ini(content));
    state.SetBytesProcessed(state.iterations() * content.size());
}
BENCHMARK(parse_key_assignments);

// The INI writer on the same values.
void write_key_assignments(benchmark::State& state)
{
    const ini_map values = read_ini(key_assignment_file());
    for (auto _ : state)
        benchmark::DoNotOptimize(written_ini(values));
}
BENCHMARK(write_key_assignments);

// A plain file at the size bound, the measure for the shapes below.
void parse_plain_file_at_size_bound(benchmark::State& state)
{
    const QByteArray content = plain_ini_text(int(max_ini_file_size));
    for (auto _ : state)
        benchmark::DoNotOptimize(read_ini(content));
    state.SetBytesProcessed(state.iterations() * content.size());
}
BENCHMARK(parse_plain_file_at_size_bound)->Unit(benchmark::kMillisecond);

// Every shape that could make the reader search or rescan past the line it
// reads, at the same size: each should take about as long as the plain file
// (the counter "plain" is the time over the plain file's).
void parse_shape_at_size_bound(benchmark::State& state)
{
    const ini_shape& shape = ini_shapes().at(int(state.range(0)));
    state.SetLabel(shape.name);
    const QByteArray content = ini_shape_text(shape, int(max_ini_file_size));
    const QByteArray plain = plain_ini_text(int(max_ini_file_size));
    QElapsedTimer timer;
    timer.start();
    benchmark::DoNotOptimize(read_ini(plain));
    const double plain_time = double(timer.nsecsElapsed());
    qint64 shape_time = 0;
    for (auto _ : state) {
        timer.restart();
        benchmark::DoNotOptimize(read_ini(content));
        shape_time += timer.nsecsElapsed();
    }
    state.counters["plain"] = double(shape_time) / double(state.iterations()) / plain_time;
    state.SetBytesProcessed(state.iterations() * content.size());
}
BENCHMARK(parse_shape_at_size_bound)->DenseRange(0, ini_shapes().size() - 1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
