/*
 * Drives three key-driven effect commands through their public calls and records the packets,
 * flushes and picture colours they send. A run sets the layout, makes the effect, applies its
 * settings and presses a key; that press starts the timer, whose ticks have frames computed on a
 * worker thread and delivered through the event loop. Most tests stop the timer right after the
 * press and step frames by hand, so that their number is exact. The small helpers at the top hide
 * the differing method names of the effects, which lets one test body serve them all.
 */
#include "frame_probe.h"
#include "frame_ticks.h"
#include "packet_recorder.h"
#include "thread_latch.h"

#include "app/globals.h"
#include "layouts/key_table.h"
#include "lighting/effects/effect_frame_thread.h"
#include "lighting/effects/light_arrow_cmd.h"
#include "lighting/effects/light_reactive_cmd.h"
#include "lighting/effects/light_ripple_cmd.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <set>

// The command objects of Ripple, Flow and Reactive as the lighting page drives
// them: key presses from key reports and from the companion app, timers,
// stops, the pressed key's own batch and the picture.
class tst_keydriven_engines : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void frame_interval_by_speed_data();
    void frame_interval_by_speed();
    void keys_off_the_grid_start_nothing_data();
    void keys_off_the_grid_start_nothing();
    void a_running_timer_keeps_its_interval();
    void key_left_of_1_lights_data();
    void key_left_of_1_lights();
    void companion_keys_light_the_key_they_name_data();
    void companion_keys_light_the_key_they_name();
    void companion_keys_on_every_layout_data();
    void companion_keys_on_every_layout();
    void pressed_key_is_a_batch_of_its_own();
    void ripple_press_brings_a_frame_without_a_tick();
    void rapid_ripple_presses_keep_the_interval();
    void stop_drops_frames_in_flight_data();
    void stop_drops_frames_in_flight();
    void frames_flow_on_the_timer();
    void applying_again();
    void flow_lights_a_press_in_its_head_colour();
    void multi_part_keys_on_the_picture();
    void unknown_layout_draws_nothing();
    void destroying_a_running_effect_joins_its_thread();

private:
    int saved_layout_ = 0;
};

