/*
 * Computes frames of two gradient effects directly from their frame objects and compares them with
 * colours worked out by hand. The settings carry a ramp gradient whose entries can be told apart,
 * so a colour on a key shows which gradient entry it took. A frame object counts its own next()
 * calls, and the position of a frame in a run is therefore its counter value. The golden tests
 * share one checker for keys and picture; the others look at packet sizes, the wrap of the
 * counter, the fan ring and refused directions.
 */
#include "frame_probe.h"

#include "lighting/effects/effect_layout.h"
#include "lighting/effects/gyrate_frame.h"
#include "lighting/effects/wave_frame.h"

#include <QTest>

using namespace frame_probe;

Q_DECLARE_METATYPE(std::vector<int>)

// Frames of Wave and Spiral Rainbow computed without threads: which colour
// chosen keys show, how the frame is cut into packets, and the fan ring.
class tst_gradient_effects : public QObject
{
    Q_OBJECT
private slots:
    void wave_golden_frames_data();
    void wave_golden_frames();
    void gyrate_golden_frames_data();
    void gyrate_golden_frames();
    void frames_are_cut_into_packets_data();
    void frames_are_cut_into_packets();
    void wave_cycle_is_21_frames();
    void wave_fan_ring_slides_over_the_unscaled_gradient();
    void gyrate_fan_ring_scales_clamps_and_holds();
    void picture_follows_the_preview_gradient();
    void unknown_direction_draws_nothing();
};

namespace {

// Gives the keys and the picture the same gradient, which lets check_golden hold both against one
// expected colour. The link flag is left alone here; the fan ring tests switch it on themselves.
gradient_settings ramp_settings(bool gyrate, int direction, int brightness = 4)
{
    gradient_settings s;
    s.gradient = gyrate ? gyrate_gradient(ramp_stops()) : wave_gradient(ramp_stops());
    s.preview = s.gradient;
    s.direction = direction;
    s.brightness = brightness;
    return s;
}

// Frames 0 .. last of an effect, all of them kept.
template <class Frame>
std::vector<effect_frame> run_frames(int layout, const gradient_settings& s, int last)
{
    // One object must serve the whole run, because its counter moves the gradient on. With last =
    // 20 the vector holds 21 frames, and frames[i] was drawn at counter i.
    Frame frame(layout);
    std::vector<effect_frame> frames;
    for (int i = 0; i <= last; ++i)
        frames.push_back(frame.next(s));
    return frames;
}

void add_golden_columns()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("key");
    QTest::addColumn<std::vector<int>>("entries");   // in frames 0, 1 and the last
}

void check_golden(const std::vector<effect_frame>& frames, int layout, int key,
                  const std::vector<int>& entries)
{
    // The packets name LEDs while the picture names key numbers, so the key is translated for the
    // first lookup and used as it is for the second. A failed check here returns from this helper
    // alone, which is why the callers make it their last statement.
    const int led = effect_led_of_key(layout, key);
    QVERIFY(led >= 0);
    // Needs a run of at least two frames. The last one is frame 20 for Wave and 22 for Spiral
    // Rainbow, where the counter is about to wrap.
    const effect_frame* picked[] = {&frames.front(), &frames[1], &frames.back()};
    for (int i = 0; i < 3; ++i) {
        // The 80 % belongs to brightness 4, the default of ramp_settings; a run at another
        // brightness would need another factor.
        const rgb_color expected = scaled_percent(ramp_entry(entries[i]), 80);
        const auto keys = led_colors(*picked[i]);
        QVERIFY2(keys.count(led), qPrintable(QString("frame %1 lacks the key").arg(i)));
        QVERIFY2(keys.at(led) == expected,
                 qPrintable(QString("frame %1: red %2, expected entry %3").arg(i).arg(keys.at(led).r).arg(entries[i])));
        QVERIFY(preview_colors(*picked[i]).at(key) == expected);
    }
}

} // namespace

