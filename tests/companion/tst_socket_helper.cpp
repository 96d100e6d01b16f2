#include "companion/SocketHelper.h"
#include "companion/companion_peer_allowance.h"
#include "companion/companion_peer_filter.h"
#include "tests/support/link_targets.h"

#include <QDir>
#include <QHostInfo>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <memory>

namespace {

QByteArray frame_of(const QByteArray& text)
{
    return text.toBase64() + '&';
}

// Loopback clients from these addresses pose as devices of the local network
// or of the internet.
const QHostAddress phone(QStringLiteral("192.168.1.20"));
const QHostAddress tablet(QStringLiteral("10.0.0.7"));
const QHostAddress stranger(QStringLiteral("8.8.8.8"));
const QHostAddress as_phone(QStringLiteral("127.0.0.2"));
const QHostAddress as_tablet(QStringLiteral("127.0.0.3"));
const QHostAddress as_stranger(QStringLiteral("127.0.0.4"));

// 127.0.1.n poses as 10.77.0.n, one more device of the local network each.
const QPair<QHostAddress, int> as_lan_devices = QHostAddress::parseSubnet(QStringLiteral("127.0.1.0/24"));

QHostAddress as_lan_device(int n)
{
    return QHostAddress(as_lan_devices.first.toIPv4Address() + quint32(n));
}

QHostAddress lan_device(int n)
{
    return QHostAddress(QHostAddress(QStringLiteral("10.77.0.0")).toIPv4Address() + quint32(n));
}

QHostAddress posed_address(const QTcpSocket& socket)
{
    const QHostAddress peer = companion_peer_address(socket.peerAddress());
    if (peer == as_phone)
        return phone;
    if (peer == as_tablet)
        return tablet;
    if (peer == as_stranger)
        return stranger;
    if (peer.isInSubnet(as_lan_devices))
        return lan_device(int(peer.toIPv4Address() & 0xFF));
    return socket.peerAddress();
}

// A companion app on the loopback interface, connecting from `from` when set.
class client
{
public:
    explicit client(quint16 port, const QHostAddress& host = QHostAddress::LocalHost,
                    const QHostAddress& from = QHostAddress())
    {
        if (!from.isNull())
            socket.bind(from);
        socket.connectToHost(host, port);
    }

    bool closed()
    {
        return wait_for([this] { return socket.state() == QAbstractSocket::UnconnectedState; });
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

Q_DECLARE_METATYPE(SocketHelper::peer_answer)
Q_DECLARE_METATYPE(QHostAddress)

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
    void network_peer_waits_for_the_answer_data();
    void network_peer_waits_for_the_answer();
    void allowed_peer_is_remembered();
    void one_question_per_address();
    void waiting_devices_take_no_place_of_served_clients();
    void allowed_while_every_place_is_taken();
    void leaving_frees_the_waiting_place();
    void yes_after_the_device_left_allows_nothing_data();
    void yes_after_the_device_left_allows_nothing();
    void connection_only_allowance_is_counted_data();
    void connection_only_allowance_is_counted();
    void turned_away_devices_are_counted();
    void new_device_takes_the_place_of_one_seen_data();
    void new_device_takes_the_place_of_one_seen();
    void connections_probe_for_a_dead_peer();
    void connection_found_dead_is_gone_data();
    void connection_found_dead_is_gone();
    void peers_outside_the_local_network_are_not_asked();
    void forgetting_drops_network_peers();
    void allowance_file_contents_data();
    void allowance_file_contents();
    void allowance_file_that_is_no_regular_file();
    void allowance_file_as_a_link_data();
    void allowance_file_as_a_link();

private:
    QVariantMap next_command();
    bool receives_only_the_next_reply(client& c);

    QString allowance_file() const { return companion_peer_allowance::file_in(folder_->path()); }

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<SocketHelper> helper_;
    std::unique_ptr<QSignalSpy> commands_;
    std::unique_ptr<QSignalSpy> questions_;
};

void tst_socket_helper::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("system")));
    helper_ = std::make_unique<SocketHelper>(quint16(0), allowance_file());
    QVERIFY(helper_->isListening());
    helper_->setPeerAddressSource(posed_address);
    commands_ = std::make_unique<QSignalSpy>(helper_.get(), &SocketHelper::socketHelperSendData);
    qRegisterMetaType<QHostAddress>();
    questions_ = std::make_unique<QSignalSpy>(helper_.get(), &SocketHelper::peerApprovalRequested);
}