namespace {

// The values index effect_names and bound the loops that run from ripple to reactive, so a new
// kind must extend the names and helpers and keep the numbering without gaps.
enum effect_kind { ripple, flow, reactive };

const char* const effect_names[] = {"ripple", "flow", "reactive"};

std::unique_ptr<ripple_press_cmd> make_effect(effect_kind kind)
{
    switch (kind) {
    case ripple:
        return std::make_unique<light_ripple_cmd>();
    case flow:
        return std::make_unique<light_arrow_cmd>();
    case reactive:
        break;
    }
    return std::make_unique<light_reactive_cmd>();
}

// Applies the effect in one colour the way the lighting page does.
void apply(ripple_press_cmd* cmd, effect_kind kind, int speed, int brightness = 4)
{
    // The casts here and in the helpers below are not checked at run time: kind must be the one
    // the object was made with in make_effect.
    if (kind == ripple) {
        auto* e = static_cast<light_ripple_cmd*>(cmd);
        e->set_ripple_mode(0, speed, brightness);
        e->set_ripple_color(255, 0, 0);
    } else if (kind == flow) {
        auto* e = static_cast<light_arrow_cmd*>(cmd);
        e->set_arrow_mode(0, speed, brightness);
        e->set_arrow_color(255, 0, 0);
    } else {
        static_cast<light_reactive_cmd*>(cmd)->set_reactive_mode(0, 255, 0, 0, speed, brightness, false);
    }
}

void press(ripple_press_cmd* cmd, effect_kind kind, int byte, int bit)
{
    if (kind == ripple)
        static_cast<light_ripple_cmd*>(cmd)->mode_ripple(byte, bit);
    else if (kind == flow)
        static_cast<light_arrow_cmd*>(cmd)->mode_arrow(byte, bit);
    else
        static_cast<light_reactive_cmd*>(cmd)->mode_reactive(byte, bit);
}

void press_led(ripple_press_cmd* cmd, effect_kind kind, int led)
{
    // Key reports address a key as byte and bit, eight LEDs to a byte: LED 19 is byte 2, bit 3,
    // and LED 96 is byte 12, bit 0.
    press(cmd, kind, led / 8, led % 8);
}

void companion_press(ripple_press_cmd* cmd, effect_kind kind, int code)
{
    if (kind == ripple)
        static_cast<light_ripple_cmd*>(cmd)->mode_socket_ripple(code);
    else if (kind == flow)
        static_cast<light_arrow_cmd*>(cmd)->mode_socket_arrow(code);
    else
        static_cast<light_reactive_cmd*>(cmd)->mode_socket_reactive(code);
}

void stop(ripple_press_cmd* cmd, effect_kind kind)
{
    if (kind == ripple)
        static_cast<light_ripple_cmd*>(cmd)->mode_ripple_stop();
    else if (kind == flow)
        static_cast<light_arrow_cmd*>(cmd)->mode_arrow_stop();
    else
        static_cast<light_reactive_cmd*>(cmd)->mode_reactive_stop();
}

int interval_of(effect_kind kind, int speed)
{
    // Holds speeds 0 to 4 only and is indexed unchecked, so callers bring a larger or smaller
    // speed into that range first.
    const int ripple_ms[] = {420, 320, 220, 120, 20};
    const int flow_ms[] = {220, 170, 120, 70, 20};
    const int reactive_ms[] = {440, 340, 240, 140, 40};
    return kind == ripple ? ripple_ms[speed] : kind == flow ? flow_ms[speed] : reactive_ms[speed];
}

// The LEDs the recorder saw lit (not black).
std::set<int> lit_leds(const packet_recorder& rec)
{
    // Collects over everything recorded since the last clear: an LED that was lit once and sent
    // black later stays in the set. Tests that mean a single frame clear the recorder before it.
    std::set<int> leds;
    for (const auto& [led, color] : rec.entries())
        if (color != rgb_color{})
            leds.insert(led);
    return leds;
}

// The LED of the layout's key with that usage code.
int led_of_usage(int layout, int usage)
{
    for (const master_key_row& row : master_table(layout))
        if (row.is_key() && row.usage_code == usage)
            return row.led;
    return -1;
}

} // namespace

void tst_keydriven_engines::init()
{
    // The layout code is a global that the effects read, so each test saves it and starts on US.
    // The restore stands in cleanup() because Qt Test runs that even after a failed check has left
    // the test early.
    saved_layout_ = keyboard_layout_code;
    keyboard_layout_code = layout_us;
}

void tst_keydriven_engines::cleanup()
{
    keyboard_layout_code = saved_layout_;
}

void tst_keydriven_engines::frame_interval_by_speed_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("interval");
    for (int kind = ripple; kind <= reactive; ++kind) {
        for (int speed = 0; speed <= 4; ++speed)
            QTest::addRow("%s %d", effect_names[kind], speed)
                << kind << speed << interval_of(effect_kind(kind), speed);
        // Speeds outside the range are expected to act as the nearest valid one, hence the
        // interval of speed 4 for 7 and of speed 0 for −2.
        QTest::addRow("%s 7 is 4", effect_names[kind]) << kind << 7 << interval_of(effect_kind(kind), 4);
        QTest::addRow("%s -2 is 0", effect_names[kind]) << kind << -2 << interval_of(effect_kind(kind), 0);
    }
}

