#include "packet_recorder.h"
#include "thread_latch.h"

#include "lighting/effects/cpu_temperature_colour.h"
#include "lighting/effects/light_cpu_cmd.h"
#include "lighting/sensors/GetHWiNFO.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(rgb_color)

// A reading and what it sends: a colour, or nothing (sent = false).
struct reading_step
{
    int celsius;
    bool sent;
    rgb_color color;
};
using reading_steps = QVector<reading_step>;
Q_DECLARE_METATYPE(reading_steps)

// System Temperature: the ramp, the colour steps between readings, and the
// command object's probe timer, apply, stop and fan colour.
class tst_cpu_effect : public QObject
{
    Q_OBJECT
private slots:
    void ramp_data();
    void ramp();
    void readings_move_the_colour_data();
    void readings_move_the_colour();
    void stage_colours_at_and_between_stages_data();
    void stage_colours_at_and_between_stages();
    void new_stage_colours_show_at_the_next_reading();

    void apply_shows_the_temperature_at_once();
    void probe_runs_every_interval_and_steady_readings_settle();
    void stop_joins_the_probe_and_drops_late_readings();
    void fan_link_gets_the_same_colour();
    void destroyed_while_a_scan_runs();
};

namespace {

// A fake hardware-monitor tree with one CPU package sensor.
class cpu_sensor
{
public:
    cpu_sensor()
    {
        QDir(dir_.path()).mkpath("hwmon0");
        write("name", "coretemp\n");
        write("temp1_label", "Package id 0\n");
        set(0);
    }
    QString root() const { return dir_.path(); }
    void set(int celsius) { write("temp1_input", QByteArray::number(celsius * 1000) + '\n'); }

private:
    // Replaced whole, as the kernel's files read: a scan running meanwhile on
    // the probe's thread reads the old value or the new one, never an empty
    // file.
    void write(const char* file, const QByteArray& content)
    {
        QSaveFile f(dir_.path() + "/hwmon0/" + file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        QVERIFY(f.commit());
    }
    QTemporaryDir dir_;
};

QByteArray whole_keyboard(rgb_color c)
{
    QByteArray p(64, '\0');
    p[0] = char(0xC0);
    p[4] = char(c.r);
    p[5] = char(c.g);
    p[6] = char(c.b);
    return p;
}

// Readings and colours as in a table row: {celsius, sent, {r, g, b}}.
reading_step sends(int celsius, rgb_color c)
{
    return {celsius, true, c};
}
reading_step silent(int celsius)
{
    return {celsius, false, {}};
}

} // namespace

void tst_cpu_effect::ramp_data()
{
    QTest::addColumn<int>("celsius");
    QTest::addColumn<rgb_color>("color");
    QTest::newRow("no reading") << 0 << rgb_color{0, 0, 255};
    QTest::newRow("39") << 39 << rgb_color{0, 0, 255};
    QTest::newRow("40 blue") << 40 << rgb_color{0, 0, 255};
    QTest::newRow("43") << 43 << rgb_color{0, 127, 255};
    QTest::newRow("46 cyan") << 46 << rgb_color{0, 255, 255};
    QTest::newRow("50") << 50 << rgb_color{0, 255, 85};
    QTest::newRow("52 green") << 52 << rgb_color{0, 255, 0};
    QTest::newRow("53") << 53 << rgb_color{42, 255, 0};
    QTest::newRow("58 yellow") << 58 << rgb_color{255, 255, 0};
    QTest::newRow("60") << 60 << rgb_color{255, 170, 0};
    QTest::newRow("64 red") << 64 << rgb_color{255, 0, 0};
    QTest::newRow("69") << 69 << rgb_color{255, 0, 212};
    QTest::newRow("70 magenta") << 70 << rgb_color{255, 0, 255};
    QTest::newRow("95") << 95 << rgb_color{255, 0, 255};
    QTest::newRow("below zero") << -20 << rgb_color{0, 0, 255};
}

void tst_cpu_effect::ramp()
{
    QFETCH(int, celsius);
    QFETCH(rgb_color, color);
    QCOMPARE(temperature_ramp(celsius), color);
}

void tst_cpu_effect::readings_move_the_colour_data()
{
    QTest::addColumn<bool>("applied");  // the first reading is shown at once
    QTest::addColumn<reading_steps>("steps");

    QTest::newRow("from blue: 45, 45 again settles, 50")
        << false << reading_steps{sends(45, {0, 200, 255}), sends(45, {0, 212, 255}), silent(45),
                                  sends(50, {0, 232, 255})};
    QTest::newRow("one degree moves by 0 but still sends")
        << false << reading_steps{sends(45, {0, 200, 255}), sends(46, {0, 200, 255})};
    QTest::newRow("a move past the target on its leg stops at the target")
        << false << reading_steps{sends(41, {0, 42, 255})};
    QTest::newRow("from red, ten degrees cooler at 54")
        << true << reading_steps{sends(64, {255, 0, 0}), sends(54, {255, 45, 0})};
    QTest::newRow("from yellow at 58 to 70, then on past red")
        << true << reading_steps{sends(58, {255, 255, 0}), sends(70, {255, 205, 0}), sends(90, {255, 115, 0}),
                                 sends(99, {255, 75, 0}), sends(125, {255, 0, 0}), sends(127, {255, 0, 5})};
    QTest::newRow("a scan with no sensor cools toward blue")
        << false << reading_steps{sends(45, {0, 200, 255}), sends(0, {0, 0, 255})};
    QTest::newRow("cooling from green creeps along its leg by the change alone")
        << true << reading_steps{sends(52, {0, 255, 0}), sends(47, {0, 255, 20}), sends(46, {0, 255, 20}),
                                 sends(44, {0, 255, 25}), sends(30, {0, 255, 85}), sends(20, {0, 255, 130}),
                                 sends(0, {0, 255, 220})};
    QTest::newRow("cooling from cyan toward blue")
        << true << reading_steps{sends(46, {0, 255, 255}), sends(30, {0, 185, 255}), sends(0, {0, 50, 255}),
                                 sends(-20, {0, 0, 255})};
    // Cooling by 19 degrees moves only 85 along the red–yellow leg; the
    // steady readings carry the colour on, a leg at a time, to 45's colour.
    QTest::newRow("cooling from 64 to a steady 45 ends in 45's colour")
        << true << reading_steps{sends(64, {255, 0, 0}), sends(45, {255, 85, 0}), sends(45, {170, 255, 0}),
                                 sends(45, {0, 255, 85}), sends(45, {0, 212, 255}), silent(45), silent(45)};
    QTest::newRow("cooling from magenta at 66 passes red")
        << true << reading_steps{sends(66, {255, 0, 85}), sends(45, {255, 0, 0}), sends(45, {255, 255, 0})};
    QTest::newRow("heating to a steady 70 ends in magenta")
        << true << reading_steps{sends(0, {0, 0, 255}), sends(70, {0, 255, 255}), sends(70, {0, 255, 0}),
                                 sends(70, {255, 255, 0}), sends(70, {255, 0, 0}), sends(70, {255, 0, 255}),
                                 silent(70)};
    QTest::newRow("a steady reading near its colour stops on it")
        << true << reading_steps{sends(52, {0, 255, 0}), sends(50, {0, 255, 5}), sends(50, {0, 255, 85}),
                                 silent(50)};
    QTest::newRow("apply shows the reading's own colour even when unchanged")
        << true << reading_steps{sends(0, {0, 0, 255}), silent(0), sends(47, {0, 210, 255})};
}

void tst_cpu_effect::readings_move_the_colour()
{
    QFETCH(bool, applied);
    QFETCH(reading_steps, steps);
    cpu_temperature_colour colour;
    if (applied)
        colour.show_next_reading();
    for (const reading_step& step : steps) {
        const std::optional<rgb_color> sent = colour.take_reading(step.celsius);
        QCOMPARE(sent.has_value(), step.sent);
        if (step.sent)
            QCOMPARE(*sent, step.color);
        QCOMPARE(colour.previous(), step.celsius);
    }
}

namespace {

// Stage colours as a user might set them: white at 40, black at 46, red at
// 52, blue at 58, green at 64 and white again at 70.
temperature_stages edited_stages()
{
    temperature_stages s;
    const std::array<rgb_color, 6> colours{{
        {255, 255, 255}, {0, 0, 0}, {255, 0, 0}, {0, 0, 255}, {0, 255, 0}, {255, 255, 255},
    }};
    for (int i = 0; i < 6; ++i)
        s.set(i, colours[std::size_t(i)]);
    return s;
}

} // namespace

// The colour an applied reading shows at once: a stage's colour at its
// temperature (the first below it, the last above it), and between two
// stages the same share of the way between their colours as on the default
// ramp.
void tst_cpu_effect::stage_colours_at_and_between_stages_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("celsius");
    QTest::addColumn<rgb_color>("color");
    struct row {
        int celsius;
        rgb_color by_default;
        rgb_color edited;
    };
    const row rows[] = {
        {38, {0, 0, 255}, {255, 255, 255}},     {40, {0, 0, 255}, {255, 255, 255}},
        {43, {0, 127, 255}, {128, 128, 128}},   {46, {0, 255, 255}, {0, 0, 0}},
        {49, {0, 255, 127}, {128, 0, 0}},       {52, {0, 255, 0}, {255, 0, 0}},
        {55, {127, 255, 0}, {128, 0, 127}},     {58, {255, 255, 0}, {0, 0, 255}},
        {61, {255, 127, 0}, {0, 128, 127}},     {64, {255, 0, 0}, {0, 255, 0}},
        {67, {255, 0, 127}, {127, 255, 127}},   {70, {255, 0, 255}, {255, 255, 255}},
        {80, {255, 0, 255}, {255, 255, 255}},
    };
    for (const row& r : rows) {
        QTest::addRow("%d default", r.celsius) << false << r.celsius << r.by_default;
        QTest::addRow("%d edited", r.celsius) << true << r.celsius << r.edited;
    }
}

