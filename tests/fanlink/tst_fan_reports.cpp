// The fan-controller and power-supply reports byte for byte, and the colour,
// brightness and level maths that fill their LED bytes.

#include "fanlink/fan_reports.h"
#include "fanlink/led_content.h"

#include <QtTest>

#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(led_bytes)

namespace {

// Copies the report's bytes into the returned array, so the temporary a report builder returns may
// be gone by the time the row is compared.
QByteArray bytes_of(const hid_report& report)
{
    return QByteArray(reinterpret_cast<const char*>(report.data()), int(report.size()));
}

// The expected report: the leading bytes given in hex, every other byte 0.
QByteArray expected_report(const QByteArray& leading_hex)
{
    QByteArray report = QByteArray::fromHex(leading_hex);
    // fromHex gives only the leading bytes, so the rest of hid_report_size is filled with zeros
    // here. Any stray byte a builder leaves behind the LED data therefore shows up as a
    // difference.
    report.append(QByteArray(hid_report_size - report.size(), '\0'));
    return report;
}

// Sets one component of one LED and gives every LED the factor 1. The other LEDs come out dark
// because their components are zero, not because their factor is.
led_colours led0_red()
{
    led_colours colours;
    colours.r[0] = 255;
    colours.factor.fill(1.0f);
    return colours;
}

// A table whose entries 0..11 all hold r 200, g 100, b 50 at factor 1.
colour_table plain_table()
{
    colour_table table;
    table.r.fill(200);
    table.g.fill(100);
    table.b.fill(50);
    table.factor.fill(1.0f);
    return table;
}

// The green, red, blue bytes an LED of plain_table() shows: 'F' the level
// fully (level / 100, kept to 255), 'd' a tenth of that, 'S' steady, 'f'
// faint (a tenth), '0' off.
std::array<int, 3> plain_led(char kind, int level)
{
    // The LED bytes go green, red, blue, so r 200, g 100, b 50 of the table is listed here as 100,
    // 200, 50.
    const std::array<int, 3> grb{ 100, 200, 50 };
    std::array<int, 3> out{};
    for (int k = 0; k < 3; ++k) {
        double v = 0;
        switch (kind) {
        // At level 37 this gives 37, 74 and 18.5, the last of which is cut to 18 below.
        case 'F': v = grb[k] * level / 100.0; break;
        // The dim LED scales with the level first and is then cut to a tenth. At level 50 that
        // gives 5, 10 and 2 (from 2.5).
        case 'd': v = grb[k] * level / 100.0 * 0.1; break;
        case 'S': v = grb[k]; break;
        case 'f': v = grb[k] * 0.1; break;
        default: v = 0;
        }
        // The fraction is cut, not rounded, and then the range is enforced. At level 200 red would
        // be 400 and becomes 255.
        out[k] = qBound(0, int(v), 255);
    }
    return out;
}

} // namespace

class tst_fan_reports : public QObject
{
    Q_OBJECT

private slots:
    void reports_data();
    void reports();
    void led_byte_data();
    void led_byte();
    void single_colour_repeats_on_every_led();
    void level_display_data();
    void level_display();
    void model_text_data();
    void model_text();
};

void tst_fan_reports::reports_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QByteArray>("expected");

    // Only the first two and the last of the 36 LED bytes are set, so data that is shifted by a
    // byte or cut short changes the result. The hex text below has the same length: 5 + 30 + 1
    // bytes.
    led_bytes first_two{};
    first_two[0] = 0x11;
    first_two[1] = 0x22;
    first_two[35] = 0x99;
    // 0x11 0x22 on LED 0, 0x99 in the last LED byte.
    const QByteArray leds = "112200" "0000" + QByteArray(30, '\0').toHex() + "99";

    QTest::newRow("fan hello") << bytes_of(fan_controller_hello()) << expected_report("00fe33");
    QTest::newRow("psu hello") << bytes_of(psu_hello()) << expected_report("00fe31");
    QTest::newRow("psu model query") << bytes_of(psu_model_query()) << expected_report("00313d");
    // Callers count ports from 0, while the fourth byte of the report counts from 1. The LED bytes
    // follow after five leading bytes.
    QTest::newRow("fan LEDs, port 0 is sent as 1")
        << bytes_of(fan_led_report(0, first_two)) << expected_report("0032520118" + leds);
    QTest::newRow("fan LEDs, port 4 is sent as 5")
        << bytes_of(fan_led_report(4, first_two)) << expected_report("0032520518" + leds);
    // This report has no port byte, so its LED bytes begin one place earlier than in the fan
    // report.
    QTest::newRow("psu LEDs from byte 4")
        << bytes_of(psu_led_report(first_two)) << expected_report("00304218" + leds);
    // Runs the whole path from colour table to report: red 255 lands in the second LED byte, after
    // green.
    QTest::newRow("fan, LED 0 red at 1.0")
        << bytes_of(fan_led_report(2, per_led_content(led0_red()))) << expected_report("003252031800ff00");
    QTest::newRow("psu, LED 0 red at 1.0")
        << bytes_of(psu_led_report(per_led_content(led0_red()))) << expected_report("0030421800ff00");
}

