// The lighting page with its real engines and keyboard picture: the packets
// it sends, applying, stopping and resetting effects, the lighting record
// and the custom colours.
#include "lighting_fixture.h"

#include "app/globals.h"
#include "layouts/keyboard_key_view.h"
#include "layouts/keyboard_view.h"
#include "lighting/effects/effect_layout.h"
#include "lighting/effects/light_arrow_cmd.h"
#include "lighting/effects/light_cpu_cmd.h"
#include "lighting/effects/light_gyrate_cmd.h"
#include "lighting/effects/light_marquee_cmd.h"
#include "lighting/effects/light_music_cmd.h"
#include "lighting/effects/light_pulse_cmd.h"
#include "lighting/effects/light_rain_cmd.h"
#include "lighting/effects/light_reactive_cmd.h"
#include "lighting/effects/light_ripple_cmd.h"
#include "lighting/effects/light_spectrum_cmd.h"
#include "lighting/effects/light_static_cmd.h"
#include "lighting/effects/light_wave_cmd.h"
#include "lighting/effects/light_wave_view.h"
#include "lighting/light_control_view.h"
#include "storage/readini.h"
#include "tests/storage/storage_fixture.h"
#include "tests/support/fake_hidapi.h"
#include "tests/support/notice_log.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {

// Emits the settings page's own signal, so the page reacts through its connected slots as it would
// to a choice in the list, with no widget to click. Call it before code(), because a setting goes
// to the effect selected at that moment.
void select(light_control_view& page, int effect)
{
    emit page.settings_page()->effect_control_count(effect);
}

// The tens digit of a code picks the setting and the units digit gives its value. In the record
// rows further down 33 gives speed 3, 42 brightness 2, 51 the fan link on and, for the marquee, 11
// direction 1. A code below 10 is the mode, which for Wave is its direction.
void code(light_control_view& page, int c)
{
    emit page.settings_page()->effect_mode_set({QString::number(page.current_effect_index()), QString::number(c)});
}

// Sets the page's current colour. keyboard_customized_left_function() paints a key with the colour
// current at that moment, so a test calls this before it paints.
void colour(light_control_view& page, int r, int g, int b)
{
    emit page.settings_page()->effect_color_code(r, g, b);
}

// Whether a panel's fan-link row shows YES: the lit button carries the "on" picture.
bool panel_shows_fan_link(const QWidget* panel)
{
    // Both buttons are checked, so a row with the two lit, or neither, does not count as YES. The
    // space in the searched text keeps it from matching an "on_" in the middle of a longer word.
    const auto* yes = panel->findChild<QPushButton*>(QStringLiteral("effect_vyro_link_btn_function"));
    const auto* no = panel->findChild<QPushButton*>(QStringLiteral("effect_vyro_unlink_btn_function"));
    const auto lit = [](const QPushButton* b) { return b->styleSheet().contains(QLatin1String(" on_")); };
    return lit(yes) && !lit(no);
}

// The opening packets and the stored record are there when this returns, and tests compare them
// without running the event loop. Frames of a moving effect come later, so tests wait for those
// with QTRY_VERIFY.
void apply(light_control_view& page)
{
    emit page.settings_page()->effect_apply_signals();
}

// Pulse with custom colours, key 12 red: both lighting files are written.
void apply_pulse_with_custom_colours(light_control_view& page)
{
    // The order matters: the colour is set before the key is painted with it, and Pulse is
    // selected before its mode 2 (custom colours) is sent, since the code goes to the selected
    // effect.
    colour(page, 200, 0, 0);
    page.keyboard_customized_left_function(12);
    select(page, 1);
    code(page, 2);
    apply(page);
}

// The key is an index into the picture, not an LED number. effect_led_of_key() gives the LED that
// belongs to it in a packet.
QColor picture_colour(light_control_view& page, int key)
{
    return page.picture()->key_view(key)->color();
}

// The ten fields are effect, mode, direction, red, green, blue, speed, brightness, pattern and fan
// link, the order makeMapToProfile() takes them in. Wave keeps its direction in the mode field.
// The values come from storage and not from the page, so a test sees what was really saved.
QStringList stored_record(const QString& profile = QStringLiteral("PROFILE 1"))
{
    const auto v = readini::readini_profile_light_cmd(profile);
    return QStringList(v.begin(), v.end());
}

// Builds a per-key packet with one entry: byte 2 holds the count, byte 3 stays 0 and the entry
// fills bytes 4 to 7. This is the form read_per_key() decodes, and a byte-by-byte comparison also
// covers the zeros after the entry.
QByteArray per_key_packet(int led, int r, int g, int b)
{
    QByteArray p(64, '\0');
    p[0] = char(0xC0);
    p[1] = char(0x01);
    p[2] = 1;
    p[4] = char(led);
    p[5] = char(r);
    p[6] = char(g);
    p[7] = char(b);
    return p;
}

// Finds the engine by its class among the page's children, so the page keeps ownership and the
// pointer is good only as long as the page lives. The numbers are those of select() and of a
// record's first field. A number outside 0 to 11 gives nullptr.
light_effect_cmd* engine_of(light_control_view& page, int effect)
{
    switch (effect) {
    case 0: return page.findChild<light_static_cmd*>();
    case 1: return page.findChild<light_pulse_cmd*>();
    case 2: return page.findChild<light_wave_cmd*>();
    case 3: return page.findChild<light_gyrate_cmd*>();
    case 4: return page.findChild<light_spectrum_cmd*>();
    case 5: return page.findChild<light_reactive_cmd*>();
    case 6: return page.findChild<light_arrow_cmd*>();
    case 7: return page.findChild<light_ripple_cmd*>();
    case 8: return page.findChild<light_rain_cmd*>();
    case 9: return page.findChild<light_marquee_cmd*>();
    case 10: return page.findChild<light_music_cmd*>();
    case 11: return page.findChild<light_cpu_cmd*>();
    default: return nullptr;
    }
}

// One colour channel of the stored custom colours with no key painted. A saved list has 115
// entries, and the tests compare whole joined lists, so the length has to match as well.
QStringList zeros()
{
    QStringList l;
    for (int i = 0; i < 115; ++i)
        l << QStringLiteral("0");
    return l;
}

// Byte 1 tells the kinds of packet apart: 0x01 for per-key colours, 0xF0 for a flush and 0x00 for
// one colour on the whole keyboard. A moving effect opens with the last two kinds, so a per-key
// packet shows that its frames have started.
bool holds_per_key_packet(const QList<QByteArray>& packets)
{
    for (const QByteArray& p : packets) {
        if (quint8(p[1]) == 0x01)
            return true;
    }
    return false;
}

} // namespace

// QtTest runs each private slot as a test, once for each row of the slot with the same name and
// "_data" where there is one. init() and cleanup() run around each row, so a row starts with a new
// folder, page and packet log and inherits no settings from the row before.
class tst_light_control_view : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void whole_keyboard_colour_packet_and_flush();
    void static_one_colour_at_brightness();
    void static_custom_colours_per_layout_data();
    void static_custom_colours_per_layout();
    void led_reset_leaves_red_and_a_static_record();

    void only_the_last_applied_engine_streams_data();
    void only_the_last_applied_engine_streams();
    void frame_in_flight_of_a_stopped_effect_is_dropped();
    void brightness_zero_sends_black_and_starts_nothing_data();
    void brightness_zero_sends_black_and_starts_nothing();

    void pulse_period_follows_speed_data();
    void pulse_period_follows_speed();
    void record_after_each_steady_effect_data();
    void record_after_each_steady_effect();
    void record_restored_on_profile_load();
    void record_colour_restored_where_the_effect_keeps_none_data();
    void record_colour_restored_where_the_effect_keeps_none();
    void profile_switch_writes_nothing_data();
    void profile_switch_writes_nothing();
    void profile_change_never_stores_old_custom_colours();

    void new_stops_preview_with_their_own_flags();
    void painting_keys_on_the_picture();
    void custom_colours_drive_pulse();
    void every_custom_colour_apply_stores_the_colours_data();
    void every_custom_colour_apply_stores_the_colours();
    void a_lighting_that_cannot_be_saved_goes_back_data();
    void a_lighting_that_cannot_be_saved_goes_back();
    void a_lighting_without_a_folder_tells_why();
    void restored_effect_prepares_the_panel_data();
    void restored_effect_prepares_the_panel();
    void companion_mode_and_direction_selects_the_effect();
    void picture_keeps_its_colours_while_not_mirroring();
    void setting_code_goes_to_the_selected_effect();
    void choosing_a_mode_prepares_the_picture_data();
    void choosing_a_mode_prepares_the_picture();
    void hot_key_after_the_last_effect_applies_static();
    void companion_colour_and_music_mode();
    void sound_control_and_temperature_applied();
    void key_driven_effects_answer_presses_data();
    void key_driven_effects_answer_presses();
    void key_driven_effect_at_brightness_zero_answers_nothing();
    void moving_effects_stream_data();
    void moving_effects_stream();
    void snake_marquee_record_restored();
    void demonstration_from_the_companion();
    void fans_follow_only_the_applied_effect();

