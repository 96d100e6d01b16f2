// The emulated fan controllers and power supply preloaded into a program
// that links the system's hidapi (fan_link_probe), set up by environment.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Starts the probe program as a separate process with the fake USB library preloaded and checks
// from outside what it found and sent. Environment variables choose the emulated devices and name
// a log file; the test compares the program's printed line, then the product and bytes of the
// logged reports. The helper repeats one product id, as for the five ports of a controller.
QStringList times(int count, const QString& item)
{
    return QVector<QString>(count, item).toList();
}

} // namespace

class tst_fan_preload : public QObject
{
    Q_OBJECT

private slots:
    void preloaded_into_a_program_data();
    void preloaded_into_a_program();
};

void tst_fan_preload::preloaded_into_a_program_data()
{
    QTest::addColumn<QString>("controllers");
    QTest::addColumn<QString>("psu");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QStringList>("logged_products");

    QTest::newRow("nothing") << "" << "" << "controllers 0 psu 0" << QStringList{};
    // Hellos in probe order, the model query, then the orange on every port
    // and the power supply.
    QTest::newRow("controllers 0 and 15, a power supply")
        << "15, 0" << "VPS-850G" << "controllers 2 psu 1"
        << QStringList{ "1fa5", "1fb4", "2329", "2329" } + times(5, "1fa5") + times(5, "1fb4")
               + QStringList{ "2329" };
    // x is no number and 16 is past the last controller, 15, so just number 2 remains: 1fa5 plus 2
    // is 1fa7, with one hello and five port reports.
    QTest::newRow("unknown entries ignored") << "x,16,2" << "" << "controllers 1 psu 0"
                                             << QStringList{ "1fa7" } + times(5, "1fa7");
}

void tst_fan_preload::preloaded_into_a_program()
{
    QFETCH(QString, controllers);
    QFETCH(QString, psu);
    QFETCH(QString, found);
    QFETCH(QStringList, logged_products);
    QTemporaryDir folder;
    const QString log_path = folder.filePath("hid.log");
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", QCoreApplication::applicationDirPath() + "/libz9_fake_usb.so");
    environment.insert("Z9_FAKE_KEYBOARD", "absent");
    environment.insert("Z9_FAKE_FAN_CONTROLLERS", controllers);
    environment.insert("Z9_FAKE_PSU", psu);
    environment.insert("Z9_FAKE_HID_LOG", log_path);
    probe.setProcessEnvironment(environment);

    probe.start(QCoreApplication::applicationDirPath() + "/fan_link_probe", QStringList());
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitCode(), 0);
    QCOMPARE(QString::fromLatin1(probe.readAllStandardOutput()).trimmed(), found);

    QFile log(log_path);
    QStringList lines;
    // A log that cannot be opened gives no lines, which passes only in the row that expects no
    // reports.
    if (log.open(QIODevice::ReadOnly))
        lines = QString::fromLatin1(log.readAll()).split('\n', Qt::SkipEmptyParts);
    QStringList products;
    for (const QString& line : lines) {
        products << line.section(' ', 0, 0);
        // The product id, then the 65 bytes of the report.
        QCOMPARE(line.split(' ').size(), 1 + 65);
    }
    QCOMPARE(products, logged_products);
    // Orange at full brightness on every port: green 0x80, red 0xff, blue 0.
    for (const QString& line : lines) {
        // Field 0 is the product, so report byte n is field n + 1: fields 6 to 8 are green, red
        // and blue.
        if (line.section(' ', 2, 3) == "32 52")
            QVERIFY2(line.section(' ', 5, 8) == "18 80 ff 00", qPrintable(line));
    }
}

QTEST_GUILESS_MAIN(tst_fan_preload)
#include "tst_fan_preload.moc"