void tst_fan_reports::reports()
{
    QFETCH(QByteArray, report);
    QFETCH(QByteArray, expected);
    // The length is checked first, since a report of the wrong size would otherwise appear only as
    // a long hex difference.
    QCOMPARE(report.size(), hid_report_size);
    QCOMPARE(report.toHex(' '), expected.toHex(' '));
}

void tst_fan_reports::led_byte_data()
{
    QTest::addColumn<int>("component");
    QTest::addColumn<float>("factor");
    QTest::addColumn<int>("expected");

    QTest::newRow("full") << 255 << 1.0f << 255;
    // 255 * 0.75 is 191.25. The next rows and this one together fix that the fraction is dropped:
    // 0.999 becomes 0.
    QTest::newRow("truncated, not rounded") << 255 << 0.75f << 191;
    QTest::newRow("brightness 2 of 128") << 128 << 0.5f << 64;
    QTest::newRow("just under one") << 1 << 0.999f << 0;
    QTest::newRow("off") << 200 << 0.0f << 0;
    QTest::newRow("150 % ring colour kept to 255") << 200 << 1.5f << 255;
    QTest::newRow("component above 255 kept to 255") << 300 << 1.0f << 255;
    // The component is limited before it is scaled: 300 becomes 255, and half of that is 127.5,
    // cut to 127. Scaling first would give 150.
    QTest::newRow("component above 255 scaled from 255") << 300 << 0.5f << 127;
    QTest::newRow("negative component") << -40 << 1.0f << 0;
    QTest::newRow("negative factor") << 100 << -1.0f << 0;
    // Converting a NaN or an infinity to an integer is undefined in C++, so the function has to
    // settle these results before it converts.
    QTest::newRow("factor not a number") << 100 << std::numeric_limits<float>::quiet_NaN() << 0;
    QTest::newRow("infinite factor") << 100 << std::numeric_limits<float>::infinity() << 255;
}

void tst_fan_reports::led_byte()
{
    QFETCH(int, component);
    QFETCH(float, factor);
    QFETCH(int, expected);
    // The leading :: is needed because inside this class the plain name finds the test method, not
    // the function under test.
    QCOMPARE(int(::led_byte(component, factor)), expected);
}

void tst_fan_reports::single_colour_repeats_on_every_led()
{
    // The arguments come as red, green, blue but the bytes as green, red, blue: 128 * 0.5 = 64
    // goes first, then 255 * 0.5 = 127.5 cut to 127.
    const led_bytes bytes = single_colour_content(255, 128, 0, 0.5f);
    for (int led = 0; led < fan_led_count; ++led) {
        QCOMPARE(int(bytes[3 * led]), 64);        // green
        QCOMPARE(int(bytes[3 * led + 1]), 127);   // red
        QCOMPARE(int(bytes[3 * led + 2]), 0);     // blue
    }
}