void tst_socket_helper::cleanup()
{
    questions_.reset();
    commands_.reset();
    helper_.reset();
    folder_.reset();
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

void tst_socket_helper::network_peer_waits_for_the_answer_data()
{
    QTest::addColumn<SocketHelper::peer_answer>("answer");

    QTest::newRow("allowed") << SocketHelper::peer_answer::allowed;
    QTest::newRow("refused") << SocketHelper::peer_answer::refused;
    QTest::newRow("unanswered") << SocketHelper::peer_answer::unanswered;
}

void tst_socket_helper::network_peer_waits_for_the_answer()
{
    QFETCH(SocketHelper::peer_answer, answer);

    client local(helper_->serverPort());
    QVERIFY(local.greeted());
    local.received.clear();
    client device(helper_->serverPort(), QHostAddress::LocalHost, as_phone);
    QVERIFY(questions_->count() == 1 || questions_->wait(5000));
    QCOMPARE(questions_->takeFirst().at(0).value<QHostAddress>(), phone);

    // While the question is open the device gets nothing and its commands do
    // nothing; the machine's own client keeps being served, replies included.
    device.send(frame_of(R"({"command":77,"Data":{"key":4}})"));
    local.send(frame_of(R"({"command":30})"));
    QCOMPARE(next_command(), (QVariantMap{{"command", 30.0}}));
    QVERIFY(receives_only_the_next_reply(local));
    QCOMPARE(commands_->count(), 0);
    QVERIFY(device.received.isEmpty());
    QCOMPARE(device.socket.state(), QAbstractSocket::ConnectedState);

    helper_->answerPeer(phone, answer);
    if (answer == SocketHelper::peer_answer::allowed) {
        QVERIFY(device.greeted());
        QVERIFY(device.received.startsWith("J9RGB!"));
        device.send(frame_of(R"({"command":20})"));
        QCOMPARE(next_command(), (QVariantMap{{"command", 20.0}}));
        QVERIFY(companion_peer_allowance(allowance_file()).is_allowed(phone));
        return;
    }
    QVERIFY(device.closed());
    QVERIFY(device.received.isEmpty());
    QCOMPARE(commands_->count(), 0);
    QVERIFY(!QFile::exists(allowance_file()));

    // A refused device is closed at once from now on, without a question:
    // reconnecting does not raise it again. Nobody answered the other: it is
    // asked again when it comes back.
    client again(helper_->serverPort(), QHostAddress::LocalHost, as_phone);
    if (answer == SocketHelper::peer_answer::unanswered) {
        QVERIFY(questions_->wait(5000));
        QCOMPARE(questions_->takeFirst().at(0).value<QHostAddress>(), phone);
        QCOMPARE(again.socket.state(), QAbstractSocket::ConnectedState);
        QVERIFY(again.received.isEmpty());
        return;
    }
    QVERIFY(again.closed());
    QVERIFY(again.received.isEmpty());
    QCOMPARE(questions_->count(), 0);
}

void tst_socket_helper::allowed_peer_is_remembered()
{
    {
        client device(helper_->serverPort(), QHostAddress::LocalHost, as_phone);
        QVERIFY(questions_->wait(5000));
        helper_->answerPeer(phone, SocketHelper::peer_answer::allowed);
        QVERIFY(device.greeted());
    }
    // The next start greets it without asking; the file holds the plain IPv4
    // address even though the server saw it through its dual-stack socket.
    helper_.reset();
    helper_ = std::make_unique<SocketHelper>(quint16(0), allowance_file());
    helper_->setPeerAddressSource(posed_address);
    QSignalSpy questions(helper_.get(), &SocketHelper::peerApprovalRequested);
    client device(helper_->serverPort(), QHostAddress::LocalHost, as_phone);
    QVERIFY(device.greeted());
    QCOMPARE(questions.count(), 0);
    QFile file(allowance_file());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("192.168.1.20\n"));
}

