// Telling the separate fan-lighting application "Zq Lumen Hub" that the
// lighting changed: delivered when it listens, nothing at all when not.

#include "fanlink/VyroPlusRGB_Lib.h"
#include "platform/fan_app_notifier.h"
#include "tests/support/fake_hidapi.h"

#include <QDataStream>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QtTest>

class tst_fan_app_notifier : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void socket_is_per_user();
    void nobody_listening_data();
    void nobody_listening();
    void listener_gets_the_message();
};

void tst_fan_app_notifier::init()
{
    FakeHidapi::instance().reset();
}

void tst_fan_app_notifier::socket_is_per_user()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    QCOMPARE(fan_app_notifier("Zq Lumen Hub").socket_path(), runtime + "/Zq Lumen Hub.socket");
}

void tst_fan_app_notifier::nobody_listening_data()
{
    QTest::addColumn<bool>("stale_file");
    QTest::newRow("no socket") << false;
    QTest::newRow("a plain file where the socket would be") << true;
}

void tst_fan_app_notifier::nobody_listening()
{
    QFETCH(bool, stale_file);
    const fan_app_notifier notifier("Zq Lumen Hub");
    if (stale_file) {
        QFile file(notifier.socket_path());
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QVERIFY(!notifier.send(0x8127, 1, 0));
    VyroPlusRGB_Lib fans;
    fans.notify_fan_app();
    QFile::remove(notifier.socket_path());
}

void tst_fan_app_notifier::listener_gets_the_message()
{
    QLocalServer hub;
    QVERIFY(hub.listen(fan_app_notifier("Zq Lumen Hub").socket_path()));

    VyroPlusRGB_Lib fans;
    fans.notify_fan_app();

    QTRY_VERIFY(hub.hasPendingConnections());
    QLocalSocket* socket = hub.nextPendingConnection();
    QTRY_VERIFY(socket->bytesAvailable() >= 12);
    QDataStream in(socket);
    quint32 message = 0;
    qint32 wparam = -1;
    qint32 lparam = -1;
    in >> message >> wparam >> lparam;
    QCOMPARE(message, quint32(0x8127));
    QCOMPARE(wparam, 1);
    QCOMPARE(lparam, 0);
}

QTEST_GUILESS_MAIN(tst_fan_app_notifier)
#include "tst_fan_app_notifier.moc"