void tst_cpu_effect::stage_colours_at_and_between_stages()
{
    QFETCH(bool, edited);
    QFETCH(int, celsius);
    QFETCH(rgb_color, color);
    cpu_temperature_colour colour;
    if (edited)
        colour.set_stages(edited_stages());
    colour.show_next_reading();
    const std::optional<rgb_color> sent = colour.take_reading(celsius);
    QVERIFY(sent);
    QCOMPARE(*sent, color);
}

// Stage colours changed while the effect runs reach the keyboard with the
// next reading, also a steady one; the moves go on between the new colours.
void tst_cpu_effect::new_stage_colours_show_at_the_next_reading()
{
    cpu_sensor sensor;
    sensor.set(50);
    light_cpu_cmd cmd(nullptr, sensor.root());
    packet_recorder rec(&cmd);
    cmd.mode_cpu_function();
    QTRY_COMPARE(rec.packets.size(), 1);
    QCOMPARE(rec.packets.back(), whole_keyboard({0, 255, 85}));

    cmd.set_temperature_color_table(edited_stages());
    cmd.getHwiNFO_thread_function(50);
    QCOMPARE(rec.packets.back(), whole_keyboard({170, 0, 0}));
    // The drop to 38 and the steady readings after it end in stage 1's colour.
    cmd.getHwiNFO_thread_function(38);
    QCOMPARE(rec.packets.back(), whole_keyboard({120, 0, 0}));
    cmd.getHwiNFO_thread_function(38);
    QCOMPARE(rec.packets.back(), whole_keyboard({135, 135, 135}));
    cmd.getHwiNFO_thread_function(38);
    QCOMPARE(rec.packets.back(), whole_keyboard({255, 255, 255}));
    const int sent = rec.packets.size();
    cmd.getHwiNFO_thread_function(38);
    QCOMPARE(rec.packets.size(), sent);
    cmd.mode_cpu_function_stop();
}