void tst_socket_helper::one_question_per_address()
{
    client first(helper_->serverPort(), QHostAddress::LocalHost, as_phone);
    QTRY_COMPARE(helper_->clientCount(), 1);
    // The newer connection of a waiting device takes the older one's place.
    client second(helper_->serverPort(), QHostAddress::LocalHost, as_phone);
    QVERIFY(first.closed());
    client other(helper_->serverPort(), QHostAddress::LocalHost, as_tablet);
    QTRY_COMPARE(helper_->clientCount(), 2);
    QCOMPARE(questions_->count(), 2);

    helper_->answerPeer(phone, SocketHelper::peer_answer::allowed);
    QVERIFY(second.greeted());
    QVERIFY(first.received.isEmpty());
    QVERIFY(!other.wait_for([&] { return !other.received.isEmpty(); }));
    // Replies go to the newest greeted client, never to one still waiting.
    second.received.clear();
    QVERIFY(receives_only_the_next_reply(second));
}

// Connections of devices nobody answered for have places of their own: one
// per address, a few addresses in all. Flooding them keeps neither the
// machine's own companion app nor an allowed device out.
void tst_socket_helper::waiting_devices_take_no_place_of_served_clients()
{
    QVERIFY(companion_peer_allowance(allowance_file()).allow(tablet));

    // One device opening connection after connection holds one place.
    std::vector<std::unique_ptr<client>> flood;
    for (int i = 0; i < SocketHelper::max_clients; ++i)
        flood.push_back(std::make_unique<client>(helper_->serverPort(), QHostAddress::LocalHost, as_phone));
    const auto in_state = [&flood](QAbstractSocket::SocketState state) {
        return int(std::count_if(flood.begin(), flood.end(),
                                 [state](const std::unique_ptr<client>& c) { return c->socket.state() == state; }));
    };
    QTRY_COMPARE(in_state(QAbstractSocket::UnconnectedState), SocketHelper::max_clients - 1);
    QTRY_COMPARE(in_state(QAbstractSocket::ConnectedState), 1);
    QCOMPARE(helper_->clientCount(), 1);
    QCOMPARE(questions_->count(), 1);

    // More devices wait up to the bound; beyond it they are closed unasked.
    std::vector<std::unique_ptr<client>> devices;
    for (int n = 1; n < SocketHelper::max_waiting_peers; ++n)
        devices.push_back(std::make_unique<client>(helper_->serverPort(), QHostAddress::LocalHost, as_lan_device(n)));
    QTRY_COMPARE(questions_->count(), SocketHelper::max_waiting_peers);
    client beyond(helper_->serverPort(), QHostAddress::LocalHost, as_lan_device(SocketHelper::max_waiting_peers));
    QVERIFY(beyond.closed());
    QCOMPARE(questions_->count(), SocketHelper::max_waiting_peers);

    // Every place still serves the machine itself and allowed devices.
    std::vector<std::unique_ptr<client>> served;
    served.push_back(std::make_unique<client>(helper_->serverPort(), QHostAddress::LocalHost, as_tablet));
    while (served.size() < size_t(SocketHelper::max_clients))
        served.push_back(std::make_unique<client>(helper_->serverPort()));
    for (const auto& c : served)
        QVERIFY(c->greeted());
    client extra(helper_->serverPort());
    QVERIFY(extra.closed());
    served.back()->send(frame_of(R"({"command":20})"));
    QCOMPARE(next_command(), (QVariantMap{{"command", 20.0}}));
    QCOMPARE(in_state(QAbstractSocket::ConnectedState), 1);
    for (const auto& c : flood)
        QVERIFY(c->received.isEmpty());

    // An answer frees a waiting place for the next device.
    helper_->answerPeer(lan_device(1), SocketHelper::peer_answer::refused);
    QVERIFY(devices.front()->closed());
    client next(helper_->serverPort(), QHostAddress::LocalHost, as_lan_device(SocketHelper::max_waiting_peers));
    QTRY_COMPARE(questions_->count(), SocketHelper::max_waiting_peers + 1);
}

// Allowing a device while every place is taken closes its connection rather
// than serving more than max_clients; it is served when it comes back and a
// place is free.
void tst_socket_helper::allowed_while_every_place_is_taken()
{
    client device(helper_->serverPort(), QHostAddress::LocalHost, as_phone);
    QVERIFY(questions_->wait(5000));
    std::vector<std::unique_ptr<client>> served;
    for (int i = 0; i < SocketHelper::max_clients; ++i) {
        served.push_back(std::make_unique<client>(helper_->serverPort()));
        QVERIFY(served.back()->greeted());
    }
    helper_->answerPeer(phone, SocketHelper::peer_answer::allowed);
    QVERIFY(device.closed());
    QVERIFY(device.received.isEmpty());
    QVERIFY(companion_peer_allowance(allowance_file()).is_allowed(phone));

    served.front()->socket.disconnectFromHost();
    QTRY_COMPARE(helper_->clientCount(), SocketHelper::max_clients - 1);
    client back(helper_->serverPort(), QHostAddress::LocalHost, as_phone);
    QVERIFY(back.greeted());
    QCOMPARE(questions_->count(), 1);
}

