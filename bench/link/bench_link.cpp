// The keyboard link on the emulated keyboard: how many commands per second
// sand_data writes, and how long a key report takes from the keyboard to the
// relay's signal on the GUI thread.

#include "app/globals.h"
#include "link/keyboard_command.h"
#include "link/sand_cmd.h"
#include "tests/support/keyboard_emulator.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

std::unique_ptr<sand_cmd> open_link()
{
    KeyboardEmulator::instance().reset();
    auto link = std::make_unique<sand_cmd>();
    link->init_lib_usb();
    return link;
}

void commands_through_sand_data(benchmark::State& state)
{
    auto link = open_link();
    KeyboardEmulator& keyboard = KeyboardEmulator::instance();
    keyboard_command packet = make_keyboard_command(0xC0, 0x01);
    packet[2] = 15;
    std::int64_t sent = 0;
    for (auto _ : state) {
        packet[4] = static_cast<unsigned char>(sent);
        link->sand_data(packet.data());
        if (++sent % 4096 == 0) {
            state.PauseTiming();
            keyboard.clear_out_reports();   // the emulator's record would grow without end
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(sent);
    state.counters["commands/s"] = benchmark::Counter(double(sent), benchmark::Counter::kIsRate);
}
BENCHMARK(commands_through_sand_data);

void key_report_to_relay_signal(benchmark::State& state)
{
    auto link = open_link();
    KeyboardEmulator& keyboard = KeyboardEmulator::instance();
    bool arrived = false;
    QObject::connect(link.get(), &sand_cmd::return_key_flag, [&arrived] { arrived = true; });
    const QByteArray report = KeyboardEmulator::key_report({ { 0x23, 0xC0 } });
    QEventLoop loop;
    for (auto _ : state) {
        arrived = false;
        const auto start = std::chrono::steady_clock::now();
        keyboard.inject_report(report);
        while (!arrived)
            loop.processEvents(QEventLoop::WaitForMoreEvents);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
    }
}
BENCHMARK(key_report_to_relay_signal)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // The link writes its breadcrumbs into the data folder: keep them here.
    QTemporaryDir folder;
    data_folder = folder.path();
    QDir().mkpath(data_folder + "/system");

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
