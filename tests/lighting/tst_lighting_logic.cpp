// The lighting page's plain logic: packet builders, brightness scaling,
// setting codes, the lighting record and the custom-colour lists.
#include "lighting/customized_colors.h"
#include "lighting/last_lighting_frame.h"
#include "lighting/effect_settings.h"
#include "lighting/light_record.h"
#include "lighting/effects/lighting_packet.h"

#include <QtTest>

// Checks the lighting code that works on plain values, with no window or keyboard. Settings are
// driven by numeric codes, turned into a light_record, written out as strings and read back, and
// each result is compared with literals written in the tests. Other tests cover the packet bytes,
// the custom-colour lists and the frame kept for sending again. QtTest runs the private slots, and
// a slot with a partner of the same name plus _data runs once per row. The tests build their own
// objects and share no state, so none depends on another having run.
class tst_lighting_logic : public QObject
{
    Q_OBJECT

    static QStringList repeated(const QString& s, int n)
    {
        // A zero or negative n gives an empty list. The helper is declared ahead of the slots
        // section, so QtTest does not run it as a test.
        QStringList l;
        for (int i = 0; i < n; ++i)
            l << s;
        return l;
    }

private slots:
    // QtTest pairs a test with its rows purely by name, so a test and its _data function must be
    // renamed together, or QFETCH finds no columns.
    void full_colour_packet_takes_low_bytes();
    void flush_packet();
    void last_whole_frame_data();
    void last_whole_frame();
    void brightness_scaling_data();
    void brightness_scaling();

    void setting_codes_data();
    void setting_codes();
    void colour_slot_codes();
    void reset_keeps_links_and_stages();

    void record_map_has_ten_decimal_values();
    void record_from_strings_data();
    void record_from_strings();
    void record_round_trip_per_effect_data();
    void record_round_trip_per_effect();

    void custom_lists_per_layout_data();
    void custom_lists_per_layout();
    void custom_lists_tolerate_bad_fields();
    void custom_lists_written_with_115_fields();
    void custom_view_keys_per_layout_data();
    void custom_view_keys_per_layout();
};

// Components arrive as int and only the low byte is sent, without clamping: 256 (0x100) becomes
// 0x00, -1 becomes 0xFF and 300 (0x12C) becomes 0x2C.
void tst_lighting_logic::full_colour_packet_takes_low_bytes()
{
    const lighting_packet p = lighting_packets::full_color(256, -1, 300);
    // The empty braces zero the whole packet, so the comparison also proves that the bytes not set
    // below stay 0.
    lighting_packet expected{};
    expected[0] = 0xC0;
    expected[4] = 0x00;
    expected[5] = 0xFF;
    expected[6] = 0x2C;
    QCOMPARE(p, expected);
}

void tst_lighting_logic::flush_packet()
{
    lighting_packet expected{};
    expected[0] = 0xC0;
    // Byte 1 is what tells a flush from a whole-keyboard colour, which has 0 there.
    expected[1] = 0xF0;
    QCOMPARE(lighting_packets::flush(), expected);
}

void tst_lighting_logic::brightness_scaling_data()
{
    // Brightness runs from 0 to 4, and the shown value is component * brightness / 4 in whole
    // numbers.
    QTest::addColumn<int>("component");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("shown");
    QTest::newRow("full") << 255 << 4 << 255;
    // 255 * 3 = 765, and 765 / 4 = 191.25 is cut to 191. Dividing before multiplying would give 63
    // * 3 = 189, so this row also fixes the order of the two steps.
    QTest::newRow("three quarters truncated") << 255 << 3 << 191;
    QTest::newRow("128 at 3") << 128 << 3 << 96;
    QTest::newRow("off") << 200 << 0 << 0;
    QTest::newRow("quarter") << 100 << 1 << 25;
}

void tst_lighting_logic::brightness_scaling()
{
    QFETCH(int, component);
    QFETCH(int, brightness);
    QFETCH(int, shown);
    QCOMPARE(scale_to_brightness(component, brightness), shown);
}

