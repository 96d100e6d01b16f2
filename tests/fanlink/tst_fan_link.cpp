// The fan link on the emulated fan controllers and power supply: probing,
// the reports each wrapper operation sends, the step cursor, devices that
// vanish or fall silent, and the power supply's model check.

#include "fanlink/VyroPlusRGB_Lib.h"
#include "fanlink/fan_controller_link.h"
#include "fanlink/fan_link_devices.h"
#include "fanlink/fan_link_worker.h"
#include "tests/support/fake_hidapi.h"

#include <QSignalSpy>
#include <QtTest>

#include <condition_variable>
#include <mutex>
#include <thread>

// Runs the fan wrapper and the link below it against emulated HID devices and compares the reports
// those devices received with the expected bytes, order and count. A test plugs devices into one
// process-wide fake bus, builds the wrapper, whose constructor probes the bus, calls an operation
// and then reads the bus back. Sending happens on a worker thread, so wrapper tests call
// wait_for_sends before they look at reports or LED colours. The bus is reset before each test and
// checked for misuse and faults after it. The metatype declaration lets a colour be a test table
// column.
Q_DECLARE_METATYPE(FanControllerEmulator::Rgb)

namespace {

using Rgb = FanControllerEmulator::Rgb;

constexpr quint16 controller_product(int n)
{
    return static_cast<quint16>(FanControllerEmulator::first_product_id + n);
}

FakeHidapi& bus()
{
    return FakeHidapi::instance();
}

// Has to run before the wrapper or link probes, because a device plugged in later is not used
// until the next probe. An empty model plugs no power supply.
void plug(const QVector<int>& controllers, const QByteArray& psu_model = QByteArray())
{
    for (const int n : controllers)
        bus().plug_controller(n);
    if (!psu_model.isEmpty())
        bus().plug_psu(psu_model);
}

// One entry for each recorded report in order of arrival, so a comparison checks order and count
// together. Hellos and the model query are included unless the reports were cleared after probing.
QVector<quint16> report_products()
{
    QVector<quint16> products;
    for (const FakeHidapi::Report& report : bus().reports())
        products << report.product;
    return products;
}

bool all_leds(const FanControllerEmulator::Leds& leds, const Rgb& colour)
{
    return std::all_of(leds.begin(), leds.end(), [&colour](const Rgb& led) { return led == colour; });
}

// An invalid QVariant leaves its key out of the map, which is how the table tests a missing box or
// fan number. Green and blue are all zeros, so only red and the brightness list decide the result.
QVariantMap fan_map(const QVariant& box, const QVariant& fan, const QString& r, const QString& a)
{
    const QString zeros = QStringLiteral("0,0,0,0,0,0,0,0,0,0,0,0");
    QVariantMap map{ { "fan_type", "1" }, { "color_r", r }, { "color_g", zeros }, { "color_b", zeros },
                     { "color_a", a } };
    if (box.isValid())
        map.insert("box_number", box);
    if (fan.isValid())
        map.insert("fan_number", fan);
    return map;
}

// Lets a stalled device go on its own after a while, so that a caller that
// wrongly waits for the device comes back and the test can tell instead of
// hanging; normally the test lets it go first.
class stall_release
{
public:
    explicit stall_release(quint16 product)
        : thread_([this, product] {
            std::unique_lock<std::mutex> lock(mutex_);
            // The predicate is tested before sleeping and after each wake-up, so a release that
            // comes before the thread gets here is not lost and a spurious wake-up does not end
            // the stall early.
            changed_.wait_for(lock, std::chrono::seconds(5), [this] { return released_; });
            bus().set_stalled(product, false);
        })
    {
        bus().set_stalled(product, true);
    }
    ~stall_release()
    {
        release();
        thread_.join();
    }
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            released_ = true;
        }
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    // Declared last because members are initialised in declaration order: the thread starts at
    // once and uses the mutex, the condition variable and the flag.
    std::thread thread_;
};

