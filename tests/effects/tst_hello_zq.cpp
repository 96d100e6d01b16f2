#include "frame_probe.h"
#include "frame_ticks.h"
#include "packet_recorder.h"
#include "queued_random.h"

#include "app/globals.h"
#include "layouts/key_table.h"
#include "lighting/effects/colour_gradient.h"
#include "lighting/effects/effect_frame_thread.h"
#include "lighting/effects/hello_zq_frame.h"
#include "lighting/effects/light_hello_zq_cmd.h"

#include <QCoreApplication>
#include <QTest>

#include <map>

// The demonstration: its nine stages in order, the packets of each, and the
// command object's run.
class tst_hello_zq : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void stages_run_in_order_and_loop();
    void breathing_keys();
    void colour_cycle();
    void gradient_columns_and_groups();
    void flashes_trails_and_ripples();
    void raindrops_on_key_numbers();
    void white_comet_closes_the_loop();
    void command_runs_on_us_tables_and_stops();

private:
    int saved_layout_ = 0;
};

namespace {

using frame_probe::entries_of;
using frame_probe::entry_list;

const int stage_frames[hello_zq_frame::stage_count] = {100, 155, 106, 106, 40, 40, 41, 51, 117};

int led_of(int key)
{
    return key_table::key_count_to_table(key);
}

// Sends, including empty ones, and flushes of a frame in order: "P" a
// packet, "F" a flush.
QString order_of(const effect_frame& frame)
{
    QString order;
    for (const frame_step& step : frame.steps) {
        if (step.kind == frame_step::send)
            order += QLatin1Char('P');
        else if (step.kind == frame_step::finish)
            order += QLatin1Char('F');
    }
    return order;
}

colour_gradient ramp()
{
    return wave_gradient(frame_probe::ramp_stops());
}

// A show started and run up to the first frame of `stage`.
struct show
{
    hello_zq_frame frame;
    show(int stage = 0)
    {
        frame.start(ramp());
        while (frame.stage() != stage)
            frame.next();
    }
};

// The US key numbers 0..109 with an LED of their own: 108.
constexpr int lit_keys = 108;

} // namespace

void tst_hello_zq::init()
{
    saved_layout_ = keyboard_layout_code;
    keyboard_layout_code = 0;
}

void tst_hello_zq::cleanup()
{
    keyboard_layout_code = saved_layout_;
}

// Every stage ends on a frame it still draws; stage 8 leads back to stage 0,
// and from the second loop on stages 2 and 3 are a frame shorter.
void tst_hello_zq::stages_run_in_order_and_loop()
{
    queued_random source;
    hello_zq_frame demo;
    demo.start(ramp());
    std::vector<std::pair<int, int>> runs;   // (stage, frames)
    for (int i = 0; i < 2 * 800; ++i) {
        const int stage = demo.stage();
        if (runs.empty() || runs.back().first != stage)
            runs.push_back({stage, 0});
        ++runs.back().second;
        demo.next();
    }
    QVERIFY(runs.size() >= 18);
    for (int s = 0; s < hello_zq_frame::stage_count; ++s) {
        QCOMPARE(runs[s].first, s);
        QCOMPARE(runs[s].second, stage_frames[s]);
        const int again = (s == 2 || s == 3) ? stage_frames[s] - 1 : stage_frames[s];
        QCOMPARE(runs[s + 9].first, s);
        QCOMPARE(runs[s + 9].second, again);
    }

    // A new start begins at stage 0 again, whatever was running.
    demo.start(ramp());
    QCOMPARE(demo.stage(), 0);
    QCOMPARE(entries_of(demo.next()).size(), std::size_t(22));
}