// A device that leaves before the answer takes its question and its waiting
// place with it, so devices gone cannot keep a new one out; one reconnecting
// keeps its question.
void tst_socket_helper::leaving_frees_the_waiting_place()
{
    QSignalSpy withdrawn(helper_.get(), &SocketHelper::peerApprovalWithdrawn);
    std::vector<std::unique_ptr<client>> devices;
    for (int n = 1; n <= SocketHelper::max_waiting_peers; ++n)
        devices.push_back(std::make_unique<client>(helper_->serverPort(), QHostAddress::LocalHost, as_lan_device(n)));
    QTRY_COMPARE(questions_->count(), SocketHelper::max_waiting_peers);

    client again(helper_->serverPort(), QHostAddress::LocalHost, as_lan_device(1));
    QVERIFY(devices.front()->closed());
    QTRY_COMPARE(helper_->clientCount(), SocketHelper::max_waiting_peers);
    QCOMPARE(withdrawn.count(), 0);

    again.socket.abort();
    for (auto it = devices.begin() + 1; it != devices.end(); ++it)
        (*it)->socket.abort();
    QTRY_COMPARE(withdrawn.count(), SocketHelper::max_waiting_peers);
    QCOMPARE(helper_->clientCount(), 0);
    QSet<QHostAddress> gone;
    for (const QList<QVariant>& signal : qAsConst(withdrawn))
        gone.insert(signal.at(0).value<QHostAddress>());
    QCOMPARE(gone.size(), SocketHelper::max_waiting_peers);
    for (int n = 1; n <= SocketHelper::max_waiting_peers; ++n)
        QVERIFY(gone.contains(lan_device(n)));

    // Every place is free again: a new device is asked at once, and waits.
    client phone_device(helper_->serverPort(), QHostAddress::LocalHost, as_phone);
    QTRY_COMPARE(questions_->count(), SocketHelper::max_waiting_peers + 1);
    QCOMPARE(questions_->last().at(0).value<QHostAddress>(), phone);
    QVERIFY(!phone_device.closed());
    QVERIFY(phone_device.received.isEmpty());
}

void tst_socket_helper::yes_after_the_device_left_allows_nothing_data()
{
    QTest::addColumn<bool>("seen"); // the server noticed the close before the answer
    QTest::newRow("left, then answered") << true;
    QTest::newRow("answered as it leaves") << false;
}

// Yes on the question of a device that has gone allows nothing: not when the
// server saw it leave, nor when the answer comes in the moment it closes,
// before the server had a chance to notice.
void tst_socket_helper::yes_after_the_device_left_allows_nothing()
{
    QFETCH(bool, seen);
    QSignalSpy withdrawn(helper_.get(), &SocketHelper::peerApprovalWithdrawn);
    auto device = std::make_unique<client>(helper_->serverPort(), QHostAddress::LocalHost, as_phone);
    QVERIFY(questions_->wait(5000));
    QTRY_COMPARE(helper_->findChildren<QTcpSocket*>().size(), 1);
    QTcpSocket* served = helper_->findChildren<QTcpSocket*>().first();
    const int served_end = int(served->socketDescriptor());
    device->socket.abort();
    if (seen) {
        QTRY_COMPARE(withdrawn.count(), 1);
    } else {
        // The close has reached this machine, not yet the event loop.
        pollfd hang_up{ served_end, POLLRDHUP, 0 };
        QCOMPARE(::poll(&hang_up, 1, 5000), 1);
        QCOMPARE(helper_->clientCount(), 1);
    }

    helper_->answerPeer(phone, SocketHelper::peer_answer::allowed);
    QVERIFY(!QFileInfo::exists(allowance_file()));
    QVERIFY(!companion_peer_allowance(allowance_file()).is_allowed(phone));
    QTRY_COMPARE(helper_->clientCount(), 0);
    QCOMPARE(withdrawn.count(), seen ? 1 : 0);

    // Coming back it is asked again: it was not let in.
    client back(helper_->serverPort(), QHostAddress::LocalHost, as_phone);
    QTRY_COMPARE(questions_->count(), 2);
}

