/*
 * Runs the wave, spiral and spectrum effects and checks the timer period each speed gives, which
 * frames come out as packets, and which thread computes them. Most tests build an effect, attach a
 * packet_recorder, start it through apply() and then either let its timer run or stop the timer
 * and push frames through by hand. Applying starts the timer again, so the hand-driven tests call
 * stop_timer() after each apply(). The global keyboard layout must be set before an effect is
 * constructed. The last test needs no timer and compares raw packet bytes.
 */
#include "frame_probe.h"
#include "frame_ticks.h"
#include "packet_recorder.h"
#include "thread_latch.h"

#include "app/globals.h"
#include "lighting/effects/effect_frame_thread.h"
#include "lighting/effects/light_gyrate_cmd.h"
#include "lighting/effects/light_pulse_cmd.h"
#include "lighting/effects/light_spectrum_cmd.h"
#include "lighting/effects/light_wave_cmd.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <mutex>
#include <set>

#include <sys/syscall.h>
#include <unistd.h>

// The command objects with their timers and frame threads: intervals,
// starting, restarting and stopping, frames in flight, the packet buffer.
class tst_effect_engines : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void frame_interval_by_speed_data();
    void frame_interval_by_speed();
    void wave_follows_the_fan_link_pace_data();
    void wave_follows_the_fan_link_pace();
    void restart_takes_new_settings_and_keeps_the_counter();
    void spectrum_keeps_an_active_timer();
    void stop_drops_the_frame_in_flight_data();
    void stop_drops_the_frame_in_flight();
    void frames_flow_on_the_timer();
    void every_frame_comes_from_one_lasting_thread();
    void unknown_layout_draws_nothing();
    void destroying_a_running_effect_joins_its_thread();
    void packet_buffer_bytes();

private:
    // Holds the global's value from init() to cleanup().
    int saved_layout_ = 0;
};

namespace {

// Goes through the data tables as a plain int, which needs no metatype registration. The loops
// from wave to spectrum rely on these two staying first and last, with consecutive values between.
enum effect_kind { wave, gyrate, spectrum };

// Spectrum leaves the switch and is built by the final return, so every path returns an object.
std::unique_ptr<light_threaded_effect_cmd> make_effect(effect_kind kind)
{
    switch (kind) {
    case wave:
        return std::make_unique<light_wave_cmd>();
    case gyrate:
        return std::make_unique<light_gyrate_cmd>();
    case spectrum:
        break;
    }
    return std::make_unique<light_spectrum_cmd>();
}

// Applies the effect the way the lighting page does.
void apply(light_threaded_effect_cmd* cmd, effect_kind kind, int speed, int brightness = 4,
           bool link = false, int direction = 0)
{
    // kind has to match the object's real type, because the static_casts below check nothing at
    // run time.
    const colour_stop_arrays stops = frame_probe::ramp_stops();
    if (kind == wave) {
        auto* w = static_cast<light_wave_cmd*>(cmd);
        w->mode_wave_set(stops, direction, link, speed, brightness);
        w->mode_wave();
    } else if (kind == gyrate) {
        auto* g = static_cast<light_gyrate_cmd*>(cmd);
        g->mode_gyrate_set(stops, direction, link, speed, brightness);
        g->mode_gyrate();
    } else {
        auto* s = static_cast<light_spectrum_cmd*>(cmd);
        // Settings go in before the start call: a stopped timer takes its period from the stored
        // speed when it starts. Spectrum has no colour stops or direction, so those are ignored
        // here.
        s->mode_spectrum_set(link, speed, brightness);
        s->mode_spectrum();
    }
}

// Needs the same kind that the object was made with, as apply() does.
void stop(light_threaded_effect_cmd* cmd, effect_kind kind)
{
    if (kind == wave)
        static_cast<light_wave_cmd*>(cmd)->mode_wave_stop();
    else if (kind == gyrate)
        static_cast<light_gyrate_cmd*>(cmd)->mode_gyrate_stop();
    else
        static_cast<light_spectrum_cmd*>(cmd)->mode_spectrum_stop();
}

} // namespace

// Qt Test calls this before every test function and data row, so each effect is built under layout
// 0 unless the test sets another.
void tst_effect_engines::init()
{
    saved_layout_ = keyboard_layout_code;
    keyboard_layout_code = 0;
}

// Also runs after a failed row, so the layout 6 that one test sets does not reach the next.
void tst_effect_engines::cleanup()
{
    keyboard_layout_code = saved_layout_;
}