void tst_keydriven_engines::frame_interval_by_speed()
{
    QFETCH(int, kind);
    QFETCH(int, speed);
    QFETCH(int, interval);

    auto cmd = make_effect(effect_kind(kind));
    apply(cmd.get(), effect_kind(kind), speed);
    // An apply alone starts nothing: the first key does.
    QVERIFY(!cmd->is_running());
    QVERIFY(!cmd->timer_active());
    press_led(cmd.get(), effect_kind(kind), 19);
    QVERIFY(cmd->is_running());
    QVERIFY(cmd->timer_active());
    QCOMPARE(cmd->timer_interval(), interval);
    stop(cmd.get(), effect_kind(kind));
    QVERIFY(!cmd->is_running());
    QVERIFY(!cmd->timer_active());
}

void tst_keydriven_engines::keys_off_the_grid_start_nothing_data()
{
    QTest::addColumn<int>("kind");
    for (int kind = ripple; kind <= reactive; ++kind)
        QTest::newRow(effect_names[kind]) << kind;
}

void tst_keydriven_engines::keys_off_the_grid_start_nothing()
{
    QFETCH(int, kind);
    auto cmd = make_effect(effect_kind(kind));
    packet_recorder rec(cmd.get());
    apply(cmd.get(), effect_kind(kind), 2);

    QCOMPARE(key_table::key_from_led(layout_us, 127), key_none);
    press(cmd.get(), effect_kind(kind), 15, 7);   // LED 127: no key
    press(cmd.get(), effect_kind(kind), 13, 5);   // LED 109: no key on US
    // Taken as byte × 8 + bit this would be 24, the same number as byte 3, bit 0. The bit
    // therefore has to be checked by itself and not just the resulting LED number.
    press(cmd.get(), effect_kind(kind), 2, 8);    // no such column
    press(cmd.get(), effect_kind(kind), -1, 0);
    press(cmd.get(), effect_kind(kind), 200, 3);
    for (int code : {0, 50, 135, 144, 255, 256, -1, 100000})
        companion_press(cmd.get(), effect_kind(kind), code);
    // Frames arrive as queued events. Without this call a wrongly started frame would still be
    // waiting and the empty recorder would prove nothing.
    QCoreApplication::processEvents();

    QVERIFY(!cmd->is_running());
    QVERIFY(!cmd->timer_active());
    QVERIFY(rec.packets.isEmpty());
    QCOMPARE(rec.finishes, 0);
    QVERIFY(rec.keys.empty());
}

void tst_keydriven_engines::a_running_timer_keeps_its_interval()
{
    light_ripple_cmd cmd;
    apply(&cmd, ripple, 0);
    cmd.mode_ripple(2, 3);
    QCOMPARE(cmd.timer_interval(), 420);
    // A new speed reaches the timer only when it is started again.
    apply(&cmd, ripple, 4);
    // This press finds the timer running and must leave it alone, otherwise each key would push
    // the next tick further away. Only the stop below lets the new speed of 20 ms take hold.
    cmd.mode_ripple(2, 4);
    QCOMPARE(cmd.timer_interval(), 420);
    cmd.mode_ripple_stop();
    cmd.mode_ripple(2, 4);
    QCOMPARE(cmd.timer_interval(), 20);
}

void tst_keydriven_engines::key_left_of_1_lights_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("layout");
    const char* const layouts[] = {"US", "ISO", "JP", "KR"};
    for (int kind = ripple; kind <= reactive; ++kind)
        for (int layout = 0; layout < layout_count; ++layout)
            QTest::addRow("%s %s", effect_names[kind], layouts[layout]) << kind << layout;
}

void tst_keydriven_engines::key_left_of_1_lights()
{
    QFETCH(int, kind);
    QFETCH(int, layout);
    // Must come before make_effect: the effect takes up the layout when it is made, as the missing
    // frame thread for an unknown layout shows.
    keyboard_layout_code = layout;
    auto cmd = make_effect(effect_kind(kind));
    packet_recorder rec(cmd.get());
    apply(cmd.get(), effect_kind(kind), 2);
    press(cmd.get(), effect_kind(kind), 0, 0);   // LED 0
    QVERIFY(cmd->timer_active());
    // Stopped before any events are handled, so no tick can add a frame in which the effect has
    // already spread beyond the pressed key.
    cmd->stop_timer();
    if (kind == ripple)
        QVERIFY(receive_pressed_frame(cmd.get()));   // Ripple's press brings its own frame
    // Flow and Reactive send the pressed key from within the press call itself, so their packet is
    // already recorded here; Ripple alone had to wait for its frame.
    QCOMPARE(lit_leds(rec), std::set<int>{0});
    QCOMPARE(rec.keys.count(key_table::key_from_led(layout, 0)), std::size_t(1));
    stop(cmd.get(), effect_kind(kind));
}