// One row per (effect, code): the field expected to change and its new value,
// or "" when the code must leave every setting alone.
void tst_lighting_logic::setting_codes_data()
{
    // The tens of a code pick the kind of setting and the units its value: 0 to 9 mode, 1x marquee
    // direction, 3x speed, 4x brightness, 5x link. The colour slots in 7x have their own test
    // below.
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("result");

    // The enum results are cast so that a plain int column can carry them.
    const int mode = int(setting_result::mode);
    const int value = int(setting_result::value);
    const int ignored = int(setting_result::ignored);

    // The units digit does not matter for a link: 51 and 59 both switch it on.
    QTest::newRow("wave link on 51") << 2 << 51 << "wave_link" << 1 << value;
    QTest::newRow("wave link on 59") << 2 << 59 << "wave_link" << 1 << value;
    // Wave takes its direction from the single-digit codes, so the result is mode. Marquee has
    // both a mode and a direction, and its direction comes from 1x codes with the result value.
    QTest::newRow("wave direction 3") << 2 << 3 << "wave_direction" << 3 << mode;
    QTest::newRow("wave speed 0") << 2 << 30 << "wave_speed" << 0 << value;
    QTest::newRow("gyrate brightness 2") << 3 << 42 << "gyrate_bir" << 2 << value;
    // Units above 4 are clamped, not refused: 45 asks for brightness 5 and stores 4.
    QTest::newRow("static brightness 45 clamped") << 0 << 45 << "static_bir" << 4 << value;
    QTest::newRow("static brightness 41") << 0 << 41 << "static_bir" << 1 << value;
    QTest::newRow("static mode 1") << 0 << 1 << "static_mode" << 1 << mode;
    // A valid code can still be ignored when the effect has no such setting, as with speed for
    // static here and brightness for pulse in the next row.
    QTest::newRow("static speed ignored") << 0 << 32 << "" << 0 << ignored;
    QTest::newRow("pulse brightness ignored") << 1 << 45 << "" << 0 << ignored;
    QTest::newRow("pulse speed 39 clamped") << 1 << 39 << "pulse_speed" << 4 << value;
    QTest::newRow("pulse mode 2") << 1 << 2 << "pulse_mode" << 2 << mode;
    QTest::newRow("spectrum mode ignored") << 4 << 3 << "" << 0 << ignored;
    QTest::newRow("spectrum speed 1") << 4 << 31 << "spectrum_speed" << 1 << value;
    QTest::newRow("reactive brightness ignored") << 5 << 45 << "" << 0 << ignored;
    QTest::newRow("reactive link") << 5 << 51 << "reactive_link" << 1 << value;
    QTest::newRow("arrow link ignored") << 6 << 51 << "" << 0 << ignored;
    QTest::newRow("ripple brightness 0") << 7 << 40 << "ripple_bir" << 0 << value;
    QTest::newRow("rain mode 1") << 8 << 1 << "rain_mode" << 1 << mode;
    QTest::newRow("marquee direction 12") << 9 << 12 << "marquee_direction" << 2 << value;
    QTest::newRow("direction code on wave ignored") << 2 << 12 << "" << 0 << ignored;
    // A negative mode is stored as it is. In C++ -1 / 10 is 0, which puts -1 in the same decade as
    // the modes 0 to 9, whereas -35 / 10 is -3 and matches no decade.
    QTest::newRow("music mode -1") << 10 << -1 << "music_mode" << -1 << mode;
    QTest::newRow("music speed ignored") << 10 << 33 << "" << 0 << ignored;
    QTest::newRow("cpu source 7") << 11 << 7 << "cpu_source" << 7 << mode;
    QTest::newRow("cpu link") << 11 << 51 << "cpu_link" << 1 << value;
    QTest::newRow("decade 2 ignored") << 2 << 25 << "" << 0 << ignored;
    QTest::newRow("decade 6 ignored") << 0 << 61 << "" << 0 << ignored;
    QTest::newRow("decade 8 ignored") << 2 << 85 << "" << 0 << ignored;
    // Guards against dropping the sign, which would turn -35 into speed code 35.
    QTest::newRow("negative decade ignored") << 2 << -35 << "" << 0 << ignored;
    // Code 41 is good for static, so in these two rows it is the effect number, just outside 0 to
    // 11 on either side, that has to be refused.
    QTest::newRow("effect 12 ignored") << 12 << 41 << "" << 0 << ignored;
    QTest::newRow("effect -1 ignored") << -1 << 41 << "" << 0 << ignored;
}