void tst_effect_engines::frame_interval_by_speed_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("interval");
    // Each speed step takes off 15 ms. Spectrum is one step ahead of the gradient effects: its
    // speed 0 has their 95 ms of speed 1.
    const int gradient_ms[] = {110, 95, 80, 65, 50};
    const int spectrum_ms[] = {95, 80, 65, 50, 35};
    for (int speed = 0; speed <= 4; ++speed) {
        QTest::addRow("wave %d", speed) << int(wave) << speed << gradient_ms[speed];
        QTest::addRow("spiral %d", speed) << int(gyrate) << speed << gradient_ms[speed];
        QTest::addRow("spectrum %d", speed) << int(spectrum) << speed << spectrum_ms[speed];
    }
    // Speeds outside 0 to 4 are clamped to the nearer end: 9 gives the 50 ms of speed 4, and -3
    // below gives the 95 ms of speed 0.
    QTest::newRow("wave 9 is 4") << int(wave) << 9 << 50;
    QTest::newRow("spectrum -3 is 0") << int(spectrum) << -3 << 95;
}

void tst_effect_engines::frame_interval_by_speed()
{
    QFETCH(int, kind);
    QFETCH(int, speed);
    QFETCH(int, interval);

    auto cmd = make_effect(effect_kind(kind));
    QVERIFY(!cmd->is_running());
    apply(cmd.get(), effect_kind(kind), speed);
    QVERIFY(cmd->is_running());
    QVERIFY(cmd->timer_active());
    QCOMPARE(cmd->timer_interval(), interval);
    stop(cmd.get(), effect_kind(kind));
    QVERIFY(!cmd->is_running());
    QVERIFY(!cmd->timer_active());

    // Pulse runs on the lighting page's timer with the same periods as Spectrum Cycling.
    if (kind == spectrum && speed >= 0 && speed <= 4)
        QCOMPARE(light_pulse_cmd::frame_interval(speed), interval);
}

void tst_effect_engines::wave_follows_the_fan_link_pace_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("interval");
    // The linked periods are not evenly spaced: they are 50 ms plus 81, 27, 9, 3 and 1, so the
    // steps shrink toward the fast end.
    const int ms[] = {131, 77, 59, 53, 51};
    for (int speed = 0; speed <= 4; ++speed)
        QTest::addRow("speed %d", speed) << speed << ms[speed];
}

void tst_effect_engines::wave_follows_the_fan_link_pace()
{
    QFETCH(int, speed);
    QFETCH(int, interval);

    light_wave_cmd cmd;
    apply(&cmd, wave, speed, 4, true);
    cmd.mode_wave_change_link();
    QCOMPARE(cmd.timer_interval(), interval);

    // A stopped wave is not woken up by the fan link.
    cmd.mode_wave_stop();
    cmd.mode_wave_change_link();
    QVERIFY(!cmd.timer_active());

    // Spiral Rainbow keeps its own pace.
    light_gyrate_cmd spiral;
    apply(&spiral, gyrate, speed);
    spiral.mode_gyrate_change_link();
    // The same line as the gradient table: speed 2 gives 110 - 30 = 80 ms.
    QCOMPARE(spiral.timer_interval(), 110 - 15 * speed);
}

void tst_effect_engines::restart_takes_new_settings_and_keeps_the_counter()
{
    light_wave_cmd cmd;
    packet_recorder rec(&cmd);
    apply(&cmd, wave, 0);
    // Stops only the ticking; the effect still counts as running, so frames made by hand are
    // accepted. After mode_wave_stop() they would be dropped.
    cmd.stop_timer();   // frames by hand from here on
    for (int i = 0; i < 3; ++i)
        run_one_frame(&cmd);
    QCOMPARE(rec.finishes, 3);

    // Applied over the running effect with no stop between. The three frames above used counters
    // 0, 1 and 2, so the next one must be 3, not 0.
    apply(&cmd, wave, 4, 2);
    QVERIFY(cmd.timer_active());
    QCOMPARE(cmd.timer_interval(), 50);
    cmd.stop_timer();
    rec.clear();
    run_one_frame(&cmd);
    // Frame counter 3: column 0 (Esc) shows entry 3, now at brightness 2.
    QVERIFY(rec.keys.at(0) == scaled_percent(frame_probe::ramp_entry(3), 40));
    QCOMPARE(rec.finishes, 1);
}

// Unlike wave, which takes a new period at once, spectrum stores the new speed but leaves a
// running timer at 95 ms. Only a stop and a fresh start bring in the 35 ms of speed 4.
void tst_effect_engines::spectrum_keeps_an_active_timer()
{
    light_spectrum_cmd cmd;
    apply(&cmd, spectrum, 0);
    QCOMPARE(cmd.timer_interval(), 95);
    apply(&cmd, spectrum, 4);
    QCOMPARE(cmd.timer_interval(), 95);
    QCOMPARE(cmd.speed(), 4);
    cmd.mode_spectrum_stop();
    cmd.mode_spectrum();
    QCOMPARE(cmd.timer_interval(), 35);
}

