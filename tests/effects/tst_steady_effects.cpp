/*
 * Checks three keyboard lighting effects down to the colour of single keys. The Static and Pulse
 * tests set keyboard_layout_code, make a command, attach a packet_recorder and call the command's
 * mode method, then compare what the recorder kept, where the order string has a P for each packet
 * and an F for the flush. The Spectrum tests call spectrum_frame directly and take the returned
 * frame apart with frame_probe. One call of mode_plus() or next() gives one frame, so the tests
 * count frames instead of waiting for time to pass. The layout code and the effect random source
 * are global, so init() and cleanup() keep one test's choice from reaching the next.
 */
#include "frame_probe.h"
#include "packet_recorder.h"

#include "app/globals.h"
#include "layouts/key_table.h"
#include "lighting/effects/effect_layout.h"
#include "lighting/effects/effect_random.h"
#include "lighting/effects/light_pulse_cmd.h"
#include "lighting/effects/light_static_cmd.h"
#include "lighting/effects/spectrum_frame.h"

#include <QTest>

#include <deque>
#include <set>
#include <tuple>

// Lets addColumn and QFETCH carry an rgb_color through the data tables; it has to stand at file
// scope, ahead of the first use.
Q_DECLARE_METATYPE(rgb_color)

// Static, Pulse and Spectrum Cycling: exact packets and colours.
class tst_steady_effects : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // Qt Test pairs the slots by name: the one ending in _data fills the table, and its partner
    // then runs once per row. Renaming one means renaming the other.
    void static_sends_every_key_once_data();
    void static_sends_every_key_once();
    void static_scales_by_brightness_data();
    void static_scales_by_brightness();
    void static_takes_short_lists_and_unknown_layouts();

    void pulse_breathes_in_steps_of_two();
    void pulse_full_frame_packets_previews_and_fan();
    void pulse_random_changes_colour_once_per_breath();
    void pulse_customized_uses_stored_colours();
    void pulse_customized_all_black_sends_only_the_flush();
    void random_colour_has_one_full_channel();

    void spectrum_wheel_steps_data();
    void spectrum_wheel_steps();
    void spectrum_turns_in_306_frames();
    void spectrum_frames_data();
    void spectrum_frames();

private:
    // Layout code found by init(), put back by cleanup().
    int saved_layout_ = 0;
};

namespace {

// Draws the given numbers in turn.
class sequence_random final : public random_source
{
public:
    explicit sequence_random(std::initializer_list<std::uint32_t> values) : values_(values) {}
    std::uint32_t next() override
    {
        // A used-up list goes on giving 0, so a test need only list the draws it cares about.
        const std::uint32_t v = values_.empty() ? 0 : values_.front();
        if (!values_.empty())
            values_.pop_front();
        return v;
    }

private:
    std::deque<std::uint32_t> values_;
};

// A custom colour per key that tells keys apart.
QVector<int> channel_list(int channel)
{
    // Keys run from 0 to 114, so the largest values are 114, 228 and 255. They all fit a colour
    // channel, and clamping cannot blur the difference between keys.
    QVector<int> list(115);
    for (int k = 0; k < list.size(); ++k)
        list[k] = channel == 0 ? k : channel == 1 ? 2 * k : 255 - k;
    return list;
}

key_color_table custom_table()
{
    return key_color_table::from_lists(channel_list(0), channel_list(1), channel_list(2));
}

// Gives a std::array where other tests pass a QVector, so from_lists is used with both kinds of
// list.
std::array<int, 115> filled(int value)
{
    std::array<int, 115> list;
    list.fill(value);
    return list;
}

// The colour custom_table() holds for a key, by the same formulas as channel_list(); the two must
// change together. Key 10 gives (10, 20, 245).
rgb_color custom_color(int key)
{
    return {key, 2 * key, 255 - key};
}

} // namespace

void tst_steady_effects::init()
{
    saved_layout_ = keyboard_layout_code;
}

// Runs even when a failed check made the test return early. The random source is reset here
// because a test installs a pointer to its own local sequence, which is gone once the test
// returns.
void tst_steady_effects::cleanup()
{
    keyboard_layout_code = saved_layout_;
    set_effect_random(nullptr);
}

