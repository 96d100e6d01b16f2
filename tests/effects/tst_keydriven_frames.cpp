#include "frame_probe.h"

#include "layouts/key_table.h"
#include "lighting/effects/effect_random.h"
#include "lighting/effects/flow_frame.h"
#include "lighting/effects/light_ripple_cmd.h"
#include "lighting/effects/reactive_frame.h"
#include "lighting/effects/ripple_batch_writer.h"
#include "lighting/effects/ripple_frame.h"

#include <QTest>

#include <map>
#include <set>
#include <utility>
#include <vector>

// The frames of Ripple, Flow and Reactive computed in plain C++: golden
// frames after a press on each layout, overlapping presses, grid edges, the
// colour rules and how the entries are packed into packets.
class tst_keydriven_frames : public QObject
{
    Q_OBJECT
private slots:
    void ripple_rings_after_a_press_data();
    void ripple_rings_after_a_press();
    void ripple_lights_the_key_left_of_1();
    void ripple_overlapping_presses();
    void ripple_presses_at_the_edges_stay_on_the_grid();
    void ripple_gradient_moves_one_entry_per_frame();
    void ripple_fronts_leave_the_grid_data();
    void ripple_fronts_leave_the_grid();

    void flow_last_key_columns_match_the_key_tables();
    void flow_comets_data();
    void flow_comets();
    void flow_comet_fades_out_at_the_end_of_its_row();
    void flow_stage_colours_data();
    void flow_stage_colours();
    void flow_gradient_uses_even_entries();
    void flow_packets_of_thirteen_each_flushed();

    void reactive_single_press_fades_in_forty_frames();
    void reactive_levels_and_brightness_data();
    void reactive_levels_and_brightness();
    void reactive_batches_of_fifteen_and_one_flush();
    void reactive_press_again_restarts_the_fade();
    void reactive_custom_colours_by_key_number_data();
    void reactive_custom_colours_by_key_number();
    void reactive_random_colours();
    void reactive_presses_off_the_grid();

    void pressed_key_mirrors_its_extra_parts_data();
    void pressed_key_mirrors_its_extra_parts();
};

namespace {

using cell = std::pair<int, int>;   // row, column
using cell_set = std::set<cell>;

const char* const layout_names[] = {"US", "ISO", "JP", "KR"};

// The LEDs of grid cells on the layout's ripple grid (cells without a key
// have none).
std::set<int> ripple_leds(int layout, const cell_set& cells)
{
    std::set<int> leds;
    for (const cell& c : cells) {
        const int led = key_table::led_from_ripple(layout, c.first, c.second);
        if (led != led_none)
            leds.insert(led);
    }
    return leds;
}

// Every LED on the layout's ripple grid.
std::set<int> all_ripple_leds(int layout)
{
    cell_set cells;
    for (int r = 0; r < grid_rows; ++r)
        for (int c = 0; c < ripple_columns(layout); ++c)
            cells.insert({r, c});
    return ripple_leds(layout, cells);
}

// The LEDs a frame sends in colour and those it sends black.
struct lit_and_dark
{
    std::set<int> lit;
    std::set<int> dark;
};

lit_and_dark split(const effect_frame& frame)
{
    lit_and_dark out;
    for (const auto& [led, color] : frame_probe::led_colors(frame)) {
        if (color == rgb_color{})
            out.dark.insert(led);
        else
            out.lit.insert(led);
    }
    return out;
}

// The cells a press in row 2 at (row, column) lights in the frame after its
// own: its seed pattern, mirrored to both sides.
cell_set ring_one(int row, int column)
{
    return {{row, column - 1}, {row, column + 1}, {row - 1, column}, {row + 1, column},
            {row + 1, column - 1}, {row + 1, column + 1}, {row + 2, column}};
}

// Two frames after a press in row 2: the ring has spread one more step
// (worked out by hand from the front rules).
cell_set ring_two(int row, int column)
{
    cell_set cells;
    for (int d = -2; d <= 2; ++d)
        cells.insert({row, column + d});
    for (int d = -1; d <= 1; ++d) {
        cells.insert({row - 1, column + d});
        cells.insert({row + 2, column + d});
    }
    for (int d = -2; d <= 2; ++d)
        cells.insert({row + 1, column + d});
    cells.insert({row - 2, column});
    cells.insert({row + 3, column});
    return cells;
}

ripple_settings red_ripple(int brightness = 4)
{
    ripple_settings s;
    s.brightness = brightness;
    s.color = {255, 0, 0};
    return s;
}

// A generator that gives back a fixed sequence over and over.
class fixed_random final : public random_source
{
public:
    explicit fixed_random(std::vector<std::uint32_t> values)
        : values_(std::move(values))
    {
    }
    std::uint32_t next() override { return values_[i_++ % values_.size()]; }

private:
    std::vector<std::uint32_t> values_;
    std::size_t i_ = 0;
};

int count_entries(const effect_frame& frame)
{
    int n = 0;
    for (const frame_step& s : frame.steps)
        n += s.kind == frame_step::entry;
    return n;
}

// The stage each column of a Flow row shows in a frame, read back through
// the LEDs of the layout's arrow grid.
std::map<int, rgb_color> flow_row(int layout, int row, const effect_frame& frame)
{
    const auto colors = frame_probe::led_colors(frame);
    std::map<int, rgb_color> by_column;
    for (int c = 0; c <= flow_frame::last_key_column(layout, row); ++c) {
        const auto it = colors.find(key_table::led_from_arrow(layout, row, c));
        if (it != colors.end())
            by_column[c] = it->second;
    }
    return by_column;
}

flow_settings white_flow(int brightness = 4)
{
    flow_settings s;
    s.brightness = brightness;
    return s;
}

} // namespace