void tst_socket_helper::connection_only_allowance_is_counted_data()
{
    QTest::addColumn<bool>("fifo"); // otherwise a folder stands where the file goes
    QTest::newRow("folder in place of the file") << false;
    QTest::newRow("FIFO in place of the file") << true;
}

// Yes when the file of allowed devices cannot be written serves the device
// for its connection only; it is counted while it is served, and forgetting
// the allowed devices ends it too.
void tst_socket_helper::connection_only_allowance_is_counted()
{
    QFETCH(bool, fifo);
    if (fifo)
        QVERIFY(mkfifo(QFile::encodeName(allowance_file()).constData(), 0600) == 0);
    else
        QVERIFY(QDir().mkpath(allowance_file()));
    QSignalSpy changed(helper_.get(), &SocketHelper::allowedPeersChanged);
    client local(helper_->serverPort());
    QVERIFY(local.greeted());
    client device(helper_->serverPort(), QHostAddress::LocalHost, as_phone);
    QVERIFY(questions_->wait(5000));
    QCOMPARE(helper_->connectionOnlyPeerCount(), 0);

    helper_->answerPeer(phone, SocketHelper::peer_answer::allowed);
    QVERIFY(device.greeted());
    QCOMPARE(helper_->connectionOnlyPeerCount(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(0).toInt(), 1);
    QVERIFY(!companion_peer_allowance(allowance_file()).is_allowed(phone));

    companion_peer_allowance(allowance_file()).forget_all();
    helper_->dropUnallowedPeers();
    QVERIFY(device.closed());
    QTRY_COMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).toInt(), 0);
    QCOMPARE(helper_->connectionOnlyPeerCount(), 0);
    QCOMPARE(local.socket.state(), QAbstractSocket::ConnectedState);
}

// A device closed unasked because every waiting place is taken is counted
// for the user, once however often it tries again; the machine itself and
// allowed devices are served meanwhile and never counted.
void tst_socket_helper::turned_away_devices_are_counted()
{
    QVERIFY(companion_peer_allowance(allowance_file()).allow(tablet));
    QSignalSpy turned_away(helper_.get(), &SocketHelper::peersTurnedAway);
    std::vector<std::unique_ptr<client>> waiting;
    for (int n = 1; n <= SocketHelper::max_waiting_peers; ++n)
        waiting.push_back(std::make_unique<client>(helper_->serverPort(), QHostAddress::LocalHost, as_lan_device(n)));
    QTRY_COMPARE(questions_->count(), SocketHelper::max_waiting_peers);
    QCOMPARE(helper_->turnedAwayPeerCount(), 0);

    const int beyond = SocketHelper::max_waiting_peers + 1;
    for (int attempt = 0; attempt < 3; ++attempt) {
        client again(helper_->serverPort(), QHostAddress::LocalHost, as_lan_device(beyond));
        QVERIFY(again.closed());
    }
    QCOMPARE(turned_away.count(), 1);
    QCOMPARE(turned_away.last().at(0).toInt(), 1);
    client other(helper_->serverPort(), QHostAddress::LocalHost, as_phone);
    QVERIFY(other.closed());
    QCOMPARE(turned_away.count(), 2);
    QCOMPARE(helper_->turnedAwayPeerCount(), 2);

    client allowed(helper_->serverPort(), QHostAddress::LocalHost, as_tablet);
    QVERIFY(allowed.greeted());
    client local(helper_->serverPort());
    QVERIFY(local.greeted());
    // A waiting device coming back holds its own place: it is not turned away.
    client returning(helper_->serverPort(), QHostAddress::LocalHost, as_lan_device(1));
    QVERIFY(waiting.front()->closed());
    QCOMPARE(returning.socket.state(), QAbstractSocket::ConnectedState);
    QCOMPARE(helper_->turnedAwayPeerCount(), 2);
    QCOMPARE(questions_->count(), SocketHelper::max_waiting_peers);
}