private:
    // Members are destroyed in reverse order, so the log and the page go before the folder whose
    // files the page reads and writes. Keep the folder declared first.
    std::unique_ptr<lighting_data_folder> folder;
    std::unique_ptr<light_control_view> page;
    std::unique_ptr<packet_log> log;

    // Builds the test's surroundings in the order they depend on each other. init() calls it with
    // layout 0, and a test that needs another layout calls it again, which replaces all three
    // objects.
    void make_page(int layout = 0)
    {
        log.reset();
        page.reset();
        // The old folder has to be gone before the new one is built, because its destructor sets
        // keyboard_layout_code to 0. Were the new folder simply assigned over it, the old
        // destructor would run last and a layout of 2 would end up as 0.
        folder.reset();
        folder = std::make_unique<lighting_data_folder>(layout);
        QVERIFY(folder->ok());
        // One fan controller, found by the page's probe.
        FakeHidapi::instance().reset();
        // The controller is plugged in before the page is constructed, so that the probe can find
        // it. The reset before it drops controllers and reports of the previous row.
        FakeHidapi::instance().plug_controller(0);
        page = std::make_unique<light_control_view>();
        // The log connects once the page exists, so packets sent during the page's construction
        // are not in it. A test therefore starts from an empty list.
        log = std::make_unique<packet_log>(page.get());
    }
};

void tst_light_control_view::init()
{
    make_page();
}

void tst_light_control_view::cleanup()
{
    // The same order as in make_page(): the listener, then the page, then the folder with its
    // files.
    log.reset();
    page.reset();
    folder.reset();
}

void tst_light_control_view::whole_keyboard_colour_packet_and_flush()
{
    // Each channel is cut to its low byte: 256 becomes 0x00, -1 becomes 0xFF, and 300 - 256 = 44
    // is 0x2C. The call sends its own flush after the colour.
    page->set_led_full(256, -1, 300);
    QCOMPARE(log->packets, (QList<QByteArray>{expected_packet::full(0x00, 0xFF, 0x2C), expected_packet::flush()}));
}

void tst_light_control_view::static_one_colour_at_brightness()
{
    colour(*page, 255, 128, 0);
    // Code 43 is brightness 3 on a scale that ends at 4, so the colour goes out at three quarters:
    // 255 * 3 / 4 = 191 and 128 * 3 / 4 = 96, rounded down.
    code(*page, 43);
    apply(*page);
    QCOMPARE(log->packets, (QList<QByteArray>{expected_packet::flush(), expected_packet::full(191, 96, 0),
                                              expected_packet::flush()}));
    QCOMPARE(picture_colour(*page, 0), QColor(191, 96, 0));
    QCOMPARE(picture_colour(*page, 60), QColor(191, 96, 0));
    // The record keeps the chosen colour unscaled, with the brightness in a field of its own.
    // Storing 191 and 96 instead would dim the colour again at each restore.
    QCOMPARE(stored_record(), (QStringList{"0", "0", "0", "255", "128", "0", "4", "3", "0", "0"}));
}

void tst_light_control_view::static_custom_colours_per_layout_data()
{
    QTest::addColumn<int>("layout");
    QTest::newRow("US") << 0;
    QTest::newRow("ISO") << 1;
    QTest::newRow("JP") << 2;
    QTest::newRow("KR") << 3;
}

// Checks for each layout that the packets hold the layout's lit keys in the order of
// effect_lit_keys(), each with the LED number that layout gives it. Keys that were not painted are
// sent too, as black.
void tst_light_control_view::static_custom_colours_per_layout()
{
    QFETCH(int, layout);
    // init() has already built a page for layout 0. The layout is a global set by the folder, so
    // folder and page are both built anew.
    make_page(layout);

    colour(*page, 0, 255, 0);
    page->keyboard_customized_left_function(5);
    colour(*page, 200, 100, 40);
    page->keyboard_customized_left_function(30);
    code(*page, 1);
    // Brightness 2 of 4 halves the painted colours on their way out: 255 becomes 127 for key 5,
    // and (200, 100, 40) becomes (100, 50, 20) for key 30.
    code(*page, 42);
    apply(*page);

    QVERIFY(log->packets.size() > 2);
    QCOMPARE(log->packets.first(), expected_packet::flush());
    // The per-key packets, then the flush that shows them.
    QCOMPARE(log->packets.last(), expected_packet::flush());
    // Drops the flush at each end, which read_per_key() would count as a packet that is not
    // per-key.
    const per_key_entries e = read_per_key(log->packets.mid(1, log->packets.size() - 2));
    QVERIFY(e.all_per_key);
    const std::vector<int>& keys = effect_lit_keys(layout);
    QCOMPARE(e.entries.size(), int(keys.size()));
    // Packets are filled to 15 entries before the next one starts, so only the last may hold
    // fewer. 100 keys, for example, would take six packets of 15 and one of 10.
    for (int i = 0; i < e.counts.size() - 1; ++i)
        QCOMPARE(e.counts[i], 15);
    for (int i = 0; i < int(keys.size()); ++i) {
        const int key = keys[size_t(i)];
        QList<int> expected{effect_led_of_key(layout, key), 0, 0, 0};
        if (key == 5)
            expected = {expected[0], 0, 127, 0};
        if (key == 30)
            expected = {expected[0], 100, 50, 20};
        QCOMPARE(e.entries[i], expected);
    }

    const auto lists = readini::readini_light_system_color_file("PROFILE 1");
    // The three lists are red, green and blue, indexed by key. They hold the colours as painted,
    // so key 5 has green 255 here although 127 was sent.
    QCOMPARE(lists[1].split(',').value(5), QString("255"));
    QCOMPARE(lists[0].split(',').value(30), QString("200"));
    QCOMPARE(lists[0].split(',').size(), 115);
    QCOMPARE(stored_record(), (QStringList{"0", "1", "0", "200", "100", "40", "4", "2", "0", "0"}));
}

// A reset has to do three things: stop the running effect, show red, and put the settings and the
// record back to their defaults. Wave is started at a speed other than the default so that each of
// these can be seen.
void tst_light_control_view::led_reset_leaves_red_and_a_static_record()
{
    select(*page, 2);
    // Speed 2 differs from the default of 4, so the wave_speed check further down fails if the
    // reset leaves the settings alone.
    code(*page, 32);
    apply(*page);
    auto* wave = page->findChild<light_wave_cmd*>();
    QVERIFY(wave->is_running());
    log->clear();

    emit page->settings_page()->effect_led_reset_emit();

    // Checked straight after the signal, without running the event loop: the reset itself must
    // have stopped Wave by the time it returns.
    QVERIFY(!wave->is_running());
    QCOMPARE(log->packets, (QList<QByteArray>{expected_packet::flush(), expected_packet::full(255, 0, 0),
                                              expected_packet::flush()}));
    QCOMPARE(picture_colour(*page, 10), QColor(255, 0, 0));
    QCOMPARE(page->settings().wave_speed, 4);
    QCOMPARE(page->settings().wave_direction, 0);
    // The reset stores what it shows, so the next start comes up in red Static and not in the Wave
    // applied before.
    QCOMPARE(stored_record(), (QStringList{"0", "0", "0", "255", "0", "0", "4", "4", "0", "0"}));
}

