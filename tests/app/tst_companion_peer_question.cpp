#include "app/companion_peer_question.h"
#include "companion/SocketHelper.h"
#include "companion/companion_peer_allowance.h"
#include "companion/companion_peer_filter.h"
#include "platform/message_box.h"

#include <QPushButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Clients from 127.0.0.2 pose as a phone on the local network.
const QHostAddress phone(QStringLiteral("192.168.1.20"));
const QHostAddress as_phone(QStringLiteral("127.0.0.2"));

QHostAddress posed_address(const QTcpSocket& socket)
{
    return companion_peer_address(socket.peerAddress()) == as_phone ? phone : socket.peerAddress();
}

std::unique_ptr<QTcpSocket> connect_as_phone(quint16 port)
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->bind(as_phone);
    socket->connectToHost(QHostAddress::LocalHost, port);
    return socket;
}

QMessageBox* open_box()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(QMessageBox::StandardButton)

// The question that lets a device of the network use the companion server,
// answered through the message-box wrapper, and the wrapper's box that does
// not hold up the event loop.
class tst_companion_peer_question : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void answers_data();
    void answers();
    void box_leaves_the_event_loop_running();
    void unanswered_box_closes_itself();
    void box_goes_with_its_context();

private:
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<SocketHelper> server_;
    QVector<message_box::request> asked_;
    QVector<message_box::answer> answers_;
};

void tst_companion_peer_question::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("system")));
    server_ = std::make_unique<SocketHelper>(quint16(0), companion_peer_allowance::file_in(folder_->path()));
    server_->setPeerAddressSource(posed_address);
    new companion_peer_question(server_.get());
    asked_.clear();
    answers_.clear();
    message_box::set_question_handler([this](const message_box::request& box, message_box::answer done) {
        asked_.append(box);
        answers_.append(std::move(done));
    });
}

void tst_companion_peer_question::cleanup()
{
    message_box::set_question_handler({});
    server_.reset();
    folder_.reset();
}

void tst_companion_peer_question::answers_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("button");
    QTest::addColumn<bool>("greeted");

    QTest::newRow("yes") << QMessageBox::Yes << true;
    QTest::newRow("no") << QMessageBox::No << false;
    QTest::newRow("box closed unanswered") << QMessageBox::NoButton << false;
}

void tst_companion_peer_question::answers()
{
    QFETCH(QMessageBox::StandardButton, button);
    QFETCH(bool, greeted);

    auto device = connect_as_phone(server_->serverPort());
    QTRY_COMPARE(asked_.size(), 1);
    const message_box::request& box = asked_.first();
    QCOMPARE(box.icon, QMessageBox::Question);
    QCOMPARE(box.title, QStringLiteral("Z9 ORE"));
    QVERIFY(box.text.contains(QStringLiteral("192.168.1.20")));
    QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.default_button, QMessageBox::No);

    answers_.first()(button);
    if (greeted) {
        QTRY_VERIFY(device->bytesAvailable() > 0);
        QVERIFY(device->readAll().startsWith("J9RGB!"));
        QVERIFY(companion_peer_allowance(companion_peer_allowance::file_in(folder_->path())).is_allowed(phone));
        return;
    }
    QTRY_COMPARE(device->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(device->bytesAvailable(), 0);

    // Coming back, refused or unanswered, it is closed without a question.
    auto again = connect_as_phone(server_->serverPort());
    QTRY_COMPARE(again->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(asked_.size(), 1);
}

void tst_companion_peer_question::box_leaves_the_event_loop_running()
{
    message_box::set_question_handler({});
    QObject context;
    QVector<QMessageBox::StandardButton> chosen;
    message_box::request box;
    box.title = QStringLiteral("Z9 ORE");
    box.text = QStringLiteral("Allow?");
    box.buttons = QMessageBox::Yes | QMessageBox::No;
    box.default_button = QMessageBox::No;
    message_box::ask(box, std::chrono::minutes(1), &context,
                     [&chosen](QMessageBox::StandardButton button) { chosen.append(button); });

    // ask() returned at once and timers still run while the box is open.
    QMessageBox* shown = open_box();
    QVERIFY(shown);
    QCOMPARE(shown->defaultButton(), shown->button(QMessageBox::No));
    bool timer_ran = false;
    QTimer::singleShot(0, [&timer_ran] { timer_ran = true; });
    QTRY_VERIFY(timer_ran);
    QVERIFY(chosen.isEmpty());

    shown->button(QMessageBox::Yes)->click();
    QCOMPARE(chosen, QVector<QMessageBox::StandardButton>{QMessageBox::Yes});
    QTRY_VERIFY(!open_box());
}

void tst_companion_peer_question::unanswered_box_closes_itself()
{
    message_box::set_question_handler({});
    QObject context;
    QVector<QMessageBox::StandardButton> chosen;
    message_box::ask({}, std::chrono::milliseconds(50), &context,
                     [&chosen](QMessageBox::StandardButton button) { chosen.append(button); });
    QVERIFY(open_box());
    QTRY_COMPARE(chosen, QVector<QMessageBox::StandardButton>{QMessageBox::NoButton});
    QTRY_VERIFY(!open_box());
}

void tst_companion_peer_question::box_goes_with_its_context()
{
    message_box::set_question_handler({});
    bool called = false;
    {
        QObject context;
        message_box::ask({}, std::chrono::minutes(1), &context, [&called](QMessageBox::StandardButton) { called = true; });
        QVERIFY(open_box());
    }
    QTRY_VERIFY(!open_box());
    QVERIFY(!called);
}

QTEST_MAIN(tst_companion_peer_question)
#include "tst_companion_peer_question.moc"
