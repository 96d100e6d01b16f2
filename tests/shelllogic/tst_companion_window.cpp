/*
 * Sends companion commands over a TCP connection to the server inside the main window and checks
 * what comes of them: packets at the emulated keyboard, the stored lighting record, reply frames
 * and the labels of the settings page. init() builds a window on an empty data folder, waits for
 * its start to reach the keyboard, writes the macro files and connects a client. Most tests then
 * go through send_and_wait(), which uses the reply to a second command as proof that the first was
 * handled. The emulated keyboard and the data folder outlive a single case, so init() clears both,
 * and cleanup() drops the client before the window.
 */
#include "app/NIMBProRGB.h"
#include "app/globals.h"
#include "app/main_setting_view.h"
#include "app/main_usb_view.h"
#include "companion/SocketHelper.h"
#include "companion/companion_peer_allowance.h"
#include "companion/companion_peer_filter.h"
#include "lighting/light_control_view.h"
#include "lighting/light_record.h"
#include "platform/message_box.h"
#include "storage/data_paths.h"
#include "storage/readini.h"
#include "tests/support/keyboard_emulator.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTcpSocket>
#include <QtTest>

#include <sys/stat.h>

#include <functional>
#include <memory>

namespace {

// One emulated keyboard serves all cases, so what it recorded and its plugged state carry over
// until reset().
KeyboardEmulator& keyboard()
{
    return KeyboardEmulator::instance();
}

// A companion app on the loopback interface, connecting from `from` when set.
class companion_client
{
public:
    // Returns before the connection stands; greeted(), closed() or wait_for() then drive it.
    // Binding has to come before connecting, as it sets the source address the server sees.
    explicit companion_client(quint16 port, const QHostAddress& from = QHostAddress())
    {
        if (!from.isNull())
            socket.bind(from);
        socket.connectToHost(QHostAddress::LocalHost, port);
    }

    bool closed()
    {
        return wait_for([this] { return socket.state() == QAbstractSocket::UnconnectedState; });
    }

    // Takes the first complete frame, the greeting, out of the buffer and keeps what follows it:
    // "abc&def" leaves "def". Tests that compare `received` exactly rely on the greeting being
    // gone.
    bool greeted()
    {
        if (!wait_for([this] { return received.contains('&'); }))
            return false;
        received = received.mid(received.indexOf('&') + 1);
        return true;
    }

    // Reads what arrives until `done` holds (or five seconds pass).
    bool wait_for(const std::function<bool()>& done)
    {
        // The condition is tried before anything is read, so data that has already arrived counts
        // at once.
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 5000) {
            socket.waitForReadyRead(20);
            received += socket.readAll();
            // The window and its server live in this same thread. Unless events are processed
            // here, the server could neither accept, read nor answer, and the wait would run out.
            QCoreApplication::processEvents();
        }
        // Asked once more, so that a condition met in the last round before the time ran out still
        // counts.
        return done();
    }

    void send(const QByteArray& text)
    {
        // Base64 has no "&", so that character can end a frame without being escaped.
        socket.write(text.toBase64() + '&');
        socket.flush();
    }

    void send(const QVariantMap& command) { send(json(command)); }

    static QByteArray json(const QVariantMap& command)
    {
        return QJsonDocument(QJsonObject::fromVariantMap(command)).toJson(QJsonDocument::Compact);
    }

    QTcpSocket socket;
    QByteArray received;
};

// Unlike a raw text, this takes whole command numbers only; send() turns the map into JSON.
QVariantMap command(int number, const QVariantMap& data = {})
{
    return {{QStringLiteral("command"), number}, {QStringLiteral("Data"), data}};
}

// The live packets (class 0x44) the keyboard received, as hex lines.
QVector<QByteArray> live_packets()
{
    QVector<QByteArray> packets;
    // The order of arrival is kept, and the hex format matches that of packets(), so the two lists
    // can be compared directly.
    for (const QByteArray& c : keyboard().commands())
        if (quint8(c[0]) == 0x44)
            packets.append(c.toHex(' '));
    return packets;
}