// Byte 5 of each LED report to `product`: the first LED's green.
QVector<int> first_greens(quint16 product)
{
    // Takes the product's reports of whatever kind, so a caller has to clear the reports after
    // probing or hellos would be read as colours.
    QVector<int> greens;
    for (const FakeHidapi::Report& report : bus().reports()) {
        // The power supply's colours start one byte earlier than a controller's, so its first
        // green is byte 4.
        if (report.product == product)
            greens << quint8(report.data.at(product == PsuEmulator::product_id ? 4 : 5));
    }
    return greens;
}

const QString red_first = QStringLiteral("255,0,0,0,0,0,0,0,0,0,0,0");
const QString all_ones = QStringLiteral("1,1,1,1,1,1,1,1,1,1,1,1");

} // namespace

class tst_fan_link : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void probe_data();
    void probe();
    void probe_again_reopens_and_initialises_hidapi_once();
    void hello_write_failure_leaves_controller_out();
    void single_colour_on_every_port_then_psu();
    void per_led_colours_on_every_port_then_psu();
    void level_display_shows_stored_colours();
    void channel_addresses_controller_and_port();
    void disconnected_channel_does_not_stop_the_list();
    void colour_map_data();
    void colour_map();
    void next_step_data();
    void next_step();
    void controller_vanishing_mid_stream_is_dropped();
    void psu_vanishing_mid_stream_is_dropped();
    void silent_psu_does_not_slow_every_frame();
    void reports_are_written_off_the_calling_thread_in_order();
    void stalled_device_does_not_block_the_caller();
};

// Qt Test calls this before each test function and each data row, so that plugged devices and
// recorded reports do not carry over into the next one.
void tst_fan_link::init()
{
    bus().reset();
}

// Runs after each test or row, when the test's local wrapper is already destroyed, so misuse while
// closing handles counts too. A test can therefore fail here although its own checks passed.
void tst_fan_link::cleanup()
{
    QCOMPARE(bus().misuse(), QStringList());
    for (int n = 0; n < FakeHidapi::controller_count; ++n)
        QCOMPARE(bus().controller(n).faults(), QStringList());
    QCOMPARE(bus().psu().faults(), QStringList());
}

// Channels are controller times 10 plus port, ports 0 to 4: controller 3 gives 30 to 34. The list
// is ascending although that row plugs 3 before 0, and the power supply adds no channel. Hyphens
// in the model do not matter but a suffix does: V-P-S-8-5-0-G is accepted, VPS850GX is not.
void tst_fan_link::probe_data()
{
    QTest::addColumn<QVector<int>>("controllers");
    QTest::addColumn<QByteArray>("psu_model");
    QTest::addColumn<bool>("psu_accepted");
    QTest::addColumn<QVector<int>>("channels");

    QTest::newRow("nothing") << QVector<int>{} << QByteArray() << false << QVector<int>{};
    QTest::newRow("controllers 0 and 3") << QVector<int>{ 3, 0 } << QByteArray() << false
                                         << QVector<int>{ 0, 1, 2, 3, 4, 30, 31, 32, 33, 34 };
    QTest::newRow("last controller, accepted psu") << QVector<int>{ 15 } << QByteArray("V-P-S-8-5-0-G") << true
                                                   << QVector<int>{ 150, 151, 152, 153, 154 };
    QTest::newRow("psu of another model") << QVector<int>{} << QByteArray("XR-1000") << false << QVector<int>{};
    QTest::newRow("psu model with a suffix") << QVector<int>{} << QByteArray("VPS850GX") << false
                                             << QVector<int>{};
}

