#include "app/NIMBProRGB.h"
#include "app/globals.h"
#include "app/program_exit.h"
#include "companion/SocketHelper.h"
#include "lighting/light_control_view.h"
#include "platform/termination_signal.h"
#include "tests/support/keyboard_emulator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

namespace {

KeyboardEmulator& keyboard()
{
    return KeyboardEmulator::instance();
}

bool connected_with_usable_firmware()
{
    return keyboard().count_commands(0x40, 0x61) > 0;
}

bool goodbye_was_last()
{
    const QVector<QByteArray> commands = keyboard().commands();
    return !commands.isEmpty() && commands.last().left(2) == QByteArray("\x41\x00", 2);
}

constexpr int give_up_ms = 10000;

int open_message_boxes()
{
    int open = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        open += qobject_cast<QMessageBox*>(window) && window->isVisible() ? 1 : 0;
    return open;
}

QByteArray companion_frame(const QByteArray& json)
{
    return json.toBase64() + '&';
}

// A press and a release of the key at `code` (row * 10 + column), with Fn
// held or not.
void press_key(int code, bool fn)
{
    const quint8 key = quint8((code / 10) << 3 | (code % 10));
    constexpr quint8 fn_key = 0x5F;
    for (quint8 state : { quint8(0xC0), quint8(0x00) }) {
        QVector<QPair<quint8, quint8>> entries;
        if (fn)
            entries.append({ fn_key, state });
        entries.append({ key, state });
        keyboard().inject_report(KeyboardEmulator::key_report(entries));
    }
}

} // namespace

// The program's event loop runs here for real: it must end through the main
// window's quit path, whatever asks it to, and only then.
class tst_program_exit : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void answered_box_while_in_tray_keeps_running();
    void outside_requests_end_through_quit_path_data();
    void outside_requests_end_through_quit_path();
    void session_save_leaves_the_window_alone();
    void goodbye_follows_a_timed_out_write_data();
    void goodbye_follows_a_timed_out_write();
    void quit_counts_from_the_signal();
    void unsaved_changes_streaming_in_share_one_box();

private:
    // Runs the event loop until the program ends or give_up_ms pass; true
    // when the program ended by itself.
    bool run_until_the_end();

    std::unique_ptr<NIMBProRGB> window_;
    std::unique_ptr<program_exit> exit_;
};

void tst_program_exit::init()
{
    keyboard().reset();
    window_ = std::make_unique<NIMBProRGB>(nullptr, 0);
    exit_ = std::make_unique<program_exit>(*qApp, *window_);
    window_->show();
    QTRY_VERIFY_WITH_TIMEOUT(connected_with_usable_firmware(), 10000);
}

void tst_program_exit::cleanup()
{
    exit_.reset();
    window_.reset();
    QApplication::setQuitOnLastWindowClosed(true);
    QGuiApplication::setFallbackSessionManagementEnabled(true);
}

bool tst_program_exit::run_until_the_end()
{
    bool gave_up = false;
    QTimer give_up;
    give_up.setSingleShot(true);
    connect(&give_up, &QTimer::timeout, qApp, [&gave_up] {
        gave_up = true;
        QCoreApplication::quit();
    });
    give_up.start(give_up_ms);
    QApplication::exec();
    return !gave_up;
}

// Answering a box while the main window is hidden closes the last visible
// window; the program must run on until its own Exit.
void tst_program_exit::answered_box_while_in_tray_keeps_running()
{
    window_->hide();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Z9 ORE"), QStringLiteral("answered"), QMessageBox::Ok);
    QTimer::singleShot(0, &box, [&box] {
        box.show();
        QTimer::singleShot(0, &box, [&box] { box.button(QMessageBox::Ok)->click(); });
    });
    // A while after the box has gone, the tray's Exit ends the program.
    bool ran_until_exit = false;
    QTimer exit_later;
    exit_later.setSingleShot(true);
    connect(&exit_later, &QTimer::timeout, window_.get(), [this, &ran_until_exit] {
        ran_until_exit = true;
        window_->quit_function();
    });
    connect(&box, &QMessageBox::finished, &exit_later, [&exit_later] { exit_later.start(300); });

    QVERIFY(run_until_the_end());
    QVERIFY(ran_until_exit);
    QVERIFY(goodbye_was_last());
}

void tst_program_exit::outside_requests_end_through_quit_path_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("window_visible");
    QTest::newRow("session ends, window shown") << "session" << true;
    QTest::newRow("session ends, window in tray") << "session" << false;
    QTest::newRow("SIGTERM") << "SIGTERM" << true;
    QTest::newRow("SIGHUP") << "SIGHUP" << false;
}

// The end of the desktop session reaches the program as a Quit event to the
// application, as Qt delivers the session manager's "die".
void tst_program_exit::outside_requests_end_through_quit_path()
{
    QFETCH(QString, request);
    QFETCH(bool, window_visible);
    if (!window_visible)
        window_->hide();
    QTimer::singleShot(0, qApp, [request] {
        if (request == QStringLiteral("session"))
            QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
        else
            std::raise(request == QStringLiteral("SIGTERM") ? SIGTERM : SIGHUP);
    });
    QVERIFY(run_until_the_end());
    QVERIFY(goodbye_was_last());
    QCOMPARE(keyboard().firmware().link_command, 0x00);
    QVERIFY(!window_->isVisible());
}