// Hex lines of 64-byte packets given by their leading bytes.
QVector<QByteArray> packets(std::initializer_list<const char*> heads)
{
    QVector<QByteArray> lines;
    // The spaces in a head are there for the reader. "44 10 00 00 00 3C" is 6 bytes and gets 58
    // zero bytes behind it; a head must not be longer than 64 bytes.
    for (const char* head : heads) {
        QByteArray bytes = QByteArray::fromHex(QByteArray(head).replace(' ', ""));
        bytes.append(QByteArray(64 - bytes.size(), '\0'));
        lines.append(bytes.toHex(' '));
    }
    return lines;
}

// Follows the event packet in each expected sequence, even when that packet holds no events.
const char* const run = "44 10 00 00 00 3C";

// The effect the last apply stored in the current profile's lighting record.
int applied_effect()
{
    // Read back from the profile's stored record and not from the window, so the tests also see
    // that an apply was saved.
    const std::array<QString, 10> values = readini::readini_profile_light_cmd(current_profile_name);
    return light_record::from_strings(QStringList(values.begin(), values.end())).effect;
}

QString macro_folder()
{
    return data_folder + QStringLiteral("/macrofile");
}

void write_ini(const QString& path, const QVariantMap& values)
{
    // QSettings writes the file when it is destroyed, so the file is complete on return. A value
    // with commas is quoted and stays one string.
    QSettings file(path, QSettings::IniFormat);
    for (auto it = values.begin(); it != values.end(); ++it)
        file.setValue(QStringLiteral("Setting/") + it.key(), it.value());
}

// A recorded key macro; events in stored order (type, delay high, delay low, key).
void write_key_macro(const QString& path, const QString& cmd_str, int count)
{
    // The count is in events, not numbers: "60,1,44,4,92,0,16,4" holds eight numbers and so two
    // events.
    write_ini(path, {{"macro_type", "0"}, {"macro_cmd_str", cmd_str}, {"macro_key_count", QString::number(count)}});
}

void write_text_macro(const QString& path, const QString& codes, int count, const QString& start,
                      const QString& end)
{
    // The count covers the codes of the text alone; the start and end keys are stored apart from
    // it.
    write_ini(path, {{"macro_type", "1"}, {"macro_key", "ab"}, {"macro_key_cmd", codes},
                     {"macro_key_count", QString::number(count)}, {"macro_staet_key_cmd", start},
                     {"macro_end_key_cmd", end}});
}

} // namespace

// Companion commands end to end: a client on the loopback interface, the
// real server inside the main window, the emulated keyboard.
class tst_companion_window : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lighting_commands_data();
    void lighting_commands();
    void out_of_range_colour_slot_is_ignored();
    void volume_messages_change_nothing();
    void replies();
    void play_macro_by_name_data();
    void play_macro_by_name();
    void key_commands_data();
    void key_commands();
    void held_keys_released_when_the_last_client_leaves();
    void held_keys_forgotten_when_the_keyboard_goes();
    void device_served_for_its_connection_only_is_forgotten_data();
    void device_served_for_its_connection_only_is_forgotten();
    void devices_turned_away_are_told_on_the_settings_page();

private:
    void send_and_wait(const QVariantMap& map);
    void send_and_wait(const QByteArray& text);
    light_control_view* lighting() const { return window_->findChild<light_control_view*>(); }

    // The server belongs to the window, so the client is dropped first: explicitly in cleanup(),
    // and by member order otherwise.
    std::unique_ptr<NIMBProRGB> window_;
    std::unique_ptr<companion_client> client_;
};

void tst_companion_window::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("z9.*.debug=false"));
}