void tst_light_control_view::only_the_last_applied_engine_streams_data()
{
    // Between them the rows use each of the effects 0 to 11 at least once, with engines that run
    // on timers, on threads or on key presses, and Static both as the first and as the second
    // effect.
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("wave then static") << 2 << 0;
    QTest::newRow("spectrum then pulse") << 4 << 1;
    QTest::newRow("pulse then wave") << 1 << 2;
    QTest::newRow("gyrate then spectrum") << 3 << 4;
    QTest::newRow("static then gyrate") << 0 << 3;
    QTest::newRow("ripple then randrop") << 7 << 8;
    QTest::newRow("marquee then reactive") << 9 << 5;
    QTest::newRow("music then flow") << 10 << 6;
    QTest::newRow("temperature then marquee") << 11 << 9;
}

void tst_light_control_view::only_the_last_applied_engine_streams()
{
    QFETCH(int, first);
    QFETCH(int, second);
    select(*page, first);
    apply(*page);
    select(*page, second);
    apply(*page);
    // The page lets packets through from one engine at a time, and streaming_engine() names it.
    // The rest of the test checks that the packets really follow that pointer.
    QCOMPARE(page->streaming_engine(), engine_of(*page, second));
    // Drops the packets the two applies sent. What follows is emitted by hand, so each packet is
    // known in advance and does not depend on a timer or on an engine's frame.
    log->clear();

    // A packet and a flush request of the stopped engine go nowhere...
    emit engine_of(*page, first)->cmd_sand_cmd(per_key_packet(7, 1, 2, 3));
    emit engine_of(*page, first)->cmd_sand_finish_cmd();
    QVERIFY(log->packets.isEmpty());
    // ...while the applied one's pass.
    emit engine_of(*page, second)->cmd_sand_cmd(per_key_packet(7, 1, 2, 3));
    // A finish request carries no data. The page turns it into the flush packet, which is why two
    // signals give two packets.
    emit engine_of(*page, second)->cmd_sand_finish_cmd();
    QCOMPARE(log->packets, (QList<QByteArray>{per_key_packet(7, 1, 2, 3), expected_packet::flush()}));
}

void tst_light_control_view::frame_in_flight_of_a_stopped_effect_is_dropped()
{
    select(*page, 2);
    apply(*page);
    auto* wave = page->findChild<light_wave_cmd*>();
    // Waits for Wave's first frame, so that the engine is known to be streaming when the next one
    // is asked for.
    QTRY_VERIFY(holds_per_key_packet(log->packets));

    // A frame is on its way when Static is applied; when it arrives, it
    // must not overwrite Static's colour.
    wave->frame_tick();
    select(*page, 0);
    log->clear();
    apply(*page);
    // A snapshot taken before the event loop runs. The late frame can be delivered only in the two
    // passes below, so any difference after them comes from that frame.
    const QList<QByteArray> static_packets = log->packets;
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(log->packets, static_packets);
    // Pins the number down to flush, colour, flush, so the comparison above cannot pass with a
    // frame already inside the snapshot.
    QCOMPARE(log->packets.size(), 3);
}

void tst_light_control_view::brightness_zero_sends_black_and_starts_nothing_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<QList<QByteArray>>("packets");
    using namespace expected_packet;
    QTest::newRow("pulse") << 1 << QList<QByteArray>{flush(), full(0, 0, 0), flush()};
    QTest::newRow("wave") << 2 << QList<QByteArray>{flush(), full(0, 0, 0), flush()};
    QTest::newRow("gyrate") << 3 << QList<QByteArray>{flush(), full(0, 0, 0), flush()};
    // Spectrum Cycling opens with one flush more than the other three effects, so the expected
    // packets are a column of the table and not a constant in the test.
    QTest::newRow("spectrum") << 4 << QList<QByteArray>{flush(), flush(), full(0, 0, 0), flush()};
}

void tst_light_control_view::brightness_zero_sends_black_and_starts_nothing()
{
    QFETCH(int, effect);
    QFETCH(QList<QByteArray>, packets);
    // Pulse has no brightness code: its brightness 0 comes from a stored record.
    readini::write_profile_light_cmd("PROFILE 1", page->makeMapToProfile(effect, 0, 0, 255, 0, 0, 2, 0, 0, false));
    // Restores and applies in one call: it reads the record of the current profile, selects the
    // stored effect and starts it as an apply would. The packets can be compared as soon as it
    // returns.
    page->read_light_apply();
    QCOMPARE(log->packets, packets);
    QCOMPARE(picture_colour(*page, 3), QColor(0, 0, 0));
    // A restored effect shows on the picture as after an apply.
    QVERIFY(page->mirrors_picture());
    // The effects 2 to 4 have engines with a running state, which the base class pointer of
    // engine_of() does not offer, hence the cast. None of them may run, whichever effect the row
    // restores.
    for (int e = 2; e <= 4; ++e)
        QVERIFY(!static_cast<light_threaded_effect_cmd*>(engine_of(*page, e))->is_running());
    QCOMPARE(stored_record(), (QStringList{QString::number(effect), "0", "0", "255", "0", "0", "2", "0", "0", "0"}));
}

void tst_light_control_view::pulse_period_follows_speed_data()
{
    QTest::addColumn<int>("speed_code");
    QTest::addColumn<int>("period");
    // Each speed step takes 15 ms off a period of 95 ms: speed 2 gives 95 - 30 = 65 and speed 4
    // gives 95 - 60 = 35, the shortest allowed.
    QTest::newRow("speed 0") << 30 << 95;
    QTest::newRow("speed 2") << 32 << 65;
    QTest::newRow("speed 4") << 34 << 35;
    // Codes above 34 would give 20 ms, 5 ms and negative periods: clamped.
    QTest::newRow("code 39") << 39 << 35;
}

void tst_light_control_view::pulse_period_follows_speed()
{
    QFETCH(int, speed_code);
    QFETCH(int, period);
    select(*page, 1);
    code(*page, speed_code);
    apply(*page);
    // The timer is looked up by its object name among the page's direct children, so renaming or
    // reparenting it breaks this test. The pointer is checked before it is used.
    auto* timer = page->findChild<QTimer*>("pulse_timer", Qt::FindDirectChildrenOnly);
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), period);

    // Applying anything else stops it; stopping twice is harmless.
    select(*page, 0);
    apply(*page);
    page->all_timer_stop();
    QVERIFY(!timer->isActive());
}

void tst_light_control_view::record_after_each_steady_effect_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QStringList>("record");
    // colour (10, 20, 30) and pattern 3 throughout
    QTest::newRow("static") << 0 << QList<int>{42, 51} << QStringList{"0", "0", "0", "10", "20", "30", "4", "2", "0", "1"};
    // Code 1 is the mode and 33 speed 3, while the brightness stays at its default of 4. The
    // pattern field is 0 although pattern 3 was chosen: of the five effects here Wave and Gyrate
    // store the pattern, and the others leave it at 0.
    QTest::newRow("pulse") << 1 << QList<int>{1, 33} << QStringList{"1", "1", "0", "10", "20", "30", "3", "4", "0", "0"};
    QTest::newRow("wave") << 2 << QList<int>{3, 31, 42} << QStringList{"2", "3", "0", "10", "20", "30", "1", "2", "3", "0"};
    // The four codes fill four fields: 1 the mode, 30 speed 0, 41 brightness 1 and 51 the fan
    // link. Speed 0 is a valid setting and must not be taken for a missing one.
    QTest::newRow("gyrate") << 3 << QList<int>{1, 30, 41, 51} << QStringList{"3", "1", "0", "10", "20", "30", "0", "1", "3", "1"};
    QTest::newRow("spectrum") << 4 << QList<int>{34, 43} << QStringList{"4", "0", "0", "10", "20", "30", "4", "3", "0", "0"};
}

void tst_light_control_view::record_after_each_steady_effect()
{
    QFETCH(int, effect);
    QFETCH(QList<int>, codes);
    QFETCH(QStringList, record);
    // The effect is selected before its codes are sent. With the order turned round, the codes
    // would change the settings of Static, which a new page starts with.
    select(*page, effect);
    colour(*page, 10, 20, 30);
    emit page->settings_page()->effect_r_base_layer_combo_count(3);
    for (int c : codes)
        code(*page, c);
    apply(*page);
    QCOMPARE(stored_record(), record);
}