void tst_socket_helper::new_device_takes_the_place_of_one_seen_data()
{
    QTest::addColumn<QVector<int>>("seconds"); // each waiting device's time on screen
    QTest::addColumn<int>("on_screen");        // the waiting device on screen, 0 none
    QTest::addColumn<int>("arriving");         // the new device's time on screen
    QTest::addColumn<int>("yields");           // the waiting device closed for it, 0 none

    QTest::newRow("none seen") << QVector<int>{ 0, 0, 0, 0 } << 0 << 0 << 0;
    QTest::newRow("one seen") << QVector<int>{ 0, 0, 5, 0 } << 0 << 0 << 3;
    QTest::newRow("the one seen longest yields") << QVector<int>{ 0, 5, 0, 20 } << 0 << 0 << 4;
    QTest::newRow("not the one on screen") << QVector<int>{ 0, 5, 0, 20 } << 4 << 0 << 2;
    QTest::newRow("only the one on screen seen") << QVector<int>{ 5, 0, 0, 0 } << 1 << 0 << 0;
    QTest::newRow("seen less than the new device") << QVector<int>{ 0, 5, 0, 0 } << 0 << 5 << 0;
    QTest::newRow("seen longer than the new device") << QVector<int>{ 0, 9, 0, 0 } << 0 << 5 << 2;
}

// While every waiting place is taken, a device whose question has been on
// screen for less time (none, for a new device) takes the place of the one
// whose question has been on screen longest, unless the user is looking at
// it; that one is asked again when it next connects. Without such a place
// the new device is turned away.
void tst_socket_helper::new_device_takes_the_place_of_one_seen()
{
    QFETCH(QVector<int>, seconds);
    QFETCH(int, on_screen);
    QFETCH(int, arriving);
    QFETCH(int, yields);
    const auto seen_for = [&](const QHostAddress& peer) {
        if (peer == phone)
            return arriving;
        for (int n = 1; n <= seconds.size(); ++n) {
            if (peer == lan_device(n))
                return seconds[n - 1];
        }
        return 0;
    };
    helper_->setQuestionOrder([&](const QHostAddress& peer, const QHostAddress& waiting) {
        return seen_for(peer) < seen_for(waiting) && !(on_screen > 0 && waiting == lan_device(on_screen));
    });
    QSignalSpy withdrawn(helper_.get(), &SocketHelper::peerApprovalWithdrawn);
    std::vector<std::unique_ptr<client>> waiting;
    for (int n = 1; n <= SocketHelper::max_waiting_peers; ++n) {
        waiting.push_back(std::make_unique<client>(helper_->serverPort(), QHostAddress::LocalHost, as_lan_device(n)));
        QTRY_COMPARE(questions_->count(), n);
    }

    client newcomer(helper_->serverPort(), QHostAddress::LocalHost, as_phone);
    if (yields == 0) {
        QVERIFY(newcomer.closed());
        QCOMPARE(helper_->turnedAwayPeerCount(), 1);
        QCOMPARE(withdrawn.count(), 0);
        QCOMPARE(helper_->clientCount(), SocketHelper::max_waiting_peers);
        return;
    }
    QTRY_COMPARE(questions_->count(), SocketHelper::max_waiting_peers + 1);
    QCOMPARE(questions_->last().at(0).value<QHostAddress>(), phone);
    QVERIFY(waiting[size_t(yields - 1)]->closed());
    QCOMPARE(withdrawn.count(), 1);
    QCOMPARE(withdrawn.first().at(0).value<QHostAddress>(), lan_device(yields));
    QCOMPARE(newcomer.socket.state(), QAbstractSocket::ConnectedState);
    QCOMPARE(helper_->clientCount(), SocketHelper::max_waiting_peers);
    QCOMPARE(helper_->turnedAwayPeerCount(), 0);

    // Coming back while the places are full, it takes none: it had its turn.
    client back(helper_->serverPort(), QHostAddress::LocalHost, as_lan_device(yields));
    QVERIFY(back.closed());
    QCOMPARE(helper_->turnedAwayPeerCount(), 1);
    QCOMPARE(newcomer.socket.state(), QAbstractSocket::ConnectedState);
}