void tst_steady_effects::static_sends_every_key_once_data()
{
    // The sizes count entries per packet, 15 at most, and add up to the number of keys: for US 7 ×
    // 15 + 3 = 108.
    QTest::addColumn<int>("layout");
    QTest::addColumn<QVector<int>>("sizes");
    QTest::addColumn<QVector<int>>("left_out");   // key numbers without an LED of their own

    QTest::newRow("US 108 keys") << 0 << QVector<int>{15, 15, 15, 15, 15, 15, 15, 3}
                                 << QVector<int>{104, 105, 110};
    QTest::newRow("ISO 109 keys") << 1 << QVector<int>{15, 15, 15, 15, 15, 15, 15, 4}
                                  << QVector<int>{40, 106, 107, 112};
    QTest::newRow("JP 112 keys") << 2 << QVector<int>{15, 15, 15, 15, 15, 15, 15, 7}
                                 << QVector<int>{41, 109, 110, 115};
    QTest::newRow("KR 110 keys") << 3 << QVector<int>{15, 15, 15, 15, 15, 15, 15, 5}
                                 << QVector<int>{106, 107, 112};
}

void tst_steady_effects::static_sends_every_key_once()
{
    QFETCH(int, layout);
    QFETCH(QVector<int>, sizes);
    QFETCH(QVector<int>, left_out);

    keyboard_layout_code = layout;
    light_static_cmd cmd;
    packet_recorder rec(&cmd);
    // Brightness 4 leaves colours unscaled, so the entries can be compared with custom_color()
    // directly.
    cmd.mode_static_set(custom_table(), 4);
    cmd.mode_static();

    QCOMPARE(rec.packet_sizes(), sizes);
    // The flush comes once, after the last packet: the keyboard shows the
    // colours only then.
    QCOMPARE(rec.order, QString(sizes.size(), QLatin1Char('P')) + QLatin1Char('F'));
    for (const QByteArray& p : rec.packets)
        QVERIFY(well_formed_per_key_packet(p));

    // Key number order, each key at its own LED in its own colour.
    std::vector<int> expected_keys;
    // Key numbers have gaps that differ by layout, so the expected list is built from the LED
    // table, less the row's left-out keys.
    for (int key = 0; key <= 115; ++key)
        if (!left_out.contains(key) && key_table::led_from_key(layout, key) != led_none)
            expected_keys.push_back(key);
    const auto entries = rec.entries();
    // A mismatch returns from the test here, which keeps the loop below from reading past the end
    // of expected_keys.
    QCOMPARE(entries.size(), expected_keys.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int key = expected_keys[i];
        QCOMPARE(entries[i].first, key_table::led_from_key(layout, key));
        QVERIFY2(entries[i].second == custom_color(key), qPrintable(QString::number(key)));
    }
}

// Brightness counts in quarters and the fraction is cut off: at 1, 255 / 4 = 63.75 is sent as 63
// and 128 / 4 as 32; at 3, 191.25 becomes 191.
void tst_steady_effects::static_scales_by_brightness_data()
{
    QTest::addColumn<int>("brightness");
    QTest::addColumn<rgb_color>("sent");
    QTest::newRow("0") << 0 << rgb_color{0, 0, 0};
    QTest::newRow("1") << 1 << rgb_color{63, 32, 0};
    QTest::newRow("3") << 3 << rgb_color{191, 96, 0};
    QTest::newRow("4") << 4 << rgb_color{255, 128, 0};
    QTest::newRow("45 is 4") << 45 << rgb_color{255, 128, 0};
}

void tst_steady_effects::static_scales_by_brightness()
{
    QFETCH(int, brightness);
    QFETCH(rgb_color, sent);

    keyboard_layout_code = 0;
    light_static_cmd cmd;
    packet_recorder rec(&cmd);
    const std::array<int, 115> r = filled(255), g = filled(128), b = filled(0);
    cmd.mode_static_set(key_color_table::from_lists(r, g, b), brightness);
    cmd.mode_static();
    QCOMPARE(int(rec.entries().size()), 108);
    QVERIFY(rec.entries().front().second == sent);   // Esc first, at LED 96
    QCOMPARE(rec.entries().front().first, 96);
}

void tst_steady_effects::static_takes_short_lists_and_unknown_layouts()
{
    keyboard_layout_code = 0;
    light_static_cmd cmd;
    packet_recorder rec(&cmd);
    // Short lists and wild values.
    const QVector<int> r{300, 10}, g{-5}, b;
    cmd.mode_static_set(key_color_table::from_lists(r, g, b), 4);
    cmd.mode_static();
    const auto entries = rec.entries();
    // Keys beyond the end of the lists are still sent, as black. In the first entry 300 is cut to
    // 255 and -5 raised to 0; the second has only its red value, 10.
    QCOMPARE(int(entries.size()), 108);
    QVERIFY(entries[0].second == (rgb_color{255, 0, 0}));
    QVERIFY(entries[1].second == (rgb_color{10, 0, 0}));
    QVERIFY(entries[2].second == rgb_color{});

    // No key table goes with code 7, so a command started under it must send no colour packets,
    // even with a full colour table.
    keyboard_layout_code = 7;
    light_static_cmd nowhere;
    packet_recorder none(&nowhere);
    nowhere.mode_static_set(custom_table(), 4);
    nowhere.mode_static();
    QVERIFY(none.packets.isEmpty());
}