void tst_hello_zq::breathing_keys()
{
    show s;
    const effect_frame first = s.frame.next();
    // The 22 keys in full red, batches of 1, 7, 7 and 7, each with its flush.
    bool numbered = false;
    QCOMPARE(frame_probe::packet_sizes(first, &numbered), (std::vector<int>{1, 7, 7, 7}));
    QVERIFY(numbered);
    QCOMPARE(order_of(first), QString("PFPFPFPF"));
    const auto colors = frame_probe::led_colors(first);
    QCOMPARE(int(colors.size()), 22);
    QVERIFY(colors.at(led_of(15)) == (rgb_color{255, 0, 0}));
    QVERIFY(colors.at(led_of(62)) == (rgb_color{255, 0, 0}));
    QVERIFY(!colors.count(led_of(0)));
    QVERIFY(first.previews.empty());   // the picture does not follow

    // Red 8 at the deep end of each phase; the stage ends there.
    for (int f = 2; f < 20; ++f)
        s.frame.next();
    QVERIFY(frame_probe::led_colors(s.frame.next()).at(led_of(15)) == (rgb_color{8, 0, 0}));
    QVERIFY(frame_probe::led_colors(s.frame.next()).at(led_of(15)) == (rgb_color{8, 0, 0}));
    QVERIFY(frame_probe::led_colors(s.frame.next()).at(led_of(15)) == (rgb_color{21, 0, 0}));
    effect_frame last;
    for (int f = 23; f <= 100; ++f)
        last = s.frame.next();
    QVERIFY(frame_probe::led_colors(last).at(led_of(15)) == (rgb_color{8, 0, 0}));
    QCOMPARE(s.frame.stage(), 1);
}

// Every key, red through yellow, green and cyan in steps of 5; never blue or
// magenta; the last frame shows (0, 250, 255).
void tst_hello_zq::colour_cycle()
{
    show s(1);
    std::vector<rgb_color> shown;
    while (s.frame.stage() == 1) {
        const effect_frame f = s.frame.next();
        QCOMPARE(frame_probe::packet_sizes(f), frame_probe::full_packets_and(7, 3));
        QCOMPARE(frame_probe::finish_count(f), 8);
        const auto colors = frame_probe::led_colors(f);
        QCOMPARE(int(colors.size()), lit_keys);
        shown.push_back(colors.begin()->second);
    }
    QCOMPARE(int(shown.size()), 155);
    QVERIFY(shown.front() == (rgb_color{255, 0, 0}));
    QVERIFY(shown[51] == (rgb_color{255, 255, 0}));
    QVERIFY(shown[102] == (rgb_color{0, 255, 0}));
    QVERIFY(shown.back() == (rgb_color{0, 250, 255}));
    for (const rgb_color& c : shown)
        QVERIFY(c.r == 255 || c.g >= 250);
}

void tst_hello_zq::gradient_columns_and_groups()
{
    show sweep(2);
    const effect_frame columns = sweep.frame.next();
    QCOMPARE(order_of(columns), QString("PF").repeated(21));
    const auto colors = frame_probe::led_colors(columns);
    // Column c shows entry 20 − c, column 0 entry 0.
    QVERIFY(colors.at(led_of(0)) == frame_probe::ramp_entry(0));
    QVERIFY(colors.at(led_of(14)) == frame_probe::ramp_entry(19));
    QVERIFY(colors.at(led_of(11)) == frame_probe::ramp_entry(7));
    QVERIFY(colors.at(led_of(109)) == frame_probe::ramp_entry(0));
    // Backspace stands in columns 13 and 14 and keeps column 14's colour.
    QVERIFY(colors.at(led_of(26)) == frame_probe::ramp_entry(6));
    QCOMPARE(int(colors.size()), lit_keys);
    // The next frame moves the gradient one column on.
    QVERIFY(frame_probe::led_colors(sweep.frame.next()).at(led_of(0)) == frame_probe::ramp_entry(1));

    show rotation(3);
    const effect_frame groups = rotation.frame.next();
    QCOMPARE(order_of(groups), QString("PF").repeated(21));
    QVERIFY(frame_probe::packet_sizes(groups)[13] == 15);
    const auto group_colors = frame_probe::led_colors(groups);
    QVERIFY(group_colors.at(led_of(0)) == frame_probe::ramp_entry(0));
    QVERIFY(group_colors.at(led_of(1)) == frame_probe::ramp_entry(20));
    QVERIFY(group_colors.at(led_of(26)) == frame_probe::ramp_entry(13));
    // Keys 48 and 99 stand in two groups and keep the later one's colour.
    QVERIFY(group_colors.at(led_of(48)) == frame_probe::ramp_entry(7));
    QVERIFY(group_colors.at(led_of(99)) == frame_probe::ramp_entry(11));
    QCOMPARE(int(group_colors.size()), lit_keys);
    QVERIFY(frame_probe::led_colors(rotation.frame.next()).at(led_of(0)) == frame_probe::ramp_entry(1));
}