// ---- Ripple ----------------------------------------------------------------

void tst_keydriven_frames::ripple_rings_after_a_press_data()
{
    QTest::addColumn<int>("layout");
    for (int layout = 0; layout < layout_count; ++layout)
        QTest::newRow(layout_names[layout]) << layout;
}

void tst_keydriven_frames::ripple_rings_after_a_press()
{
    QFETCH(int, layout);
    const bool resend_all = layout == layout_iso || layout == layout_jp;
    const std::set<int> every_key = all_ripple_leds(layout);
    const rgb_color lit = {204, 0, 0};   // 80 % at brightness 4

    ripple_frame ripple(layout);
    QVERIFY(ripple.press(2, 5));   // T
    QVERIFY(ripple.press(2, 5));   // twice before a frame: one seed

    // Frame 0: the pressed key alone.
    effect_frame f0 = ripple.next(red_ripple());
    lit_and_dark s0 = split(f0);
    QCOMPARE(s0.lit, ripple_leds(layout, {{2, 5}}));
    QCOMPARE(frame_probe::led_colors(f0).at(19), lit);
    std::set<int> rest = every_key;
    rest.erase(19);
    QCOMPARE(s0.dark, resend_all ? rest : std::set<int>{});

    // Frame 1: the seed pattern around it. US and KR leave the key as it was.
    effect_frame f1 = ripple.next(red_ripple());
    lit_and_dark s1 = split(f1);
    QCOMPARE(s1.lit, ripple_leds(layout, ring_one(2, 5)));
    if (!resend_all)
        QVERIFY(s1.dark.empty());
    else
        QVERIFY(s1.dark.count(19));

    // Frame 2: the ring spreads; everything lit before is still inside it.
    effect_frame f2 = ripple.next(red_ripple());
    lit_and_dark s2 = split(f2);
    QCOMPARE(s2.lit, ripple_leds(layout, ring_two(2, 5)));
    QVERIFY(s2.dark.empty() || resend_all);

    // The picture mirrors every entry by key number.
    QCOMPARE(frame_probe::preview_colors(f2).at(key_table::key_from_led(layout, 19)), lit);

    // Packets: 13 entries at most, each followed by a flush; ISO and JP end
    // every frame with a flush.
    for (const effect_frame* f : {&f0, &f1, &f2}) {
        bool in_order = false;
        const std::vector<int> sizes = frame_probe::packet_sizes(*f, &in_order);
        QVERIFY(in_order);
        for (std::size_t i = 0; i + 1 < sizes.size(); ++i)
            QCOMPARE(sizes[i], ripple_frame::entries_per_packet);
        QCOMPARE(frame_probe::finish_count(*f), int(sizes.size()));
    }
}

