/*
 * Checks how a sparse set of colour stops is expanded into a gradient, using integer expectations
 * worked out by hand. Stop p lands on entry 2p, so stops 0 to 10 fill entries 0 to 20, entry 21
 * repeats the last one, and the looped form adds entry 22. Cases are built from short stop lists,
 * and the table-driven tests receive them through Qt Test data rows. Results are compared exactly,
 * so a change in rounding shows up as a failure.
 */
#include "lighting/effects/colour_gradient.h"

#include <QTest>

#include <initializer_list>
#include <vector>

// Qt Test stores column values by meta-type, so these types must be declared at global scope
// before any addColumn or QFETCH uses them.
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(colour_stop_arrays)
Q_DECLARE_METATYPE(rgb_color)

namespace {

// Stops given per channel as {stop, value} pairs; every listed stop present.
colour_stop_arrays stops_of(std::initializer_list<std::pair<int, rgb_color>> stops)
{
    colour_stop_arrays s;
    // A stop listed twice keeps its last colour. The index is not checked, so p must stay within
    // 0..10.
    for (const auto& [p, c] : stops) {
        s.stops[0][p] = c.r;
        s.stops[1][p] = c.g;
        s.stops[2][p] = c.b;
        s.present[p] = true;
    }
    return s;
}

std::vector<int> channel_of(const colour_gradient& g, int channel)
{
    // Only the first g.size entries are copied, because the comparison must not include storage
    // beyond the gradient's stated length.
    return std::vector<int>(g.channel[channel].begin(), g.channel[channel].begin() + g.size);
}

} // namespace

class tst_colour_gradient : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row; the
    // last two slots have no such partner and run once.
    void wave_gradient_by_stops_data();
    void wave_gradient_by_stops();
    void gyrate_gradient_closes_the_loop_data();
    void gyrate_gradient_closes_the_loop();
    void interpolated_entries_never_pass_the_next_stop();
    void a_missing_right_end_still_defines_every_entry();
};

void tst_colour_gradient::wave_gradient_by_stops_data()
{
    QTest::addColumn<colour_stop_arrays>("stops");
    QTest::addColumn<int>("channel");
    QTest::addColumn<std::vector<int>>("expected");

    // Red to blue over the two ends: 19 steps of 255 / 20 = 12, then stop 10 twice.
    const auto red_blue = stops_of({{0, {255, 0, 0}}, {10, {0, 0, 255}}});
    // The last step absorbs the truncation: 19 steps of 12 bring red to 255 − 228 = 27 at entry
    // 19, and entry 20 then drops to exactly 0.
    QTest::newRow("ends only, red falls") << red_blue << 0
        << std::vector<int>{255, 243, 231, 219, 207, 195, 183, 171, 159, 147, 135,
                            123, 111, 99, 87, 75, 63, 51, 39, 27, 0, 0};
    QTest::newRow("ends only, blue rises") << red_blue << 2
        << std::vector<int>{0, 12, 24, 36, 48, 60, 72, 84, 96, 108, 120,
                            132, 144, 156, 168, 180, 192, 204, 216, 228, 255, 255};
    QTest::newRow("ends only, green flat") << red_blue << 1 << std::vector<int>(22, 0);

    // Every stop present: even entries are the stops, odd ones a truncated
    // half step from the stop before toward the one after.
    colour_stop_arrays all;
    // The falls pin truncation toward zero: 200 to 199 gives a half step of 0, so entry 9 stays
    // 200, and 199 to 0 gives −99, so entry 11 is 100.
    const int reds[11] = {0, 25, 75, 75, 200, 199, 0, 255, 10, 11, 100};
    for (int p = 0; p < 11; ++p) {
        all.stops[0][p] = reds[p];
        all.present[p] = true;
    }
    QTest::newRow("all eleven stops") << all << 0
        << std::vector<int>{0, 12, 25, 50, 75, 75, 75, 137, 200, 200, 199,
                            100, 0, 127, 255, 133, 10, 10, 11, 55, 100, 100};

    // A stop equal to its predecessor keeps the run flat; the next one ramps.
    const auto flat_then_ramp = stops_of({{0, {40, 0, 0}}, {3, {40, 0, 0}}, {5, {90, 0, 0}},
                                          {10, {90, 0, 0}}});
    // Stop 3 is entry 6 and stop 5 is entry 10, so the ramp climbs 50 / 4 = 12 an entry: 52, 64,
    // 76, then 90.
    QTest::newRow("flat run, then ramp") << flat_then_ramp << 0
        << std::vector<int>{40, 40, 40, 40, 40, 40, 40, 52, 64, 76, 90,
                            90, 90, 90, 90, 90, 90, 90, 90, 90, 90, 90};

    // Out-of-range stops (from a pattern file) are taken as 0..255.
    const auto wild = stops_of({{0, {-40, 0, 0}}, {10, {300, 0, 0}}});
    // Clamping has to come before the step is computed: 255 / 20 gives 12, whereas the raw span of
    // 340 would give 17.
    QTest::newRow("stops kept to 0..255") << wild << 0
        << std::vector<int>{0, 12, 24, 36, 48, 60, 72, 84, 96, 108, 120,
                            132, 144, 156, 168, 180, 192, 204, 216, 228, 255, 255};
}