void tst_steady_effects::pulse_breathes_in_steps_of_two()
{
    keyboard_layout_code = 0;
    light_pulse_cmd cmd;
    packet_recorder rec(&cmd);
    cmd.mode_plus_set(200, 100, 50, false, 0);

    QVector<int> levels;
    for (int i = 0; i < 104; ++i) {
        // Cleared before each frame, so that front() below belongs to the frame just made.
        rec.clear();
        cmd.mode_plus();
        // Works the level back out of the preview's red: red is 200 × level / 100, always a whole
        // number, so nothing is lost. A red of 100 means level 50.
        levels.push_back(rec.all_colors.front().r * 100 / 200);
        if (levels.back() == 50)
            QVERIFY(rec.entries().front().second == (rgb_color{100, 50, 25}));
    }
    // Both ends of the breath last two frames: 100 twice, 50 values from 98 to 0, a second 0, 50
    // values from 2 to 100, then 100 again. Those 104 frames include the first two of the next
    // breath.
    QVector<int> expected{100, 100};
    for (int l = 98; l >= 0; l -= 2)
        expected.push_back(l);
    expected.push_back(0);
    for (int l = 2; l <= 100; l += 2)
        expected.push_back(l);
    expected.push_back(100);
    QCOMPARE(levels.mid(0, expected.size()), expected);
    QCOMPARE(expected.size(), 104);   // one breath is 102 frames, then it starts again
}

void tst_steady_effects::pulse_full_frame_packets_previews_and_fan()
{
    keyboard_layout_code = 2;
    light_pulse_cmd cmd;
    packet_recorder rec(&cmd);
    QVector<rgb_color> fan;
    connect(&cmd, &light_pulse_cmd::cmd_change_vyro_all_color,
            [&](int r, int g, int b) { fan.push_back({r, g, b}); });
    cmd.mode_plus_set(200, 100, 50, true, 0);
    // The preview colour is separate from the lighting colour: the view shows (10, 20, 30) while
    // the LEDs and the fan signal get (200, 100, 50).
    cmd.set_keyboard_view_color(10, 20, 30);
    cmd.mode_plus();

    QCOMPARE(rec.order, QString("PPPPPPPPF"));   // 112 keys: 7 × 15 + 7, then the flush
    QCOMPARE(rec.packet_sizes().back(), 7);
    QCOMPARE(rec.all_colors.size(), 1);
    QVERIFY(rec.all_colors.front() == (rgb_color{10, 20, 30}));
    QCOMPARE(rec.last_alpha, 255);
    QCOMPARE(fan.size(), 1);
    QVERIFY(fan.front() == (rgb_color{200, 100, 50}));
    QCOMPARE(int(rec.keys.size()), 112);
    QVERIFY(rec.keys.at(72) == (rgb_color{200, 100, 50}));   // Muhenkan, LED 109
    QCOMPARE(int(rec.keys.count(109)), 0);   // the part above Esc has no LED in JP
    std::set<int> leds;
    for (const auto& e : rec.entries())
        leds.insert(e.first);
    // As many different LEDs as entries, so no LED is sent twice in a frame.
    QCOMPARE(int(leds.size()), 112);

    // Colours from a stored record are kept to 0..255 (the level is still 100).
    cmd.mode_plus_set(300, -5, 50, false, 0);
    rec.clear();
    cmd.mode_plus();
    QVERIFY(rec.entries().front().second == (rgb_color{255, 0, 50}));
}