namespace {

// Every int and bool setting by name, so a row can say which one changed and
// the test can check that no other did.
QMap<QString, int> fields_of(const effect_settings& s)
{
    // The list is kept by hand: a setting added to effect_settings but not here can change without
    // any test noticing. Bools become 0 or 1. Colours and colour tables are not included, so
    // callers compare those separately.
    return {
        {"static_mode", s.static_mode}, {"static_bir", s.static_bir}, {"static_link", s.static_link},
        {"pulse_mode", s.pulse_mode}, {"pulse_bir", s.pulse_bir}, {"pulse_speed", s.pulse_speed},
        {"pulse_link", s.pulse_link}, {"wave_direction", s.wave_direction}, {"wave_speed", s.wave_speed},
        {"wave_bir", s.wave_bir}, {"wave_link", s.wave_link}, {"gyrate_direction", s.gyrate_direction},
        {"gyrate_bir", s.gyrate_bir}, {"gyrate_speed", s.gyrate_speed}, {"gyrate_link", s.gyrate_link},
        {"arrow_mode", s.arrow_mode}, {"arrow_speed", s.arrow_speed}, {"arrow_bir", s.arrow_bir},
        {"cpu_source", s.cpu_source}, {"cpu_link", s.cpu_link}, {"music_mode", s.music_mode},
        {"music_link", s.music_link}, {"marquee_mode", s.marquee_mode},
        {"marquee_direction", s.marquee_direction}, {"marquee_bir", s.marquee_bir},
        {"marquee_speed", s.marquee_speed}, {"marquee_link", s.marquee_link},
        {"spectrum_bir", s.spectrum_bir}, {"spectrum_speed", s.spectrum_speed},
        {"spectrum_link", s.spectrum_link}, {"reactive_mode", s.reactive_mode},
        {"reactive_speed", s.reactive_speed}, {"reactive_bir", s.reactive_bir},
        {"reactive_link", s.reactive_link}, {"ripple_mode", s.ripple_mode}, {"ripple_speed", s.ripple_speed},
        {"ripple_bir", s.ripple_bir}, {"rain_mode", s.rain_mode}, {"rain_speed", s.rain_speed},
        {"rain_bir", s.rain_bir}, {"rain_link", s.rain_link},
    };
}

} // namespace

void tst_lighting_logic::setting_codes()
{
    QFETCH(int, effect);
    QFETCH(int, code);
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(int, result);

    effect_settings s;
    const QMap<QString, int> before = fields_of(s);
    // The colour passed along must have no effect, as no row uses a 7x code; the two table checks
    // at the end confirm it.
    QCOMPARE(int(apply_setting_code(s, effect, code, {1, 2, 3})), result);
    QMap<QString, int> expected = before;
    if (!field.isEmpty()) {
        // Without this check a misspelt field name in a row would be inserted by the [] below and
        // show up only as a confusing map mismatch.
        QVERIFY2(expected.contains(field), qPrintable(field));
        expected[field] = value;
    }
    // Comparing the whole map catches a code that sets the right field but also disturbs another.
    QCOMPARE(fields_of(s), expected);
    QCOMPARE(s.music_row_colors, effect_settings::default_music_rows());
    QCOMPARE(s.temperature_color_table, default_temperature_stages());
}