void tst_hello_zq::flashes_trails_and_ripples()
{
    show s(4);
    // Stage 4, first frame: black-out, then the first flashed key full yellow.
    const effect_frame flash = s.frame.next();
    const entry_list flash_entries = entries_of(flash);
    QCOMPARE(int(flash_entries.size()), lit_keys + 1);
    const int flashed = key_table::key_ripple_to_table(0, 8);
    QCOMPARE(flash_entries.back(), (std::pair<int, rgb_color>{flashed, {255, 255, 0}}));
    QCOMPARE(order_of(flash), QString("PF").repeated(9));
    QCOMPARE(entries_of(s.frame.next()),
             (entry_list{{flashed, {38 * 255 / 39, 38 * 255 / 39, 0}}}));
    for (int f = 2; f < 10; ++f)
        s.frame.next();
    const entry_list two = entries_of(s.frame.next());
    QCOMPARE(int(two.size()), 2);
    QCOMPARE(two[1], (std::pair<int, rgb_color>{key_table::key_ripple_to_table(3, 6), {255, 255, 0}}));
    while (s.frame.stage() == 4)
        s.frame.next();

    // Stage 5: nothing lit yet; a black-out and the empty batches after
    // columns 0 and 10 of every row (and 20 where the row has it).
    const effect_frame trails = s.frame.next();
    QCOMPARE(int(entries_of(trails).size()), lit_keys);
    QCOMPARE(order_of(trails), QString("PF").repeated(8 + 14));
    for (int f = 1; f < 11; ++f)
        QCOMPARE(entries_of(s.frame.next()).size(), std::size_t(0));
    // Frame 11 draws the first trails leaving the flashed key (0, 8): heads
    // two columns out, each with the 9 and the 8 behind it, in gradient
    // entries 0, 2 and 4.
    const auto lit = frame_probe::led_colors(s.frame.next());
    QCOMPARE(int(lit.size()), 5);
    const rgb_color head = frame_probe::ramp_entry(0);
    const rgb_color nine = scaled_percent(frame_probe::ramp_entry(2), 90);
    QVERIFY(lit.at(key_table::key_arrow_to_table(0, 10)) == head);
    QVERIFY(lit.at(key_table::key_arrow_to_table(0, 6)) == head);
    QVERIFY(lit.at(key_table::key_arrow_to_table(0, 9)) == nine);
    QVERIFY(lit.at(key_table::key_arrow_to_table(0, 7)) == nine);
    QVERIFY(lit.at(key_table::key_arrow_to_table(0, 8)) == scaled_percent(frame_probe::ramp_entry(4), 90));
    while (s.frame.stage() == 5)
        s.frame.next();

    // Stage 6: every key each frame, magenta where a ripple is, 18 batches.
    const effect_frame ripple = s.frame.next();
    QCOMPARE(order_of(ripple), QString("PF").repeated(8 + 18));
    for (int f = 1; f < 10; ++f)
        s.frame.next();
    const effect_frame seeded = s.frame.next();
    QCOMPARE(order_of(seeded), QString("PF").repeated(18));
    const auto ripple_colors = frame_probe::led_colors(seeded);
    QCOMPARE(int(ripple_colors.size()), lit_keys);
    QVERIFY(ripple_colors.at(key_table::key_ripple_to_table(0, 8)) == (rgb_color{255, 0, 255}));
    QVERIFY(ripple_colors.at(key_table::key_ripple_to_table(0, 9)) == rgb_color{});
    const auto spread = frame_probe::led_colors(s.frame.next());
    QVERIFY(spread.at(key_table::key_ripple_to_table(0, 9)) == (rgb_color{255, 0, 255}));
    QVERIFY(spread.at(key_table::key_ripple_to_table(0, 7)) == (rgb_color{255, 0, 255}));
    QVERIFY(spread.at(key_table::key_ripple_to_table(1, 8)) == (rgb_color{255, 0, 255}));
}