void tst_keydriven_engines::companion_keys_light_the_key_they_name_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("code");
    struct named_code
    {
        const char* name;
        int code;
    };
    const named_code codes[] = {{"Right", 79}, {"Left", 80}, {"Down", 81}, {"Up", 82}, {"A", 4}, {"Esc", 41}};
    for (int kind = ripple; kind <= reactive; ++kind)
        for (const named_code& c : codes) {
            QTest::addRow("%s US %s", effect_names[kind], c.name) << kind << int(layout_us) << c.code;
            QTest::addRow("%s ISO %s", effect_names[kind], c.name) << kind << int(layout_iso) << c.code;
        }
}

void tst_keydriven_engines::companion_keys_light_the_key_they_name()
{
    QFETCH(int, kind);
    QFETCH(int, layout);
    QFETCH(int, code);
    keyboard_layout_code = layout;
    auto cmd = make_effect(effect_kind(kind));
    packet_recorder rec(cmd.get());
    apply(cmd.get(), effect_kind(kind), 2);
    companion_press(cmd.get(), effect_kind(kind), code);
    QVERIFY(cmd->timer_active());
    cmd->stop_timer();
    if (kind == ripple)
        QVERIFY(receive_pressed_frame(cmd.get()));
    // The expected LED is looked up in the table of the layout under test, since the same usage
    // code can sit on different LEDs on US and ISO.
    QCOMPARE(lit_leds(rec), std::set<int>{led_of_usage(layout, code)});
    stop(cmd.get(), effect_kind(kind));
}

void tst_keydriven_engines::companion_keys_on_every_layout_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("layout");
    const char* const layouts[] = {"US", "ISO", "JP", "KR"};
    for (int kind = ripple; kind <= reactive; ++kind)
        for (int layout = layout_us; layout <= layout_kr; ++layout)
            QTest::addRow("%s %s", effect_names[kind], layouts[layout]) << kind << layout;
}

// The companion names keys by the usage codes of the US keys. On every
// layout, each key that carries such a code starts the effect on itself,
// as its own key report would; a key whose code no US key has (ISO's key
// left of Z, JP's extra keys) cannot be named and starts nothing.
void tst_keydriven_engines::companion_keys_on_every_layout()
{
    QFETCH(int, kind);
    QFETCH(int, layout);
    keyboard_layout_code = layout;
    for (const master_key_row& row : master_table(layout)) {
        // Parts without an LED cannot light up, and 255 is one of the codes that
        // keys_off_the_grid_start_nothing expects to start nothing.
        if (!row.is_key() || row.usage_code == 255)
            continue;
        const bool us_has_it = led_of_usage(layout_us, row.usage_code) >= 0;
        // A new effect and recorder for each key keep the light of the previous key out of this
        // one's set.
        auto cmd = make_effect(effect_kind(kind));
        packet_recorder rec(cmd.get());
        apply(cmd.get(), effect_kind(kind), 2);
        companion_press(cmd.get(), effect_kind(kind), row.usage_code);
        // An if and not a check, because a code that no US key has must start no timer. Waiting
        // for a Ripple frame in that case would fail the test for the wrong reason.
        if (cmd->timer_active()) {
            cmd->stop_timer();
            if (kind == ripple)
                QVERIFY(receive_pressed_frame(cmd.get()));
        }
        const std::set<int> expected = us_has_it ? std::set<int>{row.led} : std::set<int>{};
        // The message names the key and what was lit, as one run covers the whole layout. An empty
        // set has no first element to read, so the message prints -1 for it.
        QVERIFY2(lit_leds(rec) == expected,
                 qPrintable(QStringLiteral("key %1 \"%2\" usage %3 lit %4 LEDs, first %5, its LED %6")
                                .arg(row.key_number)
                                .arg(QString::fromUtf8(row.caption))
                                .arg(row.usage_code)
                                .arg(lit_leds(rec).size())
                                .arg(lit_leds(rec).empty() ? -1 : *lit_leds(rec).begin())
                                .arg(row.led)));
        stop(cmd.get(), effect_kind(kind));
    }
}