void tst_lighting_logic::colour_slot_codes()
{
    effect_settings s;
    // The units digit is the slot index counted from 0, so 73 writes entry 3. The check on entry
    // 2, still at its default, would expose an index that is off by one.
    QCOMPARE(apply_setting_code(s, effect_music, 73, {10, 20, 30}), setting_result::value);
    QCOMPARE(s.music_row_colors.at(3), (rgb_color{10, 20, 30}));
    QCOMPARE(s.music_row_colors.at(2), (rgb_color{0, 255, 255}));

    // Index 5 is the last of the six entries, the highest code that still writes.
    QCOMPARE(apply_setting_code(s, effect_cpu, 75, {1, 2, 3}), setting_result::value);
    QCOMPARE(s.temperature_color_table.at(5), (rgb_color{1, 2, 3}));

    // Slots beyond the six entries are ignored rather than written past the end.
    const effect_settings before = s;
    QCOMPARE(apply_setting_code(s, effect_music, 76, {9, 9, 9}), setting_result::ignored);
    QCOMPARE(apply_setting_code(s, effect_cpu, 79, {9, 9, 9}), setting_result::ignored);
    // Slot 3 would be in range, but static has no slot table, so the effect has to be checked as
    // well as the index.
    QCOMPARE(apply_setting_code(s, effect_static, 73, {9, 9, 9}), setting_result::ignored);
    QCOMPARE(s.music_row_colors, before.music_row_colors);
    QCOMPARE(s.temperature_color_table, before.temperature_color_table);
}

void tst_lighting_logic::reset_keeps_links_and_stages()
{
    effect_settings s;
    // Moves the settings away from their defaults, so that the reset has something to undo.
    // Effects lacking one of these settings ignore the code.
    for (int effect = 0; effect < effect_count; ++effect) {
        apply_setting_code(s, effect, 1, {});
        apply_setting_code(s, effect, 51, {});
        apply_setting_code(s, effect, 31, {});
        apply_setting_code(s, effect, 41, {});
        // Writes slot 0 of both the music rows and the temperature table. The reset treats them
        // differently: the music rows return to their defaults, the temperature stages stay.
        apply_setting_code(s, effect, 70, {7, 7, 7});
    }
    // Sent separately because the codes in the loop include none from the 1x decade.
    apply_setting_code(s, effect_marquee, 11, {});
    s.static_color = s.pulse_color = s.reactive_color = {1, 1, 1};

    s.reset_defaults();

    effect_settings expected;
    // Set explicitly so that the check does not rest on the wave direction a new object starts
    // with.
    expected.wave_direction = 0;
    // Code 51 switched these ten links on in the loop, and a reset must not switch them off.
    expected.static_link = expected.pulse_link = expected.wave_link = expected.gyrate_link = true;
    expected.spectrum_link = expected.reactive_link = expected.rain_link = expected.marquee_link = true;
    expected.music_link = expected.cpu_link = true;
    // The stage colour written by code 70 survives the reset.
    expected.temperature_color_table.set(0, {7, 7, 7});
    QCOMPARE(fields_of(s), fields_of(expected));
    QCOMPARE(s.temperature_color_table, expected.temperature_color_table);
    QCOMPARE(s.music_row_colors, effect_settings::default_music_rows());
    QCOMPARE(s.static_color, (rgb_color{255, 0, 0}));
    QCOMPARE(s.pulse_color, (rgb_color{255, 0, 0}));
    QCOMPARE(s.reactive_color, (rgb_color{255, 0, 0}));
}

void tst_lighting_logic::record_map_has_ten_decimal_values()
{
    light_record rec;
    rec.effect = 9;
    rec.mode = 1;
    rec.mode2 = 1;
    rec.color = {255, 128, 0};
    rec.speed = 2;
    rec.bir = 3;
    rec.pattern = 5;
    rec.sync = true;
    const readini_map map = rec.to_profile_map();
    // Everything sits in a single section, and the exact map comparison below fails on an extra
    // key as well as on a missing one.
    QCOMPARE(map.keys(), QStringList{"light"});
    const QMap<QString, QString> expected{
        {"effect", "9"}, {"mode", "1"}, {"mode2", "1"}, {"color_r", "255"}, {"color_g", "128"},
        {"color_b", "0"}, {"speed", "2"}, {"bir", "3"}, {"pattern", "5"}, {"sync", "1"},
    };
    QCOMPARE(map.value("light"), expected);
}

