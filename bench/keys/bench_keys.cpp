/*
 * Times building the packets of one long macro, and re-sending a stored profile through the page
 * into an emulated keyboard. The second benchmark writes its profile into a temporary folder
 * reached through the globals, and the page's command signal feeds the emulator. Both run under
 * the QApplication that main creates first.
 */
#include "app/globals.h"
#include "keys/home_view.h"
#include "keys/key_assign_commands.h"
#include "tests/support/keyboard_firmware.h"

#include <QApplication>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The packets of a 100-event recorded macro, the largest a macro file holds.
void macro_packets_of_100_events(benchmark::State& state)
{
    QVector<wire_event> events;
    // The last byte cycles through 4 to 29: i = 25 gives 29, and i = 26 starts again at 4.
    for (int i = 0; i < 100; ++i)
        events.append(recorded_wire_event({ 0x3C, 1, 44, std::uint8_t(4 + i % 26) }));
    for (auto _ : state)
        benchmark::DoNotOptimize(macro_data_packets(events));
}
BENCHMARK(macro_packets_of_100_events);

// A whole profile re-sent into the emulated keyboard: every US key assigned,
// twenty of them as media keys on macro slots, the rest disabled.
void profile_resend(benchmark::State& state)
{
    QTemporaryDir folder;
    data_folder = folder.path();
    current_profile_name = QStringLiteral("PROFILE 1");
    keyboard_layout_code = 0;
    QStringList types;
    QStringList files;
    for (int k = 0; k < 108; ++k) {
        types << (k < 20 ? QStringLiteral("3") : QStringLiteral("7"));
        files << QStringLiteral("1");
    }
    {
        // Leaving this scope destroys the QSettings, which writes the file out before the page is
        // created.
        QSettings file(data_folder + QStringLiteral("/PROFILE/PROFILE 1/macro/macro_file.ini"), QSettings::IniFormat);
        file.setValue(QStringLiteral("Setting/type"), types.join(','));
        file.setValue(QStringLiteral("Setting/file"), files.join(','));
        // 107 commas separate 108 empty items, one per key as in the other two lists.
        file.setValue(QStringLiteral("Setting/once"), QString(107, QLatin1Char(',')));
    }
    home_view page;
    KeyboardFirmware firmware;
    int commands = 0;
    QObject::connect(&page, &home_view::home_view_sand_cmd, [&](unsigned char* command) {
        firmware.handle_command(QByteArray(reinterpret_cast<const char*>(command), KeyboardFirmware::report_size));
        ++commands;
    });
    for (auto _ : state)
        page.change_profile();
    state.counters["commands"] = benchmark::Counter(double(commands) / double(state.iterations()));
}
BENCHMARK(profile_resend)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so setting this later would
    // have no effect.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
