// Telling the separate fan-lighting application "Zq Lumen Hub" that the
// lighting changed: delivered when it listens, nothing at all when not, and
// never by waiting for it.

#include "fanlink/VyroPlusRGB_Lib.h"
#include "platform/fan_app_notifier.h"
#include "tests/support/fake_hidapi.h"

#include <QDataStream>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QtTest>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The three numbers of one notice, read from a connection the test accepted.
QVector<qint32> read_notice(int descriptor)
{
    QByteArray bytes(12, '\0');
    int got = 0;
    while (got < bytes.size()) {
        pollfd wait { descriptor, POLLIN, 0 };
        if (poll(&wait, 1, 5000) != 1)
            return {};
        const ssize_t n = ::read(descriptor, bytes.data() + got, size_t(bytes.size() - got));
        if (n <= 0)
            return {};
        got += int(n);
    }
    QDataStream in(bytes);
    quint32 message = 0;
    qint32 wparam = 0;
    qint32 lparam = 0;
    in >> message >> wparam >> lparam;
    return { qint32(message), wparam, lparam };
}

// A hub that takes no connection until asked: a plain socket whose queue of
// unaccepted connections is full, so a new connection cannot even be made.
class busy_hub
{
public:
    explicit busy_hub(const QString& path)
    {
        QFile::remove(path);
        listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
        ok_ = listener_ >= 0 && bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
              && listen(listener_, 0) == 0;
        filler_.connectToServer(path);
        ok_ = ok_ && filler_.waitForConnected(1000);
    }
    ~busy_hub() { ::close(listener_); }

    bool ok() const { return ok_; }

    // Accepts the connection that filled the queue, then the next one, and
    // reads the notice it carries.
    QVector<qint32> take_notice()
    {
        ::close(accept(listener_, nullptr, nullptr));
        pollfd wait { listener_, POLLIN, 0 };
        QElapsedTimer timer;
        timer.start();
        while (poll(&wait, 1, 0) != 1 && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        const int connection = accept(listener_, nullptr, nullptr);
        const QVector<qint32> notice = read_notice(connection);
        ::close(connection);
        return notice;
    }

private:
    int listener_ = -1;
    QLocalSocket filler_;
    bool ok_ = false;
};

} // namespace

class tst_fan_app_notifier : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void socket_is_per_user();
    void nobody_listening_data();
    void nobody_listening();
    void listener_gets_the_message();
    void busy_hub_does_not_hold_the_caller();
    void notices_arrive_in_order();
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
    fan_app_notifier notifier("Zq Lumen Hub");
    if (stale_file) {
        QFile file(notifier.socket_path());
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QSignalSpy done(&notifier, &fan_app_notifier::notice_done);
    notifier.send(0x8127, 1, 0);
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), false);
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

// The hub cannot take the connection yet: the caller goes on at once, and
// the notice follows as soon as the hub takes connections again.
void tst_fan_app_notifier::busy_hub_does_not_hold_the_caller()
{
    fan_app_notifier notifier("Zq Lumen Hub");
    busy_hub hub(notifier.socket_path());
    QVERIFY(hub.ok());
    QSignalSpy done(&notifier, &fan_app_notifier::notice_done);

    notifier.send(0x8127, 1, 0);
    QCOMPARE(done.count(), 0);

    QCOMPARE(hub.take_notice(), (QVector<qint32>{ 0x8127, 1, 0 }));
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), true);
    QFile::remove(notifier.socket_path());
}

// Notices sent one after the other reach the hub in that order, each over
// its own connection.
void tst_fan_app_notifier::notices_arrive_in_order()
{
    fan_app_notifier notifier("Zq Lumen Hub");
    QLocalServer hub;
    QVERIFY(hub.listen(notifier.socket_path()));
    QSignalSpy done(&notifier, &fan_app_notifier::notice_done);
    for (qint32 n = 1; n <= 3; ++n)
        notifier.send(0x8127, n, -n);

    QVector<qint32> wparams;
    while (wparams.size() < 3) {
        QTRY_VERIFY(hub.hasPendingConnections());
        QLocalSocket* socket = hub.nextPendingConnection();
        QTRY_VERIFY(socket->bytesAvailable() >= 12);
        QDataStream in(socket);
        quint32 message = 0;
        qint32 wparam = 0;
        qint32 lparam = 0;
        in >> message >> wparam >> lparam;
        QCOMPARE(message, quint32(0x8127));
        QCOMPARE(lparam, -wparam);
        wparams << wparam;
    }
    QCOMPARE(wparams, (QVector<qint32>{ 1, 2, 3 }));
    QTRY_COMPARE(done.count(), 3);
}

QTEST_GUILESS_MAIN(tst_fan_app_notifier)
#include "tst_fan_app_notifier.moc"