// Saving the session must not try to close our window: it refuses, and Qt
// would then cancel the user's logout.
void tst_program_exit::session_save_leaves_the_window_alone()
{
    QVERIFY(!QGuiApplication::isFallbackSessionManagementEnabled());
}

void tst_program_exit::goodbye_follows_a_timed_out_write_data()
{
    QTest::addColumn<QString>("request");
    QTest::newRow("SIGTERM") << "SIGTERM";
    QTest::newRow("session ends") << "session";
}

// The keyboard let a lighting packet time out and takes output again just
// before the program is asked to end, while the link still drops writes: it
// gets the goodbye all the same, as the last command.
void tst_program_exit::goodbye_follows_a_timed_out_write()
{
    QFETCH(QString, request);
    keyboard().set_writes_stalled(true);
    window_->findChild<light_control_view*>()->set_led_full(10, 200, 30);
    QTRY_VERIFY_WITH_TIMEOUT(keyboard().timed_out_writes() > 0, give_up_ms);
    keyboard().set_writes_stalled(false);
    QTimer::singleShot(0, qApp, [request] {
        if (request == QStringLiteral("session"))
            QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
        else
            std::raise(SIGTERM);
    });
    QVERIFY(run_until_the_end());
    QVERIFY(goodbye_was_last());
    QCOMPARE(keyboard().firmware().link_command, 0x00);
}

// SIGTERM comes while the window's thread is held (as by a write that finds
// the keyboard stalled): the quit is told how long ago it was asked for, so
// its bound counts from the request, not from when the thread is free.
void tst_program_exit::quit_counts_from_the_signal()
{
    auto* termination = exit_->findChild<termination_signal*>();
    QVERIFY(termination);
    QVector<std::chrono::milliseconds> asked;
    connect(termination, &termination_signal::requested, this,
            [&asked](std::chrono::milliseconds waited) { asked << waited; });
    constexpr std::chrono::milliseconds held(300);
    QTimer::singleShot(0, qApp, [held] {
        std::raise(SIGTERM);
        std::this_thread::sleep_for(held);
    });
    QVERIFY(run_until_the_end());
    QCOMPARE(asked.count(), 1);
    QVERIFY(asked.first() >= held);
    QVERIFY(goodbye_was_last());
}

// Lighting changes the disk refuses, streamed from the companion app and by
// the hot key while their notice is open, join that box instead of opening
// more inside it; a termination signal meanwhile ends the program within the
// quit's bound, box and all.
void tst_program_exit::unsaved_changes_streaming_in_share_one_box()
{
    // Nobody may write it, so it is protected for root too.
    const QString record = data_folder + QStringLiteral("/PROFILE/PROFILE 1/lightfile/light_apply.ini");
    QVERIFY(QFile::setPermissions(record, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    file.close();

    QTcpSocket companion;
    companion.connectToHost(QHostAddress::LocalHost, window_->findChild<SocketHelper*>()->serverPort());
    QVERIFY(companion.waitForConnected(give_up_ms));
    const auto colour = [&companion](int red) {
        companion.write(companion_frame(
            QStringLiteral(R"({"command":"2","Data":{"RColor":"%1","GColor":"0","BColor":"0"}})").arg(red).toUtf8()));
    };
    constexpr int game_mode_key = 153;
    constexpr int next_effect_key = 132;   // with Fn
    QCOMPARE(keyboard().firmware().game_mode, quint8(0));

    int most_open = 0;
    bool streamed = false;
    QByteArray replies;
    QString shown;
    QElapsedTimer since_signal;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        most_open = std::max(most_open, open_message_boxes());
        if (!streamed && open_message_boxes() == 1) {
            // While the first notice is open: 30 colours from the companion
            // app and 5 presses of the hot key, each followed by a request
            // whose answer shows that everything before it was handled.
            streamed = true;
            for (int red = 1; red <= 30; ++red)
                colour(red);
            companion.write(companion_frame(R"({"command":"20","Data":{}})"));
            for (int press = 0; press < 5; ++press)
                press_key(next_effect_key, true);
            press_key(game_mode_key, false);
            return;
        }
        replies += companion.readAll();
        const QList<QByteArray> frames = replies.split('&');
        const bool answered = std::any_of(frames.begin(), frames.end(), [](const QByteArray& frame) {
            return QByteArray::fromBase64(frame).contains("Macro_name");
        });
        if (streamed && !since_signal.isValid() && answered && keyboard().firmware().game_mode == 1) {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
                    shown = box->text();
            since_signal.start();
            std::raise(SIGTERM);
        }
    });
    watch.start(10);
    colour(0);

    QVERIFY(run_until_the_end());
    QVERIFY(since_signal.isValid());
    QCOMPARE(most_open, 1);
    // The quit's own bound, with room for a loaded machine: boxes opened
    // inside boxes kept it from ending at all.
    QVERIFY2(since_signal.elapsed() < NIMBProRGB::quit_wait_ms + 2000,
             qPrintable(QString::number(since_signal.elapsed())));
    QCOMPARE(shown, QStringLiteral("Not saved: the lighting of \"PROFILE\u00a01\" (lightfile/light_apply.ini). Writing "
                                   "failed (write-protected, or the disk is full). The page and the keyboard show "
                                   "what was saved before."));
    QVERIFY(goodbye_was_last());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), stored);
}

QTEST_MAIN(tst_program_exit)
#include "tst_program_exit.moc"