void tst_light_control_view::record_restored_on_profile_load()
{
    // PROFILE 2 holds Wave, direction 3, speed 1, brightness 2, pattern 4.
    readini::write_profile_light_cmd("PROFILE 2", page->makeMapToProfile(2, 3, 0, 1, 2, 3, 1, 2, 4, true));
    // The two reads below take no profile and work on the current one, so the global name has to
    // change before they are called. The profile tab's switch makes the same calls in the same
    // order.
    current_profile_name = "PROFILE 2";
    page->read_pattern_and_customized_color();
    page->read_light_apply();

    QCOMPARE(page->current_effect_index(), 2);
    QCOMPARE(page->settings().wave_direction, 3);
    QCOMPARE(page->settings().wave_speed, 1);
    QCOMPARE(page->settings().wave_bir, 2);
    QVERIFY(page->settings().wave_link);
    // The setting and the panel are checked apart from each other, since a restored setting does
    // not prove that the panel's buttons were updated to match.
    QVERIFY(panel_shows_fan_link(page->findChild<light_wave_view*>()));
    auto* wave = page->findChild<light_wave_cmd*>();
    QVERIFY(wave->is_running());
    QCOMPARE(page->streaming_engine(), wave);
    // value(0) gives an empty array where the log is empty, so a restore that sends nothing shows
    // up as a failed comparison and not as a read outside the list.
    QCOMPARE(log->packets.value(0), expected_packet::flush());
    QTRY_VERIFY(holds_per_key_packet(log->packets));
    // The record stays as stored, its colour included.
    QCOMPARE(page->pattern(), 4);
    QCOMPARE(stored_record("PROFILE 2"), (QStringList{"2", "3", "0", "1", "2", "3", "1", "2", "4", "1"}));
    // Restoring PROFILE 2 must not touch the profile that was current before it. PROFILE 1 still
    // has the record its folder was seeded with.
    QCOMPARE(stored_record("PROFILE 1"), (QStringList{"0", "0", "0", "255", "0", "0", "4", "4", "0", "0"}));

    // Back to PROFILE 1: its factory record is Static red.
    current_profile_name = "PROFILE 1";
    // Wave is still running here, so its packets are dropped first. The comparison below then sees
    // only what the restore of PROFILE 1 sends.
    log->clear();
    page->read_pattern_and_customized_color();
    page->read_light_apply();
    QVERIFY(!wave->is_running());
    QCOMPARE(log->packets, (QList<QByteArray>{expected_packet::flush(), expected_packet::full(255, 0, 0),
                                              expected_packet::flush()}));
    QCOMPARE(page->current_effect_index(), 0);
}

void tst_light_control_view::record_colour_restored_where_the_effect_keeps_none_data()
{
    QTest::addColumn<int>("effect");
    QTest::newRow("Flow") << 6;
    QTest::newRow("Ripple") << 7;
    QTest::newRow("Randrop") << 8;
    QTest::newRow("Snake Marquee") << 9;
}

// These effects send the page's current colour. PROFILE 2 holds one in
// green; blue picked on PROFILE 1 must neither be sent after the switch nor
// replace PROFILE 2's green, and the colour editor shows the green.
void tst_light_control_view::record_colour_restored_where_the_effect_keeps_none()
{
    QFETCH(int, effect);
    const QStringList record{QString::number(effect), "0", "0", "0", "200", "100", "2", "3", "0", "0"};
    // The values match the record above field by field, with green (0, 200, 100), speed 2 and
    // brightness 3. Neither is the default of 4, so settings left at their defaults would show in
    // a rewritten record.
    readini::write_profile_light_cmd("PROFILE 2", page->makeMapToProfile(effect, 0, 0, 0, 200, 100, 2, 3, 0, false));
    // Picks blue through the colour editor itself, so that the editor as well as the page holds a
    // colour the restore has to replace.
    page->settings_page()->light_effect_color_label_effect_set_color(0, 0, 255);

    current_profile_name = "PROFILE 2";
    page->read_pattern_and_customized_color();
    page->read_light_apply();

    QCOMPARE(stored_record("PROFILE 2"), record);
    QVERIFY((page->current_color() == rgb_color{0, 200, 100}));
    QVERIFY((page->settings_page()->current_colour() == rgb_color{0, 200, 100}));
    // The edit field shows the colour as six lower-case hexadecimal digits: 0 is 00, 200 is c8 and
    // 100 is 64. It is checked separately because the text could stay behind when the colour
    // changes.
    QCOMPARE(page->settings_page()->findChild<QLineEdit*>(QStringLiteral("code_edit"))->text(), QStringLiteral("00c864"));
}

void tst_light_control_view::profile_switch_writes_nothing_data()
{
    QTest::addColumn<int>("effect");
    // The mode goes into the record's second field. Wave has its direction there, which is why its
    // row holds 3 and no mode name.
    QTest::addColumn<int>("mode");
    QTest::newRow("Static one colour") << 0 << 0;
    QTest::newRow("Static custom") << 0 << 1;
    QTest::newRow("Pulse one colour") << 1 << 0;
    QTest::newRow("Pulse random") << 1 << 1;
    QTest::newRow("Pulse custom") << 1 << 2;
    QTest::newRow("Wave") << 2 << 3;
    QTest::newRow("Spiral Rainbow") << 3 << 1;
    QTest::newRow("Spectrum Cycling") << 4 << 0;
    QTest::newRow("Reactive one colour") << 5 << 0;
    QTest::newRow("Reactive custom") << 5 << 1;
    QTest::newRow("Reactive random") << 5 << 2;
    QTest::newRow("Flow one colour") << 6 << 0;
    QTest::newRow("Flow colour stops") << 6 << 1;
    QTest::newRow("Ripple one colour") << 7 << 0;
    QTest::newRow("Ripple colour stops") << 7 << 1;
    QTest::newRow("Randrop one colour") << 8 << 0;
    QTest::newRow("Randrop random") << 8 << 1;
    QTest::newRow("Snake Marquee one colour") << 9 << 0;
    QTest::newRow("Snake Marquee random") << 9 << 1;
    QTest::newRow("Sound Control") << 10 << 1;
    QTest::newRow("System Temperature") << 11 << 0;
}

