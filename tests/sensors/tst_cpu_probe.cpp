#include "hwmon_tree.h"

#include "lighting/sensors/GetHWiNFO.h"
#include "lighting/sensors/hwmon_reader.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>

using tree_builder = std::function<void(const QString& root)>;
Q_DECLARE_METATYPE(tree_builder)

namespace {

// The probe signals on its own thread; its readings are kept on this one,
// as they arrive through the event loop.
struct readings
{
    explicit readings(GetHWiNFO* probe)
    {
        QObject::connect(probe, &GetHWiNFO::done, &receiver, [this](int temperature) { received.append(temperature); });
    }

    QList<int> received;
    QObject receiver;
};

}

// The CPU temperature read from fake hardware-monitor trees.
class tst_cpu_probe : public QObject
{
    Q_OBJECT
private slots:
    void hottest_cpu_reading_data();
    void hottest_cpu_reading();
    void readings_of_cpu_chips_keep_label_and_degrees();
    void probe_reports_each_scan_by_signal();
    void probe_reports_zero_without_a_tree();
    void program_folder_can_be_injected();
};

using namespace hwmon_tree;

void tst_cpu_probe::hottest_cpu_reading_data()
{
    QTest::addColumn<tree_builder>("build");
    QTest::addColumn<int>("expected");

    QTest::newRow("coretemp package and cores") << tree_builder([](const QString& root) {
        const QString chip = add_chip(root, "hwmon3", "coretemp");
        add_temp(chip, 1, "52000", "Package id 0");
        add_temp(chip, 2, "49000", "Core 0");
        add_temp(chip, 3, "57500", "Core 1");
    }) << 57;
    QTest::newRow("hotter sensors of other chips do not count") << tree_builder([](const QString& root) {
        add_temp(add_chip(root, "hwmon0", "nvme"), 1, "95000", "Composite");
        add_temp(add_chip(root, "hwmon1", "acpitz"), 1, "90000");
        add_temp(add_chip(root, "hwmon2", "k10temp"), 1, "60000", "Tccd1");
        add_temp(add_chip(root, "hwmon4", "amdgpu"), 1, "88000", "edge");
    }) << 60;
    QTest::newRow("several CPU chips: the hottest wins") << tree_builder([](const QString& root) {
        add_temp(add_chip(root, "hwmon0", "coretemp"), 1, "41000", "Core 0");
        add_temp(add_chip(root, "hwmon1", "coretemp"), 1, "63999", "Core 0");
    }) << 63;
    QTest::newRow("whole degrees, truncated: 45.9 then 45.2") << tree_builder([](const QString& root) {
        const QString chip = add_chip(root, "hwmon0", "zenpower");
        add_temp(chip, 1, "45900", "Tdie");
        add_temp(chip, 2, "45200", "Tccd1");
    }) << 45;
    QTest::newRow("Tctl passed over next to Tdie") << tree_builder([](const QString& root) {
        const QString chip = add_chip(root, "hwmon0", "k10temp");
        add_temp(chip, 1, "77000", "Tctl");
        add_temp(chip, 2, "57000", "Tdie");
    }) << 57;
    QTest::newRow("Tctl alone counts") << tree_builder([](const QString& root) {
        add_temp(add_chip(root, "hwmon0", "k10temp"), 1, "48375", "Tctl");
    }) << 48;
    QTest::newRow("inputs without labels count") << tree_builder([](const QString& root) {
        add_temp(add_chip(root, "hwmon0", "cpu_thermal"), 1, "51000");
    }) << 51;
    QTest::newRow("garbage, negative, zero and implausible values are skipped")
        << tree_builder([](const QString& root) {
               const QString chip = add_chip(root, "hwmon0", "coretemp");
               add_temp(chip, 1, "hot", "Core 0");
               add_temp(chip, 2, "", "Core 1");
               add_temp(chip, 3, "-9999000", "Core 2");
               add_temp(chip, 4, "0", "Core 3");
               add_temp(chip, 5, "255000", "Core 4");
               add_temp(chip, 6, "4e4", "Core 5");
               add_temp(chip, 7, QByteArray(5000, '9'), "Core 6");
               add_temp(chip, 8, "38000", "Core 7");
           })
        << 38;
    QTest::newRow("a label without its input, an input folder, a chip without a name")
        << tree_builder([](const QString& root) {
               const QString chip = add_chip(root, "hwmon0", "coretemp");
               write_file(chip + "/temp1_label", "Core 0\n");
               QDir(chip).mkpath("temp2_input");
               add_temp(add_chip(root, "hwmon1", ""), 1, "70000", "Core 0");
           })
        << 0;
    QTest::newRow("no sensor at all") << tree_builder([](const QString&) {}) << 0;
    QTest::newRow("only non-CPU chips") << tree_builder([](const QString& root) {
        add_temp(add_chip(root, "hwmon0", "nct6775"), 1, "45000", "SYSTIN");
    }) << 0;
}