void tst_fan_link::probe()
{
    QFETCH(QVector<int>, controllers);
    QFETCH(QByteArray, psu_model);
    QFETCH(bool, psu_accepted);
    QFETCH(QVector<int>, channels);
    plug(controllers, psu_model);

    VyroPlusRGB_Lib fans;

    QCOMPARE(fans.connected_controller_count(), controllers.size());
    for (int n = 0; n < FakeHidapi::controller_count; ++n) {
        QCOMPARE(fans.controller_connected(n), controllers.contains(n));
        QCOMPARE(bus().controller(n).hellos(), controllers.contains(n) ? 1 : 0);
    }
    QCOMPARE(fans.psu_connected(), psu_accepted);
    // A power supply of the wrong model is still greeted and asked once; only its answer rules it
    // out.
    QCOMPARE(bus().psu().hellos(), psu_model.isEmpty() ? 0 : 1);
    QCOMPARE(bus().psu().model_queries(), psu_model.isEmpty() ? 0 : 1);
    const std::vector<int> list = fans.channel_list();
    QCOMPARE(QVector<int>(list.begin(), list.end()), channels);
    // Each hello and the model query were answered in time.
    QCOMPARE(bus().missed_answer_waits(), QVector<int>());
}

void tst_fan_link::probe_again_reopens_and_initialises_hidapi_once()
{
    plug({ 0, 1 }, "VPS-650G");
    {
        VyroPlusRGB_Lib first;
        QCOMPARE(bus().open_handles(), 3);
    }
    bus().unplug_controller(1);
    VyroPlusRGB_Lib second;

    QCOMPARE(second.connected_controller_count(), 1);
    QVERIFY(second.psu_connected());
    // The earlier handles were closed, not left behind.
    QCOMPARE(bus().open_handles(), 2);
    QCOMPARE(bus().init_calls(), 1);
    QCOMPARE(bus().exit_calls(), 0);
}

void tst_fan_link::hello_write_failure_leaves_controller_out()
{
    plug({ 2, 5 });
    bus().set_writes_fail(controller_product(2), true);

    VyroPlusRGB_Lib fans;
    QVERIFY(!fans.controller_connected(2));
    QVERIFY(fans.controller_connected(5));

    // Writes work again from here, so the zero reports below show that the failed hello excluded
    // controller 2, not that its writes still fail.
    bus().set_writes_fail(controller_product(2), false);
    fans.full_sendCommandCustomSingle(10, 20, 30, 4);
    fans.wait_for_sends();
    QCOMPARE(bus().controller(2).reports().size(), 0);
    QCOMPARE(bus().controller(5).led_reports(0), 1);
}

void tst_fan_link::single_colour_on_every_port_then_psu()
{
    plug({ 0, 3 }, "VPS-850G");
    VyroPlusRGB_Lib fans;
    bus().clear_reports();

    fans.full_sendCommandCustomSingle(255, 128, 0, 2);
    fans.wait_for_sends();

    const quint16 c0 = controller_product(0);
    const quint16 c3 = controller_product(3);
    QCOMPARE(report_products(), (QVector<quint16>{ c0, c0, c0, c0, c0, c3, c3, c3, c3, c3, PsuEmulator::product_id }));
    const QByteArray first = bus().reports().first().data;
    // Byte 3 is the port counted from 1, and bytes 5 to 7 are green, red and blue. Brightness 2 of
    // 4 halves the colour and drops the fraction: red 255 becomes 127 (7f), green 128 becomes 64
    // (40).
    QCOMPARE(first.left(8).toHex(' '), QByteArray("00 32 52 01 18 40 7f 00"));
    for (int port = 0; port < 5; ++port) {
        QVERIFY(all_leds(bus().controller(0).leds(port), Rgb{ 127, 64, 0 }));
        QVERIFY(all_leds(bus().controller(3).leds(port), Rgb{ 127, 64, 0 }));
    }
    QVERIFY(all_leds(bus().psu().leds(), Rgb{ 127, 64, 0 }));

    fans.full_sendCommandCustomSingle(255, 255, 255, 9);   // brightness beyond 4 counts as 4
    fans.wait_for_sends();
    QVERIFY(all_leds(bus().psu().leds(), Rgb{ 255, 255, 255 }));
}