void tst_gradient_effects::wave_golden_frames_data()
{
    add_golden_columns();
    // Column i shows entry i + c (less 20 past 21) going left, c − i (plus 20
    // below 0) going right; frames 0, 1 and 20.
    struct row
    {
        const char* name;
        int layout, direction, key;
        std::vector<int> entries;
    };
    // Two rows traced: backslash stands in column 13, so going left it shows 13 and 14, and in
    // frame 20 it reaches 33, less 20 is 13. Key 1 in column 1 going right starts at 0 − 1 = −1,
    // plus 20 is 19, then 0, then 19. Up counts like left and down like right, with the row number
    // in place of the column.
    const row rows[] = {
        {"US left Esc", 0, 0, 0, {0, 1, 20}},
        {"US left 1", 0, 0, 14, {1, 2, 21}},
        {"US left backslash", 0, 0, 40, {13, 14, 13}},
        {"US left Backspace, column 14 last", 0, 0, 26, {14, 15, 14}},
        {"US left top-row extra 4", 0, 0, 109, {20, 21, 20}},
        {"US right Esc", 0, 1, 0, {0, 1, 20}},
        {"US right 1", 0, 1, 14, {19, 0, 19}},
        {"US right Backspace", 0, 1, 26, {6, 7, 6}},
        {"US right top-row extra 4", 0, 1, 109, {0, 1, 0}},
        {"US down Esc", 0, 2, 0, {0, 1, 20}},
        {"US down grave", 0, 2, 13, {19, 0, 19}},
        {"US down Caps", 0, 2, 41, {17, 18, 17}},
        {"US down left Ctrl", 0, 2, 66, {15, 16, 15}},
        {"US up Esc", 0, 3, 0, {0, 1, 20}},
        {"US up grave", 0, 3, 13, {1, 2, 21}},
        {"US up Caps", 0, 3, 41, {3, 4, 3}},
        {"US up left Ctrl", 0, 3, 66, {5, 6, 5}},
        {"ISO left Enter", 1, 0, 54, {13, 14, 13}},
        {"ISO right top-row extra 4", 1, 1, 111, {0, 1, 0}},
        {"ISO up Enter in the Caps row", 1, 3, 54, {3, 4, 3}},
        {"ISO up right Shift in the Shift row", 1, 3, 67, {4, 5, 4}},
        {"ISO down left Ctrl", 1, 2, 68, {15, 16, 15}},
        {"JP left Backspace", 2, 0, 27, {13, 14, 13}},
        {"JP right top-row extra 4", 2, 1, 114, {0, 1, 0}},
        {"JP up Enter", 2, 3, 55, {3, 4, 3}},
        {"JP down Yen", 2, 2, 26, {19, 0, 19}},
        {"KR left Backspace", 3, 0, 26, {13, 14, 13}},
        {"KR right Hanja", 3, 1, 69, {18, 19, 18}},
        {"KR up Han/Yeong", 3, 3, 71, {5, 6, 5}},
        {"KR down right Ctrl", 3, 2, 75, {15, 16, 15}},
    };
    for (const row& r : rows)
        QTest::newRow(r.name) << r.layout << r.direction << r.key << r.entries;
}

void tst_gradient_effects::wave_golden_frames()
{
    QFETCH(int, layout);
    QFETCH(int, direction);
    QFETCH(int, key);
    QFETCH(std::vector<int>, entries);
    check_golden(run_frames<wave_frame>(layout, ramp_settings(false, direction), 20), layout, key,
                 entries);
}

void tst_gradient_effects::gyrate_golden_frames_data()
{
    add_golden_columns();
    // Sector i shows (i + c) mod 23 clockwise, c − i (plus 22 below 0)
    // counter-clockwise; frames 0, 1 and 22.
    struct row
    {
        const char* name;
        int layout, direction, key;
        std::vector<int> entries;
    };
    // F1 stands in sector 22, which shows both wraps. Clockwise it gives 22, then 23 mod 23 = 0,
    // then 44 mod 23 = 21. Counter-clockwise it gives −22 + 22 = 0, then −21 + 22 = 1, then 0. A
    // key in two sectors takes the colour of the later one, as the names of such rows say.
    const row rows[] = {
        {"US cw Esc", 0, 0, 0, {0, 1, 22}},
        {"US cw 1", 0, 0, 14, {1, 2, 0}},
        {"US cw J, sector 9 last", 0, 0, 48, {9, 10, 8}},
        {"US cw L", 0, 0, 50, {12, 13, 11}},
        {"US cw F1", 0, 0, 1, {22, 0, 21}},
        {"US ccw Esc", 0, 1, 0, {0, 1, 22}},
        {"US ccw 1", 0, 1, 14, {21, 0, 21}},
        {"US ccw J", 0, 1, 48, {13, 14, 13}},
        {"US ccw F1", 0, 1, 1, {0, 1, 0}},
        {"ISO cw Enter", 1, 0, 54, {12, 13, 11}},
        {"ISO ccw KP 3, sector 13 last", 1, 1, 101, {9, 10, 9}},
        {"JP cw L", 2, 0, 50, {9, 10, 8}},
        {"JP ccw L takes sector 12", 2, 1, 50, {10, 11, 10}},
        {"JP cw Enter", 2, 0, 55, {12, 13, 11}},
        {"KR cw Han/Yeong, sector 9 last", 3, 0, 71, {9, 10, 8}},
        {"KR ccw F1", 3, 1, 1, {0, 1, 0}},
    };
    for (const row& r : rows)
        QTest::newRow(r.name) << r.layout << r.direction << r.key << r.entries;
}

