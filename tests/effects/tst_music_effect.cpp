/*
 * Checks the sound-driven lighting at three depths. The cell tables are compared with the master
 * key table, then music_frame is called directly with chosen band levels and its steps are read
 * back through frame_probe, for both the picture and the LEDs. Finally light_music_cmd runs with a
 * scripted audio source while packet_recorder logs what it emits. The keyboard layout is a global
 * shared with the code under test, so it is saved and restored around each test, and the command
 * tests set it before they start a mode.
 */
#include "frame_probe.h"
#include "packet_recorder.h"

#include "app/globals.h"
#include "layouts/key_table.h"
#include "lighting/effects/light_music_cmd.h"
#include "lighting/effects/music_frame.h"
#include "lighting/effects/music_tables.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

#include <set>

using key_set = std::set<int>;
// Both types travel through QTest data columns, which store values as QVariant, so they have to be
// known to the meta-type system. The key_set alias also gives the macro a name without template
// commas.
Q_DECLARE_METATYPE(band_levels)
Q_DECLARE_METATYPE(key_set)

// Sound Control: the key cells of each mode and layout, the frames for given
// band levels, and the command object's packets, flushes and fan signal.
class tst_music_effect : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void cells_hold_keys_of_their_row_data();
    void cells_hold_keys_of_their_row();
    void dark_frame_sends_every_packet_data();
    void dark_frame_sends_every_packet();
    void lit_keys_for_levels_data();
    void lit_keys_for_levels();
    void rows_take_their_own_colour();
    void keys_without_an_led_show_on_the_picture_only();
    void command_sends_fan_level_before_the_packets();
    void command_clean_and_unknown_layout();
    void command_lights_the_band_of_a_tone();

private:
    int saved_layout_ = 0;
};

namespace {

// Indexed directly by layout code and mode number when test rows are named, so a new layout or
// mode needs an entry here too.
const char* const layout_names[] = {"US", "ISO", "JP", "KR"};
const char* const mode_names[] = {"MODE 1", "MODE 2", "MODE 3"};

// No two rows share a colour and none is black: row 0 is {10, 20, 30} and row 5 is {15, 25, 35}. A
// key painted with another row's colour therefore shows up, and a black key can only mean an unlit
// one.
colour_channels<6> distinct_rows()
{
    colour_channels<6> rows;
    for (int t = 0; t < 6; ++t)
        rows.set(t, {10 + t, 20 + t, 30 + t});
    return rows;
}

// Bands that are not listed stay at 0, and a band listed twice keeps its last level. The index is
// not range-checked, so a band must exist in band_levels.
band_levels levels_of(std::initializer_list<std::pair<int, int>> set)
{
    band_levels levels{};
    for (const auto& [band, level] : set)
        levels[std::size_t(band)] = level;
    return levels;
}

band_levels all_levels(int level)
{
    band_levels levels;
    levels.fill(level);
    return levels;
}

// Keys whose final picture colour is not black.
key_set lit_keys(const effect_frame& frame)
{
    // Keys written black are left out, so a key that was lit and later overwritten with black in
    // the same frame does not count.
    key_set lit;
    for (const auto& [key, color] : frame_probe::preview_colors(frame))
        if (color != rgb_color{})
            lit.insert(key);
    return lit;
}

key_set listed_keys_of_row(int mode, int layout, int row)
{
    key_set keys;
    for (const music_cell& cell : music_row_cells(mode, layout, row))
        keys.insert(cell.begin(), cell.end());
    return keys;
}

// Every key listed in the mode's cells for the layout.
key_set listed_keys(int mode, int layout, int max_step = 99)
{
    // The limit is inclusive: max_step 8 collects steps 0 to 8, nine in all. Keys listed in
    // several cells or rows merge into one.
    key_set keys;
    for (int t = 0; t < music_key_rows; ++t) {
        const music_row& cells = music_row_cells(mode, layout, t);
        for (int s = 0; s < int(cells.size()) && s <= max_step; ++s)
            keys.insert(cells[std::size_t(s)].begin(), cells[std::size_t(s)].end());
    }
    return keys;
}

// No audio at all: every frame's levels are 0.
class silent_source final : public audio_capture_source
{
public:
    void start() override {}
    void stop() override {}
    std::vector<packet> take_packets() override { return {}; }
};

// One packet of a tone on band 5 (spectrum bin 24.5), loud enough for a full
// bar, then nothing.
class tone_source final : public audio_capture_source
{
public:
    void start() override {}
    void stop() override {}
    std::vector<packet> take_packets() override
    {
        if (taken_)
            return {};
        // The flag makes later calls return nothing, so the tone is delivered once however often
        // the command polls.
        taken_ = true;
        // Only one value in four is written, with i / 4 as the sample number: 1024 values carry
        // 256 samples, over which the sine makes 24.5 turns.
        packet p(1024);
        for (std::size_t i = 0; i < p.size(); i += 4)
            p[i] = 0.1f * float(std::sin(2.0 * 3.141592653589793 * 24.5 * double(i / 4) / 256.0));
        return {p};
    }

private:
    bool taken_ = false;
};

// Both ends are included, so range(68, 75) holds eight keys. The extra keys are taken by value and
// extended, which leaves the caller's set alone.
key_set range(int first, int last, key_set more = {})
{
    for (int k = first; k <= last; ++k)
        more.insert(k);
    return more;
}

} // namespace