void tst_fan_link::per_led_colours_on_every_port_then_psu()
{
    plug({ 7 }, "VPS1200P");
    VyroPlusRGB_Lib fans;

    VyroPlusRGB_Lib::led_ints r{}, g{}, b{};
    VyroPlusRGB_Lib::led_floats factor{};
    for (int i = 0; i < fan_led_count; ++i) {
        r[i] = 20 * i;
        g[i] = 300;          // a 150 % ring colour
        b[i] = i;
        factor[i] = i == 11 ? 0.5f : 1.0f;
    }
    fans.cmd_set_color(r, g, b, factor);
    fans.wait_for_sends();

    FanControllerEmulator::Leds expected{};
    // A colour value is capped at 255 before the factor applies, and the fraction is dropped. For
    // LED 11, green 300 becomes 255 and then 127, where scaling first would give 150; red 220
    // becomes 110 and blue 11 becomes 5.
    for (int i = 0; i < fan_led_count; ++i)
        expected[i] = i == 11 ? Rgb{ 110, 127, 5 } : Rgb{ 20 * i, 255, i };
    for (int port = 0; port < 5; ++port) {
        QCOMPARE(bus().controller(7).led_reports(port), 1);
        QVERIFY(bus().controller(7).leds(port) == expected);
    }
    QVERIFY(bus().psu().leds() == expected);
}

void tst_fan_link::level_display_shows_stored_colours()
{
    plug({ 1 }, "VPS1000P");
    VyroPlusRGB_Lib fans;

    // Nothing stored yet: every factor is 0 and the display stays dark.
    fans.cmd_music_sendCommandCustomMusic(0, 100);
    fans.wait_for_sends();
    QVERIFY(all_leds(bus().controller(1).leds(4), Rgb{}));
    QVERIFY(all_leds(bus().psu().leds(), Rgb{}));

    fans.cmd_set_music_color();
    fans.cmd_music_sendCommandCustomMusic(0, 100);
    fans.wait_for_sends();
    // Green climbs by a sixth of 255 for each LED up to LED 6, where both are 255, then red falls
    // by the same step. Halves round up: LED 1 has green 42.5, expected as 43.
    const QVector<int> red{ 255, 255, 255, 255, 255, 255, 255, 213, 170, 128, 85, 43 };
    const QVector<int> green{ 0, 43, 85, 128, 170, 213, 255, 255, 255, 255, 255, 255 };
    for (const FanControllerEmulator::Leds& leds : { bus().controller(1).leds(0), bus().controller(1).leds(4),
                                                     bus().psu().leds() }) {
        for (int i = 0; i < fan_led_count; ++i)
            QVERIFY(leds[i] == (Rgb{ red[i], green[i], 0 }));
    }

    fans.cmd_music_sendCommandCustomMusic(1, 8);   // a bar of two LEDs and a dim third
    fans.wait_for_sends();
    const FanControllerEmulator::Leds bar = bus().controller(1).leds(2);
    // Level 8 scales the stored colours by 0.08 and drops the fraction: red 255 gives 20, and LED
    // 1's green 43 gives 3.
    QVERIFY(bar[0] == (Rgb{ 20, 0, 0 }));
    QVERIFY(bar[1] == (Rgb{ 20, 3, 0 }));
    QVERIFY(bar[2] == (Rgb{ 2, 0, 0 }));
    QVERIFY(bar[3] == Rgb{});
}

void tst_fan_link::channel_addresses_controller_and_port()
{
    plug({ 15 });
    fan_controller_link link;
    // The link is used directly here, so the report is there when the send call returns and
    // nothing has to be waited for. isConnect probes the controller and has to come before the
    // send.
    QVERIFY(link.isConnect(15));
    bus().clear_reports();

    // Channel 153 is controller 15, port 3, which goes out as port byte 4. Brightness is a factor
    // here, not a step from 0 to 4.
    link.sendCommandCustomSingle({ 153 }, 1, 2, 3, 1.0f);

    QCOMPARE(bus().reports().size(), 1);
    QCOMPARE(bus().reports().first().product, controller_product(15));
    QCOMPARE(int(bus().reports().first().data.at(3)), 4);
    QCOMPARE(bus().controller(15).led_reports(3), 1);
}