void tst_gradient_effects::gyrate_golden_frames()
{
    QFETCH(int, layout);
    QFETCH(int, direction);
    QFETCH(int, key);
    QFETCH(std::vector<int>, entries);
    check_golden(run_frames<gyrate_frame>(layout, ramp_settings(true, direction), 22), layout,
                 key, entries);
}

void tst_gradient_effects::frames_are_cut_into_packets_data()
{
    QTest::addColumn<bool>("gyrate");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("direction");
    QTest::addColumn<std::vector<int>>("packets");

    // A column always travels alone; rows and sectors fill packets of 15.
    const std::vector<int> us_columns{7, 5, 5, 5, 6, 5, 4, 5, 5, 6, 5,
                                      4, 4, 8, 5, 5, 4, 6, 5, 6, 4};
    QTest::newRow("wave US columns") << false << 0 << 0 << us_columns;
    QTest::newRow("wave US columns right") << false << 0 << 1 << us_columns;
    // The sizes follow from the entry totals: 108 entries for the US rows make 7 × 15 = 105 and a
    // rest of 3. JP counter-clockwise has 114, one more than clockwise, and so a rest of 9 instead
    // of 8.
    QTest::newRow("wave US rows") << false << 0 << 2 << full_packets_and(7, 3);
    QTest::newRow("wave ISO rows") << false << 1 << 3 << full_packets_and(7, 4);
    QTest::newRow("wave JP rows") << false << 2 << 3 << full_packets_and(7, 7);
    QTest::newRow("wave KR rows") << false << 3 << 2 << full_packets_and(7, 5);
    QTest::newRow("spiral US") << true << 0 << 0 << full_packets_and(7, 5);
    QTest::newRow("spiral ISO") << true << 1 << 1 << full_packets_and(7, 5);
    QTest::newRow("spiral JP clockwise") << true << 2 << 0 << full_packets_and(7, 8);
    QTest::newRow("spiral JP counter-clockwise") << true << 2 << 1 << full_packets_and(7, 9);
    QTest::newRow("spiral KR") << true << 3 << 0 << full_packets_and(7, 8);
}

void tst_gradient_effects::frames_are_cut_into_packets()
{
    QFETCH(bool, gyrate);
    QFETCH(int, layout);
    QFETCH(int, direction);
    QFETCH(std::vector<int>, packets);

    const gradient_settings s = ramp_settings(gyrate, direction);
    const effect_frame frame = gyrate ? gyrate_frame(layout).next(s) : wave_frame(layout).next(s);
    // Starts as false, so the later check passes only when packet_sizes itself reports correct
    // numbering.
    bool numbered = false;
    QCOMPARE(packet_sizes(frame, &numbered), packets);
    QVERIFY(numbered);
    QCOMPARE(finish_count(frame), 1);
    // Together with the count of one, this puts the flush behind the last packet: the keys change
    // as one picture and not packet by packet.
    QCOMPARE(frame.steps.back().kind, frame_step::finish);
    QVERIFY(!frame.fan_ring);
}

void tst_gradient_effects::wave_cycle_is_21_frames()
{
    const gradient_settings s = ramp_settings(false, 0);
    wave_frame wave(0);
    const auto first = led_colors(wave.next(s));
    for (int i = 1; i < 21; ++i)
        wave.next(s);
    // After 21 calls the counter rests at 21 and has not wrapped yet. The wrap happens inside the
    // following next(), which draws frame 0 again and leaves the counter at 1.
    QCOMPARE(wave.counter(), 21);
    const auto again = led_colors(wave.next(s));
    QVERIFY(first == again);
    QCOMPARE(wave.counter(), 1);
}

namespace {

struct ring_led
{
    int led;
    int strip;   // strip entry: 3..24 are gradient entries 0..21, the rest black
};

rgb_color strip_color(int strip)
{
    // Strip entry 3 is gradient entry 0 and 24 is entry 21; 2 and 25 are already black, so the
    // ring fades in and out of the gradient at its ends.
    return strip >= 3 && strip <= 24 ? ramp_entry(strip - 3) : rgb_color{};
}

rgb_color ring_color(const fan_ring_colors& ring, int led)
{
    return {ring.r[led], ring.g[led], ring.b[led]};
}

} // namespace