// PROFILE 2 shows Static green; the switch to PROFILE 1, as the profile tab
// makes it, shows PROFILE 1's stored lighting. Neither profile's files change
// by a byte: PROFILE 1's record keeps its blue and every value the effect
// does not use, its custom colours stay as written (short lists included).
// The page takes PROFILE 1's blue, also for Static chosen afterwards.
void tst_light_control_view::profile_switch_writes_nothing()
{
    QFETCH(int, effect);
    QFETCH(int, mode);
    // Reads each file below the PROFILE folder into a map from path to contents. Hidden files are
    // included, so a file that is added or removed changes the map just as a changed byte does. A
    // file that cannot be opened gets a text of its own and is not mistaken for an empty one.
    const auto files = [] {
        QMap<QString, QByteArray> bytes;
        QDirIterator it(data_folder + "/PROFILE", QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            bytes.insert(file.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable"));
        }
        return bytes;
    };
    // Green differs from the blue stored for PROFILE 1, so a colour that stays behind after the
    // switch is seen in the checks at the end.
    readini::write_profile_light_cmd("PROFILE 2", page->makeMapToProfile(0, 0, 0, 0, 255, 0, 4, 4, 0, false));
    current_profile_name = "PROFILE 2";
    page->read_pattern_and_customized_color();
    page->read_light_apply();
    QVERIFY((page->current_color() == rgb_color{0, 255, 0}));

    // The direction, speed, brightness, pattern and link all differ from their defaults. An effect
    // that has no use for one of them would drop it on a rewrite: an apply of Spectrum Cycling
    // stores pattern 0, so the 3 written here would be lost.
    readini::write_profile_light_cmd("PROFILE 1", page->makeMapToProfile(effect, mode, 1, 0, 0, 255, 1, 2, 3, true));
    // The lists have two, one and three entries and not 115. Any save by the page would write them
    // at full length, and the comparison of the files would catch it.
    readini::writeini_light_customized_color("PROFILE 1", "7,8", "9", "10,11,12");
    // Taken after the test's own writes and before the switch, so a difference can come only from
    // the page.
    const QMap<QString, QByteArray> before = files();
    log->clear();
    current_profile_name = "PROFILE 1";
    page->read_pattern_and_customized_color();
    page->read_light_apply();
    QVERIFY(!log->packets.isEmpty());
    QCOMPARE(files(), before);
    QCOMPARE(page->current_effect_index(), effect);
    QVERIFY((page->current_color() == rgb_color{0, 0, 255}));

    // Static in one colour sends the page's current colour, so choosing it shows whether the
    // restored blue survives a change of effect or an older colour comes back.
    select(*page, 0);
    code(*page, 0);
    QVERIFY((page->settings_page()->current_colour() == rgb_color{0, 0, 255}));
    QVERIFY((page->current_color() == rgb_color{0, 0, 255}));
}

void tst_light_control_view::profile_change_never_stores_old_custom_colours()
{
    // PROFILE 2: Static with custom colours, key 0 blue.
    QStringList blue = zeros();
    blue[0] = "255";
    // The lists go in as red, green and blue. Only the third has a value at key 0, so a mix-up of
    // the channels would show as another colour.
    readini::writeini_light_customized_color("PROFILE 2", zeros().join(','),
                                             zeros().join(','), blue.join(','));
    readini::write_profile_light_cmd("PROFILE 2", page->makeMapToProfile(0, 1, 0, 0, 0, 0, 4, 4, 0, false));
    // Key 0 painted red on PROFILE 1, never saved.
    page->keyboard_customized_left_function(0);

    current_profile_name = "PROFILE 2";
    // Called without read_pattern_and_customized_color() before it, so the restore has to load
    // PROFILE 2's custom colours by itself. If it used those in memory, key 0 would go out in the
    // red painted on PROFILE 1.
    page->read_light_apply();

    QCOMPARE(log->packets.last(), expected_packet::flush());
    const per_key_entries e = read_per_key(log->packets.mid(1, log->packets.size() - 2));
    QVERIFY(e.all_per_key);
    // The entries follow the order of the lit keys, and key 0 comes first. It goes out at the full
    // 255 because the stored brightness is 4.
    QCOMPARE(e.entries.value(0), (QList<int>{effect_led_of_key(0, 0), 0, 0, 255}));
    QCOMPARE(readini::readini_light_system_color_file("PROFILE 2")[2], blue.join(','));
    // The painted red was never applied, so the switch must leave it out of PROFILE 1's file as
    // well.
    QCOMPARE(readini::readini_light_system_color_file("PROFILE 1")[0].split(',').value(0), QString("0"));
}

void tst_light_control_view::new_stops_preview_with_their_own_flags()
{
    select(*page, 2);
    apply(*page);
    QVERIFY(page->mirrors_picture());

    // Blue at both ends and nothing between: the preview is blue on every
    // key. Previewed with the rainbow's flags, stops 2..8 would be black.
    colour_stop_values stops{};
    // The first index is the channel, with 2 for blue, and the second is the stop from 0 to 10.
    // Stops that are not set stay black and have no flag, which leaves the colours between to be
    // blended from both ends.
    stops[2][0] = 255;
    stops[2][10] = 255;
    colour_stop_flags present{};
    present[0] = present[10] = true;
    // The values are sent first and the flags second, so the preview sees the new colours together
    // with their own flags only after the second signal.
    emit page->settings_page()->effect_color_select_btn_rgb_array(stops);
    emit page->settings_page()->effect_color_select_btn_ishere(present);

    auto all_blue = [this] {
        // Samples keys across the whole picture, since one blue key could be a moment of the
        // moving wave. Blue may be anything from 100 up, so the test does not depend on the exact
        // level of a blended colour.
        for (int key : {0, 20, 40, 60, 80, 100}) {
            const QColor c = picture_colour(*page, key);
            if (c.red() != 0 || c.green() != 0 || c.blue() < 100)
                return false;
        }
        return true;
    };
    // The picture changes with Wave's next frames and not with the signals, so the check is
    // repeated while the event loop runs.
    QTRY_VERIFY(all_blue());
}

void tst_light_control_view::painting_keys_on_the_picture()
{
    page->show();
    // The page has to be on the screen before the test uses the key positions and sends real mouse
    // events to them.
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    colour(*page, 0, 255, 0);
    code(*page, 1);  // Static with custom colours: clicks paint keys

    keyboard_view* picture = page->picture();
    const int key = 20;
    const QPoint at = picture->key_view(key)->geometry().center();
    // Checks first that the centre of the key is found as that key. If the mapping from point to
    // key were wrong, the clicks below would paint another key and the failure would be harder to
    // place.
    picture->point_to_key(at.x(), at.y());
    QCOMPARE(picture->last_hit_key_number(), key);

    QTest::mouseClick(picture, Qt::LeftButton, {}, at);
    QCOMPARE(page->custom_colors().at(key), (rgb_color{0, 255, 0}));
    QCOMPARE(picture_colour(*page, key), QColor(0, 255, 0));

    // The right button takes a key's colour away by setting it to black. An unpainted key has no
    // state of its own beyond that.
    QTest::mouseClick(picture, Qt::RightButton, {}, at);
    QCOMPARE(page->custom_colors().at(key), (rgb_color{0, 0, 0}));
    QCOMPARE(picture_colour(*page, key), QColor(0, 0, 0));

    // Painting alone stores nothing; the apply does.
    QTest::mouseClick(picture, Qt::LeftButton, {}, at);
    QCOMPARE(readini::readini_light_system_color_file("PROFILE 1")[1].split(',').value(key), QString("0"));
    apply(*page);
    QCOMPARE(readini::readini_light_system_color_file("PROFILE 1")[1].split(',').value(key), QString("255"));

    // Unlike painting, a reset is stored at once: the file is read right after it with no apply
    // between. The picture is cleared in the same call.
    page->reset_customized_color();
    QCOMPARE(readini::readini_light_system_color_file("PROFILE 1")[1], zeros().join(','));
    QCOMPARE(picture_colour(*page, key), QColor(0, 0, 0));
}

void tst_light_control_view::custom_colours_drive_pulse()
{
    colour(*page, 40, 80, 120);
    page->keyboard_customized_left_function(12);
    select(*page, 1);
    code(*page, 2);
    apply(*page);
    // Effects that light keys one at a time first send black to the whole keyboard, so that keys
    // they leave out of their packets do not keep an older colour.
    QCOMPARE(log->packets.mid(0, 3), (QList<QByteArray>{expected_packet::flush(), expected_packet::full(0, 0, 0),
                                                         expected_packet::flush()}));
    // The first breath frame is at full level: only the painted key lights.
    QTRY_VERIFY(log->packets.size() >= 5);
    // The packet has a single entry: Pulse leaves the black keys out, whereas Static with custom
    // colours sends each lit key. The LED number comes from the layout's table, with 12 being the
    // key's place in the picture.
    QCOMPARE(log->packets[3], per_key_packet(effect_led_of_key(0, 12), 40, 80, 120));
    QCOMPARE(log->packets[4], expected_packet::flush());
    QCOMPARE(readini::readini_light_system_color_file("PROFILE 1")[2].split(',').value(12), QString("120"));
}

void tst_light_control_view::every_custom_colour_apply_stores_the_colours_data()
{
    // The mode number for custom colours depends on the effect: 1 for Static and Reactive, 2 for
    // Pulse.
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("mode");
    QTest::newRow("static") << 0 << 1;
    QTest::newRow("pulse") << 1 << 2;
    QTest::newRow("reactive") << 5 << 1;
}

// The record of an apply with custom colours and the stored colours agree,
// so a new start (or a profile switch) shows the painted keys again.
void tst_light_control_view::every_custom_colour_apply_stores_the_colours()
{
    QFETCH(int, effect);
    QFETCH(int, mode);
    colour(*page, 40, 80, 120);
    page->keyboard_customized_left_function(12);
    select(*page, effect);
    code(*page, mode);
    apply(*page);
    // Only the effect and the mode are compared, as the other fields differ from effect to effect.
    // They are what a restore needs to know that the stored colours are to be used.
    QCOMPARE(stored_record().mid(0, 2), (QStringList{QString::number(effect), QString::number(mode)}));
    QCOMPARE(readini::readini_light_system_color_file("PROFILE 1")[2].split(',').value(12), QString("120"));

    log.reset();
    // Stands for a new start of the program: a new page on the same folder. make_page() would not
    // do here, because it replaces the folder and with it the files under test.
    page = std::make_unique<light_control_view>();
    page->read_light_apply();
    QCOMPARE(page->current_effect_index(), effect);
    QCOMPARE(page->custom_colors().at(12), (rgb_color{40, 80, 120}));
}

void tst_light_control_view::a_lighting_that_cannot_be_saved_goes_back_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("effect");   // the effect the record holds afterwards
    QTest::addColumn<int>("red");      // key 12's custom red afterwards, in the file and on the page
    // Pulse with custom colours is applied over Static in one colour: its
    // colours are saved, then its record is refused; or its colours are
    // refused, and it runs with those the file holds (none saved yet).
    QTest::newRow("record") << "light_apply.ini" << 0 << 200;
    QTest::newRow("custom colours") << "CUSTOMIZED.ini" << 1 << 0;
}

