#include "companion/SocketHelper.h"

#include <QHostInfo>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {

QByteArray frame_of(const QByteArray& text)
{
    return text.toBase64() + '&';
}

// A companion app on the loopback interface.
class client
{
public:
    explicit client(quint16 port, const QHostAddress& host = QHostAddress::LocalHost)
    {
        socket.connectToHost(host, port);
    }

    // Waits until the server's greeting (its first "&") has arrived.
    bool greeted()
    {
        return wait_for([this] { return received.contains('&'); });
    }

    // Reads what arrives until `done` holds (or five seconds pass).
    bool wait_for(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 5000) {
            socket.waitForReadyRead(50);
            received += socket.readAll();
            QCoreApplication::processEvents();
        }
        return done();
    }

    void send(const QByteArray& bytes)
    {
        socket.write(bytes);
        socket.flush();
    }

    QTcpSocket socket;
    QByteArray received;
};

} // namespace

class tst_socket_helper : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void greeting_data();
    void greeting();
    void frames_become_commands_data();
    void frames_become_commands();
    void frame_split_over_two_reads();
    void bad_input_keeps_the_connection();
    void command_10_is_answered_not_passed_on();
    void replies_go_to_the_newest_client();
    void reply_after_the_newest_client_left();
    void closed_clients_get_nothing();
    void client_cap();
    void oversized_frames_are_dropped();
    void port_in_use_leaves_the_first_server_serving();

private:
    QVariantMap next_command();
    bool receives_only_the_next_reply(client& c);

    std::unique_ptr<SocketHelper> helper_;
    std::unique_ptr<QSignalSpy> commands_;
};

void tst_socket_helper::init()
{
    helper_ = std::make_unique<SocketHelper>(quint16(0));
    QVERIFY(helper_->isListening());
    commands_ = std::make_unique<QSignalSpy>(helper_.get(), &SocketHelper::socketHelperSendData);
}

void tst_socket_helper::cleanup()
{
    commands_.reset();
    helper_.reset();
}

QVariantMap tst_socket_helper::next_command()
{
    if (commands_->isEmpty() && !commands_->wait(5000))
        return {};
    return commands_->takeFirst().at(0).toMap();
}

// The server writes in order, so when a reply sent now is the first thing the
// client gets, the server sent it nothing before.
bool tst_socket_helper::receives_only_the_next_reply(client& c)
{
    helper_->sendResponse(QStringLiteral("{}"));
    const QByteArray expected = frame_of("{}");
    c.wait_for([&] { return c.received.size() >= expected.size(); });
    return c.received == expected;
}

void tst_socket_helper::greeting_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("tail");
    QTest::newRow("built-in password") << QString() << QByteArray("!3817&");
    QTest::newRow("stored password") << "4711" << QByteArray("!4711&");
    QTest::newRow("null") << "null" << QByteArray("&");
}

void tst_socket_helper::greeting()
{
    QFETCH(QString, password);
    QFETCH(QByteArray, tail);

    if (!password.isNull())
        helper_->setPassword(password);
    client c(helper_->serverPort());
    QVERIFY(c.greeted());
    QCOMPARE(c.received, "J9RGB!1.0.0!" + QHostInfo::localHostName().toUtf8() + tail);
}

void tst_socket_helper::frames_become_commands_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QVariantList>("commands");

    const QVariantMap colour{{"command", 2.0},
                             {"Data", QVariantMap{{"RColor", 1.0}, {"GColor", 2.0}, {"BColor", 3.0}}}};
    const QVariantMap macros{{"command", "20"}};
    const QVariantMap volume{{"command", "7"}, {"Data", QVariantMap{{"Volume", "45"}, {"Status", "1"}}}};
    const QVariantMap stop{{"command", "7"}, {"Data", QVariantMap{{"Status", "0"}}}};

    QTest::newRow("one frame")
        << frame_of(R"({"command":2,"Data":{"RColor":1,"GColor":2,"BColor":3}})") << QVariantList{colour};
    QTest::newRow("several frames in one read")
        << frame_of(R"({"command":"20"})") + frame_of("07 45") + frame_of("07 @@")
        << QVariantList{macros, volume, stop};
}

void tst_socket_helper::frames_become_commands()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QVariantList, commands);

    client c(helper_->serverPort());
    QVERIFY(c.greeted());
    c.send(bytes);
    for (const QVariant& expected : commands)
        QCOMPARE(next_command(), expected.toMap());
    QCOMPARE(commands_->count(), 0);
}

void tst_socket_helper::frame_split_over_two_reads()
{
    client c(helper_->serverPort());
    QVERIFY(c.greeted());
    const QByteArray second = frame_of(R"({"command":30})");
    c.send(frame_of(R"({"command":20})") + second.left(5));
    QCOMPARE(next_command(), (QVariantMap{{"command", 20.0}}));
    c.send(second.mid(5));
    QCOMPARE(next_command(), (QVariantMap{{"command", 30.0}}));
}

void tst_socket_helper::bad_input_keeps_the_connection()
{
    client c(helper_->serverPort());
    QVERIFY(c.greeted());
    c.received.clear();
    c.send("!!!not base64!!!&" + frame_of("hello") + frame_of("[1,2]") + frame_of("\xff\xfe{}")
           + frame_of(R"({"command":)") + frame_of(R"({"command":66,"Data":{"key":4}})"));
    QCOMPARE(next_command(), (QVariantMap{{"command", 66.0}, {"Data", QVariantMap{{"key", 4.0}}}}));
    QCOMPARE(commands_->count(), 0);
    QCOMPARE(c.socket.state(), QAbstractSocket::ConnectedState);
    QVERIFY(receives_only_the_next_reply(c));
}