void tst_music_effect::init()
{
    // QTest runs this before each data row and cleanup after it, even when a check has failed and
    // returned early, so a layout set by one test cannot leak into the next.
    saved_layout_ = keyboard_layout_code;
}

void tst_music_effect::cleanup()
{
    keyboard_layout_code = saved_layout_;
}

void tst_music_effect::cells_hold_keys_of_their_row_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("layout");
    for (int mode = 0; mode < music_mode_count; ++mode)
        for (int layout = 0; layout < layout_count; ++layout)
            QTest::addRow("%s %s", mode_names[mode], layout_names[layout]) << mode << layout;
}

void tst_music_effect::cells_hold_keys_of_their_row()
{
    QFETCH(int, mode);
    QFETCH(int, layout);
    const master_key_table table = master_table(layout);
    // A MODE 2 column beyond 8 never lights (levels stop at 100): it only
    // ever writes black, so its keys need not be of the row.
    const int lit_steps = mode == music_rows ? 9 : music_step_count(mode);
    // MODE 1 walks the rows from the bottom, the others from the top.
    const auto walked_later = [mode](int row, int than) { return mode == music_bars ? row < than : row > than; };
    // Rows count from the top, 0 to music_key_rows - 1, and the hundreds of a key's ripple value
    // give the row it belongs to. In MODE 1 a cell of row 3 may thus borrow a key of row 2, which
    // is written later, but not one of row 4, which has already been written.
    for (int t = 0; t < music_key_rows; ++t) {
        const music_row& cells = music_row_cells(mode, layout, t);
        QCOMPARE(int(cells.size()), music_step_count(mode));
        for (int s = 0; s < lit_steps; ++s) {
            for (int key : cells[std::size_t(s)]) {
                QVERIFY2(table.contains(key), qPrintable(QString::number(key)));
                const int own_row = table[key].ripple / 100;
                if (!table[key].is_key() || own_row == t)
                    continue;
                // A key borrowed from another row is written again by its own
                // row later in the frame, so the borrowed write never shows.
                QVERIFY2(walked_later(own_row, t) && listed_keys_of_row(mode, layout, own_row).count(key),
                         qPrintable(QStringLiteral("row %1 key %2").arg(t).arg(key)));
            }
        }
    }
}

void tst_music_effect::dark_frame_sends_every_packet_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("packets");
    // The totals are packets per row times six rows: 3 x 6 = 18 for MODE 1 and MODE 2, 4 x 6 = 24
    // for MODE 3. They do not depend on the layout, since a packet is counted even when it has no
    // entries.
    for (int layout = 0; layout < layout_count; ++layout) {
        QTest::addRow("MODE 1 %s", layout_names[layout]) << 0 << layout << 18;
        QTest::addRow("MODE 2 %s", layout_names[layout]) << 1 << layout << 18;
        QTest::addRow("MODE 3 %s", layout_names[layout]) << 2 << layout << 24;
    }
}