// Drops on random key numbers in random colours at full brightness; a draw
// of 104 or 105 (the parts above Esc) falls on Esc.
void tst_hello_zq::raindrops_on_key_numbers()
{
    show s(7);
    queued_random source{30, 0, 10, 20, 104, 1, 100, 200};
    const effect_frame first = s.frame.next();
    QCOMPARE(int(entries_of(first).size()), lit_keys + 1);
    QCOMPARE(entries_of(first).back(),
             (std::pair<int, rgb_color>{led_of(30), {255 * 26 / 39, 10 * 26 / 39, 20 * 26 / 39}}));
    QVERIFY(order_of(first).endsWith("FPF"));   // the drop's packet and the one flush
    const auto second = frame_probe::led_colors(s.frame.next());
    QCOMPARE(int(second.size()), 2);
    QVERIFY(second.at(led_of(0)) == (rgb_color{100 * 26 / 39, 255 * 26 / 39, 200 * 26 / 39}));

    // Twenty drops at once: packets of 15 and 5 with one flush.
    show many(7);
    for (std::uint32_t k = 0; k < 20; ++k) {
        source.push(k);   // keys 0..19, each in full red
        for (int draw = 0; draw < 3; ++draw)
            source.push(0);
    }
    many.frame.next();
    effect_frame frame;
    for (int f = 1; f < 20; ++f)
        frame = many.frame.next();
    QCOMPARE(order_of(frame), QString("PPF"));
    QCOMPARE(frame_probe::packet_sizes(frame), (std::vector<int>{15, 5}));

    // The stage ends with every drop cleared, also those still falling on
    // keys 16 and up: the next loop's stage 7 starts with one drop.
    while (many.frame.stage() == 7)
        many.frame.next();
    while (many.frame.stage() != 7)
        many.frame.next();
    QCOMPARE(int(entries_of(many.frame.next()).size()), lit_keys + 1);
}

void tst_hello_zq::white_comet_closes_the_loop()
{
    show s(8);
    const effect_frame first = s.frame.next();
    const entry_list entries = entries_of(first);
    QCOMPARE(int(entries.size()), lit_keys + 1);
    QCOMPARE(entries.back(),
             (std::pair<int, rgb_color>{key_table::key_marquee_to_table(0), {255, 255, 255}}));
    QCOMPARE(order_of(first), QString("PF").repeated(9));
    const auto fifth = frame_probe::led_colors([&] {
        for (int f = 1; f < 4; ++f)
            s.frame.next();
        return s.frame.next();
    }());
    QVERIFY(fifth.at(key_table::key_marquee_to_table(0)) == (rgb_color{153, 153, 153}));
    effect_frame last;
    for (int f = 5; f < 117; ++f)
        last = s.frame.next();
    QCOMPARE(entries_of(last),
             (entry_list{{key_table::key_marquee_to_table(107), {25, 25, 25}},
                         {key_table::key_marquee_to_table(106), {}}}));
    QCOMPARE(s.frame.stage(), 0);
    QCOMPARE(s.frame.frame_counter(), 0);
    QVERIFY(frame_probe::led_colors(s.frame.next()).at(led_of(15)) == (rgb_color{255, 0, 0}));
}

// The same packets whatever the layout; nothing on the picture; a stop
// drops the frame in flight; a new start shows stage 0 again.
void tst_hello_zq::command_runs_on_us_tables_and_stops()
{
    keyboard_layout_code = 2;
    light_hello_zq_cmd cmd;
    packet_recorder rec(&cmd);
    cmd.set_hello_zq(frame_probe::ramp_stops());
    cmd.mode_hello_zq();
    QVERIFY(cmd.is_running());
    QCOMPARE(cmd.timer_interval(), 50);
    cmd.stop_timer();   // frames by hand from here on
    run_one_frame(&cmd);
    QCOMPARE(rec.packet_sizes(), (QVector<int>{1, 7, 7, 7}));
    QCOMPARE(rec.order, QString("PFPFPFPF"));
    QCOMPARE(rec.entries().front(), (std::pair<int, rgb_color>{led_of(15), {255, 0, 0}}));
    QVERIFY(rec.keys.empty());
    QVERIFY(rec.all_colors.isEmpty());

    rec.clear();
    compute_one_frame(&cmd);
    cmd.mode_hello_zq_stop();
    QCoreApplication::processEvents();
    QVERIFY(rec.packets.isEmpty());
    QCOMPARE(rec.finishes, 0);
    QVERIFY(!cmd.timer_active());

    cmd.set_hello_zq(frame_probe::ramp_stops());
    cmd.mode_hello_zq();
    QTRY_VERIFY(rec.finishes >= 8);
    cmd.mode_hello_zq_stop();
    QCOMPARE(rec.entries().front(), (std::pair<int, rgb_color>{led_of(15), {255, 0, 0}}));
    for (const QByteArray& p : rec.packets)
        QVERIFY(well_formed_per_key_packet(p));
}

QTEST_GUILESS_MAIN(tst_hello_zq)
#include "tst_hello_zq.moc"