void tst_steady_effects::pulse_random_changes_colour_once_per_breath()
{
    keyboard_layout_code = 0;
    // Draws: (full channel, p, q) for the apply, then for the first dark point.
    sequence_random draws{1, 10, 20, 2, 254, 7};
    // Has to come before mode_plus_set(), which already takes the first three draws in random
    // mode.
    set_effect_random(&draws);
    light_pulse_cmd cmd;
    packet_recorder rec(&cmd);
    cmd.mode_plus_set(1, 2, 3, false, 1);
    // Draw 1 makes green the full channel; 10 and 20 fill the remaining channels in red, blue
    // order. The (1, 2, 3) passed in is not used.
    QVERIFY(cmd.frame().color() == (rgb_color{10, 255, 20}));
    QVERIFY(cmd.frame().preview_color() == (rgb_color{10, 255, 20}));

    QVector<rgb_color> first_entries;
    for (int i = 0; i < 53; ++i) {
        rec.clear();
        cmd.mode_plus();
        first_entries.push_back(rec.entries().front().second);
    }
    // Frame 51 is the first dark one; the new colour is picked after it, so
    // the second dark frame already carries it, and the next one shows it.
    QCOMPARE(cmd.frame().level(), 2);
    QVERIFY(first_entries[50] == (rgb_color{0, 5, 0}));   // level 2, old colour
    QVERIFY(first_entries[51] == rgb_color{});
    QVERIFY(first_entries[52] == rgb_color{});
    QVERIFY(cmd.frame().color() == (rgb_color{254, 7, 255}));
    rec.clear();
    cmd.mode_plus();
    // The new colour at level 2: 254 gives 5.08, 7 gives 0.14 and 255 gives 5.1, each cut to a
    // whole number.
    QVERIFY(rec.entries().front().second == (rgb_color{5, 0, 5}));
}

void tst_steady_effects::pulse_customized_uses_stored_colours()
{
    keyboard_layout_code = 1;
    light_pulse_cmd cmd;
    packet_recorder rec(&cmd);
    QVector<int> r(115, 0), g(115, 0), b(115, 0);
    // Only keys with some colour are sent in this mode. Four are set, but key 40 has no LED, so
    // three entries are expected, in key order.
    r[0] = 200;    // Esc
    g[54] = 100;   // ISO Enter
    b[40] = 90;    // its upper part: no LED of its own
    r[111] = 50;   // top-row extra key 4
    cmd.mode_plus_set(1, 2, 3, true, 2);
    cmd.set_plus_customized_color(key_color_table::from_lists(r, g, b));
    // Two frames at 100 and 24 from 98 down to 52; the recorded frame after them is the one at 50,
    // which halves every colour.
    for (int i = 0; i < 26; ++i)
        cmd.mode_plus();   // down to level 50
    rec.clear();
    bool fan = false;
    connect(&cmd, &light_pulse_cmd::cmd_change_vyro_all_color, [&] { fan = true; });
    cmd.mode_plus();

    QCOMPARE(rec.order, QString("PF"));
    const auto entries = rec.entries();
    QCOMPARE(int(entries.size()), 3);
    QCOMPARE(entries[0].first, 96);
    QVERIFY(entries[0].second == (rgb_color{100, 0, 0}));
    QVERIFY(entries[1].second == (rgb_color{0, 50, 0}));
    QVERIFY(entries[2].second == (rgb_color{25, 0, 0}));
    // Customized colours are previewed key by key, with no colour for the whole keyboard. The fan
    // signal stays silent too, although the fourth argument above is true.
    QVERIFY(rec.all_colors.isEmpty());
    QVERIFY(!fan);
    QCOMPARE(int(rec.keys.size()), 3);
}

void tst_steady_effects::pulse_customized_all_black_sends_only_the_flush()
{
    keyboard_layout_code = 3;
    light_pulse_cmd cmd;
    packet_recorder rec(&cmd);
    cmd.mode_plus_set(0, 0, 0, false, 2);
    cmd.set_plus_customized_color(key_color_table{});
    cmd.mode_plus();
    // With no key to light there is no colour packet, but the flush is still sent.
    QCOMPARE(rec.order, QString("F"));
}

void tst_steady_effects::random_colour_has_one_full_channel()
{
    // The first draw of a colour picks the full channel modulo 3, the next two are taken modulo
    // 255: 5 gives blue, 300 gives 45, and 254 stays. In the second colour, 4 gives green.
    sequence_random draws{5, 300, 254, 4, 0, 7};
    set_effect_random(&draws);
    QVERIFY(random_effect_color() == (rgb_color{45, 254, 255}));
    QVERIFY(random_effect_color() == (rgb_color{0, 255, 7}));

    // The program's own generator, seeded once.
    set_effect_random(nullptr);
    std::set<int> full_channels;
    for (int i = 0; i < 300; ++i) {
        const rgb_color c = random_effect_color();
        // Adds up three comparisons, so 1 means exactly one channel is at 255.
        const int full = (c.r == 255) + (c.g == 255) + (c.b == 255);
        QCOMPARE(full, 1);
        QVERIFY(c.r >= 0 && c.g >= 0 && c.b >= 0);
        full_channels.insert(c.r == 255 ? 0 : c.g == 255 ? 1 : 2);
    }
    QCOMPARE(int(full_channels.size()), 3);
}