void tst_music_effect::dark_frame_sends_every_packet()
{
    QFETCH(int, mode);
    QFETCH(int, layout);
    QFETCH(int, packets);
    // The levels are all 0 while the row colours are not black, so a lit key here could only come
    // from a wrong level decision.
    const effect_frame frame = music_frame(mode, layout, band_levels{}, distinct_rows());
    bool numbered = false;
    const std::vector<int> sizes = frame_probe::packet_sizes(frame, &numbered);
    QVERIFY(numbered);
    // This has to pass before the next check, which dereferences max_element and so needs at least
    // one packet.
    QCOMPARE(int(sizes.size()), packets);
    QVERIFY(*std::max_element(sizes.begin(), sizes.end()) <= 11);
    QCOMPARE(frame_probe::finish_count(frame), 1);
    // Together with the count of one above, this pins the single flush to the very end, after the
    // last packet.
    QCOMPARE(frame.steps.back().kind, frame_step::finish);
    QVERIFY(lit_keys(frame).empty());
    // Every listed key that has an LED is written, at its own LED.
    std::set<int> leds;
    for (const frame_step& step : frame.steps)
        if (step.kind == frame_step::entry)
            leds.insert(step.led);
    std::set<int> expected;
    // Parts of the picture that are not keys are skipped because they have no LED of their own to
    // expect. Comparing whole sets catches a missing LED as well as a stray one.
    for (int key : listed_keys(mode, layout))
        if (master_table(layout)[key].is_key())
            expected.insert(key_table::led_from_key(layout, key));
    QCOMPARE(leds, expected);
}

void tst_music_effect::lit_keys_for_levels_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("layout");
    QTest::addColumn<band_levels>("levels");
    QTest::addColumn<key_set>("lit");

    // The MODE 1 levels come in pairs on either side of a step. The results fit steps of 17: 17
    // lights one row and 18 two, while 85 = 5 x 17 lights five and 86 all six. Bars fill from the
    // bottom row up.
    QTest::newRow("MODE 1 US, band 0 at 18: bottom two rows of the first bar")
        << 0 << 0 << levels_of({{0, 18}}) << key_set{54, 66, 67};
    QTest::newRow("MODE 1 US, band 0 at 17 lights the bottom row only")
        << 0 << 0 << levels_of({{0, 17}}) << key_set{66, 67};
    QTest::newRow("MODE 1 US, band 10 at 86 lights the whole bar")
        << 0 << 0 << levels_of({{10, 86}}) << key_set{103, 100, 101, 97, 93, 94, 89, 90, 108, 109};
    QTest::newRow("MODE 1 US, band 10 at 85 leaves the top row dark")
        << 0 << 0 << levels_of({{10, 85}}) << key_set{103, 100, 101, 97, 93, 94, 89, 90};
    QTest::newRow("MODE 1 JP, everything at 100") << 0 << 2 << all_levels(100) << listed_keys(0, 2);
    // MODE 2 uses the band number as the row and fills it from the left. A column per 12 levels
    // fits these rows: 12 gives column 0, 13 adds column 1, and 100 reaches column 8 because 8 x
    // 12 = 96 is below it.
    QTest::newRow("MODE 2 US, band 0 at 12: column 0") << 1 << 0 << levels_of({{0, 12}}) << key_set{0};
    QTest::newRow("MODE 2 US, band 0 at 13: columns 0 and 1") << 1 << 0 << levels_of({{0, 13}}) << key_set{0, 1};
    QTest::newRow("MODE 2 ISO, band 5 at 100: nine columns of the bottom row")
        << 1 << 1 << levels_of({{5, 100}}) << range(68, 75);
    QTest::newRow("MODE 2 KR, everything at 100: columns 0..8")
        << 1 << 3 << all_levels(100) << listed_keys(1, 3, 8);
    // MODE 3 grows outwards from the middle of the row, ten levels a step. At 91 the set has 14 +
    // 6 = 20 keys; at 90 the outermost pair, 13 and 89, drops out and 18 remain.
    QTest::newRow("MODE 3 US, band 1 at 91: all ten steps")
        << 2 << 0 << levels_of({{1, 91}}) << range(13, 26, {77, 78, 79, 87, 88, 89});
    QTest::newRow("MODE 3 US, band 1 at 90: nine steps")
        << 2 << 0 << levels_of({{1, 90}}) << range(14, 26, {77, 78, 79, 87, 88});
    QTest::newRow("MODE 3 KR, band 0 at 1: the middle") << 2 << 3 << levels_of({{0, 1}}) << key_set{8, 9};
    QTest::newRow("MODE 3 JP, band 0 at 91: the whole top row")
        << 2 << 2 << levels_of({{0, 91}}) << range(0, 12, {79, 80, 81, 111, 112, 113, 114});
    QTest::newRow("levels at 0 light nothing") << 2 << 1 << band_levels{} << key_set{};
}