void tst_fan_link::disconnected_channel_does_not_stop_the_list()
{
    plug({ 0, 2 });
    fan_controller_link link;
    for (int n = 0; n < 3; ++n)
        link.isConnect(n);
    bus().clear_reports();

    // Only 0 and 24 name a port of a connected controller. 10 and 11 belong to the absent
    // controller 1, 160 would be controller 16, -3 is negative and 7 would be port 7 of controller
    // 0; these are skipped and the rest still goes out.
    link.sendCommandCustomSingle({ 10, 0, 11, 24, 160, -3, 7 }, 9, 9, 9, 1.0f);

    QCOMPARE(report_products(), (QVector<quint16>{ controller_product(0), controller_product(2) }));
    QCOMPARE(bus().controller(0).led_reports(0), 1);
    QCOMPARE(bus().controller(2).led_reports(4), 1);
}

// The power supply gets the colours whatever the address, so rows without a port still expect led0
// there. Half brightness turns red 255 into 127; text that is no number reads as 0, and so do LEDs
// past the end of a short list.
void tst_fan_link::colour_map_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<int>("port");      // the port of controller 0 that gets the colours; -1 none
    QTest::addColumn<Rgb>("led0");      // LED 0 there and on the power supply

    const Rgb red{ 255, 0, 0 };
    QTest::newRow("port 3") << fan_map(0, 3, red_first, all_ones) << 3 << red;
    QTest::newRow("missing numbers address port 0") << fan_map(QVariant(), QVariant(), red_first, all_ones) << 0
                                                    << red;
    QTest::newRow("controller that did not answer") << fan_map(4, 1, red_first, all_ones) << -1 << red;
    QTest::newRow("controller out of range") << fan_map(99, 1, red_first, all_ones) << -1 << red;
    QTest::newRow("port out of range") << fan_map(0, 7, red_first, all_ones) << -1 << red;
    QTest::newRow("negative port") << fan_map(0, -1, red_first, all_ones) << -1 << red;
    QTest::newRow("short lists count as 0") << fan_map(0, 2, "255", "1") << 2 << red;
    QTest::newRow("text that is no number") << fan_map(0, 2, "red,0", all_ones) << 2 << Rgb{};
    QTest::newRow("half brightness") << fan_map(0, 1, red_first, "0.5,1") << 1 << Rgb{ 127, 0, 0 };
}

void tst_fan_link::colour_map()
{
    QFETCH(QVariantMap, map);
    QFETCH(int, port);
    QFETCH(Rgb, led0);
    plug({ 0 }, "VPS750G");
    VyroPlusRGB_Lib fans;

    fans.VyroPlusRGB_Lib_sand_cmd(map);
    fans.wait_for_sends();

    const FanControllerEmulator controller = bus().controller(0);
    for (int p = 0; p < 5; ++p)
        QCOMPARE(controller.led_reports(p), p == port ? 1 : 0);
    if (port >= 0)
        QVERIFY(controller.leds(port)[0] == led0);
    QCOMPARE(bus().psu().led_reports(), 1);
    const PsuEmulator::Leds psu = bus().psu().leds();
    QVERIFY(psu[0] == led0);
    QVERIFY(std::all_of(psu.begin() + 1, psu.end(), [](const Rgb& led) { return led == Rgb{}; }));
}

// A round takes 6 calls for each connected controller plus one: 7 with one controller, 13 with
// two, 31 with five. With none that leaves 1, so every call finishes a round.
void tst_fan_link::next_step_data()
{
    QTest::addColumn<QVector<int>>("controllers");
    QTest::addColumn<QVector<int>>("finishing_calls");

    QTest::newRow("none: every call") << QVector<int>{} << QVector<int>{ 1, 2, 3 };
    QTest::newRow("one") << QVector<int>{ 9 } << QVector<int>{ 7, 14, 21 };
    QTest::newRow("two") << QVector<int>{ 0, 12 } << QVector<int>{ 13, 26, 39 };
    QTest::newRow("five") << QVector<int>{ 1, 2, 3, 4, 5 } << QVector<int>{ 31, 62, 93 };
}