void tst_keydriven_frames::ripple_lights_the_key_left_of_1()
{
    for (int layout = 0; layout < layout_count; ++layout) {
        // Pressed itself: lit by its seed.
        ripple_frame direct(layout);
        QVERIFY(direct.press(1, 0));
        QVERIFY(split(direct.next(red_ripple())).lit.count(0));

        // Reached by a front from Esc beside it.
        ripple_frame from_esc(layout);
        QVERIFY(from_esc.press(0, 1));
        from_esc.next(red_ripple());
        QVERIFY2(split(from_esc.next(red_ripple())).lit.count(0), layout_names[layout]);
    }
}

void tst_keydriven_frames::ripple_overlapping_presses()
{
    ripple_frame both(layout_us);
    QVERIFY(both.press(2, 5));
    QVERIFY(both.press(2, 9));
    QCOMPARE(split(both.next(red_ripple())).lit, ripple_leds(layout_us, {{2, 5}, {2, 9}}));
    cell_set rings = ring_one(2, 5);
    const cell_set second = ring_one(2, 9);
    rings.insert(second.begin(), second.end());
    QCOMPARE(split(both.next(red_ripple())).lit, ripple_leds(layout_us, rings));

    // A press one frame later starts its own ripple beside the running one.
    ripple_frame later(layout_us);
    QVERIFY(later.press(2, 5));
    later.next(red_ripple());
    QVERIFY(later.press(2, 12));
    const lit_and_dark s = split(later.next(red_ripple()));
    std::set<int> expected = ripple_leds(layout_us, ring_one(2, 5));
    expected.insert(key_table::led_from_ripple(layout_us, 2, 12));
    QCOMPARE(s.lit, expected);
}

void tst_keydriven_frames::ripple_presses_at_the_edges_stay_on_the_grid()
{
    // Corners and edges of every layout: writes past the grid are skipped.
    for (int layout = 0; layout < layout_count; ++layout) {
        const int last = ripple_columns(layout) - 1;
        for (const cell& c : {cell{0, 0}, cell{0, last}, cell{5, 0}, cell{5, last}, cell{2, 0},
                              cell{3, last}}) {
            ripple_frame ripple(layout);
            QVERIFY(ripple.press(c.first, c.second));
            for (int i = 0; i < 60; ++i) {
                const effect_frame f = ripple.next(red_ripple());
                for (const frame_step& s : f.steps)
                    QVERIFY(s.kind != frame_step::entry || (s.led >= 0 && s.led < led_count));
            }
            QVERIFY(!ripple.busy());
        }
        ripple_frame ripple(layout);
        QVERIFY(!ripple.press(6, 0));
        QVERIFY(!ripple.press(0, last + 1));
        QVERIFY(!ripple.press(-1, 3));
        QVERIFY(!ripple.busy());
    }
    // JP's grid is one column wider.
    QVERIFY(ripple_frame(layout_jp).press(1, 21));
    QVERIFY(!ripple_frame(layout_us).press(1, 21));
}

void tst_keydriven_frames::ripple_gradient_moves_one_entry_per_frame()
{
    ripple_settings s;
    s.mode = 1;
    s.brightness = 4;
    s.gradient = light_ripple_cmd::ripple_color_compute(frame_probe::ramp_stops());
    QCOMPARE(s.gradient.size, 23);

    ripple_frame ripple(layout_us);
    QVERIFY(ripple.press(2, 5));
    for (int entry = 0; entry < 5; ++entry) {
        const auto colors = frame_probe::led_colors(ripple.next(s));
        // Every key lit in a frame shares its colour.
        for (const auto& [led, color] : colors)
            if (color != rgb_color{})
                QCOMPARE(color, scaled_percent(frame_probe::ramp_entry(entry), 80));
    }
    // Idle frames push the step past the last entry; the next lit frame
    // starts the gradient again.
    while (ripple.busy())
        ripple.next(s);
    for (int i = 0; i < 30; ++i)
        ripple.next(s);
    QCOMPARE(ripple.colour_step(), 23);
    QVERIFY(ripple.press(2, 5));
    QCOMPARE(frame_probe::led_colors(ripple.next(s)).at(19),
             scaled_percent(frame_probe::ramp_entry(0), 80));
    QCOMPARE(ripple.colour_step(), 1);

    // Brightness 1: 20 % of the colour.
    ripple_frame dim(layout_us);
    QVERIFY(dim.press(2, 5));
    QCOMPARE(frame_probe::led_colors(dim.next(red_ripple(1))).at(19), (rgb_color{51, 0, 0}));
}