void tst_keydriven_engines::ripple_press_brings_a_frame_without_a_tick()
{
    light_ripple_cmd cmd;
    packet_recorder rec(&cmd);
    apply(&cmd, ripple, 0);
    cmd.mode_ripple(2, 3);   // LED 19
    cmd.stop_timer();        // no tick ever comes
    QVERIFY(receive_pressed_frame(&cmd));
    QCOMPARE(rec.finishes, 1);
    QCOMPARE(lit_leds(rec), std::set<int>{19});
    for (const QByteArray& p : rec.packets)
        QVERIFY(well_formed_per_key_packet(p));

    // The ripple then spreads on the ticks as before.
    rec.clear();
    // The recorder was cleared just before, so more than one lit LED must come from this single
    // tick and not from adding up two frames.
    run_one_frame(&cmd);
    QVERIFY(lit_leds(rec).size() > 1);
    cmd.mode_ripple_stop();
}

void tst_keydriven_engines::rapid_ripple_presses_keep_the_interval()
{
    light_ripple_cmd cmd;
    packet_recorder rec(&cmd);
    int frames = 0;
    // The hook counts computed frames, not delivered ones, so a surplus frame shows up even if it
    // has not reached the command object yet.
    cmd.frame_thread()->set_frame_hook([&frames] { ++frames; });
    // The slowest speed leaves the widest window: the second press has to fall within 420 ms of
    // the first frame, also on a slow machine.
    apply(&cmd, ripple, 0);   // 420 ms
    cmd.mode_ripple(2, 3);
    cmd.stop_timer();
    QVERIFY(receive_pressed_frame(&cmd));
    QCOMPARE(rec.finishes, 1);
    // A press within the interval of that frame waits for the next tick.
    cmd.mode_ripple(2, 5);
    compute_one_frame(&cmd);
    // One frame came from the first press and one from compute_one_frame. Had the second press
    // brought its own, the count would be 3.
    QCOMPARE(frames, 2);
    cmd.mode_ripple_stop();
}