void tst_lighting_logic::record_from_strings_data()
{
    // The strings are matched by position, in the order given for the next column, not by key.
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QList<int>>("expected");  // effect, mode, mode2, r, g, b, speed, bir, pattern, sync

    QTest::newRow("plain") << QStringList{"9", "1", "1", "0", "255", "0", "2", "3", "0", "0"}
                           << QList<int>{9, 1, 1, 0, 255, 0, 2, 3, 0, 0};
    // Ten null strings stand for keys that could not be read, and each becomes 0.
    QTest::newRow("missing file") << repeated(QString(), 10) << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("short list") << QStringList{"2", "3"} << QList<int>{2, 3, 0, 0, 0, 0, 0, 0, 0, 0};
    // A field has to be a number as a whole: "1a" gives 0, not 1, and "yes" leaves sync off.
    QTest::newRow("not numbers") << QStringList{"x", "1a", "", "red", "0", "0", "fast", "4", "1", "yes"}
                                 << QList<int>{0, 0, 0, 0, 0, 0, 0, 4, 1, 0};
    // The limits are 0 to 255 for colours, 0 to 4 for speed and brightness and 0 to 15 for the
    // pattern. Any non-zero sync counts as on, so 7 becomes 1.
    QTest::newRow("out of range clamped")
        << QStringList{"1", "0", "0", "300", "-5", "256", "9", "45", "99", "7"}
        << QList<int>{1, 0, 0, 255, 0, 255, 4, 4, 15, 1};
    QTest::newRow("negative speed") << QStringList{"1", "0", "0", "0", "0", "0", "-3", "-1", "-2", "0"}
                                    << QList<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

void tst_lighting_logic::record_from_strings()
{
    QFETCH(QStringList, values);
    QFETCH(QList<int>, expected);
    const light_record rec = light_record::from_strings(values);
    const QList<int> got{rec.effect, rec.mode, rec.mode2, rec.color.r, rec.color.g, rec.color.b,
                         rec.speed, rec.bir, rec.pattern, int(rec.sync)};
    QCOMPARE(got, expected);
}

void tst_lighting_logic::record_round_trip_per_effect_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<QList<int>>("stored");  // mode, mode2, speed, bir, pattern, sync

    // Settings below: every mode 1, marquee direction 1, every speed 2, every
    // brightness 3, every link on, pattern index 5.
    QTest::newRow("static") << 0 << QList<int>{1, 0, 4, 3, 0, 1};
    QTest::newRow("pulse") << 1 << QList<int>{1, 0, 2, 4, 0, 1};  // no code sets its brightness
    // The pattern index 5 is recorded for wave, gyrate, flow and ripple; the other effects store 0
    // whatever index is passed in.
    QTest::newRow("wave") << 2 << QList<int>{1, 0, 2, 3, 5, 1};
    QTest::newRow("gyrate") << 3 << QList<int>{1, 0, 2, 3, 5, 1};
    QTest::newRow("spectrum") << 4 << QList<int>{0, 0, 2, 3, 0, 1};
    // Sync is stored as 0 although code 51 switched the reactive link on, so the record does not
    // carry that link.
    QTest::newRow("reactive") << 5 << QList<int>{1, 0, 2, 4, 0, 0};
    QTest::newRow("flow") << 6 << QList<int>{1, 0, 2, 3, 5, 0};
    QTest::newRow("ripple") << 7 << QList<int>{1, 0, 2, 3, 5, 0};
    QTest::newRow("randrop") << 8 << QList<int>{1, 0, 2, 3, 0, 0};
    // Marquee is the one effect here with a second mode value: mode2 holds the direction set by
    // code 11.
    QTest::newRow("marquee") << 9 << QList<int>{1, 1, 2, 3, 0, 0};
    QTest::newRow("music") << 10 << QList<int>{1, 0, 4, 4, 0, 0};
    // Code 1 also chose a cpu source, yet mode stays 0, so the source is not part of the record.
    QTest::newRow("cpu") << 11 << QList<int>{0, 0, 4, 4, 0, 0};
}