void tst_keydriven_frames::ripple_fronts_leave_the_grid_data()
{
    QTest::addColumn<int>("layout");
    for (int layout = 0; layout < layout_count; ++layout)
        QTest::newRow(layout_names[layout]) << layout;
}

void tst_keydriven_frames::ripple_fronts_leave_the_grid()
{
    QFETCH(int, layout);
    const bool resend_all = layout == layout_iso || layout == layout_jp;
    ripple_frame ripple(layout);
    QVERIFY(ripple.press(3, 10));
    int frames = 0;
    while (ripple.busy() && frames < 100) {
        ripple.next(red_ripple());
        ++frames;
    }
    QVERIFY(!ripple.busy());
    QVERIFY(frames > 10);

    // One more frame: the keys the fronts left were blackened, nothing is lit.
    const effect_frame idle = ripple.next(red_ripple());
    if (resend_all) {
        // Every key black, in packets of 13, a flush after each and at the end.
        const int keys = int(all_ripple_leds(layout).size());
        QCOMPARE(split(idle).dark.size(), std::size_t(keys));
        QCOMPARE(int(frame_probe::packet_sizes(idle).size()), (keys + 12) / 13);
        QCOMPARE(frame_probe::finish_count(idle), (keys + 12) / 13 + (keys % 13 == 0 ? 1 : 0));
    } else {
        QVERIFY(idle.steps.empty());
        QVERIFY(idle.previews.empty());
    }
}

// ---- Flow ------------------------------------------------------------------

void tst_keydriven_frames::flow_last_key_columns_match_the_key_tables()
{
    for (int layout = 0; layout < layout_count; ++layout) {
        int last[grid_rows] = {-1, -1, -1, -1, -1, -1};
        for (const master_key_row& row : master_table(layout))
            if (row.is_key())
                last[row.arrow / 100] = std::max(last[row.arrow / 100], row.arrow % 100);
        for (int r = 0; r < grid_rows; ++r) {
            QCOMPARE(flow_frame::last_key_column(layout, r), last[r]);
            // Every cell up to the last key column holds a key.
            for (int c = 0; c <= last[r]; ++c)
                QVERIFY(key_table::led_from_arrow(layout, r, c) != led_none);
        }
    }
    QCOMPARE(flow_frame::last_key_column(7, 0), -1);
    QCOMPARE(flow_frame::last_key_column(layout_us, 6), -1);
}

void tst_keydriven_frames::flow_comets_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    for (int layout = 0; layout < layout_count; ++layout) {
        QTest::addRow("%s middle", layout_names[layout]) << layout << 2 << 8;
        QTest::addRow("%s column 0", layout_names[layout]) << layout << 1 << 0;
    }
    QTest::newRow("US two rows down") << int(layout_us) << 4 << 6;
}

void tst_keydriven_frames::flow_comets()
{
    QFETCH(int, layout);
    QFETCH(int, row);
    QFETCH(int, column);

    flow_frame flow(layout);
    QVERIFY(flow.press(row, column));
    // The frame right after the press shows what was there before: nothing.
    QVERIFY(flow.next(white_flow()).steps.empty());

    // Frame k shows 9 − k + distance from the key, up to the heads at
    // distance k + 1, stage 1 black, nothing below; a press at column 0 has
    // no left head, its left comet fades in place.
    for (int k = 1; k <= 5; ++k) {
        std::map<int, rgb_color> expected;
        for (int c = 0; c <= flow_frame::last_key_column(layout, row); ++c) {
            const int d = std::abs(c - column);
            const int stage = 9 - k + d;
            if (d <= k + 1 && stage >= 1)
                expected[c] = flow_frame::stage_color(white_flow(), stage);
        }
        QCOMPARE(flow_row(layout, row, flow.next(white_flow())), expected);
    }
}