void tst_cpu_probe::hottest_cpu_reading()
{
    QFETCH(tree_builder, build);
    QFETCH(int, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    build(root.path());
    QCOMPARE(hottest_cpu_temperature(read_cpu_temperatures(root.path())), expected);
}

void tst_cpu_probe::readings_of_cpu_chips_keep_label_and_degrees()
{
    QTemporaryDir root;
    const QString chip = add_chip(root.path(), "hwmon1", "k10temp");
    add_temp(chip, 3, "61250", "Tccd1");
    add_temp(chip, 1, "55125");
    // Other chips are not read.
    add_temp(add_chip(root.path(), "hwmon0", "drivetemp"), 1, "35000");
    const std::vector<hwmon_temperature> readings = read_cpu_temperatures(root.path());
    QCOMPARE(int(readings.size()), 2);
    QCOMPARE(readings[0].chip, QStringLiteral("k10temp"));
    QCOMPARE(readings[0].label, QStringLiteral("temp1"));
    QCOMPARE(readings[0].celsius, 55.125);
    QCOMPARE(readings[1].label, QStringLiteral("Tccd1"));
    QCOMPARE(readings[1].celsius, 61.25);
}

void tst_cpu_probe::probe_reports_each_scan_by_signal()
{
    QTemporaryDir root;
    const QString chip = add_chip(root.path(), "hwmon0", "coretemp");
    add_temp(chip, 1, "47000", "Package id 0");

    GetHWiNFO probe(nullptr, root.path());
    const readings done(&probe);
    probe.start();
    QTRY_COMPARE(done.received.size(), 1);
    QCOMPARE(done.received.last(), 47);

    // Each run scans afresh.
    QVERIFY(probe.wait());
    add_temp(chip, 1, "66000", "Package id 0");
    probe.start();
    QTRY_COMPARE(done.received.size(), 2);
    QCOMPARE(done.received.last(), 66);
}

void tst_cpu_probe::probe_reports_zero_without_a_tree()
{
    QTemporaryDir root;
    GetHWiNFO probe(nullptr, root.path() + "/missing");
    const readings done(&probe);
    probe.start();
    QTRY_COMPARE(done.received.size(), 1);
    QCOMPARE(done.received.last(), 0);
}

void tst_cpu_probe::program_folder_can_be_injected()
{
    QTemporaryDir root;
    add_temp(add_chip(root.path(), "hwmon0", "k10temp"), 1, "52000", "Tctl");
    qputenv("Z9_HWMON_ROOT", root.path().toUtf8());
    GetHWiNFO probe;
    qunsetenv("Z9_HWMON_ROOT");
    QCOMPARE(default_hwmon_root(), QStringLiteral("/sys/class/hwmon"));
    const readings done(&probe);
    probe.start();
    QTRY_COMPARE(done.received.size(), 1);
    QCOMPARE(done.received.last(), 52);
}

QTEST_GUILESS_MAIN(tst_cpu_probe)
#include "tst_cpu_probe.moc"