void tst_lighting_logic::record_round_trip_per_effect()
{
    QFETCH(int, effect);
    QFETCH(QList<int>, stored);

    effect_settings s;
    for (int e = 0; e < effect_count; ++e) {
        // Mode 1, speed 2, brightness 3 and link on, as assumed by the rows above.
        for (int code : {1, 32, 43, 51})
            apply_setting_code(s, e, code, {});
    }
    apply_setting_code(s, effect_marquee, 11, {});

    // Three different components, so that a mix-up of red, green and blue shows.
    const rgb_color current{11, 22, 33};
    const light_record rec = make_light_record(s, effect, current, 5);
    QCOMPARE(rec.effect, effect);
    QCOMPARE(rec.color, current);
    const QList<int> got{rec.mode, rec.mode2, rec.speed, rec.bir, rec.pattern, int(rec.sync)};
    QCOMPARE(got, stored);

    // Read back through the file's strings into fresh settings: the effect's
    // own fields come back, and the record again equals what was stored.
    const QMap<QString, QString> inner = rec.to_profile_map().value("light");
    // The keys are listed in the order from_strings expects. Taking inner.values() instead would
    // fail, as a QMap sorts by key and would put bir first.
    QStringList strings;
    for (const char* key : {"effect", "mode", "mode2", "color_r", "color_g", "color_b", "speed", "bir",
                            "pattern", "sync"})
        strings << inner.value(key);
    const light_record back = light_record::from_strings(strings);
    QCOMPARE(back, rec);
    // Starting from fresh settings means the values compared below can only come from the record
    // or from defaults, not from s.
    effect_settings restored;
    restore_light_record(restored, back);
    const light_record again = make_light_record(restored, effect, current, 5);
    // Colour and pattern are left out of these checks because they are passed in again as
    // arguments and would match in any case.
    QCOMPARE(again.mode, rec.mode);
    QCOMPARE(again.mode2, rec.mode2);
    QCOMPARE(again.speed, rec.speed);
    QCOMPARE(again.bir, rec.bir);
    // These three effects have a colour field of their own, which restoring must fill from the
    // record.
    if (effect == effect_static || effect == effect_pulse || effect == effect_reactive) {
        const rgb_color remembered = effect == effect_static ? restored.static_color
            : effect == effect_pulse                         ? restored.pulse_color
                                                             : restored.reactive_color;
        QCOMPARE(remembered, current);
    }
}

void tst_lighting_logic::custom_lists_per_layout_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("fields");
    QTest::addColumn<int>("last_from_file");  // entries 0..last come from the file
    QTest::addColumn<int>("cleared_up_to");   // entries last+1..this become 0

    // US takes entries 0 to 110 even from a list of 115 fields. Equal numbers in the last two
    // columns mean nothing is cleared, and entries 111 to 114 must keep what they held.
    QTest::newRow("US 115") << 0 << 115 << 110 << 110;
    QTest::newRow("ISO 113") << 1 << 113 << 111 << 111;
    QTest::newRow("ISO 111") << 1 << 111 << 110 << 111;
    // A list that is too short for the layout is not used as far as it goes. JP with 113 fields
    // takes only entries 0 to 110 and blacks out 111 to 114, although the file has fields for 111
    // and 112.
    QTest::newRow("JP 113") << 2 << 113 << 110 << 114;
    QTest::newRow("JP 115") << 2 << 115 << 114 << 114;
    QTest::newRow("KR 113") << 3 << 113 << 112 << 112;
    QTest::newRow("KR 112") << 3 << 112 << 110 << 112;
}