void tst_cpu_effect::apply_shows_the_temperature_at_once()
{
    cpu_sensor sensor;
    sensor.set(50);
    light_cpu_cmd cmd(nullptr, sensor.root());
    packet_recorder rec(&cmd);

    cmd.mode_cpu_function();
    QCOMPARE(cmd.reading_timer()->interval(), 5000);
    QTRY_COMPARE(rec.order, QStringLiteral("PF"));
    QCOMPARE(rec.packets.front(), whole_keyboard({0, 255, 85}));
    QCOMPARE(rec.all_colors, (QVector<rgb_color>{{0, 255, 85}}));
    QCOMPARE(rec.last_alpha, 255);

    // Applied again at the same temperature, it shows it again at once.
    cmd.mode_cpu_function_stop();
    rec.clear();
    cmd.mode_cpu_function();
    QTRY_COMPARE(rec.order, QStringLiteral("PF"));
    QCOMPARE(rec.packets.front(), whole_keyboard({0, 255, 85}));
}

void tst_cpu_effect::probe_runs_every_interval_and_steady_readings_settle()
{
    cpu_sensor sensor;
    sensor.set(45);
    light_cpu_cmd cmd(nullptr, sensor.root(), 20);
    packet_recorder rec(&cmd);
    // The probe signals on its own thread; its scans are counted on this one.
    int scans = 0;
    QObject receiver;
    connect(cmd.probe(), &GetHWiNFO::done, &receiver, [&scans] { ++scans; });

    cmd.mode_cpu_function();
    QTRY_COMPARE(rec.packets.size(), 1);
    QCOMPARE(rec.packets.back(), whole_keyboard({0, 212, 255}));
    // Unchanged readings keep coming and send nothing.
    QTRY_VERIFY(scans >= 3);
    QCOMPARE(rec.packets.size(), 1);

    sensor.set(55);
    QTRY_VERIFY(rec.packets.size() >= 2);
    // 45 -> 55: nine steps of 5 along green, past cyan's leg end.
    QCOMPARE(rec.packets.at(1), whole_keyboard({0, 255, 255}));
    // The steady readings that follow carry the colour on to 55's, then
    // send nothing more.
    QTRY_COMPARE(rec.packets.back(), whole_keyboard({127, 255, 0}));
    const int sent = rec.packets.size();
    QCOMPARE(rec.order, QString("PF").repeated(sent));
    scans = 0;
    QTRY_VERIFY(scans >= 3);
    QCOMPARE(rec.packets.size(), sent);
}