void tst_socket_helper::command_10_is_answered_not_passed_on()
{
    client c(helper_->serverPort());
    QVERIFY(c.greeted());
    c.received.clear();
    // The frames after command 10 in the same read are still handled.
    c.send(frame_of(R"({"command":10})") + frame_of(R"({"command":"10"})") + frame_of(R"({"command":30})"));
    QCOMPARE(next_command(), (QVariantMap{{"command", 30.0}}));
    QCOMPARE(commands_->count(), 0);
    QVERIFY(receives_only_the_next_reply(c));
}

void tst_socket_helper::replies_go_to_the_newest_client()
{
    client first(helper_->serverPort());
    QVERIFY(first.greeted());
    client second(helper_->serverPort(), QHostAddress::LocalHostIPv6);
    QVERIFY(second.greeted());
    first.received.clear();
    second.received.clear();

    // Commands from both are handled.
    first.send(frame_of(R"({"command":20})"));
    QCOMPARE(next_command(), (QVariantMap{{"command", 20.0}}));
    second.send(frame_of(R"({"command":30})"));
    QCOMPARE(next_command(), (QVariantMap{{"command", 30.0}}));

    const QString reply = QString::fromUtf8(R"({ "Data": { "Pattern_count": 3 } })");
    helper_->sendResponse(reply);
    const QByteArray expected = frame_of(reply.toUtf8());
    QVERIFY(second.wait_for([&] { return second.received.size() >= expected.size(); }));
    QCOMPARE(second.received, expected);

    // The first client got none of it: once the second has gone, the next
    // reply is the first thing it receives.
    second.socket.disconnectFromHost();
    QTRY_COMPARE(helper_->clientCount(), 1);
    QVERIFY(receives_only_the_next_reply(first));
}

void tst_socket_helper::reply_after_the_newest_client_left()
{
    client first(helper_->serverPort());
    QVERIFY(first.greeted());
    {
        client second(helper_->serverPort());
        QVERIFY(second.greeted());
        QTRY_COMPARE(helper_->clientCount(), 2);
    }
    QTRY_COMPARE(helper_->clientCount(), 1);
    first.received.clear();
    QVERIFY(receives_only_the_next_reply(first));
}

void tst_socket_helper::closed_clients_get_nothing()
{
    QSignalSpy gone(helper_.get(), &SocketHelper::lastClientDisconnected);
    {
        client only(helper_->serverPort());
        QVERIFY(only.greeted());
        QTRY_COMPARE(helper_->clientCount(), 1);
        only.socket.disconnectFromHost();
    }
    QVERIFY(gone.count() == 1 || gone.wait(5000));
    QCOMPARE(helper_->clientCount(), 0);
    helper_->sendResponse(R"({"Data":{}})");

    // A client that closes while its reply is being sent does not take the
    // server down either.
    client late(helper_->serverPort());
    QVERIFY(late.greeted());
    QTRY_COMPARE(helper_->clientCount(), 1);
    late.socket.abort();
    helper_->sendResponse(R"({"Data":{}})");
    QTRY_COMPARE(helper_->clientCount(), 0);
    helper_->sendResponse(R"({"Data":{}})");
    QCOMPARE(gone.count(), 2);
}

void tst_socket_helper::client_cap()
{
    std::vector<std::unique_ptr<client>> clients;
    for (int i = 0; i < SocketHelper::max_clients; ++i) {
        clients.push_back(std::make_unique<client>(helper_->serverPort()));
        QVERIFY(clients.back()->greeted());
    }
    client extra(helper_->serverPort());
    QVERIFY(extra.wait_for([&] { return extra.socket.state() == QAbstractSocket::UnconnectedState; }));
    QVERIFY(extra.received.isEmpty());
    QCOMPARE(helper_->clientCount(), SocketHelper::max_clients);

    // Room again once one of them leaves; the others keep being served.
    clients.front()->socket.disconnectFromHost();
    QTRY_COMPARE(helper_->clientCount(), SocketHelper::max_clients - 1);
    client next(helper_->serverPort());
    QVERIFY(next.greeted());
    clients.back()->send(frame_of(R"({"command":20})"));
    QCOMPARE(next_command(), (QVariantMap{{"command", 20.0}}));
}

void tst_socket_helper::oversized_frames_are_dropped()
{
    client c(helper_->serverPort());
    QVERIFY(c.greeted());
    // Endless bytes without "&" first, then the legitimate client's frame.
    const QByteArray flood(1024 * 1024, 'A');
    c.send(flood);
    c.send("&" + frame_of(R"({"command":20})"));
    QCOMPARE(next_command(), (QVariantMap{{"command", 20.0}}));
    QCOMPARE(commands_->count(), 0);
    QCOMPARE(c.socket.state(), QAbstractSocket::ConnectedState);
}

void tst_socket_helper::port_in_use_leaves_the_first_server_serving()
{
    SocketHelper second(helper_->serverPort());
    QVERIFY(!second.isListening());
    second.sendResponse("{}");

    client c(helper_->serverPort());
    QVERIFY(c.greeted());
    QCOMPARE(second.clientCount(), 0);
}

QTEST_GUILESS_MAIN(tst_socket_helper)
#include "tst_socket_helper.moc"