void tst_keydriven_engines::pressed_key_is_a_batch_of_its_own()
{
    // Reactive: 16 keys fading, so a frame fills a packet of 15 and one of 1.
    light_reactive_cmd reactive;
    packet_recorder rec(&reactive);
    apply(&reactive, effect_kind::reactive, 2);
    int pressed = 0;
    for (const master_key_row& row : master_table(layout_us))
        if (row.is_key() && pressed < 16) {
            reactive.mode_reactive(row.led / 8, row.led % 8);
            ++pressed;
        }
    reactive.stop_timer();
    // Drops the 16 single-key batches that the presses sent, so the order string below starts with
    // the computed frame and the next press.
    rec.clear();

    // A frame is queued when a key is pressed: the key goes out at once, in a
    // packet of its own with its flush, and the frame's packets follow whole.
    compute_one_frame(&reactive);
    // The computed frame is still queued at this point. The press sends its batch directly and
    // overtakes it, which gives PF now and PPF for the frame once events are handled.
    reactive.mode_reactive(12, 0);   // LED 96, Esc
    QCOMPARE(rec.order, QString("PF"));
    QCoreApplication::processEvents();
    QCOMPARE(rec.order, QString("PFPPF"));
    QCOMPARE(rec.packet_sizes(), (QVector<int>{1, 15, 1}));
    QCOMPARE(packet_recorder::entry_led(rec.packets[0], 1), 96);
    for (const QByteArray& p : rec.packets)
        QVERIFY(well_formed_per_key_packet(p));

    // Flow: three presses on one row give a frame of 13 + 2 entries.
    light_arrow_cmd arrow;
    packet_recorder arrow_rec(&arrow);
    apply(&arrow, flow, 2);
    // The columns are positions on the effect's own grid, so each is turned into an LED of the
    // layout and then into byte and bit.
    for (int column : {3, 9, 15})
        arrow.mode_arrow(key_table::led_from_arrow(layout_us, 1, column) / 8,
                         key_table::led_from_arrow(layout_us, 1, column) % 8);
    arrow.stop_timer();
    QCOMPARE(arrow_rec.order, QString("PFPFPF"));
    run_one_frame(&arrow);   // the comets move
    arrow_rec.clear();
    compute_one_frame(&arrow);
    arrow.mode_arrow(12, 0);
    QCoreApplication::processEvents();
    // The first PF is the press on Esc. Flow flushes after each packet, so its frame of two
    // packets reads PFPF, where Reactive's reads PPF.
    QCOMPARE(arrow_rec.order, QString("PFPFPF"));
    QCOMPARE(arrow_rec.packet_sizes(), (QVector<int>{1, 13, 2}));
    for (const QByteArray& p : arrow_rec.packets)
        QVERIFY(well_formed_per_key_packet(p));
}

void tst_keydriven_engines::stop_drops_frames_in_flight_data()
{
    QTest::addColumn<int>("kind");
    for (int kind = ripple; kind <= reactive; ++kind)
        QTest::newRow(effect_names[kind]) << kind;
}

void tst_keydriven_engines::stop_drops_frames_in_flight()
{
    QFETCH(int, kind);
    auto cmd = make_effect(effect_kind(kind));
    packet_recorder rec(cmd.get());
    apply(cmd.get(), effect_kind(kind), 2);
    press_led(cmd.get(), effect_kind(kind), 19);
    cmd->stop_timer();
    run_one_frame(cmd.get());
    run_one_frame(cmd.get());
    // Shows that the recorder does receive this effect's packets; without it the empty recorder
    // after the stop could simply mean that nothing was connected.
    QVERIFY(!rec.packets.isEmpty());

    // Stopped after a frame was computed, before it reached the command object.
    rec.clear();
    compute_one_frame(cmd.get());
    // The frame sits in the event queue and cannot be called back, so the stop has to make the
    // command object ignore it on arrival. Otherwise a late frame would paint over whatever light
    // comes next.
    stop(cmd.get(), effect_kind(kind));
    QCoreApplication::processEvents();
    QVERIFY(rec.packets.isEmpty());
    QCOMPARE(rec.finishes, 0);
    QVERIFY(rec.keys.empty());

    // The next press runs the effect again.
    press_led(cmd.get(), effect_kind(kind), 20);
    QVERIFY(cmd->timer_active());
    cmd->stop_timer();
    run_one_frame(cmd.get());
    QVERIFY(!rec.packets.isEmpty());
    stop(cmd.get(), effect_kind(kind));
}