void tst_keydriven_frames::flow_comet_fades_out_at_the_end_of_its_row()
{
    // The last key of every row of every layout, also the rows whose comet
    // used to run on into a column of no key, counts down 10 .. 1 and stays
    // dark.
    for (int layout = 0; layout < layout_count; ++layout) {
        for (int row = 0; row < grid_rows; ++row) {
            const int last = flow_frame::last_key_column(layout, row);
            flow_frame flow(layout);
            QVERIFY(flow.press(row, last - 4));
            std::vector<int> stages;
            for (int i = 0; i < 20; ++i) {
                flow.next(white_flow());
                stages.push_back(flow.stage(row, last));
            }
            const std::vector<int> expected = {0, 0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0};
            QCOMPARE(stages, expected);
        }
    }
    // At column 19 and beyond no right head is placed: the 9 runs alone.
    flow_frame flow(layout_us);
    QVERIFY(flow.press(1, 19));
    flow.next(white_flow());
    QCOMPARE(flow.stage(1, 20), 9);
    QCOMPARE(flow.stage(1, 17), 10);   // the left head
}

void tst_keydriven_frames::flow_stage_colours_data()
{
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("value");
    QTest::newRow("b4 head") << 4 << 10 << 255;
    QTest::newRow("b4 stage 9") << 4 << 9 << 229;
    QTest::newRow("b4 stage 3") << 4 << 3 << 153;
    QTest::newRow("b4 stage 2") << 4 << 2 << 127;
    QTest::newRow("b1 head") << 1 << 10 << 63;
    QTest::newRow("b1 stage 3") << 1 << 3 << 38;
    QTest::newRow("b0 head") << 0 << 10 << 0;
    QTest::newRow("stage 1 is black") << 4 << 1 << 0;
    QTest::newRow("brightness 9 is 4") << 9 << 10 << 255;
}

void tst_keydriven_frames::flow_stage_colours()
{
    QFETCH(int, brightness);
    QFETCH(int, stage);
    QFETCH(int, value);
    QCOMPARE(flow_frame::stage_color(white_flow(brightness), stage), (rgb_color{value, value, value}));
}

void tst_keydriven_frames::flow_gradient_uses_even_entries()
{
    flow_settings s;
    s.mode = 1;
    s.brightness = 4;
    s.gradient = light_ripple_cmd::ripple_color_compute(frame_probe::ramp_stops());
    const int tenths[] = {0, 0, 5, 6, 7, 7, 8, 8, 9, 9, 10};
    for (int stage = 2; stage <= 10; ++stage) {
        const rgb_color e = frame_probe::ramp_entry(2 * (10 - stage));
        const int scale = tenths[stage] * 100;
        QCOMPARE(flow_frame::stage_color(s, stage),
                 (rgb_color{e.r * scale / 1000, e.g * scale / 1000, e.b * scale / 1000}));
    }
}

void tst_keydriven_frames::flow_packets_of_thirteen_each_flushed()
{
    // Three presses on one row: more than 13 cells to send in one frame.
    flow_frame flow(layout_us);
    for (int c : {3, 9, 15})
        QVERIFY(flow.press(1, c));
    flow.next(white_flow());
    const effect_frame f = flow.next(white_flow());
    bool in_order = false;
    const std::vector<int> sizes = frame_probe::packet_sizes(f, &in_order);
    QVERIFY(in_order);
    QCOMPARE(sizes, (std::vector<int>{13, 2}));
    QCOMPARE(frame_probe::finish_count(f), 2);
    QCOMPARE(f.steps[13].kind, frame_step::send);
    QCOMPARE(f.steps[14].kind, frame_step::finish);
}

// ---- Reactive --------------------------------------------------------------