void tst_cpu_effect::stop_joins_the_probe_and_drops_late_readings()
{
    cpu_sensor sensor;
    sensor.set(60);
    light_cpu_cmd cmd(nullptr, sensor.root(), 10);
    packet_recorder rec(&cmd);
    cmd.mode_cpu_function();
    QTRY_COMPARE(rec.packets.size(), 1);

    cmd.mode_cpu_function_stop();
    QVERIFY(!cmd.reading_timer()->isActive());
    QVERIFY(!cmd.probe()->isRunning());
    QVERIFY(!cmd.is_running());
    // A reading still queued from before the stop is not shown.
    rec.clear();
    cmd.getHwiNFO_thread_function(80);
    QVERIFY(rec.order.isEmpty());
    QCOMPARE(cmd.colour().shown(), (rgb_color{255, 170, 0}));
}

void tst_cpu_effect::fan_link_gets_the_same_colour()
{
    cpu_sensor sensor;
    light_cpu_cmd cmd(nullptr, sensor.root());
    QSignalSpy fan(&cmd, &light_cpu_cmd::cmd_change_vyro_full_color);
    packet_recorder rec(&cmd);
    cmd.mode_cpu_function();
    QTRY_COMPARE(rec.packets.size(), 1);
    QVERIFY(fan.isEmpty());

    cmd.set_vyro_link_flag(true);
    cmd.getHwiNFO_thread_function(45);
    QCOMPARE(fan.size(), 1);
    QCOMPARE(fan.front(), (QList<QVariant>{0, 200, 255}));
    QCOMPARE(rec.packets.back(), whole_keyboard({0, 200, 255}));
}

// The probe's timer keeps starting scans meanwhile; the first one is held
// until the probe is asked to finish.
void tst_cpu_effect::destroyed_while_a_scan_runs()
{
    cpu_sensor sensor;
    sensor.set(50);
    for (int i = 0; i < 5; ++i) {
        auto* cmd = new light_cpu_cmd(nullptr, sensor.root(), 1);
        packet_recorder rec(cmd);
        thread_latch latch(cmd->probe(), &GetHWiNFO::set_scan_hook);
        cmd->mode_cpu_function();
        QTRY_VERIFY(latch.entered());   // the scan of the apply is in flight...
        delete cmd;
        QVERIFY(latch.left());          // ...and ended before the probe was let go
        QCoreApplication::processEvents();
        QVERIFY(rec.packets.isEmpty());
        QVERIFY(rec.all_colors.isEmpty());
    }
}

QTEST_GUILESS_MAIN(tst_cpu_effect)
#include "tst_cpu_effect.moc"