void tst_colour_gradient::wave_gradient_by_stops()
{
    QFETCH(colour_stop_arrays, stops);
    QFETCH(int, channel);
    QFETCH(std::vector<int>, expected);

    const colour_gradient g = wave_gradient(stops);
    // A failed QCOMPARE leaves the function, so a wrong size is reported before the entries are
    // read.
    QCOMPARE(g.size, 22);
    QCOMPARE(channel_of(g, channel), expected);
}

void tst_colour_gradient::gyrate_gradient_closes_the_loop_data()
{
    QTest::addColumn<colour_stop_arrays>("stops");
    QTest::addColumn<rgb_color>("entry22");

    QTest::newRow("red to blue") << stops_of({{0, {255, 0, 0}}, {10, {0, 0, 255}}})
                                 << rgb_color{128, 0, 127};
    QTest::newRow("equal ends") << stops_of({{0, {7, 80, 200}}, {10, {7, 80, 200}}})
                                << rgb_color{7, 80, 200};
    // Entry 22 is stop 0 plus half the truncated difference: 0 + 127, 255 − 127 = 128, and 10 + 3
    // / 2 = 11. Swapping the ends would change all three.
    QTest::newRow("rounded toward stop 0") << stops_of({{0, {0, 255, 10}}, {10, {255, 0, 13}}})
                                           << rgb_color{127, 128, 11};
}

void tst_colour_gradient::gyrate_gradient_closes_the_loop()
{
    QFETCH(colour_stop_arrays, stops);
    QFETCH(rgb_color, entry22);

    const colour_gradient wave = wave_gradient(stops);
    const colour_gradient gyrate = gyrate_gradient(stops);
    QCOMPARE(gyrate.size, 23);
    // The looped form must leave the first 22 entries untouched; the message names the entry that
    // differs.
    for (int e = 0; e < 22; ++e)
        QVERIFY2(gyrate.at(e) == wave.at(e), qPrintable(QString::number(e)));
    QVERIFY(gyrate.at(22) == entry22);
}

void tst_colour_gradient::interpolated_entries_never_pass_the_next_stop()
{
    // 100 over 2 × 3 entries: step 16, so the entry before the stop stays at 180.
    const auto s = stops_of({{0, {100, 200, 0}}, {3, {200, 100, 0}}, {10, {0, 0, 0}}});
    const colour_gradient g = wave_gradient(s);
    // Seven entries reach from stop 0 to stop 3 at entry 6, covering the rising and falling ramps
    // in full.
    const std::vector<int> red(g.channel[0].begin(), g.channel[0].begin() + 7);
    const std::vector<int> green(g.channel[1].begin(), g.channel[1].begin() + 7);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE(red, (std::vector<int>{100, 116, 132, 148, 164, 180, 200}));
    QCOMPARE(green, (std::vector<int>{200, 184, 168, 152, 136, 120, 100}));
}

void tst_colour_gradient::a_missing_right_end_still_defines_every_entry()
{
    auto s = stops_of({{0, {0, 0, 0}}, {4, {80, 0, 0}}});
    // Writing the value directly bypasses stops_of, which would also have set the flag.
    s.stops[0][10] = 200;   // flag 10 cleared, as only a foreign pattern file can
    const colour_gradient g = wave_gradient(s);
    QCOMPARE(g.red(8), 80);
    QCOMPARE(g.red(9), 90);   // (200 − 80) / 12 = 10 a step toward stop 10
    QCOMPARE(g.red(20), 200);
    QCOMPARE(g.red(21), 200);
}

// No application object is created, as these tests need no event loop.
QTEST_APPLESS_MAIN(tst_colour_gradient)
#include "tst_colour_gradient.moc"