void tst_keydriven_engines::frames_flow_on_the_timer()
{
    light_reactive_cmd cmd;
    packet_recorder rec(&cmd);
    QSignalSpy finished(&cmd, &light_reactive_cmd::cmd_sand_finish_cmd);
    apply(&cmd, reactive, 4);
    cmd.mode_reactive(2, 3);
    // The press and then a frame per tick, each with one flush; once the key
    // has faded, every tick still sends its flush.
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() >= 45, 20000);
    cmd.mode_reactive_stop();
    const int entries = int(rec.entries().size());
    // One entry from the press and 40 from the fade, the last of them black. With at least 45
    // flushes, 4 or more belong to ticks that had nothing to send, which is why the order ends in
    // a row of F.
    QCOMPARE(entries, 41);
    QCOMPARE(rec.entries().back().second, rgb_color{});
    QVERIFY(rec.order.endsWith("FFFF"));

    light_ripple_cmd ripple_cmd;
    packet_recorder ripple_rec(&ripple_cmd);
    QSignalSpy ripple_finished(&ripple_cmd, &light_ripple_cmd::cmd_sand_finish_cmd);
    apply(&ripple_cmd, ripple, 4);
    ripple_cmd.mode_socket_ripple(23);   // T
    // At least three flushes mean that Ripple keeps drawing on its own ticks, as the press brings
    // a single frame.
    QTRY_VERIFY(ripple_finished.count() >= 3);
    ripple_cmd.mode_ripple_stop();
    QVERIFY(!ripple_rec.keys.empty());
}

void tst_keydriven_engines::applying_again()
{
    // Ripple: a new apply drops the ripples in flight.
    light_ripple_cmd ripple_cmd;
    packet_recorder ripple_rec(&ripple_cmd);
    apply(&ripple_cmd, ripple, 2);
    ripple_cmd.mode_ripple(2, 3);
    ripple_cmd.stop_timer();
    run_one_frame(&ripple_cmd);
    ripple_cmd.mode_ripple_stop();
    apply(&ripple_cmd, ripple, 2);
    ripple_cmd.mode_ripple(15, 7);   // no key: nothing starts
    ripple_cmd.mode_ripple(2, 3);
    ripple_cmd.stop_timer();
    ripple_rec.clear();
    // The press before this one named no key, so it must neither start the timer nor use up the
    // frame that the real press is owed.
    QVERIFY(receive_pressed_frame(&ripple_cmd));
    QCOMPARE(lit_leds(ripple_rec), std::set<int>{19});   // the new press alone

    // Flow: comets in flight go on after a stop and a new apply.
    light_arrow_cmd arrow;
    packet_recorder arrow_rec(&arrow);
    apply(&arrow, flow, 2);
    arrow.mode_arrow(2, 3);
    arrow.stop_timer();
    run_one_frame(&arrow);   // the comets leave the key
    arrow.mode_arrow_stop();
    apply(&arrow, flow, 2);
    arrow.mode_arrow(12, 0);
    arrow.stop_timer();
    arrow_rec.clear();
    run_one_frame(&arrow);
    QVERIFY(lit_leds(arrow_rec).size() >= 5);

    // Reactive: a new apply ends every fade: idle frames send the flush alone.
    light_reactive_cmd reactive_cmd;
    packet_recorder reactive_rec(&reactive_cmd);
    apply(&reactive_cmd, reactive, 2);
    reactive_cmd.mode_reactive(2, 3);
    reactive_cmd.mode_reactive_stop();
    apply(&reactive_cmd, reactive, 2);
    reactive_cmd.mode_reactive(12, 0);
    reactive_cmd.stop_timer();
    reactive_rec.clear();
    run_one_frame(&reactive_cmd);
    // The faded key 19 would stand beside 96 here if its fade had survived the new apply, since a
    // frame sends each key that is still fading.
    QCOMPARE(lit_leds(reactive_rec), std::set<int>{96});
}

void tst_keydriven_engines::flow_lights_a_press_in_its_head_colour()
{
    light_arrow_cmd cmd;
    packet_recorder rec(&cmd);
    cmd.set_arrow_mode(1, 2, 4);
    cmd.set_arrow_color_array(frame_probe::ramp_stops());
    cmd.mode_arrow(2, 3);
    QCOMPARE(rec.packet_sizes(), QVector<int>{1});
    // Brightness 4 leaves Flow's colour unscaled, unlike Reactive, where the same level gives 80
    // %: red 255 arrives as 204 in multi_part_keys_on_the_picture.
    QCOMPARE(packet_recorder::entry_color(rec.packets[0], 1), frame_probe::ramp_entry(0));
    cmd.mode_arrow_stop();

    light_arrow_cmd full;
    packet_recorder full_rec(&full);
    full.set_arrow_mode(0, 2, 1);
    full.mode_arrow(2, 3);   // white before any colour is set
    // Brightness 1 is a quarter for Flow: 255 × 25 / 100 is 63.75, cut down to 63.
    QCOMPARE(packet_recorder::entry_color(full_rec.packets[0], 1), (rgb_color{63, 63, 63}));
    full.mode_arrow_stop();
}

