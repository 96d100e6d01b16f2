// The lighting chain from the page to the emulated keyboard: the page's
// packets written through the keyboard link (sand_cmd) for a whole-keyboard
// Static apply with custom colours, and for one Wave frame computed on its
// frame thread and relayed by the page. Counters give packets per apply or
// frame; the time per iteration is the CPU of one frame end to end.

#include "app/globals.h"
#include "lighting/effects/light_wave_cmd.h"
#include "lighting/light_control_view.h"
#include "link/sand_cmd.h"
#include "storage/first_run_data.h"
#include "tests/support/keyboard_emulator.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct lighting_chain {
    std::unique_ptr<sand_cmd> link;
    std::unique_ptr<light_control_view> page;
    std::int64_t packets = 0;

    explicit lighting_chain(int layout)
    {
        keyboard_layout_code = layout;
        KeyboardEmulator::instance().reset();
        link = std::make_unique<sand_cmd>();
        link->init_lib_usb();
        page = std::make_unique<light_control_view>();
        QObject::connect(page.get(), &light_control_view::effect_control_cmd, [this](unsigned char* command) {
            link->sand_data(command);
            if (++packets % 4096 == 0)
                KeyboardEmulator::instance().clear_out_reports();
        });
    }
};

void static_custom_apply(benchmark::State& state)
{
    lighting_chain chain(int(state.range(0)));
    for (int key = 0; key < 115; key += 3)
        chain.page->keyboard_customized_left_function(key);
    emit chain.page->settings_page()->effect_mode_set({"0", "1"});
    for (auto _ : state)
        chain.page->socke_change_mode(0);
    state.counters["packets/apply"] =
        benchmark::Counter(double(chain.packets), benchmark::Counter::kAvgIterations);
}
BENCHMARK(static_custom_apply)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void wave_frame_to_keyboard(benchmark::State& state)
{
    lighting_chain chain(int(state.range(0)));
    emit chain.page->settings_page()->effect_control_count(2);
    emit chain.page->settings_page()->effect_apply_signals();
    auto* wave = chain.page->findChild<light_wave_cmd*>();
    wave->stop_timer();
    chain.packets = 0;
    for (auto _ : state) {
        wave->frame_tick();
        QCoreApplication::processEvents();
    }
    state.counters["packets/frame"] =
        benchmark::Counter(double(chain.packets), benchmark::Counter::kAvgIterations);
}
BENCHMARK(wave_frame_to_keyboard)->DenseRange(0, 3)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The page reads and writes its profile files in a data folder of its own.
    QTemporaryDir folder;
    data_folder = folder.path();
    current_profile_name = QStringLiteral("PROFILE 1");
    prepare_data_folder();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