void tst_music_effect::lit_keys_for_levels()
{
    QFETCH(int, mode);
    QFETCH(int, layout);
    QFETCH(band_levels, levels);
    QFETCH(key_set, lit);
    const effect_frame frame = music_frame(mode, layout, levels, distinct_rows());
    QCOMPARE(lit_keys(frame), lit);
    // The keyboard ends the frame as the picture does.
    const std::map<int, rgb_color> leds = frame_probe::led_colors(frame);
    // Keys without an LED exist on the picture only and are skipped. For the others, at() throws
    // if the picture shows a key that no packet entry wrote.
    for (const auto& [key, color] : frame_probe::preview_colors(frame)) {
        const int led = key_table::led_from_key(layout, key);
        if (led != led_none)
            QCOMPARE(leds.at(led), color);
    }
}

void tst_music_effect::rows_take_their_own_colour()
{
    colour_channels<6> rows = distinct_rows();
    // Row 2 gets channels outside the valid range on both sides, so the Tab check below sees 300
    // cut to 255 and -4 raised to 0 while 128 passes unchanged.
    rows.set(2, {300, -4, 128});
    const effect_frame frame = music_frame(music_bars, 0, all_levels(100), rows);
    const std::map<int, rgb_color> colors = frame_probe::preview_colors(frame);
    QCOMPARE(colors.at(0), rows.at(0));        // Esc, top row
    QCOMPARE(colors.at(13), rows.at(1));       // ~
    QCOMPARE(colors.at(27), (rgb_color{255, 0, 128}));  // Tab, kept to 0..255
    QCOMPARE(colors.at(69), rows.at(5));       // Space
}

void tst_music_effect::keys_without_an_led_show_on_the_picture_only()
{
    // The ISO MODE 2 Tab row lists the upper part of Enter (40) in column 13.
    const effect_frame frame = music_frame(music_rows, 1, band_levels{}, distinct_rows());
    QVERIFY(frame_probe::preview_colors(frame).count(40));
    const std::vector<int> sizes = frame_probe::packet_sizes(frame);
    // Rows 0 and 1 send 1 + 10 + 10 entries each; row 2 one fewer at the end.
    QCOMPARE(sizes[6], 1);
    // With three packets a row, row 2 owns indexes 6 to 8. Column 13 lies beyond the first 1 + 10
    // columns, so the key without an LED shortens the third packet from 10 entries to 9.
    QCOMPARE(sizes[7], 10);
    QCOMPARE(sizes[8], 9);

    // KR MODE 3: steps 7..9 of the Shift row are empty, so its fourth
    // packet carries no entry.
    const std::vector<int> kr = frame_probe::packet_sizes(music_frame(music_centre, 3, band_levels{}, distinct_rows()));
    // Four packets a row put the last one of row 4 at index 4 x 4 + 3 = 19. It is still sent
    // although empty, which keeps the packet count fixed.
    QCOMPARE(kr[19], 0);
}

