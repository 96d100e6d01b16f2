#include "frame_probe.h"
#include "frame_ticks.h"
#include "packet_recorder.h"
#include "queued_random.h"

#include "app/globals.h"
#include "layouts/key_table.h"
#include "lighting/effects/effect_frame_thread.h"
#include "lighting/effects/light_rain_cmd.h"
#include "lighting/effects/marquee_path.h"
#include "lighting/effects/rain_frame.h"

#include <QCoreApplication>
#include <QTest>

#include <atomic>

// Randrop: the tick countdown, the drops' levels and colours, where they
// fall, and the command object's run.
class tst_rain_effect : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void a_frame_every_21_minus_5_speed_ticks_data();
    void a_frame_every_21_minus_5_speed_ticks();
    void passing_the_countdown_keeps_the_frames_data();
    void passing_the_countdown_keeps_the_frames();
    void a_drop_rises_then_falls();
    void drops_fall_on_the_path_data();
    void drops_fall_on_the_path();
    void random_zone_colours_every_drop();
    void many_drops_share_one_flush();
    void applying_again_darkens_drops_in_flight();
    void command_ticks_every_10_ms_and_stops();
    void the_frame_thread_wakes_only_for_frames();

private:
    int saved_layout_ = 0;
};

namespace {

rain_settings settings_of(int speed, int brightness = 4, rgb_color color = {255, 0, 0},
                          int zone = 0)
{
    rain_settings s;
    s.zone = zone;
    s.color = color;
    s.speed = speed;
    s.brightness = brightness;
    return s;
}

// Runs ticks until one makes a frame; the number of ticks it took.
int ticks_to_frame(rain_frame& rain, effect_frame* frame = nullptr)
{
    for (int tick = 1; tick <= 100; ++tick) {
        effect_frame f = rain.next();
        if (!f.empty()) {
            if (frame)
                *frame = f;
            return tick;
        }
    }
    return -1;
}

} // namespace

void tst_rain_effect::init()
{
    saved_layout_ = keyboard_layout_code;
    keyboard_layout_code = 0;
}

void tst_rain_effect::cleanup()
{
    keyboard_layout_code = saved_layout_;
}

void tst_rain_effect::a_frame_every_21_minus_5_speed_ticks_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("ticks");
    const int ticks[] = {21, 16, 11, 6, 1};
    for (int speed = 0; speed <= 4; ++speed)
        QTest::addRow("speed %d", speed) << speed << ticks[speed];
}

void tst_rain_effect::a_frame_every_21_minus_5_speed_ticks()
{
    QFETCH(int, speed);
    QFETCH(int, ticks);

    queued_random source;
    rain_frame rain(0);
    rain.start(settings_of(speed));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(ticks_to_frame(rain), ticks);
    // Applying again starts the countdown over.
    rain.next();
    rain.start(settings_of(speed));
    QCOMPARE(rain.countdown(), rain_frame::countdown_start);
    QCOMPARE(ticks_to_frame(rain), ticks);
}

void tst_rain_effect::passing_the_countdown_keeps_the_frames_data()
{
    a_frame_every_21_minus_5_speed_ticks_data();
}

// Waking only for the ticks that make a frame and passing the others on
// waking gives the frames of ticking every time, applying again included.
void tst_rain_effect::passing_the_countdown_keeps_the_frames()
{
    QFETCH(int, speed);
    QFETCH(int, ticks);

    const std::initializer_list<std::uint32_t> draws{3, 40, 3, 107, 9, 0};
    std::vector<frame_probe::entry_list> ticked, woken;
    {
        queued_random source(draws);
        rain_frame rain(0);
        rain.start(settings_of(speed));
        for (int i = 0; i < 3; ++i) {
            effect_frame frame;
            ticks_to_frame(rain, &frame);
            ticked.push_back(frame_probe::entries_of(frame));
        }
        rain.start(settings_of(speed, 2));
        for (int i = 0; i < 3; ++i) {
            effect_frame frame;
            ticks_to_frame(rain, &frame);
            ticked.push_back(frame_probe::entries_of(frame));
        }
    }
    queued_random source(draws);
    rain_frame rain(0);
    for (int brightness : {4, 2}) {
        rain.start(settings_of(speed, brightness));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(rain.ticks_to_next_frame(), ticks);
            rain.pass_ticks(ticks - 1);
            const effect_frame frame = rain.next();
            QVERIFY(!frame.empty());
            woken.push_back(frame_probe::entries_of(frame));
        }
    }
    QCOMPARE(woken, ticked);
}

