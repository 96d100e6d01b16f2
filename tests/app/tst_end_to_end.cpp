#include "app/globals.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {
// The quit command: the program tells the keyboard it is going.
const char goodbye[] = "41 00 00 00 00";
}

// The real program on the emulated keyboard (libz9_fake_usb.so preloaded),
// under the offscreen platform: what reaches the keyboard from start to end.
class tst_end_to_end : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void command_log_data();
    void command_log();
    void companion_and_key_reports_reach_the_keyboard();

private:
    QString log_value(const QString& key) const;
    QStringList sent_heads() const;
    void start_program(const QString& keyboard, int firmware, quint16 companion_port);

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QProcess> program_;
};

void tst_end_to_end::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QFile::remove(default_data_folder() + QStringLiteral("/system/j9_log.ini"));
}

void tst_end_to_end::cleanup()
{
    if (program_ && program_->state() != QProcess::NotRunning) {
        program_->kill();
        program_->waitForFinished();
    }
    program_.reset();
}

QString tst_end_to_end::log_value(const QString& key) const
{
    QSettings log(default_data_folder() + QStringLiteral("/system/j9_log.ini"), QSettings::IniFormat);
    return log.value(QStringLiteral("Setting/") + key).toString();
}

// The first five bytes of each command the keyboard received, as hex.
QStringList tst_end_to_end::sent_heads() const
{
    QFile file(dir_->path() + QStringLiteral("/out.log"));
    QStringList heads;
    if (!file.open(QIODevice::ReadOnly))
        return heads;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            heads << QString::fromLatin1(line.trimmed()).section(QLatin1Char(' '), 0, 4);
    return heads;
}

void tst_end_to_end::command_log_data()
{
    QTest::addColumn<QString>("keyboard");
    QTest::addColumn<int>("firmware");
    QTest::addColumn<QString>("settled_key");      // breadcrumb that marks the end of start-up
    QTest::addColumn<QString>("settled_value");
    QTest::addColumn<QStringList>("first");        // the log starts with these
    QTest::addColumn<int>("macro_requests");       // 0x40 0x61 anywhere in the log
    QTest::addColumn<bool>("lighting");            // 0xC0 packets restored the profile's lighting

    const QStringList handshake = {"41 03 00 00 00", "43 00 00 00 01", "51 00 00 00 00", "50 00 00 00 00",
                                   "12 22 00 00 00", "52 92 00 00 00", "52 10 00 00 00"};
    QTest::newRow("no keyboard") << "absent" << 29 << "log_init_lib_usb" << "log_init_lib_usb_not_found"
                                 << QStringList() << 0 << false;
    QTest::newRow("firmware 28") << "normal" << 28 << "log_fw_version_" << "log_fw_version_false"
                                 << handshake + QStringList{goodbye} << 0 << false;
    QTest::newRow("firmware 29") << "normal" << 29 << "log_init_do" << "log_init_log_init_do_security"
                                 << handshake << 1 << true;
}

void tst_end_to_end::command_log()
{
    QFETCH(QString, keyboard);
    QFETCH(int, firmware);
    QFETCH(QString, settled_key);
    QFETCH(QString, settled_value);
    QFETCH(QStringList, first);
    QFETCH(int, macro_requests);
    QFETCH(bool, lighting);

    start_program(keyboard, firmware, 0);
    QTRY_COMPARE_WITH_TIMEOUT(log_value(settled_key), settled_value, 20000);
    if (firmware >= 29 && keyboard == QStringLiteral("normal"))
        QTRY_VERIFY_WITH_TIMEOUT(sent_heads().contains(QStringLiteral("40 61 00 00 00")), 20000);

    // Logout: the program says goodbye to the keyboard and ends cleanly.
    ::kill(pid_t(program_->processId()), SIGTERM);
    QVERIFY(program_->waitForFinished(20000));
    QCOMPARE(program_->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program_->exitCode(), 0);
    const QStringList sent = sent_heads();
    QCOMPARE(sent.mid(0, first.size()), first);
    QCOMPARE(sent.count(QStringLiteral("40 61 00 00 00")), macro_requests);
    bool lit = false;
    for (const QString& head : sent)
        lit = lit || head.startsWith(QStringLiteral("c0"));
    QCOMPARE(lit, lighting);
    // Connected runs end with the goodbye; without a keyboard nothing is sent.
    if (keyboard == QStringLiteral("absent"))
        QVERIFY(sent.isEmpty());
    else
        QCOMPARE(sent.last(), QString::fromLatin1(goodbye));
}