// A write-protected lighting file (root included): the user is told once,
// the file keeps what it held, and the page and the keyboard go back to it,
// so they agree with the next start.
void tst_light_control_view::a_lighting_that_cannot_be_saved_goes_back()
{
    QFETCH(QString, file);
    QFETCH(int, effect);
    QFETCH(int, red);
    colour(*page, 10, 20, 30);
    // This red of 10 stays on the page, as Static in one colour does not save it. The rows expect
    // 200 or 0, so a 10 at the end would mean that the page had kept its own unsaved colour.
    page->keyboard_customized_left_function(12);
    select(*page, 0);
    apply(*page);
    // Protected only after the first apply, so the Static record is in place and there is a saved
    // state to go back to.
    QVERIFY(write_protect(data_folder + QStringLiteral("/PROFILE/PROFILE 1/lightfile/") + file));
    // The log starts after the setup, so it counts only what the failing apply reports.
    notice_log told;

    apply_pulse_with_custom_colours(*page);
    // The notice is shown from the event loop and not during the apply, hence the wait. Exactly
    // one is expected, although the apply writes two files.
    QTRY_COMPARE(told.texts.size(), 1);
    // The profile name is shown with a no-break space between PROFILE and 1, so a comparison with
    // a plain space would fail here.
    QCOMPARE(told.texts.first(), QStringLiteral("Not saved: the %1 of \"PROFILE\u00a01\" (lightfile/%2). Writing failed "
                                                "(write-protected, or the disk is full). The page and the keyboard "
                                                "show what was saved before.")
                                     .arg(file == "light_apply.ini" ? "lighting" : "custom colours", file));
    // Storage and page are compared with the same expected values, first for the effect and then
    // for key 12, so the two cannot drift apart unnoticed.
    QCOMPARE(stored_record().constFirst(), QString::number(effect));
    QCOMPARE(page->current_effect_index(), effect);
    QCOMPARE(readini::readini_light_system_color_file("PROFILE 1")[0].split(',').value(12), QString::number(red));
    QCOMPARE(int(page->custom_colors().at(12).r), red);
}

// With no data folder the slot links no folder: the notice says what was not
// saved and why, and names no file that refused it nor an empty profile.
void tst_light_control_view::a_lighting_without_a_folder_tells_why()
{
    // An empty profile name leads to no folder, so both writes of the apply fail, the colours as
    // well as the record.
    current_profile_name.clear();
    notice_log told;
    apply_pulse_with_custom_colours(*page);
    QTRY_COMPARE(told.texts.size(), 1);
    // The two failures are put together in one notice, with the colours before the lighting, the
    // order in which the apply saves them. The reason follows once for both.
    QCOMPARE(told.texts.first(), QStringLiteral("Not saved: the custom colours. Not saved: the lighting. No profile "
                                                "folder is linked to this profile (the program's data folder is "
                                                "missing or cannot be written)."));
}

void tst_light_control_view::restored_effect_prepares_the_panel_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("other_mode");   // the panel's mode before the restore
    // A cover that is shown blocks its editor. The stop editor is open for Wave, Spiral Rainbow
    // and the colour-stop modes of Flow and Ripple. The colour editor is covered for Spectrum
    // Cycling and the random modes, which do not use the chosen colour.
    QTest::addColumn<bool>("stops_cover");
    QTest::addColumn<bool>("colour_cover");
    QTest::newRow("static one colour") << 0 << 0 << 1 << true << false;
    QTest::newRow("static custom") << 0 << 1 << 0 << true << false;
    QTest::newRow("pulse one colour") << 1 << 0 << 1 << true << false;
    QTest::newRow("pulse random") << 1 << 1 << 0 << true << true;
    QTest::newRow("pulse custom") << 1 << 2 << 1 << true << false;
    QTest::newRow("wave") << 2 << 3 << 0 << false << false;
    QTest::newRow("spiral rainbow") << 3 << 1 << 0 << false << false;
    // Both modes are 0 here and for System Temperature, which have no second mode in this table.
    // In the other rows they differ, so the restore has to change the panel.
    QTest::newRow("spectrum cycling") << 4 << 0 << 0 << true << true;
    QTest::newRow("reactive one colour") << 5 << 0 << 2 << true << false;
    QTest::newRow("reactive custom") << 5 << 1 << 2 << true << false;
    QTest::newRow("reactive random") << 5 << 2 << 0 << true << true;
    QTest::newRow("flow one colour") << 6 << 0 << 1 << true << false;
    QTest::newRow("flow colour stops") << 6 << 1 << 0 << false << false;
    QTest::newRow("ripple one colour") << 7 << 0 << 1 << true << false;
    QTest::newRow("ripple colour stops") << 7 << 1 << 0 << false << false;
    QTest::newRow("randrop one colour") << 8 << 0 << 1 << true << false;
    QTest::newRow("randrop random") << 8 << 1 << 0 << true << true;
    QTest::newRow("snake marquee one colour") << 9 << 0 << 1 << true << false;
    QTest::newRow("snake marquee random") << 9 << 1 << 0 << true << true;
    QTest::newRow("sound control") << 10 << 2 << 0 << true << false;
    QTest::newRow("system temperature") << 11 << 0 << 0 << true << false;
}

// After a restore the list, the panel and the covers of the stop and colour
// editors show the stored effect in its stored mode, whether the list had
// another effect selected or the same one in another mode.
void tst_light_control_view::restored_effect_prepares_the_panel()
{
    QFETCH(int, effect);
    QFETCH(int, mode);
    QFETCH(int, other_mode);
    QFETCH(bool, stops_cover);
    QFETCH(bool, colour_cover);
    light_effect_view* settings_page = page->settings_page();
    const QWidget* stops = settings_page->findChild<QWidget*>(QStringLiteral("stops_cover"));
    const QWidget* colours = settings_page->findChild<QWidget*>(QStringLiteral("colour_cover"));
    // The text passed in says which of the two restores failed, since both run through these
    // checks. isHidden() is used because the page is never shown in this test, and isVisible()
    // would be false for covered and open editors alike.
    auto check = [&](const char* when) {
        QVERIFY2(settings_page->effect_control_index() == effect, when);
        QVERIFY2(page->current_effect_index() == effect, when);
        QVERIFY2(!stops->isHidden() == stops_cover, when);
        QVERIFY2(!colours->isHidden() == colour_cover, when);
        // The palette must follow the cover: it refuses clicks while the cover is shown and takes
        // them again afterwards.
        QVERIFY2(settings_page->palette_accepts_clicks() == !colour_cover, when);
    };
    const QString record = QStringLiteral("%1,%2,0,255,0,0,4,4,0,0").arg(effect).arg(mode);
    auto restore = [&] {
        readini::write_profile_light_cmd("PROFILE 1", page->makeMapToProfile(effect, mode, 0, 255, 0, 0, 4, 4, 0,
                                                                             false));
        page->read_light_apply();
    };

    // Another effect selected; the stored effect last in another mode.
    select(*page, effect);
    code(*page, other_mode);
    // Needs an effect other than the one being restored: Static, or Pulse when Static itself is
    // the one.
    select(*page, effect == 0 ? 1 : 0);
    restore();
    check("from another effect");

    // The same effect selected, in another mode.
    select(*page, effect);
    // The effect does not change this time, so a restore that relied on a change of the list's
    // selection would leave the panel in the other mode.
    code(*page, other_mode);
    restore();
    check("from the same effect");
    QCOMPARE(stored_record().join(','), record);
}