// One channel moves by 5 per step while the others rest at 0 or 255. The rows cover the six
// corners, where the moving channel changes, and one point between two of them.
void tst_steady_effects::spectrum_wheel_steps_data()
{
    QTest::addColumn<rgb_color>("from");
    QTest::addColumn<rgb_color>("to");
    QTest::newRow("red") << rgb_color{255, 0, 0} << rgb_color{255, 5, 0};
    QTest::newRow("yellow") << rgb_color{255, 255, 0} << rgb_color{250, 255, 0};
    QTest::newRow("toward green") << rgb_color{250, 255, 0} << rgb_color{245, 255, 0};
    QTest::newRow("green") << rgb_color{0, 255, 0} << rgb_color{0, 255, 5};
    QTest::newRow("cyan") << rgb_color{0, 255, 255} << rgb_color{0, 250, 255};
    QTest::newRow("blue") << rgb_color{0, 0, 255} << rgb_color{5, 0, 255};
    QTest::newRow("magenta") << rgb_color{255, 0, 255} << rgb_color{255, 0, 250};
}

void tst_steady_effects::spectrum_wheel_steps()
{
    QFETCH(rgb_color, from);
    QFETCH(rgb_color, to);
    QVERIFY(spectrum_frame::step_wheel(from) == to);
}

// The wheel has six sides of 255 / 5 = 51 steps, 306 in all. Ending on the starting red with 306
// different colours seen shows that no colour comes twice in a turn.
void tst_steady_effects::spectrum_turns_in_306_frames()
{
    spectrum_frame spectrum(0);
    std::set<std::tuple<int, int, int>> seen;
    // The wheel steps before the frame is made, so the first frame shows (255, 5, 0) and not the
    // starting red.
    const effect_frame first = spectrum.next(4, false);
    QVERIFY(*first.preview_all == (rgb_color{204, 4, 0}));   // (255, 5, 0) at 80 %
    seen.insert(std::make_tuple(spectrum.wheel().r, spectrum.wheel().g, spectrum.wheel().b));
    for (int i = 1; i < 306; ++i) {
        spectrum.next(4, false);
        seen.insert(std::make_tuple(spectrum.wheel().r, spectrum.wheel().g, spectrum.wheel().b));
    }
    QVERIFY(spectrum.wheel() == (rgb_color{255, 0, 0}));
    QCOMPARE(int(seen.size()), 306);
}

void tst_steady_effects::spectrum_frames_data()
{
    // Brightness counts in fifths here, unlike Static's quarters: the first colour (255, 5, 0)
    // becomes (51, 1, 0) at 1 and (153, 3, 0) at 3.
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<std::vector<int>>("packets");
    QTest::addColumn<rgb_color>("shown");
    QTest::newRow("US, 20 %") << 0 << 1 << frame_probe::full_packets_and(7, 3) << rgb_color{51, 1, 0};
    QTest::newRow("ISO, 80 %") << 1 << 4 << frame_probe::full_packets_and(7, 4) << rgb_color{204, 4, 0};
    QTest::newRow("JP, 40 %") << 2 << 2 << frame_probe::full_packets_and(7, 7) << rgb_color{102, 2, 0};
    QTest::newRow("KR with keys 110 and 111") << 3 << 3 << frame_probe::full_packets_and(7, 5)
                                              << rgb_color{153, 3, 0};
}

void tst_steady_effects::spectrum_frames()
{
    QFETCH(int, layout);
    QFETCH(int, brightness);
    QFETCH(std::vector<int>, packets);
    QFETCH(rgb_color, shown);

    spectrum_frame spectrum(layout);
    const effect_frame frame = spectrum.next(brightness, true);
    bool numbered = false;
    QCOMPARE(frame_probe::packet_sizes(frame, &numbered), packets);
    QVERIFY(numbered);
    // One flush, after the last packet, so the keyboard shows the frame.
    QCOMPARE(frame_probe::finish_count(frame), 1);
    QVERIFY(frame.steps.back().kind == frame_step::finish);
    QVERIFY(*frame.preview_all == shown);
    QVERIFY(*frame.fan_full == shown);
    for (const auto& [led, color] : frame_probe::led_colors(frame))
        QVERIFY2(color == shown, qPrintable(QString::number(led)));
    // The packet sizes give only the number of keys; this makes sure that these two are among
    // them.
    if (layout == 3) {
        const auto leds = frame_probe::led_colors(frame);
        QVERIFY(leds.count(key_table::led_from_key(3, 110)));
        QVERIFY(leds.count(key_table::led_from_key(3, 111)));
    }
    // The fan colour is present only when the second argument asks for it.
    QVERIFY(!spectrum.next(brightness, false).fan_full);
}

QTEST_GUILESS_MAIN(tst_steady_effects)
#include "tst_steady_effects.moc"
