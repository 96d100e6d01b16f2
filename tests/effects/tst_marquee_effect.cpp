#include "frame_probe.h"
#include "frame_ticks.h"
#include "packet_recorder.h"
#include "queued_random.h"

#include "app/globals.h"
#include "layouts/key_table.h"
#include "lighting/effects/effect_frame_thread.h"
#include "lighting/effects/light_marquee_cmd.h"
#include "lighting/effects/marquee_frame.h"
#include "lighting/effects/marquee_path.h"

#include <QCoreApplication>
#include <QTest>

#include <set>

// Snake Marquee: the serpentine path of each layout, the comet's frames in
// both directions, its colours and the command object's run.
class tst_marquee_effect : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void serpentine_path_data();
    void serpentine_path();
    void mirror_lights_extra_parts_data();
    void mirror_lights_extra_parts();
    void comet_frames_data();
    void comet_frames();
    void other_direction_sends_nothing();
    void random_zone_recolours_each_pass();
    void frame_interval_by_speed_data();
    void frame_interval_by_speed();
    void running_marquee_keeps_its_settings();
    void stop_drops_the_frame_in_flight();
    void unknown_layout_draws_nothing();

private:
    int saved_layout_ = 0;
};

namespace {

using frame_probe::entries_of;

marquee_settings settings_of(int direction, rgb_color color, int brightness = 4, int zone = 0)
{
    marquee_settings s;
    s.zone = zone;
    s.direction = direction;
    s.brightness = brightness;
    s.color = marquee_frame::scaled_by_brightness(color, brightness);
    return s;
}

} // namespace

void tst_marquee_effect::init()
{
    saved_layout_ = keyboard_layout_code;
    keyboard_layout_code = 0;
}

void tst_marquee_effect::cleanup()
{
    keyboard_layout_code = saved_layout_;
}

void tst_marquee_effect::serpentine_path_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("steps");
    QTest::newRow("US") << 0 << 108;
    QTest::newRow("ISO") << 1 << 109;
    QTest::newRow("JP") << 2 << 112;
    QTest::newRow("KR") << 3 << 110;
}

// Every step is one real key of the layout, each key once, its LED the one
// the key table gives the step; rows run alternately left to right and right
// to left.
void tst_marquee_effect::serpentine_path()
{
    QFETCH(int, layout);
    QFETCH(int, steps);

    QCOMPARE(marquee_step_count(layout), steps);
    QCOMPARE(marquee_step_key(layout, -1), -1);
    QCOMPARE(marquee_step_key(layout, steps), -1);
    const master_key_table table = master_table(layout);
    std::set<int> keys;
    int previous_arrow = -1;
    for (int s = 0; s < steps; ++s) {
        const int key = marquee_step_key(layout, s);
        QVERIFY2(table.contains(key) && table[key].is_key(), qPrintable(QString::number(s)));
        keys.insert(key);
        QCOMPARE(key_table::led_from_key(layout, key), key_table::led_from_marquee(layout, s));
        const int arrow = table[key].arrow;
        if (previous_arrow >= 0) {
            const int row = arrow / 100;
            const int previous_row = previous_arrow / 100;
            if (row == previous_row)
                QCOMPARE(arrow % 100 - previous_arrow % 100, row % 2 == 0 ? 1 : -1);
            else
                QCOMPARE(row, previous_row + 1);
        }
        previous_arrow = arrow;
    }
    QCOMPARE(int(keys.size()), steps);
    QCOMPARE(marquee_step_key(layout, 0), 0);   // Esc starts the path
}

void tst_marquee_effect::mirror_lights_extra_parts_data()
{
    frame_probe::add_extra_part_rows();
    QTest::newRow("US extra part alone") << 0 << 104 << QVector<int>{};
}

void tst_marquee_effect::mirror_lights_extra_parts()
{
    QFETCH(int, layout);
    QFETCH(int, key);
    QFETCH(QVector<int>, picture);

    effect_frame frame;
    frame_writer out(frame, layout);
    marquee_light_key(out, layout, key, {1, 2, 3});
    QVector<int> shown;
    for (const key_color& k : frame.previews) {
        shown.push_back(k.key);
        QVERIFY(k.color == (rgb_color{1, 2, 3}));
    }
    QCOMPARE(shown, picture);
    const auto entries = entries_of(frame);
    QCOMPARE(int(entries.size()), picture.isEmpty() ? 0 : 1);
    if (!entries.empty())
        QCOMPARE(entries[0].first, key_table::led_from_key(layout, key));
}

void tst_marquee_effect::comet_frames_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("direction");
    // The panel's setting codes 10 and 11 reach the effect as directions 0, 1.
    QTest::newRow("US code 10 up") << 0 << 0;
    QTest::newRow("US code 11 down") << 0 << 1;
    QTest::newRow("JP code 10 up") << 2 << 0;
    QTest::newRow("KR code 11 down") << 3 << 1;
}