// Brightness 2 in red: the first frame of a drop is 26/39 of 127.5, the
// fourteenth the whole of it; then 39 frames fading, and the key is not
// sent again.
void tst_rain_effect::a_drop_rises_then_falls()
{
    queued_random source{7};   // the drop falls on step 7, later ones on step 0
    rain_frame rain(0);
    rain.start(settings_of(4, 2));
    const int led = key_table::key_marquee_to_table(7);
    std::vector<int> reds;
    for (int f = 0; f < 60; ++f) {
        const auto colors = frame_probe::led_colors(rain.next());
        if (colors.count(led))
            reds.push_back(colors.at(led).r);
        source.push(0);
    }
    QCOMPARE(int(reds.size()), 53);
    QCOMPARE(reds.front(), 85);
    QCOMPARE(reds[13], 127);
    QCOMPARE(reds[14], 127);   // level 39 of the falling phase
    QCOMPARE(reds.back(), 3);  // level 1: 127.5 / 39
    QVERIFY(std::is_sorted(reds.begin(), reds.begin() + 14));
    QVERIFY(std::is_sorted(reds.rbegin(), reds.rbegin() + 39));
    QCOMPARE(rain.drops().level(7), 0);

    // A drop on a key still falling starts again at the bottom of the rise.
    rain_drops drops(3);
    drops.drop(1, {255, 0, 0});
    for (int i = 0; i < 20; ++i)
        drops.fall(100);
    drops.drop(1, {0, 0, 255});
    QCOMPARE(drops.level(1), rain_drops::start_level);
    const auto lights = drops.fall(100);
    QCOMPARE(int(lights.size()), 1);
    QVERIFY(lights[0].color == (rgb_color{0, 0, 170}));
    drops.drop(5, {1, 1, 1});   // off the row: ignored
    QCOMPARE(int(drops.fall(100).size()), 1);
}

void tst_rain_effect::drops_fall_on_the_path_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("draw");
    QTest::addColumn<int>("step");
    QTest::newRow("US step 32") << 0 << 32 << 32;
    QTest::newRow("US last step") << 0 << 107 << 107;
    QTest::newRow("US draws wrap at 108") << 0 << 108 << 0;
    QTest::newRow("JP step 32") << 2 << 32 << 32;
    QTest::newRow("JP last step") << 2 << 111 << 111;
    QTest::newRow("KR last step") << 3 << 109 << 109;
    QTest::newRow("ISO last step") << 1 << 108 << 108;
}

// A drop always lands on a real key of the layout, by its marquee step.
void tst_rain_effect::drops_fall_on_the_path()
{
    QFETCH(int, layout);
    QFETCH(int, draw);
    QFETCH(int, step);

    queued_random source{std::uint32_t(draw)};
    rain_frame rain(layout);
    rain.start(settings_of(4));
    const effect_frame frame = rain.next();
    const int led = key_table::led_from_marquee(layout, step);
    QCOMPARE(frame_probe::led_colors(frame).size(), std::size_t(1));
    QVERIFY(frame_probe::led_colors(frame).count(led));
    const int key = key_table::key_from_led(layout, led);
    QVERIFY(key != key_none);
    QVERIFY(frame_probe::preview_colors(frame).count(key));
    QVERIFY(!frame_probe::preview_colors(frame).count(key_none));
}

// Each drop draws its step, then its colour: one channel full, the others
// 0..254.
void tst_rain_effect::random_zone_colours_every_drop()
{
    queued_random source{3, 0, 100, 260, 4, 2, 254, 1};
    rain_frame rain(0);
    rain.start(settings_of(4, 4, {9, 9, 9}, 1));
    rain.next();
    const auto colors = frame_probe::led_colors(rain.next());
    const rgb_color first = colors.at(key_table::key_marquee_to_table(3));
    const rgb_color second = colors.at(key_table::key_marquee_to_table(4));
    // Level 66 and 65 of (255, 100, 5) and (254, 1, 255).
    QVERIFY(first == (rgb_color{255 * 27 / 39, 100 * 27 / 39, 5 * 27 / 39}));
    QVERIFY(second == (rgb_color{254 * 26 / 39, 1 * 26 / 39, 255 * 26 / 39}));
}