void tst_companion_window::init()
{
    keyboard().reset();
    // Every window starts from a first run: no lighting record of an earlier case.
    QDir(default_data_folder()).removeRecursively();
    window_ = std::make_unique<NIMBProRGB>(nullptr, 0);
    // Starting the window sends commands of its own. Waiting for the first 0x40 0x61 keeps the
    // test from working on a window that has not yet got that far with the keyboard.
    QTRY_VERIFY_WITH_TIMEOUT(keyboard().count_commands(0x40, 0x61) > 0, 10000);

    // Emptied after the window is built, so that the folder holds exactly the entries written
    // below and the list of names can be compared word for word.
    QDir(macro_folder()).removeRecursively();
    QVERIFY(QDir().mkpath(macro_folder() + QStringLiteral("/sub")));
    write_key_macro(macro_folder() + QStringLiteral("/Macro 1.ini"), "60,1,44,4,92,0,16,4", 2);
    write_text_macro(macro_folder() + QStringLiteral("/Text 1.ini"), "11,12", 2, "225", "0");
    // A key macro whose type reads "00": still a key macro, played as one.
    write_ini(macro_folder() + QStringLiteral("/Old.ini"),
              {{"macro_type", "00"}, {"macro_cmd_str", "60,1,44,4,92,0,16,4"}, {"macro_key_count", "2"}});
    // A macro file outside the macro folder that no listed name reaches.
    write_key_macro(data_folder + QStringLiteral("/outside.ini"), "60,0,5,30", 1);
    // An entry without the .ini ending; like the folder "sub", it must not turn up among the macro
    // names.
    QFile notes(macro_folder() + QStringLiteral("/notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));

    client_ = std::make_unique<companion_client>(window_->findChild<SocketHelper*>()->serverPort());
    QVERIFY(client_->greeted());
    // Drops what the start of the window sent, so that a case finds only its own packets.
    keyboard().clear_out_reports();
}

void tst_companion_window::cleanup()
{
    // A test's handler may hold references to its local variables, which are gone by now. It has
    // to be removed before closing the window could ask anything.
    message_box::set_question_handler({});
    client_.reset();
    window_.reset();
    // Checked after the window is gone, so that what it sent while closing is covered as well.
    QCOMPARE(keyboard().misuse(), QStringList());
}

void tst_companion_window::send_and_wait(const QVariantMap& map)
{
    send_and_wait(companion_client::json(map));
}

// Sends one message and lets the server take it: a command 30 after it is
// answered only once everything before it has been carried out.
void tst_companion_window::send_and_wait(const QByteArray& text)
{
    // The count of 6 holds for the fresh data folder made by init(). A test that changed the
    // number of patterns could not use this wait.
    static const QByteArray count_reply = QByteArray("{ \"Data\": { \"Pattern_count\": 6 } }").toBase64() + '&';
    client_->send(text);
    client_->send(command(30));
    // Only the end is compared, because the message itself may have been answered first, as
    // command 20 is.
    QVERIFY(client_->wait_for([this] { return client_->received.endsWith(count_reply); }));
    client_->received.clear();
}

void tst_companion_window::lighting_commands_data()
{
    // The values not set by a row are those of a first run: red 255, wave speed 4 and wave
    // brightness 4.
    QTest::addColumn<QVariantList>("commands");
    QTest::addColumn<int>("effect");          // the effect applied last
    QTest::addColumn<int>("red");             // its current colour's red part
    QTest::addColumn<int>("wave_speed");
    QTest::addColumn<int>("wave_brightness");

    const QVariantMap colour{{"RColor", 10}, {"GColor", 20}, {"BColor", 30}};
    QTest::newRow("colour before any 99 applies Static")
        << QVariantList{command(2, colour)} << 0 << 10 << 4 << 4;
    QTest::newRow("colour on Pulse applies Pulse")
        << QVariantList{command(99, {{"mode", 1}}), command(2, colour)} << 1 << 10 << 4 << 4;
    // Command 5 changes the current colour, hence red 10, but the record still names effect 2, as
    // nothing was applied after the 99.
    QTest::newRow("Pulse colour alone applies nothing")
        << QVariantList{command(99, {{"mode", 2}}), command(5, colour)} << 2 << 10 << 4 << 4;
    QTest::newRow("speed for the chosen effect")
        << QVariantList{command(99, {{"mode", 2}}), command(7, {{"speed", 1}})} << 2 << 255 << 1 << 4;
    // Added to 30, a speed of 10 would give 40, which is the code of brightness 0. The brightness
    // set just before must therefore still be 2, and the speed 4.
    QTest::newRow("speed 10 is the fastest speed, not a brightness")
        << QVariantList{command(99, {{"mode", 2}}), command(8, {{"brightness", 2}}), command(7, {{"speed", 10}})}
        << 2 << 255 << 4 << 2;
    // 76 stores effect 5, but the speed that follows goes to the chosen effect 2 and applies that
    // one again, so 2 is the last effect stored.
    QTest::newRow("Reactive from 76 leaves the chosen effect")
        << QVariantList{command(99, {{"mode", 2}}), command(76), command(7, {{"speed", 2}})} << 2 << 255 << 2 << 4;
    QTest::newRow("76 applies Reactive") << QVariantList{command(99, {{"mode", 2}}), command(76)} << 5 << 255 << 4 << 4;
}

void tst_companion_window::lighting_commands()
{
    QFETCH(QVariantList, commands);
    QFETCH(int, effect);
    QFETCH(int, red);
    QFETCH(int, wave_speed);
    QFETCH(int, wave_brightness);

    // Waiting after each command keeps their order and makes the checks below see the result of
    // the last one.
    for (const QVariant& c : commands)
        send_and_wait(c.toMap());
    QCOMPARE(applied_effect(), effect);
    QCOMPARE(lighting()->current_color().r, red);
    QCOMPARE(lighting()->settings().wave_speed, wave_speed);
    QCOMPARE(lighting()->settings().wave_bir, wave_brightness);
    // Every apply starts with a flush of what was shown.
    QVERIFY(keyboard().count_commands(0xC0, 0xF0) > 0);
    // Class 0x44 belongs to macros and keys; lighting must not send any.
    QVERIFY(live_packets().isEmpty());
}

void tst_companion_window::out_of_range_colour_slot_is_ignored()
{
    send_and_wait(command(99, {{"mode", 10}}));
    // A copy, so that it keeps the colours from before the two commands.
    const effect_settings before = lighting()->settings();
    send_and_wait(command(9, {{"mode", 79}}));
    // As a code this would be 30 + 45 = 75, outside the speeds; it must not end up changing a row
    // colour.
    send_and_wait(command(7, {{"speed", 45}}));
    QVERIFY(lighting()->settings().music_row_colors == before.music_row_colors);
    QCOMPARE(applied_effect(), 10);
}

// Static sends its colours once per apply, so any apply would show.
void tst_companion_window::volume_messages_change_nothing()
{
    send_and_wait(command(99, {{"mode", 0}}));
    // Cleared after the apply of Static, so that any command found below comes from the volume
    // messages.
    keyboard().clear_out_reports();
    send_and_wait(QByteArray("07,55"));
    send_and_wait(QByteArray("07@@"));
    QVERIFY(keyboard().commands().isEmpty());
    // The counter-check: a speed message does make Static send, so the silence before it was not
    // due to a connection or keyboard that had stopped working.
    send_and_wait(command(7, {{"speed", 3}}));
    QVERIFY(!keyboard().commands().isEmpty());
}

// The exact reply frames: base64 of one simplified JSON line, then "&".
void tst_companion_window::replies()
{
    // The temporary QFile creates an empty file and closes it at the end of the statement. Its two
    // blanks come back as one, since the reply line is simplified.
    QFile(macro_folder() + QStringLiteral("/two  blanks.ini")).open(QIODevice::WriteOnly);
    client_->send(command(20));
    const QByteArray names = "{ \"Data\": { \"Macro_name\": \"Macro 1,Old,Text 1,two blanks\" } }";
    QVERIFY(client_->wait_for([this] { return client_->received.contains('&'); }));
    QCOMPARE(client_->received, names.toBase64() + '&');

    // A temporary that a kill during a save left, by this writer or the
    // earlier one, is no pattern.
    for (const QString& name : { QStringLiteral(".z9-ore-write-AbCdEf"), QStringLiteral("pattern1.ini.Xy12Zw") }) {
        // Put into the folder of the patterns themselves, so the count stays at 6 only if these
        // names are passed over.
        QFile leftover(profile_file_path(current_profile_name, QStringLiteral("/lightfile/pattern/") + name));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
    }
    client_->received.clear();
    client_->send(command(30));
    const QByteArray count = "{ \"Data\": { \"Pattern_count\": 6 } }";
    QVERIFY(client_->wait_for([this] { return client_->received.contains('&'); }));
    QCOMPARE(client_->received, count.toBase64() + '&');

    client_->received.clear();
    // Without the folder the client still gets a reply, with an empty list of names, and need not
    // wait in vain.
    QDir(macro_folder()).removeRecursively();
    client_->send(command(20));
    QVERIFY(client_->wait_for([this] { return client_->received.contains('&'); }));
    QCOMPARE(client_->received, QByteArray("{ \"Data\": { \"Macro_name\": \"\" } }").toBase64() + '&');
}

void tst_companion_window::play_macro_by_name_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVector<QByteArray>>("sent");

    // The stored event 60,1,44,4 is sent in reverse order: key 04, type 3C, then the delay 2C 01,
    // low byte first, which is 300. The 08 in the head is the length of the events, two of 4
    // bytes.
    QTest::newRow("key macro") << "Macro 1" << packets({"44 00 08 00  04 3C 2C 01  04 5C 10 00", run});
    QTest::newRow("key macro of type 00") << "Old" << packets({"44 00 08 00  04 3C 2C 01  04 5C 10 00", run});
    // The start key 225 is E1 and the codes 11 and 12 are 0B and 0C. Each is pressed and released,
    // which makes 6 events or 24 bytes, 18 in hex; the end key "0" adds no event.
    QTest::newRow("text macro with a start key")
        << "Text 1"
        << packets({"44 00 18 00  E1 3C 05 00  E1 5C 05 00  0B 3C 05 00  0B 5C 05 00  0C 3C 05 00  0C 5C 05 00",
                    run});
    QTest::newRow("not listed") << "Ghost" << QVector<QByteArray>{};
    QTest::newRow("a folder") << "sub" << QVector<QByteArray>{};
    // init() put a playable macro at this very path, so an empty result means that the name was
    // refused, not that the file was absent.
    QTest::newRow("outside the folder") << "../outside" << QVector<QByteArray>{};
    QTest::newRow("dot dot") << ".." << QVector<QByteArray>{};
    QTest::newRow("no name") << "" << QVector<QByteArray>{};
}

void tst_companion_window::play_macro_by_name()
{
    QFETCH(QString, name);
    QFETCH(QVector<QByteArray>, sent);

    send_and_wait(command(21, {{"macro_name", name}}));
    QCOMPARE(live_packets(), sent);
}

void tst_companion_window::key_commands_data()
{
    QTest::addColumn<QVariantList>("commands");
    QTest::addColumn<QVector<QByteArray>>("sent");

    // Three events of 4 bytes, hence the length 0C.
    QTest::newRow("66 press and release")
        << QVariantList{command(66, {{"key", 4}})} << packets({"44 00 0C 00  04 3C 10 00  04 5C 10 00  00 FC 00 30", run});
    // The second 77 finds the key already held and sends nothing, so three commands lead to two
    // uploads.
    QTest::newRow("77 twice, then 88")
        << QVariantList{command(77, {{"key", 4}}), command(77, {{"key", 4}}), command(88, {{"key", 4}})}
        << packets({"44 00 08 00  04 3C 05 00  00 FC 04 00", run, "44 00 08 00  04 5C 03 00  04 FC 03 00", run});
    // Nothing is released, so the length is 0, but the packet and the run after it are still sent.
    QTest::newRow("88 of a key not held") << QVariantList{command(88, {{"key", 5}})} << packets({"44 00 00 00", run});
    // 260 is 256 + 4 and would become key 4 if it were cut to a byte.
    QTest::newRow("key beyond a byte") << QVariantList{command(66, {{"key", 260}})} << QVector<QByteArray>{};
}

void tst_companion_window::key_commands()
{
    QFETCH(QVariantList, commands);
    QFETCH(QVector<QByteArray>, sent);

    for (const QVariant& c : commands)
        send_and_wait(c.toMap());
    QCOMPARE(live_packets(), sent);
}

void tst_companion_window::held_keys_released_when_the_last_client_leaves()
{
    companion_client second(window_->findChild<SocketHelper*>()->serverPort());
    QVERIFY(second.greeted());
    client_->send(command(77, {{"key", 4}}));
    client_->send(command(77, {{"key", 0xE1}}));
    // Two keys, each with an event packet and a run packet.
    QTRY_COMPARE_WITH_TIMEOUT(live_packets().size(), 4, 5000);
    keyboard().clear_out_reports();

    second.socket.disconnectFromHost();
    // The server has to have noticed the departure first, or the check below would pass without
    // testing anything.
    QTRY_COMPARE_WITH_TIMEOUT(window_->findChild<SocketHelper*>()->clientCount(), 1, 5000);
    send_and_wait(command(20));
    QVERIFY(live_packets().isEmpty());      // another client still holds them

    client_->socket.disconnectFromHost();
    // Both keys go in one upload: two events for each, 16 bytes in all, 10 in hex.
    QTRY_COMPARE_WITH_TIMEOUT(live_packets(),
                              packets({"44 00 10 00  04 5C 03 00  04 FC 03 00  E1 5C 03 00  E1 FC 03 00", run}), 5000);
}

void tst_companion_window::held_keys_forgotten_when_the_keyboard_goes()
{
    send_and_wait(command(77, {{"key", 4}}));
    keyboard().unplug();
    // The window has to notice the loss before the keyboard returns. The USB page appearing shows
    // that it has.
    QTRY_VERIFY_WITH_TIMEOUT(!window_->findChild<main_usb_view*>()->isHidden(), 10000);
    // Clears the count, so that the wait after plug() is for a new 0x40 0x61 and is not met by the
    // one from the first start.
    keyboard().clear_out_reports();
    keyboard().plug();
    QTRY_VERIFY_WITH_TIMEOUT(keyboard().count_commands(0x40, 0x61) > 0, 10000);
    keyboard().clear_out_reports();

    // The new keyboard holds nothing: releasing sends no event, pressing
    // presses again.
    send_and_wait(command(88, {{"key", 4}}));
    send_and_wait(command(77, {{"key", 4}}));
    // The 77 presses anew, although the client never released the key before the unplugging.
    QCOMPARE(live_packets(), packets({"44 00 00 00", run, "44 00 08 00  04 3C 05 00  00 FC 04 00", run}));
}

void tst_companion_window::device_served_for_its_connection_only_is_forgotten_data()
{
    QTest::addColumn<bool>("fifo"); // otherwise a folder stands where the file goes
    QTest::newRow("folder in place of the file") << false;
    QTest::newRow("FIFO in place of the file") << true;
}

// Yes when the file of allowed devices cannot be written serves the device
// for its connection only. The settings page counts it, and FORGET ALL ends
// it while the program's own companion app stays served.
void tst_companion_window::device_served_for_its_connection_only_is_forgotten()
{
    QFETCH(bool, fifo);
    const QString file = companion_peer_allowance::file_in(data_folder);
    if (fifo)
        QVERIFY(mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
    else
        QVERIFY(QDir().mkpath(file));
    // Clients from 127.0.0.2 pose as a phone on the local network.
    const QHostAddress as_phone(QStringLiteral("127.0.0.2"));
    auto* server = window_->findChild<SocketHelper*>();
    // Set before the phone connects. Other addresses pass unchanged, so the client from init()
    // still counts as the program's own app.
    server->setPeerAddressSource([as_phone](const QTcpSocket& socket) {
        return companion_peer_address(socket.peerAddress()) == as_phone ? QHostAddress(QStringLiteral("192.168.1.20"))
                                                                         : socket.peerAddress();
    });
    // Answers at once, so no box opens that would hold up the test.
    message_box::set_question_handler(
        [](const message_box::request&, const message_box::answer& done) { done(QMessageBox::Yes); });

    auto* page = window_->findChild<main_setting_view*>();
    window_->show();
    page->show();
    const auto shown = [page](const QString& text) {
        const QList<QLabel*> labels = page->findChildren<QLabel*>();
        return std::any_of(labels.begin(), labels.end(), [&text](QLabel* label) { return label->text() == text; });
    };
    // Found by its position among the page's buttons; the text check that follows catches a change
    // in their order.
    QPushButton* forget = page->findChildren<QPushButton*>().at(2);
    QCOMPARE(forget->text(), QStringLiteral("FORGET ALL"));
    // The client from init() is connected already, but there is nothing to forget: the program's
    // own app is not counted.
    QVERIFY(!forget->isEnabled());

    companion_client phone(server->serverPort(), as_phone);
    // The greeting shows that the Yes took effect although the file could not be written.
    QVERIFY(phone.greeted());
    QVERIFY(shown(QStringLiteral("J9 APP devices allowed : 0")));
    QVERIFY(shown(QStringLiteral("J9 APP devices allowed for this connection only : 1")));
    QVERIFY(forget->isEnabled());

    QTest::mouseClick(forget, Qt::LeftButton);
    QVERIFY(phone.closed());
    QTRY_VERIFY(!forget->isEnabled());
    QVERIFY(shown(QStringLiteral("J9 APP devices allowed : 0")));
    QVERIFY(!shown(QStringLiteral("J9 APP devices allowed for this connection only : 1")));
    // The one left is the client from init(), and the command after this shows that it is still
    // being answered.
    QCOMPARE(server->clientCount(), 1);
    send_and_wait(command(20));
}

// Devices closed unasked because every waiting place is taken get no box of
// their own: the settings page counts them beside the device counts, one
// device trying again counting once. The program's own companion app is
// served throughout.
void tst_companion_window::devices_turned_away_are_told_on_the_settings_page()
{
    // Clients from 127.0.1.n pose as 10.77.0.n on the local network.
    const QPair<QHostAddress, int> posing = QHostAddress::parseSubnet(QStringLiteral("127.0.1.0/24"));
    auto* server = window_->findChild<SocketHelper*>();
    server->setPeerAddressSource([posing](const QTcpSocket& socket) {
        const QHostAddress peer = companion_peer_address(socket.peerAddress());
        return peer.isInSubnet(posing) ? QHostAddress(QHostAddress(QStringLiteral("10.77.0.0")).toIPv4Address()
                                                      + (peer.toIPv4Address() & 0xFF))
                                       : socket.peerAddress();
    });
    int asked = 0;
    // Counts the question but does not call the answer function, so each device stays waiting and
    // keeps its place.
    message_box::set_question_handler([&asked](const message_box::request&, const message_box::answer&) { ++asked; });
    const auto from = [&posing](int n) { return QHostAddress(posing.first.toIPv4Address() + quint32(n)); };

    auto* page = window_->findChild<main_setting_view*>();
    window_->show();
    page->show();
    // Gives the whole line with its number, or an empty text while the page has no such line.
    const auto turned_away_line = [page] {
        for (QLabel* label : page->findChildren<QLabel*>()) {
            if (label->text().startsWith(QStringLiteral("J9 APP devices turned away")))
                return label->text();
        }
        return QString();
    };
    QCOMPARE(turned_away_line(), QString());

    // The clients have to stay alive until the end: destroying one would close its connection and
    // could free a waiting place.
    std::vector<std::unique_ptr<companion_client>> waiting;
    for (int n = 1; n <= SocketHelper::max_waiting_peers; ++n)
        waiting.push_back(std::make_unique<companion_client>(server->serverPort(), from(n)));
    QTRY_COMPARE(asked, SocketHelper::max_waiting_peers);
    // Four attempts by two devices, 10 and 11, so the line must say 2. Neither number is among
    // those already waiting.
    for (int n : { 10, 11, 10, 10 }) {
        companion_client late(server->serverPort(), from(n));
        QVERIFY(late.closed());
    }
    QCOMPARE(turned_away_line(), QStringLiteral("J9 APP devices turned away, 4 devices already waiting for an answer : 2"));
    // The late devices were closed without a further question.
    QCOMPARE(asked, SocketHelper::max_waiting_peers);
    send_and_wait(command(20));
}

// The window and its pages are widgets, so this test needs a full QApplication.
QTEST_MAIN(tst_companion_window)
#include "tst_companion_window.moc"