// The frames of a pass at brightness 2 in white: the head is 127, a level-5
// light 63. Positions count from the near end.
void tst_marquee_effect::comet_frames()
{
    QFETCH(int, layout);
    QFETCH(int, direction);

    const int n = marquee_step_count(layout);
    auto led_at = [&](int position) {
        return key_table::led_from_marquee(layout, direction == 0 ? position : n - 1 - position);
    };
    auto level = [](int v) { return marquee_frame::level_color({127, 127, 127}, v); };
    QVERIFY(level(10) == (rgb_color{127, 127, 127}));
    QVERIFY(level(5) == (rgb_color{63, 63, 63}));
    QVERIFY(level(1) == (rgb_color{12, 12, 12}));

    marquee_frame marquee(layout);
    marquee.start(settings_of(direction, {255, 255, 255}, 2));
    std::vector<effect_frame> frames;
    for (int i = 0; i < 2 * (n + 9) + 1; ++i)
        frames.push_back(marquee.next());

    using entries = std::vector<std::pair<int, rgb_color>>;
    // Frame 1: the head alone at the near end; one packet, one flush.
    QCOMPARE(entries_of(frames[0]), (entries{{led_at(0), level(10)}}));
    QCOMPARE(frame_probe::packet_sizes(frames[0]), std::vector<int>{1});
    QCOMPARE(frame_probe::finish_count(frames[0]), 1);
    // Frame 5: five lights, the tail first.
    QCOMPARE(entries_of(frames[4]),
             (entries{{led_at(0), level(6)}, {led_at(1), level(7)}, {led_at(2), level(8)},
                      {led_at(3), level(9)}, {led_at(4), level(10)}}));
    // Frame 10: the first level-1 light darkens the far end behind it.
    entries tenth{{led_at(0), level(1)}, {led_at(n - 1), {}}};
    for (int p = 1; p < 10; ++p)
        tenth.push_back({led_at(p), level(p + 1)});
    QCOMPARE(entries_of(frames[9]), tenth);
    // Frame 11: the key the tail just left goes dark; eleven entries at most.
    const entries eleventh = entries_of(frames[10]);
    QCOMPARE(int(eleventh.size()), 11);
    QCOMPARE(eleventh[0], (std::pair<int, rgb_color>{led_at(1), level(1)}));
    QCOMPARE(eleventh[1], (std::pair<int, rgb_color>{led_at(0), rgb_color{}}));
    // The head reaches the far end on frame N, which then drains in place;
    // the last frame of the pass leaves it at a tenth.
    QCOMPARE(entries_of(frames[n - 1]).back(), (std::pair<int, rgb_color>{led_at(n - 1), level(10)}));
    QCOMPARE(entries_of(frames[n + 7]),
             (entries{{led_at(n - 2), level(1)}, {led_at(n - 3), {}}, {led_at(n - 1), level(2)}}));
    QCOMPARE(entries_of(frames[n + 8]),
             (entries{{led_at(n - 1), level(1)}, {led_at(n - 2), {}}}));
    // N + 9 frames a pass: the next one starts at the near end.
    QCOMPARE(entries_of(frames[n + 9]), (entries{{led_at(0), level(10)}}));
    // Its tenth frame darkens the far end the last pass left dim.
    QCOMPARE(entries_of(frames[n + 18])[1], (std::pair<int, rgb_color>{led_at(n - 1), rgb_color{}}));
    QCOMPARE(entries_of(frames[2 * (n + 9)]), (entries{{led_at(0), level(10)}}));

    // The picture follows every entry.
    const auto shown = frame_probe::preview_colors(frames[9]);
    for (const auto& entry : tenth)
        QVERIFY(shown.at(key_table::key_from_led(layout, entry.first)) == entry.second);
}

void tst_marquee_effect::other_direction_sends_nothing()
{
    marquee_frame marquee(0);
    marquee.start(settings_of(2, {255, 0, 0}));
    for (int i = 0; i < 3; ++i)
        QVERIFY(marquee.next().empty());
}