void tst_keydriven_engines::multi_part_keys_on_the_picture()
{
    struct part_case
    {
        int layout;
        int enter;
        int upper_part;
    };
    // Enter takes up two places on the picture but has one LED. The key number of its upper part
    // differs between ISO and JP, so both are listed.
    for (const part_case& c : {part_case{layout_iso, 54, 40}, part_case{layout_jp, 55, 41}}) {
        keyboard_layout_code = c.layout;
        light_reactive_cmd cmd;
        packet_recorder rec(&cmd);
        apply(&cmd, reactive, 4);
        const int led = key_table::led_from_key(c.layout, c.enter);
        cmd.mode_reactive(led / 8, led % 8);
        // Exactly two, so that colouring the upper part does not spill onto other keys of the
        // picture; both then show 255 × 80 / 100 = 204.
        QCOMPARE(rec.keys.size(), std::size_t(2));
        QCOMPARE(rec.keys.at(c.enter), (rgb_color{204, 0, 0}));
        QCOMPARE(rec.keys.at(c.upper_part), (rgb_color{204, 0, 0}));
        cmd.mode_reactive_stop();
    }
}

void tst_keydriven_engines::unknown_layout_draws_nothing()
{
    keyboard_layout_code = 6;
    for (int kind = ripple; kind <= reactive; ++kind) {
        auto cmd = make_effect(effect_kind(kind));
        packet_recorder rec(cmd.get());
        // With a layout outside the four known ones no frame thread is made, and each call below
        // has to cope with the null pointer.
        QVERIFY(!cmd->frame_thread());
        apply(cmd.get(), effect_kind(kind), 2);
        press_led(cmd.get(), effect_kind(kind), 19);
        companion_press(cmd.get(), effect_kind(kind), 23);
        // Called by hand because the timer never starts here; a tick that is already on its way
        // must do no harm either.
        cmd->frame_tick();
        QCoreApplication::processEvents();
        QVERIFY(!cmd->timer_active());
        QVERIFY(rec.packets.isEmpty());
        QVERIFY(rec.keys.empty());
    }
}

void tst_keydriven_engines::destroying_a_running_effect_joins_its_thread()
{
    for (int kind = ripple; kind <= reactive; ++kind) {
        auto cmd = make_effect(effect_kind(kind));
        // Hooked in before the first press, so the latch sees the very first frame enter and leave
        // the worker thread.
        thread_latch latch(cmd->frame_thread(), &effect_frame_thread::set_frame_hook);
        // Speed 4 has the shortest interval of each effect, 20 or 40 ms, and keeps the wait for
        // the first tick short.
        apply(cmd.get(), effect_kind(kind), 4);
        press_led(cmd.get(), effect_kind(kind), 19);
        QTRY_VERIFY(latch.entered());   // the timer's frame is in flight...
        // Destroys the effect while a frame is being computed. The destructor must wait for the
        // worker, which would otherwise go on using an object that is gone; the latch is a local
        // of its own and can still be asked afterwards.
        cmd.reset();
        QVERIFY(latch.left());          // ...and ended before the thread was let go
        // Lets any event the ended frame left behind be handled now, while the test still runs, to
        // show that it no longer reaches the destroyed object.
        QCoreApplication::processEvents();
    }
}

QTEST_GUILESS_MAIN(tst_keydriven_engines)
#include "tst_keydriven_engines.moc"