// Every connection has the system probe it once it falls silent, with times
// short enough that a device gone from the network is noticed within about
// half a minute; as soon, when what was sent to it goes unacknowledged.
void tst_socket_helper::connections_probe_for_a_dead_peer()
{
    client local(helper_->serverPort());
    QVERIFY(local.greeted());
    client device(helper_->serverPort(), QHostAddress::LocalHost, as_phone);
    QVERIFY(questions_->wait(5000));
    const QList<QTcpSocket*> served = helper_->findChildren<QTcpSocket*>();
    QCOMPARE(served.size(), 2);
    for (QTcpSocket* socket : served) {
        const auto option = [socket](int level, int name) {
            int value = -1;
            socklen_t size = sizeof value;
            return ::getsockopt(int(socket->socketDescriptor()), level, name, &value, &size) == 0 ? value : -1;
        };
        QCOMPARE(option(SOL_SOCKET, SO_KEEPALIVE), 1);
        const int idle = option(IPPROTO_TCP, TCP_KEEPIDLE);
        const int interval = option(IPPROTO_TCP, TCP_KEEPINTVL);
        const int probes = option(IPPROTO_TCP, TCP_KEEPCNT);
        QVERIFY(idle > 0 && interval > 0 && probes > 0);
        QVERIFY2(idle + interval * probes <= 30, qPrintable(QStringLiteral("%1 + %2 * %3 s").arg(idle).arg(interval).arg(probes)));
        // Probes wait while sent data is unacknowledged; then this bounds it.
        const int unacknowledged = option(IPPROTO_TCP, TCP_USER_TIMEOUT);
        QVERIFY2(unacknowledged >= 20000 && unacknowledged <= 30000, qPrintable(QString::number(unacknowledged)));
    }
}

void tst_socket_helper::connection_found_dead_is_gone_data()
{
    QTest::addColumn<bool>("greeted"); // otherwise it waits for the answer
    QTest::newRow("waiting for the answer") << false;
    QTest::newRow("served") << true;
}

// The system reports a connection whose device no longer answers its probes
// as an error on the socket: it is gone as a closed one is. A waiting
// device's question goes with it and a Yes given afterwards stores nothing; a
// served one no longer counts as a client.
void tst_socket_helper::connection_found_dead_is_gone()
{
    QFETCH(bool, greeted);
    QSignalSpy withdrawn(helper_.get(), &SocketHelper::peerApprovalWithdrawn);
    QSignalSpy last_gone(helper_.get(), &SocketHelper::lastClientDisconnected);
    client device(helper_->serverPort(), QHostAddress::LocalHost, greeted ? QHostAddress() : as_phone);
    if (greeted)
        QVERIFY(device.greeted());
    else
        QVERIFY(questions_->wait(5000));
    QTRY_COMPARE(helper_->findChildren<QTcpSocket*>().size(), 1);
    QTcpSocket* served = helper_->findChildren<QTcpSocket*>().first();

    emit served->errorOccurred(QAbstractSocket::NetworkError);
    QCOMPARE(helper_->clientCount(), 0);
    QCOMPARE(withdrawn.count(), greeted ? 0 : 1);
    QCOMPARE(last_gone.count(), greeted ? 1 : 0);
    helper_->answerPeer(phone, SocketHelper::peer_answer::allowed);
    QVERIFY(!QFileInfo::exists(allowance_file()));
    QVERIFY(device.closed());
    // Nothing it sends is taken any more.
    QCOMPARE(commands_->count(), 0);
}

void tst_socket_helper::peers_outside_the_local_network_are_not_asked()
{
    client far(helper_->serverPort(), QHostAddress::LocalHost, as_stranger);
    QVERIFY(far.closed());
    QVERIFY(far.received.isEmpty());
    QCOMPARE(questions_->count(), 0);
    QCOMPARE(helper_->clientCount(), 0);
}

void tst_socket_helper::forgetting_drops_network_peers()
{
    QSignalSpy gone(helper_.get(), &SocketHelper::lastClientDisconnected);
    client local(helper_->serverPort());
    QVERIFY(local.greeted());
    client device(helper_->serverPort(), QHostAddress::LocalHost, as_phone);
    QVERIFY(questions_->wait(5000));
    helper_->answerPeer(phone, SocketHelper::peer_answer::allowed);
    QVERIFY(device.greeted());

    QVERIFY(companion_peer_allowance(allowance_file()).forget_all());
    helper_->dropUnallowedPeers();
    QVERIFY(device.closed());
    QCOMPARE(local.socket.state(), QAbstractSocket::ConnectedState);
    QTRY_COMPARE(helper_->clientCount(), 1);
    QCOMPARE(gone.count(), 0);
    local.send(frame_of(R"({"command":20})"));
    QCOMPARE(next_command(), (QVariantMap{{"command", 20.0}}));
}