namespace {

QString numbered_list(int fields, int offset)
{
    // Values lie between 1 and 200, so a field from the file can never be mistaken for a cleared 0
    // or for the 250 the test fills in first. The offset keeps the three lists apart: with offsets
    // 0, 1 and 2, entry 5 reads 6, 7, 8.
    QStringList l;
    for (int i = 0; i < fields; ++i)
        l << QString::number((i + offset) % 200 + 1);
    return l.join(',');
}

} // namespace

void tst_lighting_logic::custom_lists_per_layout()
{
    QFETCH(int, layout);
    QFETCH(int, fields);
    QFETCH(int, last_from_file);
    QFETCH(int, cleared_up_to);

    customized_colors c;
    // The fill makes it visible which entries read_lists leaves alone.
    for (int k = 0; k < customized_colors::key_count; ++k)
        c.set(k, {250, 250, 250});
    c.read_lists(numbered_list(fields, 0), numbered_list(fields, 1), numbered_list(fields, 2), layout);
    for (int k = 0; k <= last_from_file; ++k)
        QCOMPARE(c.at(k), (rgb_color{k % 200 + 1, (k + 1) % 200 + 1, (k + 2) % 200 + 1}));
    for (int k = last_from_file + 1; k <= cleared_up_to; ++k)
        QCOMPARE(c.at(k), (rgb_color{0, 0, 0}));
    // Entries beyond those the layout takes must not be touched, neither read from the file nor
    // cleared.
    for (int k = cleared_up_to + 1; k < customized_colors::key_count; ++k)
        QCOMPARE(c.at(k), (rgb_color{250, 250, 250}));
}

void tst_lighting_logic::custom_lists_tolerate_bad_fields()
{
    customized_colors c;
    c.set(5, {9, 9, 9});
    // A missing file: three empty lists. Every entry the layout takes is black.
    c.read_lists(QString(), QString(), QString(), 0);
    // The empty lists overwrite the colour set above instead of leaving it in place.
    QCOMPARE(c.at(5), (rgb_color{0, 0, 0}));

    // Short, non-numeric and out-of-range fields.
    c.read_lists("1,x,300,-4", "2", "3,4", 2);
    QCOMPARE(c.at(0), (rgb_color{1, 2, 3}));
    // Each list is read on its own: "x" is no number, the green list has ended and the blue list
    // still has 4, giving 0, 0, 4.
    QCOMPARE(c.at(1), (rgb_color{0, 0, 4}));
    // 300 is clamped to 255, and in the next entry -4 is clamped to 0.
    QCOMPARE(c.at(2), (rgb_color{255, 0, 0}));
    QCOMPARE(c.at(3), (rgb_color{0, 0, 0}));
    QCOMPARE(c.at(114), (rgb_color{0, 0, 0}));
}

void tst_lighting_logic::custom_lists_written_with_115_fields()
{
    customized_colors c;
    c.set(0, {1, 2, 3});
    c.set(114, {255, 254, 253});
    // One list per component: index 0 is red, 1 green and 2 blue.
    const auto lists = c.to_lists();
    for (const QString& l : lists) {
        // split keeps empty fields, so a trailing comma would also raise this count to 116 if all
        // 115 values were there.
        QCOMPARE(l.split(',').size(), 115);
        QVERIFY(!l.endsWith(','));
    }
    QVERIFY(lists[0].startsWith("1,0,0,"));
    QVERIFY(lists[0].endsWith(",0,255"));
    QVERIFY(lists[2].endsWith(",0,253"));
    QCOMPARE(customized_colors().to_lists()[1], repeated("0", 115).join(','));
}

