#include "app/globals.h"
#include "storage/ini_document.h"
#include "storage/readini.h"

#include <QCoreApplication>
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