void tst_fan_reports::level_display_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("pattern");   // one letter per LED, see plain_led()

    QTest::newRow("follow, 0 is dark") << 0 << 0 << QByteArray("FFFFFFFFFFFF");
    QTest::newRow("follow, 37") << 0 << 37 << QByteArray("FFFFFFFFFFFF");
    QTest::newRow("follow, 100 is the colour") << 0 << 100 << QByteArray("FFFFFFFFFFFF");
    QTest::newRow("follow, 200 kept to 255") << 0 << 200 << QByteArray("FFFFFFFFFFFF");
    QTest::newRow("follow, negative is dark") << 0 << -20 << QByteArray("000000000000");
    // The bar rows fit LED i turning full at level i * 100 / 12 with the fraction dropped: LED 1
    // at 8, LED 6 at 50, LED 11 at 91. The next LED is dim. Full LEDs also scale with the level,
    // so at 0 even the F is dark.
    QTest::newRow("bar, 0") << 1 << 0 << QByteArray("Fd0000000000");
    QTest::newRow("bar, 7") << 1 << 7 << QByteArray("Fd0000000000");
    QTest::newRow("bar, 8") << 1 << 8 << QByteArray("FFd000000000");
    QTest::newRow("bar, 50") << 1 << 50 << QByteArray("FFFFFFFd0000");
    QTest::newRow("bar, 90") << 1 << 90 << QByteArray("FFFFFFFFFFFd");
    QTest::newRow("bar, 91") << 1 << 91 << QByteArray("FFFFFFFFFFFF");
    QTest::newRow("bar, 100") << 1 << 100 << QByteArray("FFFFFFFFFFFF");
    QTest::newRow("bar, 101 is dark") << 1 << 101 << QByteArray("000000000000");
    QTest::newRow("bar, -1 is dark") << 1 << -1 << QByteArray("000000000000");
    // The two steady LEDs stay six apart and go round twice over the range: level 50 is back at
    // LEDs 0 and 6. Level 100 stays on the last pair, 5 and 11, instead of starting a third round.
    QTest::newRow("pair, 0") << 2 << 0 << QByteArray("SfffffSfffff");
    QTest::newRow("pair, 8") << 2 << 8 << QByteArray("fSfffffSffff");
    QTest::newRow("pair, 50") << 2 << 50 << QByteArray("SfffffSfffff");
    QTest::newRow("pair, 58") << 2 << 58 << QByteArray("fSfffffSffff");
    QTest::newRow("pair, 100") << 2 << 100 << QByteArray("fffffSfffffS");
    QTest::newRow("pair, 101 stays faint") << 2 << 101 << QByteArray("ffffffffffff");
    QTest::newRow("pair, -5 stays faint") << 2 << -5 << QByteArray("ffffffffffff");
    QTest::newRow("unknown mode is dark") << 3 << 50 << QByteArray("000000000000");
    QTest::newRow("mode -1 is dark") << -1 << 50 << QByteArray("000000000000");
}

void tst_fan_reports::level_display()
{
    QFETCH(int, mode);
    QFETCH(int, level);
    QFETCH(QByteArray, pattern);

    const led_bytes bytes = level_display_content(mode, level, plain_table());
    for (int led = 0; led < fan_led_count; ++led) {
        // Each pattern needs one letter for every LED, as at() must not be asked for a position
        // past the end.
        const std::array<int, 3> expected = plain_led(pattern.at(led), level);
        for (int k = 0; k < 3; ++k)
            QVERIFY2(int(bytes[3 * led + k]) == expected[k],
                     qPrintable(QStringLiteral("LED %1 byte %2: %3, expected %4")
                                    .arg(led).arg(k).arg(bytes[3 * led + k]).arg(expected[k])));
    }
}

void tst_fan_reports::model_text_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");

    QTest::newRow("dashes removed") << QByteArray("\x31\x3dV-P-S-8-5-0-G", 15) << 64 << "VPS850G";
    // The length 9 is given because the text holds a zero byte, at which a plain string
    // constructor would stop.
    QTest::newRow("ends at the first zero") << QByteArray("\x31\x3dVPS\0XYZ", 9) << 64 << "VPS";
    // The count includes the two leading bytes, so 5 leaves three characters.
    QTest::newRow("ends at the count") << QByteArray("\x31\x3dVPS850G") << 5 << "VPS";
    // All 64 bytes are used and no zero follows, so the count alone has to end the text.
    QTest::newRow("fills the whole answer") << QByteArray("\x31\x3d") + QByteArray(62, 'A') << 64
                                            << QString(62, QLatin1Char('A'));
    QTest::newRow("two bytes") << QByteArray("\x31\x3dVPS") << 2 << "";
    QTest::newRow("failed read") << QByteArray("\x31\x3dVPS") << -1 << "";
    // The count is limited to the buffer, and the zeros behind the short answer then end the text.
    QTest::newRow("count above the buffer") << QByteArray("\x31\x3dVPS") << 1000 << "VPS";
}

void tst_fan_reports::model_text()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, count);
    QFETCH(QString, expected);

    // Starts as all zeros, so the bytes behind a short answer read as the end of the text. The
    // copy below checks no bounds, so an answer must fit the buffer.
    hid_answer buffer{};
    std::copy(answer.begin(), answer.end(), buffer.begin());
    QCOMPARE(QString::fromStdString(psu_model_text(buffer, count)), expected);
}

// These tests need neither widgets nor an event loop, so no application object is created.
QTEST_APPLESS_MAIN(tst_fan_reports)
#include "tst_fan_reports.moc"