void tst_lighting_logic::custom_view_keys_per_layout_data()
{
    // The count is last + 1 minus the left-out keys up to last. For US that is 110 - 2 = 108, as
    // 104 and 105 are gaps and 110 lies past the end.
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("last");
    QTest::addColumn<QList<int>>("left_out");
    QTest::newRow("US") << 0 << 108 << 109 << QList<int>{104, 105, 110};
    QTest::newRow("ISO") << 1 << 110 << 111 << QList<int>{106, 107, 112};
    QTest::newRow("JP") << 2 << 113 << 114 << QList<int>{109, 110};
    QTest::newRow("KR") << 3 << 110 << 111 << QList<int>{106, 107, 112};
    // An unknown layout gives an empty list. The -1 is only a filler, since the test does not look
    // at it when the count is 0.
    QTest::newRow("unknown") << 4 << 0 << -1 << QList<int>{};
}

void tst_lighting_logic::custom_view_keys_per_layout()
{
    QFETCH(int, layout);
    QFETCH(int, count);
    QFETCH(int, last);
    QFETCH(QList<int>, left_out);
    const std::vector<int>& keys = customized_view_keys(layout);
    QCOMPARE(int(keys.size()), count);
    // front() and back() are undefined on an empty vector, which is what the unknown layout
    // returns.
    if (count > 0) {
        QCOMPARE(keys.front(), 0);
        QCOMPARE(keys.back(), last);
        // Sorted order, together with the two ends checked above, keeps every key between 0 and
        // last.
        QVERIFY(std::is_sorted(keys.begin(), keys.end()));
    }
    for (int k : left_out)
        QVERIFY(std::find(keys.begin(), keys.end(), k) == keys.end());
}

void tst_lighting_logic::last_whole_frame_data()
{
    // Packets by name: r, g, b whole-keyboard colours, k a per-key packet,
    // f the flush, x forget().
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("frame");
    QTest::newRow("nothing") << "" << "";
    QTest::newRow("not flushed yet") << "r" << "";
    QTest::newRow("one colour") << "rf" << "rf";
    QTest::newRow("the newest whole frame") << "rfgf" << "gf";
    QTest::newRow("per-key packets with their flush") << "rfkkkf" << "kkkf";
    QTest::newRow("a frame under way keeps the last whole one") << "rfkk" << "rf";
    // A flush with no packets since the one before does not count as a new frame, so "rf" is not
    // replaced by a lone "f".
    QTest::newRow("a bare flush keeps the frame before") << "rfff" << "rf";
    QTest::newRow("forgotten") << "rfx" << "";
    // forget() must also drop the packets of a frame under way; otherwise the k sent before it
    // would turn up as "kgf".
    QTest::newRow("forgotten, then a new frame") << "rfkxgf" << "gf";
}

// What is sent again when the keyboard missed it: the newest frame sent
// whole, from after one flush up to its own.
void tst_lighting_logic::last_whole_frame()
{
    QFETCH(QString, sent);
    QFETCH(QString, frame);
    const auto packet = [](QChar name) {
        lighting_packet p = name == QLatin1Char('f') ? lighting_packets::flush()
                          : name == QLatin1Char('g') ? lighting_packets::full_color(0, 255, 0)
                                                     : lighting_packets::full_color(255, 0, 0);
        // A per-key packet starts as the red one, and 0x01 in byte 1 then makes it differ from
        // both a whole-keyboard colour (0) and a flush (0xF0).
        if (name == QLatin1Char('k'))
            p[1] = 0x01;
        return p;
    };
    last_lighting_frame last;
    for (const QChar name : sent) {
        if (name == QLatin1Char('x'))
            last.forget();
        else
            last.note(packet(name));
    }
    std::vector<lighting_packet> expected;
    // The letters go through the same lambda as the packets sent, so the comparison covers the
    // number, order and bytes of the packets kept.
    for (const QChar name : frame)
        expected.push_back(packet(name));
    QVERIFY(last.packets() == expected);
}

// This main creates no application object, so the tests here must not need an event loop. The moc
// file has to be included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_APPLESS_MAIN(tst_lighting_logic)
#include "tst_lighting_logic.moc"