void tst_keydriven_frames::reactive_single_press_fades_in_forty_frames()
{
    reactive_frame reactive(layout_us);
    reactive_settings s;   // FULL red, brightness 4

    const std::optional<effect_frame> now = reactive.press(2, 5, s);
    QVERIFY(now);
    QCOMPARE(frame_probe::packet_sizes(*now), (std::vector<int>{1}));
    QCOMPARE(frame_probe::finish_count(*now), 1);
    QCOMPARE(now->steps.back().kind, frame_step::finish);
    QCOMPARE(frame_probe::led_colors(*now).at(19), (rgb_color{204, 0, 0}));
    QCOMPARE(frame_probe::preview_colors(*now).at(key_table::key_from_led(layout_us, 19)),
             (rgb_color{204, 0, 0}));

    std::vector<rgb_color> sent;
    for (int i = 0; i < 45; ++i) {
        const effect_frame f = reactive.next(s);
        QCOMPARE(frame_probe::finish_count(f), 1);
        for (const auto& [led, color] : frame_probe::led_colors(f)) {
            QCOMPARE(led, 19);
            sent.push_back(color);
        }
        if (i >= 40)
            QCOMPARE(f.steps.size(), std::size_t(1));   // idle: the flush alone
    }
    QCOMPARE(int(sent.size()) + 1, 41);
    QCOMPARE(sent.front(), (rgb_color{204, 0, 0}));
    QCOMPARE(sent.back(), rgb_color{});
    for (int level = 39; level >= 0; --level)
        QCOMPARE(sent[39 - level], reactive_frame::faded({255, 0, 0}, level, 4));
}

void tst_keydriven_frames::reactive_levels_and_brightness_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("red");
    QTest::newRow("level 39, b4") << 39 << 4 << 204;
    QTest::newRow("level 20, b4") << 20 << 4 << 104;
    QTest::newRow("level 1, b4") << 1 << 4 << 5;
    QTest::newRow("level 0") << 0 << 4 << 0;
    QTest::newRow("level 39, b1") << 39 << 1 << 51;
    QTest::newRow("level 39, b0") << 39 << 0 << 0;
    QTest::newRow("brightness 5 is 4") << 39 << 5 << 204;
}

void tst_keydriven_frames::reactive_levels_and_brightness()
{
    QFETCH(int, level);
    QFETCH(int, brightness);
    QFETCH(int, red);
    QCOMPARE(reactive_frame::faded({255, 0, 0}, level, brightness).r, red);
}

void tst_keydriven_frames::reactive_batches_of_fifteen_and_one_flush()
{
    reactive_frame reactive(layout_us);
    reactive_settings s;
    int pressed = 0;
    for (const master_key_row& row : master_table(layout_us))
        if (row.is_key() && pressed < 16 && reactive.press(row.ripple / 100, row.ripple % 100, s))
            ++pressed;
    QCOMPARE(pressed, 16);
    const effect_frame f = reactive.next(s);
    QCOMPARE(count_entries(f), 16);
    QCOMPARE(frame_probe::packet_sizes(f), (std::vector<int>{15, 1}));
    QCOMPARE(frame_probe::finish_count(f), 1);
    QCOMPARE(f.steps.back().kind, frame_step::finish);
}

void tst_keydriven_frames::reactive_press_again_restarts_the_fade()
{
    reactive_frame reactive(layout_us);
    reactive_settings s;
    QVERIFY(reactive.press(2, 5, s));
    for (int i = 0; i < 10; ++i)
        reactive.next(s);
    QVERIFY(reactive.press(2, 5, s));
    int frames_with_the_key = 0;
    for (int i = 0; i < 60; ++i)
        frames_with_the_key += count_entries(reactive.next(s));
    QCOMPARE(frames_with_the_key, 40);
}

void tst_keydriven_frames::reactive_custom_colours_by_key_number_data()
{
    QTest::addColumn<int>("layout");
    for (int layout = 0; layout < layout_count; ++layout)
        QTest::newRow(layout_names[layout]) << layout;
}