void tst_effect_engines::stop_drops_the_frame_in_flight_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("wave") << int(wave);
    QTest::newRow("spiral") << int(gyrate);
    QTest::newRow("spectrum") << int(spectrum);
}

void tst_effect_engines::stop_drops_the_frame_in_flight()
{
    QFETCH(int, kind);
    auto cmd = make_effect(effect_kind(kind));
    packet_recorder rec(cmd.get());
    apply(cmd.get(), effect_kind(kind), 2, 4, true);
    cmd->stop_timer();

    // Shows first that a frame does get through, so that the empty recorder after the stop means
    // something.
    run_one_frame(cmd.get());
    QVERIFY(!rec.packets.isEmpty());
    // Wave and spiral report colours key by key, spectrum one colour for the whole keyboard, so
    // either record will do.
    QVERIFY(!rec.keys.empty() || !rec.all_colors.isEmpty());

    // Stopped after the frame was computed, before it reached the command object.
    rec.clear();
    compute_one_frame(cmd.get());
    stop(cmd.get(), effect_kind(kind));
    // Delivers what is still queued for this thread; without it the checks below would pass even
    // if the late frame were not dropped.
    QCoreApplication::processEvents();
    QVERIFY(rec.packets.isEmpty());
    QCOMPARE(rec.finishes, 0);
    QVERIFY(rec.keys.empty());
    QVERIFY(rec.all_colors.isEmpty());

    // Applied again: frames flow again.
    apply(cmd.get(), effect_kind(kind), 2);
    cmd->stop_timer();
    run_one_frame(cmd.get());
    QVERIFY(!rec.packets.isEmpty());
}

void tst_effect_engines::frames_flow_on_the_timer()
{
    light_wave_cmd cmd;
    packet_recorder rec(&cmd);
    QSignalSpy fan(&cmd, &light_wave_cmd::cmd_vyro_compute_color_sand_cmd);
    QSignalSpy next(&cmd, &light_wave_cmd::cmd_vyro_compute_next_cmd);
    QSignalSpy finished(&cmd, &light_wave_cmd::cmd_sand_finish_cmd);
    apply(&cmd, wave, 4, 4, true, 2);

    QTRY_VERIFY(finished.count() >= 3);
    // Stopped before counting, so no further frame can arrive between the comparisons. More than
    // three may have come by now, hence the counts relative to finishes.
    cmd.mode_wave_stop();
    // Row frames: 8 packets each (108 keys), one flush, one fan ring.
    QCOMPARE(rec.packets.size(), 8 * rec.finishes);
    QVERIFY(rec.order.startsWith("PPPPPPPPF"));
    for (const QByteArray& p : rec.packets)
        QVERIFY(well_formed_per_key_packet(p));
    QCOMPARE(fan.count(), rec.finishes);
    QCOMPARE(next.count(), 0);

    light_spectrum_cmd spectrum_cmd;
    packet_recorder spectrum_rec(&spectrum_cmd);
    QSignalSpy full(&spectrum_cmd, &light_spectrum_cmd::cmd_change_vyro_full_color);
    apply(&spectrum_cmd, spectrum, 4, 4, true);
    // Returns once a first frame has come; the checks below scale with the count, as there may be
    // more than one.
    QVERIFY(full.wait());
    spectrum_cmd.mode_spectrum_stop();
    // Each frame: 8 packets, then the flush that shows them.
    QCOMPARE(spectrum_rec.finishes, full.count());
    QCOMPARE(spectrum_rec.order, QString("PPPPPPPPF").repeated(full.count()));
    QCOMPARE(spectrum_rec.all_colors.size(), full.count());
}

// Kernel thread ids, unlike QThread objects, tell a thread started anew for
// each frame from one that lasts.
void tst_effect_engines::every_frame_comes_from_one_lasting_thread()
{
    for (int kind = wave; kind <= spectrum; ++kind) {
        auto cmd = make_effect(effect_kind(kind));
        std::set<long> threads;
        int frames = 0;
        std::mutex threads_mutex;
        // With no receiver object, the lambda is called directly on the thread that emits. That
        // makes gettid name the frame thread, and it is why the set and the counter need the
        // mutex.
        QObject::connect(cmd->frame_thread(), &effect_frame_thread::frame_ready, [&] {
            std::lock_guard<std::mutex> lock(threads_mutex);
            threads.insert(long(syscall(SYS_gettid)));
            ++frames;
        });
        apply(cmd.get(), effect_kind(kind), 4);
        QTRY_VERIFY([&] {
            std::lock_guard<std::mutex> lock(threads_mutex);
            return frames >= 5;
        }());
        stop(cmd.get(), effect_kind(kind));

        std::lock_guard<std::mutex> lock(threads_mutex);
        // At least five frames were counted, so a thread started per frame would normally leave
        // several ids here.
        QCOMPARE(threads.size(), size_t(1));
        QVERIFY(*threads.begin() != long(syscall(SYS_gettid)));   // not the GUI thread
    }
}