void tst_light_control_view::companion_mode_and_direction_selects_the_effect()
{
    light_effect_view* settings_page = page->settings_page();
    const QWidget* stops = settings_page->findChild<QWidget*>(QStringLiteral("stops_cover"));
    // The first number is the effect and the second its mode, as the record below shows. Mode 1 of
    // Ripple uses colour stops, so the cover of the stop editor has to go.
    page->socke_change_mode_dir(7, 1);
    QCOMPARE(settings_page->effect_control_index(), 7);
    QCOMPARE(page->current_effect_index(), 7);
    QVERIFY(stops->isHidden());
    // The companion's call only selects and prepares. The record changes with the apply, as it
    // does for a choice made on the page.
    apply(*page);
    QCOMPARE(stored_record().mid(0, 2), (QStringList{"7", "1"}));

    // Again for the effect already selected: the mode still prepares the page.
    page->socke_change_mode_dir(7, 0);
    QCOMPARE(settings_page->effect_control_index(), 7);
    QVERIFY(!stops->isHidden());

    // Not an effect of the list: nothing changes.
    page->socke_change_mode_dir(9487, 1);
    QCOMPARE(settings_page->effect_control_index(), 7);
    QCOMPARE(page->current_effect_index(), 7);
}

void tst_light_control_view::picture_keeps_its_colours_while_not_mirroring()
{
    select(*page, 4);
    apply(*page);
    QVERIFY(page->mirrors_picture());
    // Waits until the picture has left plain red, which shows that it follows the frames before
    // mirroring is turned off.
    QTRY_VERIFY(picture_colour(*page, 0) != QColor(255, 0, 0));

    // Choosing Static on the settings page turns mirroring off; Spectrum
    // Cycling keeps reaching the keyboard.
    select(*page, 0);
    QVERIFY(!page->mirrors_picture());
    // Taken after the selection, because choosing an effect may itself recolour the picture.
    const QColor shown = picture_colour(*page, 0);
    log->clear();
    // Four more packets show that frames went on arriving. Without this wait the picture would be
    // unchanged simply because nothing had happened yet.
    QTRY_VERIFY(log->packets.size() >= 4);
    QCOMPARE(picture_colour(*page, 0), shown);
}

void tst_light_control_view::setting_code_goes_to_the_selected_effect()
{
    select(*page, 2);
    // The pair names effect 3, but the selected effect is 2 and gets the brightness. Gyrate keeps
    // its default of 4.
    emit page->settings_page()->effect_mode_set({"3", "42"});
    QCOMPARE(page->settings().wave_bir, 2);
    QCOMPARE(page->settings().gyrate_bir, 4);
    // A code that is not a number leaves the settings as they are.
    emit page->settings_page()->effect_mode_set({"2", "x"});
    QCOMPARE(page->settings().wave_direction, 0);
}

void tst_light_control_view::choosing_a_mode_prepares_the_picture_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QColor>("picture");
    QTest::addColumn<int>("packets");  // sent to the keyboard by the choice itself
    // The current colour is (10, 20, 30) before the choice.
    QTest::newRow("flow stops") << 6 << 1 << QColor(0, 0, 0) << 0;
    QTest::newRow("flow one colour") << 6 << 0 << QColor(10, 20, 30) << 0;
    QTest::newRow("ripple stops") << 7 << 1 << QColor(0, 0, 0) << 0;
    QTest::newRow("pulse random") << 1 << 1 << QColor(10, 20, 30) << 0;
    QTest::newRow("randrop random") << 8 << 1 << QColor(10, 20, 30) << 0;
    QTest::newRow("marquee one colour") << 9 << 0 << QColor(10, 20, 30) << 0;
    // The one row where the choice alone reaches the keyboard, with two packets. Modes with colour
    // stops and Sound Control turn the picture black, and the other rows fill it with the current
    // colour.
    QTest::newRow("sound control mode 3") << 10 << 2 << QColor(0, 0, 0) << 2;
}

void tst_light_control_view::choosing_a_mode_prepares_the_picture()
{
    QFETCH(int, effect);
    QFETCH(int, mode);
    QFETCH(QColor, picture);
    QFETCH(int, packets);
    select(*page, effect);
    colour(*page, 10, 20, 30);
    // Cleared after the effect and the colour are set, so the count covers the choice of the mode
    // and nothing before it.
    log->clear();
    code(*page, mode);
    QCOMPARE(picture_colour(*page, 33), picture);
    // Choosing a mode turns mirroring off, so that frames of an effect still running do not paint
    // over the prepared picture. Sound Control is let through in either state.
    QVERIFY(!page->mirrors_picture() || effect == 10);
    QCOMPARE(log->packets.size(), packets);
}

void tst_light_control_view::hot_key_after_the_last_effect_applies_static()
{
    // Static applied in blue remembers it; the hot key comes back to it from
    // the last effect of the list.
    colour(*page, 0, 0, 255);
    apply(*page);
    page->settings_page()->set_effect_control_count(11);
    // Green becomes the current colour, so the blue in the expected packet can come only from what
    // Static remembered and not from the page's current colour.
    colour(*page, 0, 255, 0);
    log->clear();
    // Moves one effect on from 11, wraps round to 0 and applies it in the same call, with no apply
    // signal from the settings page.
    page->hot_key_change_light_effect();
    QCOMPARE(page->current_effect_index(), 0);
    QCOMPARE(log->packets, (QList<QByteArray>{expected_packet::flush(), expected_packet::full(0, 0, 255),
                                              expected_packet::flush()}));
}

void tst_light_control_view::companion_colour_and_music_mode()
{
    page->socke_set_color(1, 2, 3);
    // The next APPLY sends the companion's colour: the colour editor shows it.
    QVERIFY((page->settings_page()->current_colour() == rgb_color{1, 2, 3}));
    QCOMPARE(page->settings_page()->findChild<QLineEdit*>(QStringLiteral("code_edit"))->text(), QStringLiteral("010203"));
    // Selects and applies at once, unlike socke_change_mode_dir(), which waits for an apply.
    page->socke_change_mode(0);
    QCOMPARE(log->packets, (QList<QByteArray>{expected_packet::flush(), expected_packet::full(1, 2, 3),
                                              expected_packet::flush()}));
    QCOMPARE(page->current_effect_index(), 0);

    log->clear();
    page->socke_change_music_mode(0);
    // The companion's music mode 0 is held as -1, outside the modes that start at 0. The keyboard
    // is made black once, with a flush after the colour and none before it.
    QCOMPARE(page->settings().music_mode, -1);
    QCOMPARE(log->packets, (QList<QByteArray>{expected_packet::full(0, 0, 0), expected_packet::flush()}));

    page->socke_effect_mode_set_function(10, 76);  // no seventh row: ignored
    QCOMPARE(page->settings().music_row_colors, effect_settings::default_music_rows());
    // 70 plus the row sets a music row to the current colour. 75 is row 5, the last of six, and
    // takes the companion's (1, 2, 3).
    page->socke_effect_mode_set_function(10, 75);
    QCOMPARE(page->settings().music_row_colors.at(5), (rgb_color{1, 2, 3}));
}

void tst_light_control_view::sound_control_and_temperature_applied()
{
    select(*page, 10);
    code(*page, 2);
    // Choosing mode 2 has already sent two packets, as the row for Sound Control above expects, so
    // they are dropped before the apply is measured.
    log->clear();
    apply(*page);
    using namespace expected_packet;
    // Black with a flush, then the clean whole-keyboard packet without one.
    QCOMPARE(log->packets.mid(0, 4), (QList<QByteArray>{flush(), full(0, 0, 0), flush(), full(0, 0, 0)}));
    auto* music_timer = page->findChild<QTimer*>("music_timer", Qt::FindDirectChildrenOnly);
    QVERIFY(music_timer->isActive());
    // 50 ms gives the effect up to 20 steps a second.
    QCOMPARE(music_timer->interval(), 50);
    QCOMPARE(stored_record(), (QStringList{"10", "2", "0", "255", "0", "0", "4", "4", "0", "0"}));

    select(*page, 11);
    log->clear();
    apply(*page);
    // Applying another effect has to stop the timer. Left running, it would go on working for an
    // effect that is no longer shown.
    QVERIFY(!music_timer->isActive());
    // Only the first three packets are compared, since the temperature engine may add its own at
    // any time after them.
    QCOMPARE(log->packets.mid(0, 3), (QList<QByteArray>{flush(), full(0, 0, 0), flush()}));
    auto* cpu = page->findChild<light_cpu_cmd*>();
    QVERIFY(cpu->is_running());
    QCOMPARE(stored_record(), (QStringList{"11", "0", "0", "255", "0", "0", "4", "4", "0", "0"}));

    select(*page, 0);
    apply(*page);
    QVERIFY(!cpu->is_running());
}