// The first pass colour is drawn by the command object, later ones by the
// frame when a pass ends; brightness scales both.
void tst_marquee_effect::random_zone_recolours_each_pass()
{
    queued_random source{1, 45, 17};   // full green, then 45 and 17
    light_marquee_cmd cmd;
    packet_recorder rec(&cmd);
    cmd.set_marquee_mode(1, 0, false, 4, 2, 255, 0, 0);
    cmd.mode_marquee();
    cmd.stop_timer();   // frames by hand from here on
    run_one_frame(&cmd);
    const int head = key_table::key_marquee_to_table(0);
    QCOMPARE(rec.entries(), (std::vector<std::pair<int, rgb_color>>{{head, {22, 127, 8}}}));
    QVERIFY(rec.keys.at(0) == (rgb_color{22, 127, 8}));
    cmd.mode_marquee_stop();
    cmd.mode_marquee_vyro_stop();

    marquee_frame marquee(0);
    marquee.start(settings_of(0, {255, 255, 255}, 4, 1));
    for (int i = 0; i < 108 + 8; ++i)
        marquee.next();
    QVERIFY(marquee.pass_color() == (rgb_color{255, 255, 255}));
    source.push(2);   // full blue
    source.push(300); // 300 % 255 = 45
    source.push(7);
    marquee.next();   // the last frame of the pass
    QVERIFY(marquee.pass_color() == (rgb_color{45, 7, 255}));
    QCOMPARE(entries_of(marquee.next()),
             (std::vector<std::pair<int, rgb_color>>{{head, {45, 7, 255}}}));
}

void tst_marquee_effect::frame_interval_by_speed_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("interval");
    const int ms[] = {325, 250, 175, 100, 25};
    for (int speed = 0; speed <= 4; ++speed)
        QTest::addRow("speed %d", speed) << speed << ms[speed];
    QTest::newRow("speed 7 is 4") << 7 << 25;
}

void tst_marquee_effect::frame_interval_by_speed()
{
    QFETCH(int, speed);
    QFETCH(int, interval);

    light_marquee_cmd cmd;
    QVERIFY(!cmd.is_running());
    cmd.set_marquee_mode(0, 0, false, speed, 4, 255, 0, 0);
    cmd.mode_marquee();
    QVERIFY(cmd.is_running());
    QCOMPARE(cmd.timer_interval(), interval);
    cmd.mode_marquee_stop();
    cmd.mode_marquee_vyro_stop();
    QVERIFY(!cmd.is_running());
    QVERIFY(!cmd.timer_active());
}

// New settings while running wait for the next start; a start after a stop
// begins a fresh pass at the near end with them.
void tst_marquee_effect::running_marquee_keeps_its_settings()
{
    light_marquee_cmd cmd;
    packet_recorder rec(&cmd);
    cmd.set_marquee_mode(0, 0, true, 0, 4, 300, 0, -5);   // colours kept to 0..255
    cmd.mode_marquee();
    cmd.set_marquee_mode(0, 1, false, 4, 4, 0, 0, 255);
    cmd.mode_marquee();
    QCOMPARE(cmd.timer_interval(), 325);
    cmd.stop_timer();   // frames by hand from here on
    for (int i = 0; i < 3; ++i)
        run_one_frame(&cmd);
    // Still up, still red: the head is on step 2.
    QCOMPARE(rec.entries().back(),
             (std::pair<int, rgb_color>{key_table::key_marquee_to_table(2), rgb_color{255, 0, 0}}));
    QCOMPARE(rec.order, QString("PFPFPF"));

    cmd.mode_marquee_stop();
    cmd.mode_marquee_vyro_stop();
    cmd.mode_marquee();
    QCOMPARE(cmd.timer_interval(), 25);
    cmd.stop_timer();
    rec.clear();
    run_one_frame(&cmd);
    QCOMPARE(rec.entries(), (std::vector<std::pair<int, rgb_color>>{
                                {key_table::key_marquee_to_table(107), {0, 0, 255}}}));
    cmd.mode_marquee_stop();
}

void tst_marquee_effect::stop_drops_the_frame_in_flight()
{
    light_marquee_cmd cmd;
    packet_recorder rec(&cmd);
    cmd.set_marquee_mode(0, 0, false, 2, 4, 255, 0, 0);
    cmd.mode_marquee();
    cmd.stop_timer();
    run_one_frame(&cmd);
    QCOMPARE(rec.order, QString("PF"));

    rec.clear();
    compute_one_frame(&cmd);
    cmd.mode_marquee_stop();
    cmd.mode_marquee_vyro_stop();
    QCoreApplication::processEvents();
    QVERIFY(rec.packets.isEmpty());
    QCOMPARE(rec.finishes, 0);
    QVERIFY(rec.keys.empty());
}

void tst_marquee_effect::unknown_layout_draws_nothing()
{
    keyboard_layout_code = 5;
    light_marquee_cmd cmd;
    packet_recorder rec(&cmd);
    QVERIFY(!cmd.frame_thread());
    cmd.set_marquee_mode(0, 0, false, 4, 4, 255, 0, 0);
    cmd.mode_marquee();
    cmd.frame_tick();
    QCoreApplication::processEvents();
    QVERIFY(rec.packets.isEmpty());
    cmd.mode_marquee_stop();
}

QTEST_GUILESS_MAIN(tst_marquee_effect)
#include "tst_marquee_effect.moc"