void tst_effect_engines::unknown_layout_draws_nothing()
{
    // Set before the command object is built, since its constructor already decides whether there
    // is a frame thread.
    keyboard_layout_code = 6;
    light_wave_cmd cmd;
    packet_recorder rec(&cmd);
    QVERIFY(!cmd.frame_thread());
    apply(&cmd, wave, 4);
    QVERIFY(cmd.is_running());
    QVERIFY(cmd.timer_active());
    // With no frame thread the tick has to return quietly, although the effect counts as running
    // and its timer is active.
    cmd.frame_tick();   // what the timer does on every tick
    QCoreApplication::processEvents();
    QVERIFY(rec.packets.isEmpty());
    QVERIFY(rec.keys.empty());
    cmd.mode_wave_stop();
}

void tst_effect_engines::destroying_a_running_effect_joins_its_thread()
{
    for (int kind = wave; kind <= spectrum; ++kind) {
        auto cmd = make_effect(effect_kind(kind));
        packet_recorder rec(cmd.get());
        // Hooks into the frame computation, so the object is destroyed while a frame is certainly
        // under way rather than by lucky timing.
        thread_latch latch(cmd->frame_thread(), &effect_frame_thread::set_frame_hook);
        apply(cmd.get(), effect_kind(kind), 4);
        QTRY_VERIFY(latch.entered());   // the timer's frame is in flight...
        cmd.reset();
        QVERIFY(latch.left());          // ...and ended before the thread was let go
        // A frame result left in the queue would be delivered here and show up in the recorder.
        QCoreApplication::processEvents();
        QVERIFY(rec.packets.isEmpty());
    }
}

void tst_effect_engines::packet_buffer_bytes()
{
    light_effect_cmd cmd;
    packet_recorder rec(&cmd);

    // Entry n fills the four bytes from 4 * n: key, red, green, blue. Colours keep only their low
    // byte: 256 becomes 0, -1 becomes 0xFF, and 300 becomes 300 - 256 = 44, or 0x2C.
    cmd.set_led_single_add(1, 96, 256, -1, 300);
    cmd.set_led_single_add(3, 5, 1, 2, 3);
    cmd.set_led_single_add(16, 7, 7, 7, 7);   // no such entry: ignored
    cmd.set_led_single_sand();
    cmd.set_led_single_clean();
    cmd.set_led_single_add(15, 127, 9, 8, 7);
    cmd.set_led_single_sand();
    cmd.set_led_full(256, -1, 300);

    QCOMPARE(rec.packets.size(), 3);
    QByteArray three(64, '\0');
    three[0] = char(0xC0);
    three[1] = 0x01;
    // Not the number of entries added: two were, at 1 and 3, and entry 2 stays zero in bytes 8 to
    // 11. The ignored entry 16 does not raise it either.
    three[2] = 3;
    three[4] = char(96);
    three[5] = 0;
    three[6] = char(0xFF);
    three[7] = char(0x2C);
    three[12] = 5;
    three[13] = 1;
    three[14] = 2;
    three[15] = 3;
    QCOMPARE(rec.packets[0], three);

    const QByteArray& fifteen = rec.packets[1];
    QCOMPARE(quint8(fifteen[2]), quint8(15));
    // Entry 15 starts at 4 * 15 = 60 and so ends exactly at the packet's 64th byte.
    QCOMPARE(fifteen.mid(60), QByteArray::fromHex("7f090807"));
    QCOMPARE(fifteen.mid(4, 56), QByteArray(56, '\0'));   // the buffer was cleaned

    // A whole-keyboard packet has zeros in bytes 1 to 3 and its colour in bytes 4 to 6, cut to the
    // low byte in the same way.
    QCOMPARE(rec.packets[2], QByteArray::fromHex("c0000000" "00ff2c00") + QByteArray(56, '\0'));
    // Sending packets does not flush them; the finish is a separate signal.
    QCOMPARE(rec.finishes, 0);
}

// Creates a QCoreApplication, which the timers and queued signals need, without requiring a
// display.
QTEST_GUILESS_MAIN(tst_effect_engines)
#include "tst_effect_engines.moc"
