#include "app/companion_peer_question.h"
#include "companion/SocketHelper.h"
#include "companion/companion_peer_allowance.h"
#include "companion/companion_peer_filter.h"
#include "platform/message_box.h"
#include "platform/question_queue.h"

#include <QPushButton>
#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QWindow>
#include <QDir>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Clients from 127.0.0.2 pose as a phone on the local network.
const QHostAddress phone(QStringLiteral("192.168.1.20"));
const QHostAddress as_phone(QStringLiteral("127.0.0.2"));

// 127.0.1.n poses as 10.77.0.n, one more device of the local network each.
const QPair<QHostAddress, int> as_lan_devices = QHostAddress::parseSubnet(QStringLiteral("127.0.1.0/24"));

QHostAddress lan_device(int n)
{
    return QHostAddress(QHostAddress(QStringLiteral("10.77.0.0")).toIPv4Address() + quint32(n));
}

QHostAddress posed_address(const QTcpSocket& socket)
{
    const QHostAddress peer = companion_peer_address(socket.peerAddress());
    if (peer == as_phone)
        return phone;
    if (peer.isInSubnet(as_lan_devices))
        return lan_device(int(peer.toIPv4Address() & 0xFF));
    return socket.peerAddress();
}

std::unique_ptr<QTcpSocket> connect_from(const QHostAddress& from, quint16 port)
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->bind(from);
    socket->connectToHost(QHostAddress::LocalHost, port);
    return socket;
}

std::unique_ptr<QTcpSocket> connect_as_phone(quint16 port)
{
    return connect_from(as_phone, port);
}

std::unique_ptr<QTcpSocket> connect_as_lan_device(int n, quint16 port)
{
    return connect_from(QHostAddress(as_lan_devices.first.toIPv4Address() + quint32(n)), port);
}

QMessageBox* open_box()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    }
    return nullptr;
}

// The devices' questions, shown or waiting: the boxes that are not modal.
QVector<QMessageBox*> question_boxes()
{
    QVector<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && !box->isModal())
            boxes.append(box);
    }
    return boxes;
}

QMessageBox* question_box()
{
    const QVector<QMessageBox*> boxes = question_boxes();
    return boxes.isEmpty() ? nullptr : boxes.first();
}

// The box takes answers once it has been on screen long enough to be read.
bool takes_answers(QMessageBox* box)
{
    const QList<QAbstractButton*> buttons = box->buttons();
    return std::all_of(buttons.begin(), buttons.end(), [](QAbstractButton* button) { return button->isEnabled(); });
}