void tst_end_to_end::start_program(const QString& keyboard, int firmware, quint16 companion_port)
{
    const QString build = qEnvironmentVariable("Z9_PROGRAM_DIR");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"), build + QStringLiteral("/tests/libz9_fake_usb.so"));
    env.insert(QStringLiteral("Z9_FAKE_KEYBOARD"), keyboard);
    env.insert(QStringLiteral("Z9_FAKE_KEYBOARD_FW"), QString::number(firmware));
    env.insert(QStringLiteral("Z9_FAKE_KEYBOARD_OUT_LOG"), dir_->path() + QStringLiteral("/out.log"));
    env.insert(QStringLiteral("Z9_FAKE_KEYBOARD_INPUT"), dir_->path() + QStringLiteral("/keyboard"));
    env.insert(QStringLiteral("Z9_COMPANION_PORT"), QString::number(companion_port));
    program_ = std::make_unique<QProcess>();
    program_->setProcessEnvironment(env);
    program_->setProcessChannelMode(QProcess::ForwardedChannels);
    program_->start(build + QStringLiteral("/z9-ore"), QStringList());
    QVERIFY(program_->waitForStarted());
}

// Across the process boundary: a companion client on loopback presses a key
// through the live-key packets, and an Fn + Home report from the keyboard
// switches it to profile 2.
void tst_end_to_end::companion_and_key_reports_reach_the_keyboard()
{
    // A port below the kernel's ephemeral range: a port the kernel handed
    // out could go to another test's socket between the probe's close and
    // the program's listen.
    quint16 port = 0;
    for (quint16 candidate = quint16(20000 + QCoreApplication::applicationPid() % 10000); port == 0; ++candidate) {
        QTcpServer probe;
        if (probe.listen(QHostAddress::Any, candidate))
            port = candidate;
        QVERIFY(candidate < 32000);
    }
    start_program(QStringLiteral("normal"), 29, port);
    QTRY_COMPARE_WITH_TIMEOUT(log_value(QStringLiteral("log_init_do")),
                              QStringLiteral("log_init_log_init_do_security"), 20000);

    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(client.waitForConnected(10000));
    QTRY_VERIFY_WITH_TIMEOUT(client.bytesAvailable() > 0 && client.peek(4096).contains('&'), 10000);
    client.readAll();
    client.write(QByteArray(R"({"command":"66","Data":{"key":"4"}})").toBase64() + '&');
    QVERIFY(client.waitForBytesWritten(10000));
    QTRY_VERIFY_WITH_TIMEOUT(sent_heads().contains(QStringLiteral("44 00 0c 00 04")), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(sent_heads().contains(QStringLiteral("44 10 00 00 00")), 20000);

    // Fn (0x5F) and Home (row 7, column 1) held in one report, then released.
    QFile fifo(dir_->path() + QStringLiteral("/keyboard"));
    QVERIFY(fifo.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    fifo.write("43 01 00 00 5f c0 39 c0\n43 01 00 00 5f 00 39 00\n");
    fifo.close();
    QTRY_VERIFY_WITH_TIMEOUT(sent_heads().contains(QStringLiteral("51 00 00 00 01")), 20000);

    ::kill(pid_t(program_->processId()), SIGTERM);
    QVERIFY(program_->waitForFinished(20000));
    QCOMPARE(program_->exitCode(), 0);
    const QStringList sent = sent_heads();
    // The switch asks for the new profile's macro slots and restores its lighting.
    const int switched = sent.indexOf(QStringLiteral("51 00 00 00 01"));
    QCOMPARE(sent.mid(switched + 1, 2), (QStringList{"50 00 00 00 00", "40 61 00 00 00"}));
    QCOMPARE(sent.last(), QString::fromLatin1(goodbye));
}

QTEST_GUILESS_MAIN(tst_end_to_end)
#include "tst_end_to_end.moc"