void tst_light_control_view::fans_follow_only_the_applied_effect()
{
    // Reads the colour the emulated controller holds for one LED, so the test sees what arrived at
    // the fans and not what the page meant to send. Number 0 is the controller plugged in by
    // make_page().
    auto fan_led = [](int port, int led) {
        const FanControllerEmulator::Rgb c = FakeHidapi::instance().controller(0).leds(port)[size_t(led)];
        return QColor(c.r, c.g, c.b);
    };

    // Static with the fan link: the fans get the colour at the brightness.
    colour(*page, 255, 128, 0);
    code(*page, 43);
    // Code 51 turns the fan link on for the selected effect. Each effect has its own link setting,
    // so it is sent again for Spectrum Cycling below.
    code(*page, 51);
    apply(*page);
    for (int port = 0; port < 5; ++port)
        QTRY_COMPARE(fan_led(port, 0), QColor(191, 96, 0));

    // Spectrum Cycling with the fan link mirrors its colour on the fans.
    select(*page, 4);
    code(*page, 51);
    apply(*page);
    QTRY_VERIFY(fan_led(0, 0) != QColor(191, 96, 0));

    // After Wave is applied, a late fan colour of Spectrum Cycling is dropped
    // and Wave's own fan ring passes.
    select(*page, 2);
    apply(*page);
    // Marks where the reports stand now, so that the search at the end leaves out those written
    // for Static and Spectrum Cycling.
    const int reports_before = FakeHidapi::instance().reports().size();
    emit page->findChild<light_spectrum_cmd*>()->cmd_change_vyro_full_color(1, 2, 3);
    // The whole ring gets one colour, so any LED can be checked for it. Three different channel
    // values make a swapped channel visible.
    fan_ring_colors ring;
    ring.r.fill(9);
    ring.g.fill(8);
    ring.b.fill(7);
    emit page->findChild<light_wave_cmd*>()->cmd_vyro_compute_color_sand_cmd(ring);
    // The fan link writes in order: once Wave's ring is there, the late
    // colour would have been written before it.
    QTRY_COMPARE(fan_led(2, 5), QColor(9, 8, 7));
    const QVector<FakeHidapi::Report> reports = FakeHidapi::instance().reports();
    // The colour sits in bytes 5 to 7 of a report in the order green, red, blue, so (1, 2, 3)
    // would appear as 02 01 03. Checking the reports finds the late colour even if the ring has
    // already replaced it on the fans.
    for (int i = reports_before; i < reports.size(); ++i)
        QVERIFY(reports.at(i).data.mid(5, 3) != QByteArray::fromHex("020103"));
}

void tst_light_control_view::key_driven_effects_answer_presses_data()
{
    QTest::addColumn<int>("effect");
    QTest::newRow("reactive") << 5;
    QTest::newRow("flow") << 6;
    QTest::newRow("ripple") << 7;
}

void tst_light_control_view::key_driven_effects_answer_presses()
{
    QFETCH(int, effect);
    select(*page, effect);
    apply(*page);
    // Nothing runs until a key is pressed: the keyboard is black.
    QCOMPARE(log->packets, (QList<QByteArray>{expected_packet::flush(), expected_packet::full(0, 0, 0),
                                              expected_packet::flush()}));
    // These effects count as applied without any frames: the page accepts key presses for them and
    // already lets their engine's packets through.
    QVERIFY(page->answers_keys());
    QCOMPARE(page->streaming_engine(), engine_of(*page, effect));

    const int led = effect_led_of_key(0, 40);
    log->clear();
    // The page takes a key as a row and a column of eight, which together give the LED number. LED
    // 43, for instance, would be passed as 5 and 3, since 5 * 8 + 3 = 43.
    page->start_function_by_key(led / 8, led % 8);
    QTRY_VERIFY(holds_per_key_packet(log->packets));

    log->clear();
    page->start_function_by_soket_key(0x04);  // the companion's "A"
    QTRY_VERIFY(holds_per_key_packet(log->packets));

    // Once another effect is applied, key presses start nothing.
    select(*page, 0);
    apply(*page);
    QVERIFY(!page->answers_keys());
    log->clear();
    // Both ways in are tried again, the keyboard's own key and the companion's. Each has to check
    // for itself that the applied effect answers keys.
    page->start_function_by_key(led / 8, led % 8);
    page->start_function_by_soket_key(0x04);
    QCoreApplication::processEvents();
    QVERIFY(log->packets.isEmpty());
}

void tst_light_control_view::key_driven_effect_at_brightness_zero_answers_nothing()
{
    // Flow with brightness 0 in the eighth field. A key press could show only black, so the page
    // does not take presses at all, although Flow stays the current effect.
    readini::write_profile_light_cmd("PROFILE 1", page->makeMapToProfile(6, 0, 0, 255, 0, 0, 4, 0, 0, false));
    page->read_light_apply();
    QCOMPARE(page->current_effect_index(), 6);
    QVERIFY(!page->answers_keys());
}

void tst_light_control_view::moving_effects_stream_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QStringList>("record");
    // Code 1 is the mode and 33 speed 3. The brightness was not set and is stored as its default
    // of 4.
    QTest::newRow("randrop") << 8 << QList<int>{1, 33}
                             << QStringList{"8", "1", "0", "255", "0", "0", "3", "4", "0", "0"};
    // Code 11 is direction 1 and goes into the third field, leaving the mode at 0. Code 42 is
    // brightness 2.
    QTest::newRow("snake marquee") << 9 << QList<int>{11, 42}
                                   << QStringList{"9", "0", "1", "255", "0", "0", "4", "2", "0", "0"};
}

void tst_light_control_view::moving_effects_stream()
{
    QFETCH(int, effect);
    QFETCH(QList<int>, codes);
    QFETCH(QStringList, record);
    select(*page, effect);
    for (int c : codes)
        code(*page, c);
    apply(*page);
    QCOMPARE(log->packets.mid(0, 3), (QList<QByteArray>{expected_packet::flush(), expected_packet::full(0, 0, 0),
                                                         expected_packet::flush()}));
    // Skips the three opening packets and waits for frames, which come from the running engine
    // after the apply has returned.
    QTRY_VERIFY(holds_per_key_packet(log->packets.mid(3)));
    QCOMPARE(stored_record(), record);
}

void tst_light_control_view::snake_marquee_record_restored()
{
    const QStringList record{"9", "1", "1", "255", "0", "0", "2", "3", "0", "0"};
    // Mode, direction, speed and brightness are all set to values other than the defaults, and the
    // last two differ from each other, so a swapped pair of fields would be noticed there.
    readini::write_profile_light_cmd("PROFILE 1", page->makeMapToProfile(9, 1, 1, 255, 0, 0, 2, 3, 0, false));
    page->read_light_apply();
    QCOMPARE(page->settings().marquee_mode, 1);
    QCOMPARE(page->settings().marquee_direction, 1);
    QCOMPARE(page->settings().marquee_speed, 2);
    QCOMPARE(page->settings().marquee_bir, 3);
    QTRY_VERIFY(holds_per_key_packet(log->packets));
    QCOMPARE(stored_record(), record);
}

void tst_light_control_view::demonstration_from_the_companion()
{
    const QStringList before = stored_record();
    // Here 9487 starts the demonstration, while socke_change_mode_dir() ignores the same number.
    // It streams like an applied effect but writes no record, so the next start shows the user's
    // own lighting.
    page->socke_change_mode(9487);
    QCOMPARE(log->packets.mid(0, 3), (QList<QByteArray>{expected_packet::flush(), expected_packet::full(0, 0, 0),
                                                         expected_packet::flush()}));
    QTRY_VERIFY(holds_per_key_packet(log->packets.mid(3)));
    QCOMPARE(stored_record(), before);

    // Any apply ends it.
    page->socke_change_mode(0);
    // Drops the packets of the apply itself. A frame of the demonstration still on its way would
    // be delivered by the pass of the event loop that follows.
    log->clear();
    QCoreApplication::processEvents();
    QVERIFY(log->packets.isEmpty());
}

// Creates the application object the widgets need and runs the test class. The .moc file is
// included below because a class with Q_OBJECT defined in a .cpp file needs its generated code in
// the same file.
QTEST_MAIN(tst_light_control_view)
#include "tst_light_control_view.moc"