void tst_keydriven_frames::reactive_custom_colours_by_key_number()
{
    QFETCH(int, layout);
    // Every key gets a colour of its own number; each press shows its key's.
    key_color_table colors;
    for (int k = 0; k < key_color_table::size; ++k)
        colors.colors[k] = {k, 255 - k, 7};
    reactive_settings s;
    s.mode = 1;
    reactive_frame reactive(layout);
    reactive.set_customized_color(colors);
    int checked = 0;
    for (const master_key_row& row : master_table(layout)) {
        if (!row.is_key() || row.key_number >= key_color_table::size)
            continue;
        const std::optional<effect_frame> now = reactive.press(row.ripple / 100, row.ripple % 100, s);
        QVERIFY(now);
        QCOMPARE(frame_probe::led_colors(*now).at(row.led),
                 reactive_frame::faded(colors.at(row.key_number), 39, 4));
        ++checked;
    }
    QCOMPARE(checked, key_count(layout));

    // A new apply forgets the colours: a key without a custom colour fades
    // black for 40 frames.
    reactive.clear_colors();
    QVERIFY(reactive.press(2, 5, s));
    int black = 0;
    for (int i = 0; i < 45; ++i)
        for (const auto& [led, color] : frame_probe::led_colors(reactive.next(s)))
            black += color == rgb_color{} ? 1 : 0;
    QCOMPARE(black, 40);
}

void tst_keydriven_frames::reactive_random_colours()
{
    // full channel, two others, per draw
    fixed_random source({1, 300, 17, 2, 5, 254, 0, 0, 0});
    set_effect_random(&source);
    reactive_settings s;
    s.mode = 2;
    reactive_frame reactive(layout_us);
    const auto first = reactive.press(2, 5, s);
    const auto second = reactive.press(2, 6, s);
    const auto third = reactive.press(2, 7, s);
    set_effect_random(nullptr);
    QVERIFY(first && second && third);
    QCOMPARE(frame_probe::led_colors(*first).begin()->second, reactive_frame::faded({45, 255, 17}, 39, 4));
    QCOMPARE(frame_probe::led_colors(*second).begin()->second, reactive_frame::faded({5, 254, 255}, 39, 4));
    QCOMPARE(frame_probe::led_colors(*third).begin()->second, reactive_frame::faded({255, 0, 0}, 39, 4));
    // The fade keeps the colour drawn at the press.
    const auto colors = frame_probe::led_colors(reactive.next(s));
    QCOMPARE(colors.at(key_table::led_from_ripple(layout_us, 2, 5)),
             reactive_frame::faded({45, 255, 17}, 39, 4));

    // The program's generator: one channel full, the others 0..254.
    reactive_frame any(layout_us);
    for (int i = 0; i < 50; ++i) {
        QVERIFY(any.press(2, 5, s));
        const rgb_color c = frame_probe::led_colors(any.next(s)).begin()->second;
        const rgb_color full = reactive_frame::faded({255, 255, 255}, 39, 4);
        const int full_channels = (c.r == full.r) + (c.g == full.g) + (c.b == full.b);
        QCOMPARE(full_channels, 1);
    }
}

void tst_keydriven_frames::reactive_presses_off_the_grid()
{
    reactive_settings s;
    for (int layout = 0; layout < layout_count; ++layout) {
        reactive_frame reactive(layout);
        QVERIFY(!reactive.press(0, 0, s));   // no key in the corner
        QVERIFY(!reactive.press(6, 3, s));
        QVERIFY(!reactive.press(2, -1, s));
        QVERIFY(!reactive.press(2, ripple_columns(layout), s));
        const effect_frame idle = reactive.next(s);
        QCOMPARE(idle.steps.size(), std::size_t(1));
        QCOMPARE(idle.steps[0].kind, frame_step::finish);
    }
}

void tst_keydriven_frames::pressed_key_mirrors_its_extra_parts_data()
{
    frame_probe::add_extra_part_rows();
}

// A lit LED shows on the picture on its key and on every extra part drawn
// with that key.
void tst_keydriven_frames::pressed_key_mirrors_its_extra_parts()
{
    QFETCH(int, layout);
    QFETCH(int, key);
    QFETCH(QVector<int>, picture);

    const rgb_color lit{1, 2, 3};
    const effect_frame frame
        = ripple_batch_writer::single_key(layout, key_table::led_from_key(layout, key), lit);
    QVector<int> shown;
    for (const key_color& k : frame.previews) {
        shown.push_back(k.key);
        QVERIFY(k.color == lit);
    }
    QCOMPARE(shown, picture);
}

QTEST_GUILESS_MAIN(tst_keydriven_frames)
#include "tst_keydriven_frames.moc"