void tst_fan_link::next_step()
{
    QFETCH(QVector<int>, controllers);
    QFETCH(QVector<int>, finishing_calls);
    plug(controllers);
    VyroPlusRGB_Lib fans;
    bus().clear_reports();
    QSignalSpy finished(&fans, &VyroPlusRGB_Lib::vyro_is_finish);

    QVector<int> calls;
    for (int call = 1; call <= finishing_calls.last(); ++call) {
        const int before = finished.count();
        if (call % 2)
            fans.cmd_next_step();
        else
            fans.cmd_next_step(1);
        // The spy is read right after the call, so the signal has to be emitted during it.
        if (finished.count() > before)
            calls << call;
    }
    QCOMPARE(calls, finishing_calls);
    // The cursor only paces the effects; it sends nothing.
    QCOMPARE(bus().reports().size(), 0);
}

void tst_fan_link::controller_vanishing_mid_stream_is_dropped()
{
    plug({ 0, 1 }, "VPS850G");
    VyroPlusRGB_Lib fans;
    bus().clear_reports();
    // Set after probing, so the hello does not use up one of the two writes.
    bus().unplug_after_writes(controller_product(0), 2);

    fans.full_sendCommandCustomSingle(1, 2, 3, 4);
    fans.wait_for_sends();

    // Controller 0 took two reports and vanished; the third failed and
    // dropped it; controller 1 and the power supply were still served.
    const quint16 c0 = controller_product(0);
    const quint16 c1 = controller_product(1);
    QCOMPARE(report_products(), (QVector<quint16>{ c0, c0, c1, c1, c1, c1, c1, PsuEmulator::product_id }));
    QCOMPARE(bus().open_handles(), 2);

    bus().clear_reports();
    bus().plug_controller(0);   // back, but not used until the next probe
    fans.full_sendCommandCustomSingle(1, 2, 3, 4);
    fans.cmd_music_sendCommandCustomMusic(1, 50);
    fans.wait_for_sends();
    QCOMPARE(report_products().count(c0), 0);
    QCOMPARE(report_products().count(c1), 10);
    // The wrapper keeps its view of what it probed; the pacing stays the same.
    QCOMPARE(fans.connected_controller_count(), 2);
}

void tst_fan_link::psu_vanishing_mid_stream_is_dropped()
{
    plug({ 0 }, "VPS850G");
    VyroPlusRGB_Lib fans;
    bus().unplug_psu();
    bus().clear_reports();

    VyroPlusRGB_Lib::led_ints colour{};
    VyroPlusRGB_Lib::led_floats factor{};
    fans.cmd_set_color(colour, colour, colour, factor);
    fans.full_sendCommandCustomSingle(1, 2, 3, 4);
    fans.wait_for_sends();

    QCOMPARE(report_products().count(PsuEmulator::product_id), 0);
    QCOMPARE(report_products().count(controller_product(0)), 10);
    QCOMPARE(bus().open_handles(), 1);
}

void tst_fan_link::silent_psu_does_not_slow_every_frame()
{
    plug({}, "VPS850G");
    VyroPlusRGB_Lib fans;
    QVERIFY(fans.psu_connected());
    bus().set_silent(PsuEmulator::product_id, true);

    for (int frame = 0; frame < 3; ++frame)
        fans.full_sendCommandCustomSingle(1, 2, 3, 4);
    fans.wait_for_sends();
    // The first missing answer is waited for shortly; later frames only take
    // what is there.
    const int wait = fan_link_devices::led_answer_wait_ms;
    // Each entry is the wait in milliseconds that ended without an answer; 0 means the frame only
    // looked for one.
    QCOMPARE(bus().missed_answer_waits(), (QVector<int>{ wait, 0, 0 }));
    QCOMPARE(bus().psu().led_reports(), 3);

    // Once it answers again, answers are waited for again.
    bus().set_silent(PsuEmulator::product_id, false);
    fans.full_sendCommandCustomSingle(1, 2, 3, 4);
    fans.wait_for_sends();
    bus().set_silent(PsuEmulator::product_id, true);
    fans.full_sendCommandCustomSingle(1, 2, 3, 4);
    fans.wait_for_sends();
    // The answered frame adds no entry but restores the full wait, so the next miss costs as much
    // as the first did.
    QCOMPARE(bus().missed_answer_waits(), (QVector<int>{ wait, 0, 0, wait }));
}