void tst_gradient_effects::wave_fan_ring_slides_over_the_unscaled_gradient()
{
    // Brightness 1 would dim the keys, yet the ring is compared with undimmed ramp entries below:
    // the key brightness must not reach the fans.
    gradient_settings s = ramp_settings(false, 0, 1);
    s.link = true;
    const auto frames = run_frames<wave_frame>(0, s, 20);

    // Counter 0: LED 8 leads on strip entry 0 (black), LED 2 trails at 6.
    const ring_led at_0[] = {{8, 0}, {7, 1}, {9, 1}, {0, 4}, {2, 6}, {5, 3}};
    for (const ring_led& l : at_0)
        QVERIFY(ring_color(*frames[0].fan_ring, l.led) == strip_color(l.strip));
    // Counter 20: strip entries 20..26, the last two black.
    const ring_led at_20[] = {{8, 20}, {5, 23}, {0, 24}, {1, 25}, {3, 25}, {2, 26}};
    for (const ring_led& l : at_20)
        QVERIFY2(ring_color(*frames[20].fan_ring, l.led) == strip_color(l.strip),
                 qPrintable(QString::number(l.led)));
    QVERIFY(ring_color(*frames[20].fan_ring, 8) == ramp_entry(17));
    for (float f : frames[20].fan_ring->brightness)
        QCOMPARE(f, 1.0f);
}

void tst_gradient_effects::gyrate_fan_ring_scales_clamps_and_holds()
{
    gradient_settings s = ramp_settings(true, 1, 4);
    s.link = true;
    const auto frames = run_frames<gyrate_frame>(0, s, 22);

    // Brightness 4: 150 %, kept to 255 (entry 15 red 180 → 270).
    const fan_ring_colors& c0 = *frames[0].fan_ring;
    // LED i takes entry counter + i. LED 5 thus shows entry 5, whose red of 60 becomes 90 at 150
    // %, while the blue is held at 255.
    QVERIFY(ring_color(c0, 0) == (rgb_color{0, 0, 255}));
    QVERIFY(ring_color(c0, 5) == (rgb_color{90, 0, 255}));
    QCOMPARE(frames[15].fan_ring->r[0], 255);
    // Counter 21: entries 21, 22, 0, 1, ..., 10, the same way for both directions.
    const fan_ring_colors& c21 = *frames[21].fan_ring;
    // Entry (21 + i) mod 23 for LED i: LED 2 wraps to 0 and LED 11 ends on 32 mod 23 = 9. The
    // settings use direction 1, so a ring that followed the keys' direction would fail here.
    const int entries[] = {21, 22, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < 12; ++i) {
        const rgb_color e = ramp_entry(entries[i]);
        QVERIFY(ring_color(c21, i) == (rgb_color{std::min(e.r * 150 / 100, 255), 0,
                                                 std::min(e.b * 150 / 100, 255)}));
    }
    // Counter 22 repeats the previous frame's colours.
    QCOMPARE(frames[22].fan_ring->r, c21.r);
    QCOMPARE(frames[22].fan_ring->b, c21.b);

    // Brightness 2 gives the fans the gradient as it is, the keys 40 %.
    s.brightness = 2;
    // A fresh object starts at counter 0 again, which puts entry 3 on LED 3 and entry 0 on Esc.
    gyrate_frame at_two(0);
    const effect_frame f = at_two.next(s);
    QVERIFY(ring_color(*f.fan_ring, 3) == ramp_entry(3));
    QVERIFY(led_colors(f).at(effect_led_of_key(0, 0)) == scaled_percent(ramp_entry(0), 40));
}

void tst_gradient_effects::picture_follows_the_preview_gradient()
{
    gradient_settings s = ramp_settings(false, 0, 2);
    colour_stop_arrays green;
    // Filling one channel with 200 makes the picture's gradient plain green. At brightness 2 it
    // must show 200 × 40 / 100 = 80, while the LED of the same key still follows the ramp.
    green.stops[1].fill(200);
    s.preview = wave_gradient(green);
    const effect_frame frame = wave_frame(0).next(s);
    QVERIFY(preview_colors(frame).at(5) == (rgb_color{0, 80, 0}));
    QVERIFY(led_colors(frame).at(effect_led_of_key(0, 5)) == scaled_percent(ramp_entry(7), 40));
    // Extra parts above Esc only ever reach the picture.
    QVERIFY(preview_colors(frame).count(104));
    QCOMPARE(int(led_colors(frame).count(109)), 0);
}

void tst_gradient_effects::unknown_direction_draws_nothing()
{
    gradient_settings s = ramp_settings(false, 4);
    wave_frame wave(0);
    QVERIFY(wave.next(s).empty());
    // A refused direction uses up no frame, so a valid one set afterwards would begin at counter
    // 0. Direction 2 is valid for Wave but not for Spiral Rainbow, which knows 0 and 1.
    QCOMPARE(wave.counter(), 0);
    s.direction = 2;
    gyrate_frame gyrate(0);
    QVERIFY(gyrate.next(s).empty());
    QCOMPARE(gyrate.counter(), 0);
}

QTEST_APPLESS_MAIN(tst_gradient_effects)
#include "tst_gradient_effects.moc"