// Twenty drops in flight: a packet of 15 entries, one of 5, one flush.
void tst_rain_effect::many_drops_share_one_flush()
{
    queued_random source;
    for (std::uint32_t step = 0; step < 20; ++step)
        source.push(step);
    rain_frame rain(0);
    rain.start(settings_of(4));
    effect_frame frame;
    for (int i = 0; i < 20; ++i)
        frame = rain.next();
    bool numbered = false;
    QCOMPARE(frame_probe::packet_sizes(frame, &numbered), (std::vector<int>{15, 5}));
    QVERIFY(numbered);
    QCOMPARE(frame_probe::finish_count(frame), 1);
    QCOMPARE(frame.steps.back().kind, frame_step::finish);
}

void tst_rain_effect::applying_again_darkens_drops_in_flight()
{
    queued_random source{5};
    rain_frame rain(0);
    rain.start(settings_of(4));
    rain.next();
    rain.start(settings_of(0));
    effect_frame frame;
    QCOMPARE(ticks_to_frame(rain, &frame), 21);
    // The new drop on step 0 is red; the one on step 5 goes on, black.
    const auto colors = frame_probe::led_colors(frame);
    QVERIFY(colors.at(key_table::key_marquee_to_table(5)) == rgb_color{});
    QVERIFY(colors.at(key_table::key_marquee_to_table(0)) != rgb_color{});
}

void tst_rain_effect::command_ticks_every_10_ms_and_stops()
{
    queued_random source;
    light_rain_cmd cmd;
    packet_recorder rec(&cmd);
    cmd.set_rain_mode(0, 0, 255, 0, 9, 4, false);   // speed kept to 4
    cmd.mode_rain();
    QVERIFY(cmd.is_running());
    QCOMPARE(cmd.timer_interval(), 10);
    cmd.stop_timer();   // ticks by hand from here on
    run_one_frame(&cmd);
    QCOMPARE(rec.order, QString("PF"));
    QVERIFY(rec.keys.at(marquee_step_key(0, 0)) == (rgb_color{0, 170, 0}));

    // Stopped after the tick was computed, before it reached the command.
    rec.clear();
    compute_one_frame(&cmd);
    cmd.mode_rain_stop();
    QCoreApplication::processEvents();
    QVERIFY(!cmd.is_running());
    QVERIFY(!cmd.timer_active());
    QVERIFY(rec.packets.isEmpty());
    QCOMPARE(rec.finishes, 0);
    QVERIFY(rec.keys.empty());

    // Running on the timer: frames arrive by themselves.
    cmd.mode_rain();
    QTRY_VERIFY(rec.finishes >= 3);
    cmd.mode_rain_stop();
    for (const QByteArray& p : rec.packets)
        QVERIFY(well_formed_per_key_packet(p));
}

// At speed 0 a frame is due every 21 ticks; the frame thread wakes once per
// frame, and once more for the tick that takes new settings.
void tst_rain_effect::the_frame_thread_wakes_only_for_frames()
{
    queued_random source;
    light_rain_cmd cmd;
    packet_recorder rec(&cmd);
    std::atomic<int> wakes{0};
    cmd.frame_thread()->set_frame_hook([&wakes] { ++wakes; });
    cmd.set_rain_mode(0, 0, 255, 0, 0, 4, false);
    cmd.mode_rain();
    QTRY_VERIFY_WITH_TIMEOUT(rec.finishes >= 3, 10000);
    QVERIFY2(wakes <= rec.finishes + 2, qPrintable(QString::number(wakes)));

    // Applied again while running: a fresh countdown at speed 3.
    cmd.set_rain_mode(0, 0, 0, 255, 3, 4, false);
    const int finishes = rec.finishes;
    const int woken = wakes;
    QTRY_VERIFY_WITH_TIMEOUT(rec.finishes >= finishes + 3, 10000);
    QVERIFY2(wakes - woken <= rec.finishes - finishes + 2, qPrintable(QString::number(wakes - woken)));
    cmd.mode_rain_stop();
}

QTEST_GUILESS_MAIN(tst_rain_effect)
#include "tst_rain_effect.moc"