void tst_fan_link::reports_are_written_off_the_calling_thread_in_order()
{
    plug({ 0, 3 }, "VPS850G");
    VyroPlusRGB_Lib fans;
    bus().clear_reports();

    for (int green = 10; green <= 50; green += 10)
        fans.full_sendCommandCustomSingle(0, green, 0, 4);
    fans.wait_for_sends();

    const QVector<FakeHidapi::Report> reports = bus().reports();
    // Five frames of 11 reports: five ports on each of two controllers and one for the power
    // supply. The count also shows that no frame was dropped.
    QCOMPARE(reports.size(), 5 * 11);
    const std::thread::id writer = reports.first().thread;
    QVERIFY(writer != std::this_thread::get_id());
    QVERIFY(std::all_of(reports.begin(), reports.end(),
                        [writer](const FakeHidapi::Report& report) { return report.thread == writer; }));
    // Each device got the frames in the order they were asked for.
    const QVector<int> frames{ 10, 20, 30, 40, 50 };
    QVector<int> per_port;
    for (const int green : frames)
        per_port << green << green << green << green << green;
    QCOMPARE(first_greens(controller_product(0)), per_port);
    QCOMPARE(first_greens(controller_product(3)), per_port);
    QCOMPARE(first_greens(PsuEmulator::product_id), frames);
}

void tst_fan_link::stalled_device_does_not_block_the_caller()
{
    plug({ 0 }, "VPS850G");
    VyroPlusRGB_Lib fans;
    bus().clear_reports();
    // Declared after fans, so when a check fails and the test returns early, the device is
    // released before the wrapper is destroyed.
    auto stall = std::make_unique<stall_release>(controller_product(0));

    fans.full_sendCommandCustomSingle(0, 1, 0, 4);
    // Waits until the worker is held in the first write. Otherwise the first frame could still be
    // queued and give way to a newer one, and the check for green 1 below could fail.
    QTRY_COMPARE(bus().stalled_writes(), 1);
    fans.cmd_set_music_color();
    for (int green = 2; green <= 40; ++green)
        fans.full_sendCommandCustomSingle(0, green, 0, 4);
    fans.cmd_music_sendCommandCustomMusic(0, 100);
    // Every call came back while the device still held the first report.
    QCOMPARE(bus().stalled_writes(), 1);
    QVERIFY(bus().reports().isEmpty());

    // Has to precede wait_for_sends, which would otherwise sit out the five-second limit.
    stall.reset();
    fans.wait_for_sends();
    // Frames that piled up meanwhile gave way to newer ones; what was sent
    // kept its order, the stored colours were not dropped, and the last
    // request is what the fans show.
    const QVector<int> greens = first_greens(PsuEmulator::product_id);
    QVERIFY(greens.size() <= 2 + int(fan_link_worker::max_pending_frames));
    QCOMPARE(greens.first(), 1);
    // The last report is left out because the level display came last and its LED 0 has green 0,
    // which would break the ascending order.
    QVERIFY(std::is_sorted(greens.begin(), greens.end() - 1));
    // Red on LED 0 needs the colours that were stored during the stall; without them the display
    // would be dark.
    QVERIFY(bus().psu().leds()[0] == (Rgb{ 255, 0, 0 }));
    QVERIFY(bus().controller(0).leds(4)[0] == (Rgb{ 255, 0, 0 }));
}

QTEST_GUILESS_MAIN(tst_fan_link)
#include "tst_fan_link.moc"