void tst_socket_helper::allowance_file_contents_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("phone_allowed");
    QTest::addColumn<int>("count");

    QTest::newRow("missing") << QByteArray() << false << 0;
    QTest::newRow("one per line") << QByteArray("10.0.0.7\n192.168.1.20\n") << true << 2;
    QTest::newRow("mapped, no last newline") << QByteArray("::ffff:192.168.1.20") << true << 1;
    QTest::newRow("garbage lines skipped")
        << QByteArray("not an address\n\n\xff\xfe\n192.168.1.20\r\n") << true << 1;
    // As an editor on Windows may save it: the mark is no part of the first
    // address.
    QTest::newRow("UTF-8 mark first")
        << QByteArray("\xEF\xBB\xBF" "192.168.1.20\n10.0.0.7\n") << true << 2;
    QTest::newRow("too large") << QByteArray("192.168.1.20\n").repeated(6000) << false << 0;
}

void tst_socket_helper::allowance_file_contents()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, phone_allowed);
    QFETCH(int, count);

    if (!content.isEmpty()) {
        QFile file(allowance_file());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    companion_peer_allowance allowance(allowance_file());
    QCOMPARE(allowance.is_allowed(phone), phone_allowed);
    QCOMPARE(allowance.count(), count);
    QVERIFY(allowance.is_allowed(QHostAddress::LocalHostIPv6));
    QVERIFY(!allowance.is_allowed(tablet) || count == 2);

    // Allowing keeps what was readable and adds the new address.
    QVERIFY(allowance.allow(QHostAddress(QStringLiteral("192.168.7.7"))));
    QVERIFY(allowance.is_allowed(QHostAddress(QStringLiteral("192.168.7.7"))));
    QCOMPARE(allowance.is_allowed(phone), phone_allowed);
    QVERIFY(allowance.forget_all());
    QCOMPARE(allowance.count(), 0);
}

void tst_socket_helper::allowance_file_that_is_no_regular_file()
{
    // A FIFO is not read (reading it would wait for a writer forever).
    QVERIFY(mkfifo(QFile::encodeName(allowance_file()).constData(), 0600) == 0);
    companion_peer_allowance allowance(allowance_file());
    QVERIFY(!allowance.is_allowed(phone));
    QVERIFY(QFile::remove(allowance_file()));

    // A folder in its place: nothing allowed and nothing written, no crash.
    QVERIFY(QDir().mkpath(allowance_file()));
    QVERIFY(!allowance.allow(phone));
    QVERIFY(!allowance.is_allowed(phone));
    QVERIFY(!allowance.forget_all());
}

void tst_socket_helper::allowance_file_as_a_link_data()
{
    add_link_target_rows();
}

// The file decides who may type on this computer: a link in its place counts
// for nothing (an outside file lists the phone), and allowing a device
// replaces the link with a file of its own while what the link names stays
// as it was.
void tst_socket_helper::allowance_file_as_a_link()
{
    QFETCH(link_target, target);
    const linked_target named(target);
    if (!named.made())
        QSKIP("cannot be made here (a device node needs root)");
    QVERIFY(named.link_at(allowance_file()));

    client device(helper_->serverPort(), QHostAddress::LocalHost, as_phone);
    QVERIFY(questions_->wait(5000));
    QVERIFY(device.received.isEmpty());
    helper_->answerPeer(phone, SocketHelper::peer_answer::allowed);
    QVERIFY(device.greeted());

    QVERIFY(named.untouched());
    const QFileInfo written(allowance_file());
    QVERIFY(!written.isSymLink());
    QVERIFY(written.isFile());
    QFile file(allowance_file());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("192.168.1.20\n"));
    QVERIFY(!companion_peer_allowance(allowance_file()).is_allowed(tablet));

    // Forgetting removes the file, still not what a link named.
    QVERIFY(QFile::remove(allowance_file()));
    QVERIFY(named.link_at(allowance_file()));
    QVERIFY(companion_peer_allowance(allowance_file()).forget_all());
    QVERIFY(!QFileInfo(allowance_file()).isSymLink());
    QVERIFY(named.untouched());
}

QTEST_GUILESS_MAIN(tst_socket_helper)
#include "tst_socket_helper.moc"