void tst_music_effect::command_sends_fan_level_before_the_packets()
{
    keyboard_layout_code = 0;
    light_music_cmd cmd(nullptr, std::make_unique<silent_source>());
    packet_recorder rec(&cmd);
    QVector<std::pair<int, int>> fan;
    // The handler appends to the same order string in which the recorder logs packets (P) and
    // flushes (F), so the fan signal's place among them can be compared as text.
    connect(&cmd, &light_music_cmd::cmd_change_vyro_music_color, this, [&](int mode, int level) {
        fan.push_back({mode, level});
        rec.order += QLatin1Char('V');
    });
    cmd.set_music_color(distinct_rows());

    cmd.mode_music_1();
    // The link flag is still off, so the mode draws its frame without telling the fan. The checks
    // follow the call directly, which means the first frame is sent before mode_music_1 returns.
    QVERIFY(fan.isEmpty());
    QCOMPARE(rec.order, QString(18, QLatin1Char('P')) + QLatin1Char('F'));

    cmd.set_vyro_link_flag(true);
    rec.clear();
    cmd.mode_music_3();
    // The signal carries the zero-based mode, 2 for mode_music_3, and the level, which is 0
    // because the source is silent.
    QCOMPARE(fan, (QVector<std::pair<int, int>>{{2, 0}}));
    QCOMPARE(rec.order, QLatin1Char('V') + QString(24, QLatin1Char('P')) + QLatin1Char('F'));
    for (const QByteArray& p : rec.packets) {
        QCOMPARE(p.size(), 64);
        QCOMPARE(quint8(p[0]), quint8(0xC0));
        QCOMPARE(int(p[1]), 1);
        QVERIFY(quint8(p[2]) <= 11);
    }
    cmd.mode_music_2();
    QCOMPARE(fan.back().first, 1);
}

void tst_music_effect::command_clean_and_unknown_layout()
{
    keyboard_layout_code = 0;
    light_music_cmd cmd(nullptr, std::make_unique<silent_source>());
    packet_recorder rec(&cmd);
    cmd.set_led_all_clean();
    // Clearing sends one packet and no flush, unlike a music frame, which ends with F.
    QCOMPARE(rec.order, QStringLiteral("P"));
    QCOMPARE(rec.all_colors, (QVector<rgb_color>{{0, 0, 0}}));
    QCOMPARE(rec.last_alpha, 255);
    QByteArray black(64, '\0');
    black[0] = char(0xC0);
    QCOMPARE(rec.packets.front(), black);

    rec.clear();
    // The layout changes after the command object was built, so this also shows that starting a
    // mode goes by the current layout code and not the one at construction.
    keyboard_layout_code = 4;
    cmd.set_vyro_link_flag(true);
    cmd.mode_music_1();
    QVERIFY(rec.order.isEmpty());
    QVERIFY(rec.keys.empty());
}

void tst_music_effect::command_lights_the_band_of_a_tone()
{
    keyboard_layout_code = 0;
    light_music_cmd cmd(nullptr, std::make_unique<tone_source>());
    packet_recorder rec(&cmd);
    // The spy must be attached before the mode starts, because the signal is emitted during
    // mode_music_1.
    QSignalSpy fan(&cmd, &light_music_cmd::cmd_change_vyro_music_color);
    cmd.set_music_color(distinct_rows());
    cmd.set_vyro_link_flag(true);
    cmd.mode_music_1();
    QCOMPARE(fan.size(), 1);
    // Mode 0 at the full level of 100: the loud tone in a single band is enough to drive the fan
    // to the top.
    QCOMPARE(fan.front(), (QList<QVariant>{0, 100}));
    // The whole bar of band 5 is lit, each key in its row's colour.
    const key_set bar{7, 8, 22, 23, 36, 37, 50, 51, 63, 64, 70};
    for (int key : bar)
        QVERIFY2(rec.keys.at(key) != rgb_color{}, qPrintable(QString::number(key)));
    // One key from each end of the bar: 7 is in the top row and takes {10, 20, 30}, 70 is in the
    // bottom row and takes {15, 25, 35}.
    QCOMPARE(rec.keys.at(7), distinct_rows().at(0));
    QCOMPARE(rec.keys.at(70), distinct_rows().at(5));
    // Far from the tone's band the keys stay dark.
    for (int key : {0, 13, 27, 41, 54, 66, 108, 109, 93, 103})
        QCOMPARE(rec.keys.at(key), rgb_color{});
}

// The guiless main provides a QCoreApplication without needing a display. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_music_effect)
#include "tst_music_effect.moc"