QMessageBox* dialog_box()
{
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

// Each key goes to the window that has the focus at that moment, as the
// window system sends it: a press may close a box before its release.
void type(Qt::Key key)
{
    if (QGuiApplication::focusWindow())
        QTest::keyPress(QGuiApplication::focusWindow(), key);
    if (QGuiApplication::focusWindow())
        QTest::keyRelease(QGuiApplication::focusWindow(), key);
}

// Steps run in turn from a timer, so they go on inside the event loop of a
// modal dialog. Each returns true when its condition held and it acted; a
// step that waits too long is recorded and every modal dialog is closed, so
// the test ends instead of hanging.
class script : public QObject
{
public:
    explicit script(QVector<std::pair<const char*, std::function<bool()>>> steps)
        : steps_(std::move(steps))
    {
        connect(&timer_, &QTimer::timeout, this, &script::tick);
        timer_.start(10);
        waited_.start();
    }

    QString failure() const { return failure_; }
    bool finished() const { return next_ == steps_.size(); }

private:
    void tick()
    {
        if (finished() || !failure_.isEmpty())
            return;
        if (steps_[next_].second()) {
            ++next_;
            waited_.restart();
        } else if (waited_.elapsed() > 5000) {
            failure_ = QStringLiteral("waited in vain: ") + QLatin1String(steps_[next_].first);
            while (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                modal->reject();
        }
    }

    QVector<std::pair<const char*, std::function<bool()>>> steps_;
    int next_ = 0;
    QTimer timer_;
    QElapsedTimer waited_;
    QString failure_;
};

} // namespace

Q_DECLARE_METATYPE(QMessageBox::StandardButton)
Q_DECLARE_METATYPE(QHostAddress)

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
    void typing_does_not_answer_data();
    void typing_does_not_answer();
    void box_takes_the_focus_once_clicked();
    void box_leaves_the_event_loop_running();
    void unanswered_box_closes_itself();
    void box_goes_with_its_context();
    void program_dialog_and_question_take_turns_data();
    void program_dialog_and_question_take_turns();
    void question_time_runs_while_shown();
    void one_question_at_a_time();
    void shown_question_goes_with_its_device();
    void questions_of_devices_gone_behind_a_dialog();
    void answer_meant_for_what_was_there_before_data();
    void answer_meant_for_what_was_there_before();
    void unanswered_device_can_still_be_allowed_data();
    void unanswered_device_can_still_be_allowed();
    void fast_reconnector_can_answer_data();
    void fast_reconnector_can_answer();
    void keys_for_a_box_gone_press_nothing_data();
    void keys_for_a_box_gone_press_nothing();
    void question_on_screen_keeps_its_place_data();
    void question_on_screen_keeps_its_place();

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
    question_queue::instance().set_reading_time(question_queue::default_reading_time);
    question_queue::instance().set_clock({});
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
    QCOMPARE(box.escape_button, QMessageBox::No);

    answers_.first()(button);
    if (greeted) {
        QTRY_VERIFY(device->bytesAvailable() > 0);
        QVERIFY(device->readAll().startsWith("J9RGB!"));
        QVERIFY(companion_peer_allowance(companion_peer_allowance::file_in(folder_->path())).is_allowed(phone));
        return;
    }
    QTRY_COMPARE(device->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(device->bytesAvailable(), 0);

    // Coming back, a refused device is closed without a question; one nobody
    // answered is asked again.
    auto again = connect_as_phone(server_->serverPort());
    if (button == QMessageBox::NoButton) {
        QTRY_COMPARE(asked_.size(), 2);
        QCOMPARE(again->state(), QAbstractSocket::ConnectedState);
        return;
    }
    QTRY_COMPARE(again->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(asked_.size(), 1);
}

void tst_companion_peer_question::typing_does_not_answer_data()
{
    QTest::addColumn<bool>("clicked");      // the user clicked in the box first
    QTest::addColumn<QKeySequence>("keys"); // typed once the question is up
    QTest::addColumn<QString>("field");     // then in the user's field (null: not looked at)
    QTest::addColumn<int>("answer");        // 0 open, 1 allowed, -1 refused

    QTest::newRow("y") << false << QKeySequence(Qt::Key_Y) << "xy" << 0;
    QTest::newRow("y z, as in a name") << false << QKeySequence(Qt::Key_Y, Qt::Key_Z) << "xyz" << 0;
    QTest::newRow("Shift+Y") << false << QKeySequence(Qt::SHIFT + Qt::Key_Y) << QString() << 0;
    QTest::newRow("Alt+Y") << false << QKeySequence(Qt::ALT + Qt::Key_Y) << QString() << 0;
    QTest::newRow("Enter") << false << QKeySequence(Qt::Key_Return) << "x" << 0;
    QTest::newRow("Escape") << false << QKeySequence(Qt::Key_Escape) << "x" << 0;
    QTest::newRow("Tab, Space") << false << QKeySequence(Qt::Key_Tab, Qt::Key_Space) << QString() << 0;
    QTest::newRow("clicked, y") << true << QKeySequence(Qt::Key_Y) << "x" << 0;
    QTest::newRow("clicked, Alt+Y") << true << QKeySequence(Qt::ALT + Qt::Key_Y) << "x" << 0;
    QTest::newRow("clicked, n") << true << QKeySequence(Qt::Key_N) << "x" << 0;
    QTest::newRow("clicked, Enter") << true << QKeySequence(Qt::Key_Return) << "x" << -1;
    QTest::newRow("clicked, keypad Enter") << true << QKeySequence(Qt::Key_Enter) << "x" << -1;
    QTest::newRow("clicked, Escape") << true << QKeySequence(Qt::Key_Escape) << "x" << -1;
    QTest::newRow("clicked, Space") << true << QKeySequence(Qt::Key_Space) << "x" << -1;
    QTest::newRow("clicked, Tab to Yes, Space") << true << QKeySequence(Qt::Key_Tab, Qt::Key_Space) << "x" << 1;
    QTest::newRow("clicked, Tab to Yes, Enter") << true << QKeySequence(Qt::Key_Tab, Qt::Key_Return) << "x" << 1;
}

// The user types in the program while a device asks. This platform, as some
// window managers, activates every new window whatever it asks for; the box
// hands the focus straight back, so the user's keys keep going to the user's
// field and none answers the box. Once the user clicked in the box, no letter
// answers it, Enter and Escape answer No, and only going to Yes on purpose
// lets the device in.
void tst_companion_peer_question::typing_does_not_answer()
{
    QFETCH(bool, clicked);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, field);
    QFETCH(int, answer);

    message_box::set_question_handler({});
    QWidget window;
    auto* name = new QLineEdit(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(name, Qt::LeftButton);
    QVERIFY(name->hasFocus());
    // Each key goes to the window that has the focus at that moment, as the
    // window system sends it: a press may close the box before its release.
    const auto type = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QVERIFY(QGuiApplication::focusWindow());
        QTest::keyPress(QGuiApplication::focusWindow(), key, modifiers);
        if (QGuiApplication::focusWindow())
            QTest::keyRelease(QGuiApplication::focusWindow(), key, modifiers);
    };
    type(Qt::Key_X, Qt::NoModifier);
    QCOMPARE(name->text(), QStringLiteral("x"));

    QSignalSpy focus_changes(qApp, &QGuiApplication::focusWindowChanged);
    auto device = connect_as_phone(server_->serverPort());
    QTRY_VERIFY(open_box());
    QMessageBox* box = open_box();
    // Activated by the platform, and the focus handed back.
    QTRY_COMPARE(focus_changes.count(), 2);
    QCOMPARE(QGuiApplication::focusWindow(), window.windowHandle());
    if (clicked) {
        QTRY_VERIFY(takes_answers(box));
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(QTest::qWaitForWindowActive(box));
    }
    for (int i = 0; i < keys.count(); ++i)
        type(Qt::Key(keys[i] & ~Qt::KeyboardModifierMask), Qt::KeyboardModifiers(keys[i] & Qt::KeyboardModifierMask));
    if (!field.isNull())
        QCOMPARE(name->text(), field);

    const companion_peer_allowance allowance(companion_peer_allowance::file_in(folder_->path()));
    if (answer > 0) {
        QTRY_VERIFY(device->bytesAvailable() > 0);
        QVERIFY(allowance.is_allowed(phone));
        return;
    }
    if (answer < 0) {
        QTRY_COMPARE(device->state(), QAbstractSocket::UnconnectedState);
    } else {
        // A shortcut would have pressed the button down at once (and clicked
        // it a moment later).
        QVERIFY(open_box() == box);
        for (QAbstractButton* button : box->buttons())
            QVERIFY2(!button->isDown(), qPrintable(button->text()));
        QCOMPARE(device->state(), QAbstractSocket::ConnectedState);
    }
    QCOMPARE(device->bytesAvailable(), 0);
    QVERIFY(!allowance.is_allowed(phone));
}

// Clicking in the box is going to it: from then on it takes the focus, so
// Tab and Space reach its buttons.
void tst_companion_peer_question::box_takes_the_focus_once_clicked()
{
    message_box::set_question_handler({});
    QObject context;
    message_box::ask({}, std::chrono::minutes(1), &context, [](QMessageBox::StandardButton) {});
    QMessageBox* shown = open_box();
    QVERIFY(shown);
    QWindow* window = shown->windowHandle();
    QVERIFY(window->flags() & Qt::WindowDoesNotAcceptFocus);
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(!(window->flags() & Qt::WindowDoesNotAcceptFocus));
    QVERIFY(!(shown->windowFlags() & Qt::WindowDoesNotAcceptFocus));
    QVERIFY(shown->isVisible());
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

    QTRY_VERIFY(takes_answers(shown));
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

void tst_companion_peer_question::program_dialog_and_question_take_turns_data()
{
    QTest::addColumn<bool>("device_first");
    QTest::newRow("Reset clicked, then a device asks") << false;
    QTest::newRow("a device asks, then Reset clicked") << true;
}

// A modal dialog of the program blocks every other window, so the device's
// question never shows beside one: it waits, or makes way, until the dialog
// is answered, then comes back and takes a click. A "y" typed meanwhile
// answers neither.
void tst_companion_peer_question::program_dialog_and_question_take_turns()
{
    QFETCH(bool, device_first);
    message_box::set_question_handler({});
    QWidget window;
    auto* reset = new QPushButton(QStringLiteral("RESET"), &window);
    int reset_asked = 0;
    bool reset_confirmed = false;
    connect(reset, &QPushButton::clicked, [&] {
        ++reset_asked;
        reset_confirmed = message_box::confirm_destructive(QStringLiteral("Reset all six profiles?"));
    });
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    std::unique_ptr<QTcpSocket> device;
    if (device_first) {
        device = connect_as_phone(server_->serverPort());
        QTRY_VERIFY(question_box() && question_box()->isVisible());
        QCOMPARE(QGuiApplication::focusWindow(), window.windowHandle());
    }
    QPointer<QMessageBox> reset_box;
    script user({
        { "the Reset question",
          [&] {
              reset_box = dialog_box();
              if (!reset_box || !reset_box->isVisible())
                  return false;
              if (!device)
                  device = connect_as_phone(server_->serverPort());
              return true;
          } },
        { "the device's question out of sight",
          [&] { return question_box() && !question_box()->isVisible(); } },
        { "a stray y",
          [&] {
              QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Y);
              return true;
          } },
        { "No clicked on the Reset question",
          [&] {
              // A letter shortcut would have pressed Yes down.
              if (!reset_box || !reset_box->isVisible() || reset_box->button(QMessageBox::Yes)->isDown()
                  || question_box()->isVisible())
                  return false;
              QTest::mouseClick(reset_box->button(QMessageBox::No), Qt::LeftButton);
              return true;
          } },
    });
    QTest::mouseClick(reset, Qt::LeftButton);
    QVERIFY2(user.failure().isEmpty(), qPrintable(user.failure()));
    QVERIFY(user.finished());
    QCOMPARE(reset_asked, 1);
    QVERIFY(!reset_confirmed);

    // The Reset question answered, the device's question is shown, again
    // without taking the focus from the window, and takes a click; the device
    // waited all along.
    QTRY_VERIFY(question_box() && question_box()->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    QTRY_COMPARE(QGuiApplication::focusWindow(), window.windowHandle());
    QVERIFY(question_box()->windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus);
    QCOMPARE(device->state(), QAbstractSocket::ConnectedState);
    QCOMPARE(device->bytesAvailable(), 0);
    QTRY_VERIFY(takes_answers(question_box()));
    QTest::mouseClick(question_box()->button(QMessageBox::Yes), Qt::LeftButton);
    QTRY_VERIFY(device->bytesAvailable() > 0);
    QVERIFY(device->readAll().startsWith("J9RGB!"));
    QVERIFY(companion_peer_allowance(companion_peer_allowance::file_in(folder_->path())).is_allowed(phone));
    QTRY_VERIFY(!question_box());
}

// Any modal dialog of the program holds the question back, and its time to
// be answered starts only when it is shown.
void tst_companion_peer_question::question_time_runs_while_shown()
{
    message_box::set_question_handler({});
    QObject context;
    QVector<QMessageBox::StandardButton> chosen;
    QColorDialog colours;
    QElapsedTimer open_for;
    script user({
        { "the colour dialog",
          [&] {
              if (QApplication::activeModalWidget() != &colours || !colours.isVisible())
                  return false;
              message_box::ask({}, std::chrono::milliseconds(100), &context,
                               [&chosen](QMessageBox::StandardButton button) { chosen.append(button); });
              open_for.start();
              return true;
          } },
        { "longer than the question's time",
          [&] { return open_for.elapsed() > 300 && question_box() && !question_box()->isVisible(); } },
        { "the colour dialog closed",
          [&] {
              colours.reject();
              return true;
          } },
    });
    colours.exec();
    QVERIFY2(user.failure().isEmpty(), qPrintable(user.failure()));
    QVERIFY(chosen.isEmpty());
    QTRY_VERIFY(open_box());
    QTRY_COMPARE(chosen, QVector<QMessageBox::StandardButton>{QMessageBox::NoButton});
    QTRY_VERIFY(!question_box());
}

// Two devices asking at once: their questions come one after the other,
// never one over the other.
void tst_companion_peer_question::one_question_at_a_time()
{
    message_box::set_question_handler({});
    QObject context;
    QVector<int> answered;
    for (int n : { 1, 2 }) {
        message_box::request box;
        box.text = QString::number(n);
        box.buttons = QMessageBox::Yes | QMessageBox::No;
        message_box::ask(box, std::chrono::minutes(1), &context,
                         [&answered, n](QMessageBox::StandardButton) { answered.append(n); });
    }
    const auto shown = [] {
        QStringList texts;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                texts.append(box->text());
        }
        return texts;
    };
    QTRY_COMPARE(shown(), QStringList{ QStringLiteral("1") });
    QTRY_VERIFY(takes_answers(open_box()));
    QTest::mouseClick(open_box()->button(QMessageBox::No), Qt::LeftButton);
    QTRY_COMPARE(shown(), QStringList{ QStringLiteral("2") });
    QTRY_VERIFY(takes_answers(open_box()));
    QTest::mouseClick(open_box()->button(QMessageBox::Yes), Qt::LeftButton);
    QTRY_COMPARE(answered, (QVector<int>{ 1, 2 }));
    QTRY_COMPARE(shown(), QStringList());
}

// A device that leaves while its question is shown takes it off the screen,
// and the next device's question comes at once; the box of the one gone
// cannot be answered any more.
void tst_companion_peer_question::shown_question_goes_with_its_device()
{
    message_box::set_question_handler({});
    auto leaving = connect_as_lan_device(1, server_->serverPort());
    QTRY_VERIFY(open_box() && open_box()->text().contains(lan_device(1).toString()));
    QPointer<QMessageBox> shown = open_box();
    auto staying = connect_as_phone(server_->serverPort());
    QTRY_COMPARE(question_boxes().size(), 2);
    QVERIFY(open_box() == shown);

    leaving->abort();
    QTRY_VERIFY(!shown);
    QTRY_VERIFY(open_box() && open_box()->text().contains(phone.toString()));
    QCOMPARE(question_boxes().size(), 1);
    QTRY_VERIFY(takes_answers(open_box()));
    QTest::mouseClick(open_box()->button(QMessageBox::Yes), Qt::LeftButton);
    QTRY_VERIFY(staying->bytesAvailable() > 0);
    const companion_peer_allowance allowance(companion_peer_allowance::file_in(folder_->path()));
    QVERIFY(allowance.is_allowed(phone));
    QVERIFY(!allowance.is_allowed(lan_device(1)));
}

// Devices that connect and leave while a dialog of the program is open take
// their questions and their waiting places with them: a device connecting
// after them is asked at once, and when the dialog closes its question is the
// one shown, never one of a device gone.
void tst_companion_peer_question::questions_of_devices_gone_behind_a_dialog()
{
    message_box::set_question_handler({});
    QWidget window;
    auto* reset = new QPushButton(QStringLiteral("RESET"), &window);
    connect(reset, &QPushButton::clicked, [] { message_box::confirm_destructive(QStringLiteral("Reset all six profiles?")); });
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    std::vector<std::unique_ptr<QTcpSocket>> gone;
    std::unique_ptr<QTcpSocket> device;
    QPointer<QMessageBox> reset_box;
    const auto none_shown = [] {
        const QVector<QMessageBox*> boxes = question_boxes();
        return std::none_of(boxes.begin(), boxes.end(), [](QMessageBox* box) { return box->isVisible(); });
    };
    script user({
        { "the Reset question",
          [&] {
              reset_box = dialog_box();
              if (!reset_box || !reset_box->isVisible())
                  return false;
              for (int n = 1; n <= SocketHelper::max_waiting_peers; ++n)
                  gone.push_back(connect_as_lan_device(n, server_->serverPort()));
              return true;
          } },
        { "every waiting place taken, no question shown",
          [&] {
              if (question_boxes().size() != SocketHelper::max_waiting_peers || !none_shown())
                  return false;
              for (const auto& socket : gone)
                  socket->abort();
              return true;
          } },
        { "the questions of the devices gone removed",
          [&] {
              if (!question_boxes().isEmpty())
                  return false;
              device = connect_as_phone(server_->serverPort());
              return true;
          } },
        { "the new device asked at once, and waiting",
          [&] {
              if (question_boxes().size() != 1 || !none_shown()
                  || device->state() != QAbstractSocket::ConnectedState)
                  return false;
              QTest::mouseClick(reset_box->button(QMessageBox::No), Qt::LeftButton);
              return true;
          } },
    });
    QTest::mouseClick(reset, Qt::LeftButton);
    QVERIFY2(user.failure().isEmpty(), qPrintable(user.failure()));
    QVERIFY(user.finished());

    QTRY_VERIFY(open_box() && open_box() == question_box());
    QVERIFY(open_box()->text().contains(phone.toString()));
    QCOMPARE(device->state(), QAbstractSocket::ConnectedState);
    QTRY_VERIFY(takes_answers(open_box()));
    QTest::mouseClick(open_box()->button(QMessageBox::Yes), Qt::LeftButton);
    QTRY_VERIFY(device->bytesAvailable() > 0);
    QVERIFY(device->readAll().startsWith("J9RGB!"));
    QTRY_VERIFY(!question_box());
    const companion_peer_allowance allowance(companion_peer_allowance::file_in(folder_->path()));
    QCOMPARE(allowance.count(), 1);
}

void tst_companion_peer_question::answer_meant_for_what_was_there_before_data()
{
    QTest::addColumn<QString>("before"); // what took the question's place
    QTest::addColumn<QStringList>("input"); // what the user does as the question appears

    const QString left = QStringLiteral("A left");
    const QString reconnected = QStringLiteral("A left and reconnected at once");
    const QString dialog = QStringLiteral("a dialog closed");
    const QStringList yes{ "click Yes" };
    QTest::newRow("A left, Yes clicked") << left << yes;
    QTest::newRow("A reconnected, Yes clicked") << reconnected << yes;
    QTest::newRow("A left, box clicked, Tab, Space") << left << QStringList{ "click box", "Tab", "Space" };
    QTest::newRow("A reconnected, box clicked, Tab, Space")
        << reconnected << QStringList{ "click box", "Tab", "Space" };
    QTest::newRow("A left, box clicked, Enter") << left << QStringList{ "click box", "Return" };
    QTest::newRow("A left, box clicked, Escape") << left << QStringList{ "click box", "Escape" };
    QTest::newRow("A left, close button") << left << QStringList{ "close" };
    QTest::newRow("A left, letters") << left << QStringList{ "click box", "Y", "N" };
    QTest::newRow("A's box clicked, Tab; A left, Space") << left << QStringList{ "Space" };
    QTest::newRow("dialog closed, Yes clicked") << dialog << yes;
    QTest::newRow("dialog closed, box clicked, Enter") << dialog << QStringList{ "click box", "Return" };
}

// Device A is asked and device B waits. The user goes for A's Yes, but A
// leaves (a companion app that gives up may come back at once) and B's box
// appears in the same place; or B's box comes back as a dialog of the program
// closes. What the user does in the moment after (0.17 to 0.41 s was seen)
// was meant for what was there before: it answers nothing, mouse or keys, and
// B's box waits for an answer given once it could be read.
void tst_companion_peer_question::answer_meant_for_what_was_there_before()
{
    QFETCH(QString, before);
    QFETCH(QStringList, input);
    message_box::set_question_handler({});
    // Far longer than the gap seen, so this test's own pace cannot outlast it.
    question_queue::instance().set_reading_time(std::chrono::seconds(2));
    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const bool dialog = before == QStringLiteral("a dialog closed");
    std::unique_ptr<QTcpSocket> a;
    if (!dialog) {
        a = connect_as_lan_device(1, server_->serverPort());
        QTRY_VERIFY(open_box() && open_box()->text().contains(lan_device(1).toString()));
    }
    auto b = connect_as_phone(server_->serverPort());
    QTRY_COMPARE(question_boxes().size(), dialog ? 1 : 2);
    QTRY_VERIFY(open_box() && takes_answers(open_box()));
    if (input == QStringList{ "Space" }) {
        // The user went to A's Yes by keys.
        QTest::mouseClick(open_box()->windowHandle(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(QTest::qWaitForWindowActive(open_box()));
        type(Qt::Key_Tab);
    }

    if (dialog) {
        QColorDialog colours;
        script user({
            { "the question out of sight",
              [&] {
                  if (!colours.isVisible() || !question_box() || question_box()->isVisible())
                      return false;
                  colours.reject();
                  return true;
              } },
        });
        colours.exec();
        QVERIFY2(user.failure().isEmpty(), qPrintable(user.failure()));
    } else {
        a->abort();
    }
    QTRY_VERIFY(open_box() && open_box()->text().contains(phone.toString()));
    const QPointer<QMessageBox> box = open_box();
    if (before == QStringLiteral("A left and reconnected at once")) {
        a = connect_as_lan_device(1, server_->serverPort());
        QTRY_COMPARE(question_boxes().size(), 2);
    }
    for (const QString& step : qAsConst(input)) {
        QVERIFY(box);
        if (step == QStringLiteral("click Yes")) {
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        } else if (step == QStringLiteral("click box")) {
            QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, QPoint(2, 2));
            QVERIFY(QTest::qWaitForWindowActive(box));
        } else if (step == QStringLiteral("close")) {
            QVERIFY(!box->close());
        } else {
            type(Qt::Key(QKeySequence::fromString(step)[0]));
        }
    }
    // None of it answered.
    QCoreApplication::processEvents();
    const companion_peer_allowance allowance(companion_peer_allowance::file_in(folder_->path()));
    QVERIFY(!allowance.is_allowed(phone));
    QVERIFY(open_box() == box);
    QCOMPARE(b->state(), QAbstractSocket::ConnectedState);
    QCOMPARE(b->bytesAvailable(), 0);
    // It all came while the box could not yet be read.
    QVERIFY(!takes_answers(box));

    // Once read, it takes the answer the user means; greying the buttons did
    // not hand the focus to Yes, which Enter would then press.
    QTRY_VERIFY_WITH_TIMEOUT(takes_answers(box), 5000);
    QVERIFY(box->focusWidget() != box->button(QMessageBox::Yes));
    QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    QTRY_VERIFY(b->bytesAvailable() > 0);
    QVERIFY(b->readAll().startsWith("J9RGB!"));
    QVERIFY(allowance.is_allowed(phone));
    QVERIFY(!allowance.is_allowed(lan_device(1)));
    if (before == QStringLiteral("A left and reconnected at once")) {
        // A's new question comes next, and it too waits to be read.
        QTRY_VERIFY(open_box() && open_box()->text().contains(lan_device(1).toString()));
        QVERIFY(!takes_answers(open_box()));
    }
}

namespace {

using namespace std::chrono_literals;

// The box on screen when it asks about `who`.
QMessageBox* shown_for(const QHostAddress& who)
{
    QMessageBox* box = open_box();
    return box && box->text().contains(who.toString() + QLatin1Char(' ')) ? box : nullptr;
}

// The time the box on screen has left to be answered, in milliseconds.
int time_left(QMessageBox* box)
{
    const QList<QTimer*> timers = box->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    return timers.size() == 1 && timers.first()->isActive() ? timers.first()->interval() : -1;
}

// What the box's timer does when it fires at this moment of the clock.
void fire_timer(QMessageBox* box)
{
    box->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly)->start(0);
}

} // namespace

void tst_companion_peer_question::unanswered_device_can_still_be_allowed_data()
{
    QTest::addColumn<QString>("story");
    QTest::newRow("retrying app") << "retrying app";
    QTest::newRow("away and back after 70 s") << "away and back";
    QTest::newRow("hidden behind another's question") << "hidden behind";
    QTest::newRow("one connection held over a minute") << "held over a minute";
    QTest::newRow("four leave-and-return addresses, a new device comes and goes") << "four returners";
}

// Nobody answering a device's question is not a No: its time runs only while
// its question is on screen, and once it ran out the device is asked again
// when it next connects, so the user coming back can still allow it. Devices
// that keep leaving and coming back do not keep a new device from being
// asked. Each story ends with a Yes that lets the device in for good.
void tst_companion_peer_question::unanswered_device_can_still_be_allowed()
{
    QFETCH(QString, story);
    message_box::set_question_handler({});
    question_queue::instance().set_reading_time(0ms);
    auto now = std::chrono::steady_clock::now();
    question_queue::instance().set_clock([&now] { return now; });
    const quint16 port = server_->serverPort();
    const auto leave = [](std::unique_ptr<QTcpSocket>& device, QPointer<QMessageBox> box) {
        device->abort();
        QTRY_VERIFY(!box);
    };

    QHostAddress allowed = lan_device(1);
    std::unique_ptr<QTcpSocket> device;
    std::vector<std::unique_ptr<QTcpSocket>> returners;
    if (story == QStringLiteral("retrying app")) {
        // It gives up after 5 s without a greeting and tries again 3 s later.
        for (int attempt = 0;; ++attempt) {
            device = connect_as_lan_device(1, port);
            QTRY_VERIFY(shown_for(allowed));
            QPointer<QMessageBox> box = shown_for(allowed);
            QCOMPARE(time_left(box), 60000 - 5000 * attempt);
            now += 5s;
            fire_timer(box);
            if (attempt == 11)
                break;
            leave(device, box);
            now += 3s;
        }
        // Its minute on screen ran out while it waited: closed, not refused.
        QTRY_COMPARE(device->state(), QAbstractSocket::UnconnectedState);
        now += 3s;
        device = connect_as_lan_device(1, port);
        QTRY_VERIFY(shown_for(allowed));
        QCOMPARE(time_left(shown_for(allowed)), 60000);
    } else if (story == QStringLiteral("away and back")) {
        device = connect_as_lan_device(1, port);
        QTRY_VERIFY(shown_for(allowed));
        now += 10s;
        leave(device, shown_for(allowed));
        now += 70s;
        device = connect_as_lan_device(1, port);
        QTRY_VERIFY(shown_for(allowed));
        QCOMPARE(time_left(shown_for(allowed)), 50000);
    } else if (story == QStringLiteral("hidden behind")) {
        device = connect_as_lan_device(1, port);
        QTRY_VERIFY(shown_for(allowed));
        auto other = connect_as_phone(port);
        QTRY_COMPARE(question_boxes().size(), 2);
        now += 5s;
        leave(device, shown_for(allowed));
        device = connect_as_lan_device(1, port);
        QTRY_COMPARE(question_boxes().size(), 2);
        // The other device's minute runs out; only its question was shown.
        QVERIFY(shown_for(phone));
        now += 60s;
        fire_timer(shown_for(phone));
        QTRY_COMPARE(other->state(), QAbstractSocket::UnconnectedState);
        QTRY_VERIFY(shown_for(allowed));
        QCOMPARE(time_left(shown_for(allowed)), 55000);
    } else if (story == QStringLiteral("held over a minute")) {
        device = connect_as_lan_device(1, port);
        QTRY_VERIFY(shown_for(allowed));
        now += 60s;
        fire_timer(shown_for(allowed));
        QTRY_COMPARE(device->state(), QAbstractSocket::UnconnectedState);
        QVERIFY(!question_box());
        device = connect_as_lan_device(1, port);
        QTRY_VERIFY(shown_for(allowed));
        QCOMPARE(time_left(shown_for(allowed)), 60000);
    } else {
        // Each holds a waiting place; the one on screen leaves after 5 s and
        // comes back at once. A new device tries every 5 s meanwhile.
        for (int n = 1; n <= SocketHelper::max_waiting_peers; ++n)
            returners.push_back(connect_as_lan_device(n, port));
        QTRY_COMPARE(question_boxes().size(), SocketHelper::max_waiting_peers);
        auto start = now;
        for (bool gave_up = false;;) {
            if (QPointer<QMessageBox> box = shown_for(phone)) {
                if (gave_up)
                    break;
                // Its app gives up too before anybody answers, and tries
                // again: it is asked again in time all the same.
                gave_up = true;
                now += 3s;
                fire_timer(box);
                leave(device, box);
                start = now;
                QTRY_VERIFY(open_box());
            }
            QVERIFY2(now - start <= 120s, "the new device was kept out for more than two minutes");
            int n = 1;
            while (!shown_for(lan_device(n)))
                QVERIFY(++n <= SocketHelper::max_waiting_peers);
            QPointer<QMessageBox> box = shown_for(lan_device(n));
            now += 5s;
            fire_timer(box);
            leave(returners[size_t(n - 1)], box);
            // Any of them closed comes back at once.
            for (int m = 1; m <= SocketHelper::max_waiting_peers; ++m) {
                if (m == n || returners[size_t(m - 1)]->state() == QAbstractSocket::UnconnectedState)
                    returners[size_t(m - 1)] = connect_as_lan_device(m, port);
            }
            QTRY_COMPARE(server_->clientCount(), SocketHelper::max_waiting_peers);
            if (!device || device->state() == QAbstractSocket::UnconnectedState)
                device = connect_as_phone(port);
            const auto phone_asked = [] {
                const QVector<QMessageBox*> boxes = question_boxes();
                return std::any_of(boxes.begin(), boxes.end(),
                                   [](QMessageBox* b) { return b->text().contains(phone.toString()); });
            };
            QTRY_VERIFY(device->state() == QAbstractSocket::UnconnectedState || phone_asked());
            QTRY_VERIFY(open_box());
        }
        allowed = phone;
    }

    QMessageBox* box = shown_for(allowed);
    QVERIFY(box);
    QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    QTRY_VERIFY(device->bytesAvailable() > 0);
    QVERIFY(device->readAll().startsWith("J9RGB!"));
    const companion_peer_allowance allowance(companion_peer_allowance::file_in(folder_->path()));
    QVERIFY(allowance.is_allowed(allowed));
    if (allowed == phone) {
        // The devices that came and went are still asked, and can be allowed.
        QTRY_VERIFY(open_box() && open_box() != box);
        const QString text = open_box()->text();
        QTest::mouseClick(open_box()->button(QMessageBox::Yes), Qt::LeftButton);
        QTRY_COMPARE(allowance.count(), 2);
        QVERIFY(text.contains(QStringLiteral("10.77.0.")));
    }
}

void tst_companion_peer_question::question_on_screen_keeps_its_place_data()
{
    QTest::addColumn<bool>("other_seen"); // another waiting device's question was on screen before
    QTest::newRow("another device seen yields") << true;
    QTest::newRow("no other device seen: the new one is turned away") << false;
}

// Every waiting place is taken, and the question on screen is about the
// device whose question has been on screen longest: it was shown for 10 s,
// went with its device, and is back. A new device takes the place of the
// waiting device seen longest among those whose question is not on screen,
// when one has been seen; else it is turned away. The question on screen
// stays, and its device with it.
void tst_companion_peer_question::question_on_screen_keeps_its_place()
{
    QFETCH(bool, other_seen);
    qRegisterMetaType<QHostAddress>();
    message_box::set_question_handler({});
    question_queue::instance().set_reading_time(0ms);
    auto now = std::chrono::steady_clock::now();
    question_queue::instance().set_clock([&now] { return now; });
    const quint16 port = server_->serverPort();
    const int places = SocketHelper::max_waiting_peers;
    std::vector<std::unique_ptr<QTcpSocket>> devices(size_t(places + 1)); // by n of lan_device(n)
    const auto shown_and_gone = [&](int n, std::chrono::seconds shown) {
        devices[size_t(n)] = connect_as_lan_device(n, port);
        QTRY_VERIFY(shown_for(lan_device(n)));
        QPointer<QMessageBox> box = shown_for(lan_device(n));
        now += shown;
        devices[size_t(n)]->abort();
        QTRY_VERIFY(!box);
    };
    if (other_seen)
        shown_and_gone(2, 5s);
    shown_and_gone(1, 10s);
    devices[1] = connect_as_lan_device(1, port);
    QTRY_VERIFY(shown_for(lan_device(1)));
    for (int n = 2; n <= places; ++n)
        devices[size_t(n)] = connect_as_lan_device(n, port);
    QTRY_COMPARE(question_boxes().size(), places);
    QTRY_COMPARE(server_->clientCount(), places);

    QSignalSpy withdrawn(server_.get(), &SocketHelper::peerApprovalWithdrawn);
    auto newcomer = connect_as_phone(port);
    if (other_seen) {
        QTRY_COMPARE(withdrawn.count(), 1);
        QCOMPARE(withdrawn.first().at(0).value<QHostAddress>(), lan_device(2));
        QTRY_COMPARE(devices[2]->state(), QAbstractSocket::UnconnectedState);
        QTRY_COMPARE(question_boxes().size(), places);
        QCOMPARE(server_->turnedAwayPeerCount(), 0);
    } else {
        QTRY_COMPARE(newcomer->state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(server_->turnedAwayPeerCount(), 1);
        QCOMPARE(withdrawn.count(), 0);
    }
    QVERIFY2(shown_for(lan_device(1)), "the question on screen was displaced");
    QCOMPARE(devices[1]->state(), QAbstractSocket::ConnectedState);
}

void tst_companion_peer_question::fast_reconnector_can_answer_data()
{
    QTest::addColumn<int>("away_ms");   // how long the device is gone each time
    QTest::addColumn<bool>("goes_on"); // its box goes on with the moment it had

    QTest::newRow("back at once") << 0 << true;
    QTest::newRow("back within a second") << 900 << true;
    QTest::newRow("back after 4 s") << 4000 << false;
}

// A companion app that gives up within half a second and tries again at once
// brings its box back each time: the moment a box takes no answer is the
// device's, so its box can be answered once it has been on screen that long
// in all. A box back after a longer absence takes no answer for a whole
// moment again.
void tst_companion_peer_question::fast_reconnector_can_answer()
{
    QFETCH(int, away_ms);
    QFETCH(bool, goes_on);
    message_box::set_question_handler({});
    question_queue::instance().set_reading_time(2s);
    auto now = std::chrono::steady_clock::now();
    question_queue::instance().set_clock([&now] { return now; });

    std::unique_ptr<QTcpSocket> device;
    QPointer<QMessageBox> box;
    for (int shown = 0; shown < 4; ++shown) {
        device = connect_as_phone(server_->serverPort());
        QTRY_VERIFY(shown_for(phone));
        box = shown_for(phone);
        if (shown == 3)
            break;
        QVERIFY(!takes_answers(box));
        now += 800ms;
        device->abort();
        QTRY_VERIFY(!box);
        now += std::chrono::milliseconds(away_ms);
    }
    // On screen for 2.4 s in all.
    QCOMPARE(takes_answers(box), goes_on);
    QTRY_VERIFY_WITH_TIMEOUT(takes_answers(box), 5000);
    QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    QTRY_VERIFY(device->bytesAvailable() > 0);
    QVERIFY(device->readAll().startsWith("J9RGB!"));
    QVERIFY(companion_peer_allowance(companion_peer_allowance::file_in(folder_->path())).is_allowed(phone));
}

void tst_companion_peer_question::keys_for_a_box_gone_press_nothing_data()
{
    QTest::addColumn<bool>("replaced");     // another device's box takes its place
    // Where the keys go once the box went: a "button" of the window, the name
    // "field" the user typed in before the device asked, or a "notice" the
    // program opened meanwhile.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("typed"); // then, each key pressed and released
    QTest::addColumn<QString>("field");     // the name field's text afterwards
    QTest::addColumn<int>("entered");       // the times Enter confirmed the name
    QTest::addColumn<QString>("ends");      // "click" or "3 s": the buttons take keys again
    const QStringList tab_tab_space{ "Tab", "Tab", "Space" };
    const QStringList name{ "N", "A", "M", "E" };
    QTest::newRow("another device's box takes its place")
        << true << "button" << tab_tab_space << "" << 0 << "click";
    QTest::newRow("nothing takes its place") << false << "button" << tab_tab_space << "" << 0 << "click";
    QTest::newRow("nothing takes its place, 3 s later") << false << "button" << tab_tab_space << "" << 0 << "3 s";
    QTest::newRow("Enter, Space on a button") << false << "button" << QStringList{ "Return", "Space" } << "" << 0
                                              << "";
    QTest::newRow("typed into the name field") << false << "field" << name << "name" << 0 << "";
    QTest::newRow("typed into the name field, another device's box takes its place")
        << true << "field" << name << "name" << 0 << "";
    QTest::newRow("typed into the name field, Enter, typed on")
        << false << "field" << name + QStringList{ "Return", "S" } << "names" << 0 << "";
    QTest::newRow("typed into the name field, Space, Escape, Enter")
        << false << "field" << name + QStringList{ "Space", "Escape", "Enter" } << "name " << 0 << "";
    QTest::newRow("Enter, Tab, Space, Enter from the name field")
        << false << "field" << QStringList{ "Return", "Tab", "Space", "Return" } << "" << 0 << "";
    QTest::newRow("a notice opened meanwhile, Enter") << false << "notice" << QStringList{ "Return" } << "" << 0
                                                      << "";
    QTest::newRow("a notice opened meanwhile, Space") << false << "notice" << QStringList{ "Space" } << "" << 0
                                                      << "";
}

// The user clicked into A's box and goes for its Yes by keys, but A leaves.
// The keys typed next were meant for A's box: they press nothing in the
// window behind it (Tab, Tab, Space there opened the Reset question; Enter
// presses a button that takes it) and answer nothing in the box that took
// its place. What is typed into a text field still lands there, a Space
// too, but Enter and Escape make it act on nothing (a rename of a half-typed
// name); a notice the program opened meanwhile takes its answer at once. A click, or
// a few seconds, end that: the keys then go where the user clicked, or has
// the focus.
void tst_companion_peer_question::keys_for_a_box_gone_press_nothing()
{
    QFETCH(bool, replaced);
    QFETCH(QString, focus);
    QFETCH(QStringList, typed);
    QFETCH(QString, field);
    QFETCH(int, entered);
    QFETCH(QString, ends);
    message_box::set_question_handler({});
    question_queue::instance().set_reading_time(0ms);
    auto now = std::chrono::steady_clock::now();
    question_queue::instance().set_clock([&now] { return now; });
    QWidget window;
    int pressed = 0;
    for (const char* name : { "APPLY", "KEY RESET", "Reset" }) {
        auto* button = new QPushButton(QLatin1String(name), &window);
        button->setFocusPolicy(Qt::StrongFocus);
        // As a button in a dialog, it takes Enter too.
        button->setAutoDefault(true);
        button->move(0, 30 * int(window.children().size()));
        connect(button, &QPushButton::clicked, [&pressed] { ++pressed; });
    }
    auto* name = new QLineEdit(&window);
    name->move(0, 150);
    int names_entered = 0;
    connect(name, &QLineEdit::returnPressed, [&names_entered] { ++names_entered; });
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (focus == QStringLiteral("field"))
        QTest::mouseClick(name, Qt::LeftButton);
    QWidget* const keys_to = focus == QStringLiteral("field") ? static_cast<QWidget*>(name) : window.focusWidget();
    QVERIFY(keys_to && keys_to->hasFocus());

    auto a = connect_as_lan_device(1, server_->serverPort());
    QTRY_VERIFY(shown_for(lan_device(1)));
    QPointer<QMessageBox> a_box = shown_for(lan_device(1));
    std::unique_ptr<QTcpSocket> b;
    if (replaced) {
        b = connect_as_phone(server_->serverPort());
        QTRY_COMPARE(question_boxes().size(), 2);
    }
    QTest::mouseClick(a_box->windowHandle(), Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(QTest::qWaitForWindowActive(a_box));

    a->abort();
    QTRY_VERIFY(!a_box);
    if (replaced)
        QTRY_VERIFY(shown_for(phone));
    // As a window manager does, the focus goes to the window left.
    if (!QGuiApplication::focusWindow())
        window.activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), keys_to);
    const auto type_all = [&typed] {
        for (const QString& key : typed)
            type(Qt::Key(QKeySequence::fromString(key)[0]));
    };
    if (focus == QStringLiteral("notice")) {
        script user({
            { "the notice in front",
              [&] {
                  QMessageBox* notice = dialog_box();
                  if (!notice || QGuiApplication::focusWindow() != notice->windowHandle())
                      return false;
                  type_all();
                  return true;
              } },
            // Rejected when the wait runs out, so the test goes on.
            { "the notice answered at once", [] { return false; } },
        });
        message_box::warn(QStringLiteral("Not saved."));
        QVERIFY2(user.failure().isEmpty(), qPrintable(user.failure()));
    } else {
        type_all();
    }
    QCoreApplication::processEvents();
    QCOMPARE(pressed, 0);
    if (!field.isNull())
        QCOMPARE(name->text(), field);
    QCOMPARE(names_entered, entered);
    const companion_peer_allowance allowance(companion_peer_allowance::file_in(folder_->path()));
    QVERIFY(!allowance.is_allowed(phone));
    if (ends.isEmpty())
        return;

    now += 2900ms;
    type(Qt::Key_Space);
    QCOMPARE(pressed, 0);

    // A click, and the keys go where the user clicked.
    if (ends == QStringLiteral("3 s")) {
        now += 100ms;
        type(Qt::Key_Space);
    } else if (replaced) {
        QMessageBox* box = shown_for(phone);
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(QTest::qWaitForWindowActive(box));
        for (Qt::Key key : { Qt::Key_Tab, Qt::Key_Space })
            type(key);
        QTRY_VERIFY(b->bytesAvailable() > 0);
        QVERIFY(allowance.is_allowed(phone));
    } else {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(200, 5));
        QVERIFY(QTest::qWaitForWindowActive(&window));
        for (Qt::Key key : { Qt::Key_Tab, Qt::Key_Space })
            type(key);
    }
    QCOMPARE(pressed, replaced ? 0 : 1);
}

QTEST_MAIN(tst_companion_peer_question)
#include "tst_companion_peer_question.moc"
