/*
 * Tests how the companion connection's bytes become commands, without opening a socket. Received
 * bytes pass through companion_frame_buffer, which cuts them at "&", then decodeBase64(), then
 * parse_message(), and companion_number() reads single values out of the resulting map. In the
 * other direction, greeting() and frame() build what is sent. The peer filter is separate and
 * judges an address alone. The tests share no state, and each stage is driven by a table of rows,
 * with extra tests for limits and round trips.
 */
#include "companion/companion_codec.h"
#include "companion/companion_frame_buffer.h"
#include "companion/companion_number.h"
#include "companion/companion_peer_filter.h"

#include <QHostAddress>
#include <QtTest>

using companion_codec::message;

class tst_companion_codec : public QObject
{
    Q_OBJECT
private slots:
    void greeting_data();
    void greeting();
    void volume_message_data();
    void volume_message();
    void parse_message_data();
    void parse_message();
    void decode_skips_foreign_characters_and_stops_at_zero();
    void frame_round_trip();
    void frame_buffer_data();
    void frame_buffer();
    void frame_buffer_bounds_endless_input();
    void peer_filter_data();
    void peer_filter();
    void numbers_data();
    void numbers();
};

// The text "null" leaves out the password together with its separator, while an empty password
// keeps the separator: "desk&" against "desk!&".
void tst_companion_codec::greeting_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("password") << "3817" << QByteArray("J9RGB!1.0.0!desk!3817&");
    QTest::newRow("null") << "null" << QByteArray("J9RGB!1.0.0!desk&");
    QTest::newRow("empty") << "" << QByteArray("J9RGB!1.0.0!desk!&");
}

void tst_companion_codec::greeting()
{
    QFETCH(QString, password);
    QFETCH(QByteArray, expected);
    QCOMPARE(companion_codec::greeting(QStringLiteral("desk"), password), expected);
}

// After "07" and one separator character come a tens place and a units place, and anything but an
// ASCII digit there counts as 0. So "07 4" is 4 * 10 + 0 = 40, "07 x7" is 0 * 10 + 7 = 7, and
// "07:991234" uses only the 99. A text ending in "@@" is a stop message, even when digits come
// before it.
void tst_companion_codec::volume_message_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("volume"); // empty: a stop message

    QTest::newRow("bare 07") << "07" << "0";
    QTest::newRow("45") << "07 45" << "45";
    QTest::newRow("letter then 7") << "07 x7" << "7";
    QTest::newRow("one digit") << "07 4" << "40";
    QTest::newRow("longer text") << "07:991234" << "99";
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("07 \u0664\u0665") << "0";
    QTest::newRow("stop with blank") << "07 @@" << "";
    QTest::newRow("stop with any separator") << "07x@@" << "";
    QTest::newRow("stop after digits") << "07 12@@" << "";
    QTest::newRow("stop, no separator") << "07@@" << "";
}

void tst_companion_codec::volume_message()
{
    QFETCH(QString, text);
    QFETCH(QString, volume);

    const message m = companion_codec::parse_message(text);
    QCOMPARE(int(m.type), int(message::kind::command));
    QVariantMap data;
    // A stop message carries Status "0" and no Volume entry at all, so a reader must not expect
    // that key.
    if (volume.isEmpty()) {
        data.insert("Status", "0");
    } else {
        data.insert("Volume", volume);
        data.insert("Status", "1");
    }
    const QVariantMap expected{{"command", "7"}, {"Data", data}};
    QCOMPARE(m.map, expected);
    // Every value is a text, the command number included.
    QCOMPARE(m.map.value("command").userType(), int(QMetaType::QString));
}

void tst_companion_codec::parse_message_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariantMap>("map");

    // The kinds travel as int, which spares declaring the enum to the meta-type system.
    const int ignored = int(message::kind::ignored);
    const int command = int(message::kind::command);
    const int answer = int(message::kind::answer_request);

    // JSON numbers are expected as doubles, here 2.0, while a number sent as text stays text. Code
    // reading the map has to accept both forms.
    QTest::newRow("colour command")
        << R"({"command":2,"Data":{"RColor":255,"GColor":0,"BColor":9}})" << command
        << QVariantMap{{"command", 2.0},
                       {"Data", QVariantMap{{"RColor", 255.0}, {"GColor", 0.0}, {"BColor", 9.0}}}};
    QTest::newRow("command as text") << R"({"command":"20"})" << command
                                     << QVariantMap{{"command", "20"}};
    // Command 10 is set apart as answer_request, whether it is sent as a number or as text.
    QTest::newRow("command 10") << R"({"command":10})" << answer << QVariantMap{{"command", 10.0}};
    QTest::newRow("command 10 as text") << R"({"command":"10","Data":{}})" << answer
                                        << QVariantMap{{"command", "10"}, {"Data", QVariantMap()}};
    QTest::newRow("array") << "[1,2]" << ignored << QVariantMap();
    QTest::newRow("bare number") << "17" << ignored << QVariantMap();
    QTest::newRow("not JSON") << "hello" << ignored << QVariantMap();
    QTest::newRow("cut JSON") << R"({"command":2,"Da)" << ignored << QVariantMap();
    // A name repeated within one object makes the whole message ignored, so no choice between the
    // two values arises.
    QTest::newRow("repeated name") << R"({"command":2,"Data":{"RColor":1},"Data":{"RColor":2}})" << ignored
                                   << QVariantMap();
    QTest::newRow("escaped name") << R"({"command":2,"D\u0061ta":{"RColor":1}})" << ignored << QVariantMap();
    // Repetition counts per object only: the inner "command" does not clash with the outer one.
    QTest::newRow("same name in two objects") << R"({"command":2,"Data":{"command":1}})" << command
                                              << QVariantMap{{"command", 2.0}, {"Data", QVariantMap{{"command", 1.0}}}};
    // 4294967306 is 2^32 + 10, so cutting it to 32 bits would give 10. It must remain an ordinary
    // command, as must 10.4 below, which truncation would also turn into 10.
    QTest::newRow("command 10 wrapped past 32 bits") << R"({"command":4294967306})" << command
                                                     << QVariantMap{{"command", Q_INT64_C(4294967306)}};
    QTest::newRow("command 10.4") << R"({"command":10.4})" << command << QVariantMap{{"command", 10.4}};
    QTest::newRow("empty") << "" << ignored << QVariantMap();
    // A null QString is what decodeBase64() returns for bytes it refuses, so this row covers
    // passing that result straight on.
    QTest::newRow("refused bytes") << QString() << ignored << QVariantMap();
}

void tst_companion_codec::parse_message()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QVariantMap, map);

    const message m = companion_codec::parse_message(text);
    QCOMPARE(int(m.type), kind);
    // For an ignored message the map is left unchecked, so callers should look at the type first.
    if (kind != int(message::kind::ignored))
        QCOMPARE(m.map, map);
}

void tst_companion_codec::decode_skips_foreign_characters_and_stops_at_zero()
{
    // Without the "*" and the line break the input is eyJhIjoxfQ==, which decodes to {"a":1}.
    QCOMPARE(companion_codec::decodeBase64("eyJh*Ijox\nfQ=="), QStringLiteral("{\"a\":1}"));
    // The explicit length 5 keeps the zero byte and "cd" in the input; a plain literal would end
    // at the zero.
    QCOMPARE(companion_codec::decodeBase64(QByteArray("ab\0cd", 5).toBase64()), QStringLiteral("ab"));
    QCOMPARE(companion_codec::decodeBase64(QString::fromUtf8("Grüße").toUtf8().toBase64()),
             QString::fromUtf8("Grüße"));
    // Bytes that are not UTF-8 are refused, not turned into replacement characters.
    QVERIFY(companion_codec::decodeBase64(QByteArray("\"\xff\xfe\"").toBase64()).isNull());
    // 0xC3 starts a two-byte UTF-8 sequence that is cut off here. Dropping only that byte would
    // leave "07 4", a valid volume message, so the whole text is refused.
    QVERIFY(companion_codec::decodeBase64(QByteArray("07 4\xc3").toBase64()).isNull());
    // Empty input is valid and gives an empty text that is not null. Only null means refused.
    QVERIFY(!companion_codec::decodeBase64("").isNull());
}

void tst_companion_codec::frame_round_trip()
{
    const QString reply = QString::fromUtf8(R"({ "Data": { "Macro_name": "Grüße,a b" } })");
    const QByteArray frame = companion_codec::frame(reply);
    QVERIFY(frame.endsWith('&'));
    // The Base64 alphabet has no "&", so the terminator cannot occur inside a frame, whatever the
    // reply contains.
    QCOMPARE(frame.count('&'), 1);
    QCOMPARE(frame.chopped(1), reply.toUtf8().toBase64());
    QCOMPARE(companion_codec::decodeBase64(frame.chopped(1)), reply);
}

// Each list in "reads" is a series of append() calls on one buffer, and "frames" is everything
// they return, in order and without the "&". A tail with no "&" yet is held back for the next
// read.
void tst_companion_codec::frame_buffer_data()
{
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<QList<QByteArray>>("frames");

    using list = QList<QByteArray>;
    QTest::newRow("one frame") << list{"AAAA&"} << list{"AAAA"};
    QTest::newRow("two frames in one read") << list{"AAAA&BBBB&"} << list{"AAAA", "BBBB"};
    QTest::newRow("split frame") << list{"AAAA&BB", "BB&"} << list{"AAAA", "BBBB"};
    QTest::newRow("split in three") << list{"A", "AA", "A&"} << list{"AAAA"};
    QTest::newRow("no ampersand") << list{"AAAA"} << list{};
    QTest::newRow("empty pieces kept") << list{"&&AA&"} << list{"", "", "AA"};
    // The length 7 keeps the zero byte in the array. "C&" after it is discarded, but the "B"
    // before it stays pending and joins the next read to form "BD".
    QTest::newRow("zero byte ends the read") << list{QByteArray("AA&B\0C&", 7), "D&"}
                                             << list{"AA", "BD"};
}

void tst_companion_codec::frame_buffer()
{
    QFETCH(QList<QByteArray>, reads);
    QFETCH(QList<QByteArray>, frames);

    companion_frame_buffer buffer;
    QList<QByteArray> got;
    for (const QByteArray& read : reads)
        got += buffer.append(read);
    QCOMPARE(got, frames);
}

// Bounds the memory a peer can use up by never sending "&", and checks that the buffer finds the
// start of the next frame again afterwards.
void tst_companion_codec::frame_buffer_bounds_endless_input()
{
    const int cap = companion_frame_buffer::max_frame_bytes;
    companion_frame_buffer buffer;

    // Endless bytes without "&" never hold more than the cap...
    const QByteArray chunk(10000, 'A');
    // 100 chunks of 10000 bytes make 1,000,000 bytes. The cap has to be below that, or the buffer
    // would never enter the dropping state checked next.
    for (int i = 0; i < 100; ++i) {
        QVERIFY(buffer.append(chunk).isEmpty());
        QVERIFY(buffer.pending_size() <= cap);
    }
    // ...and the end of the oversized frame is dropped with it, so the next
    // frame arrives intact.
    QCOMPARE(buffer.append("AAAA&BBBB&"), QList<QByteArray>{"BBBB"});

    // A frame over the cap in a single read is dropped as well; one at the cap passes.
    QCOMPARE(buffer.append(QByteArray(cap + 1, 'C') + "&DD&"), QList<QByteArray>{"DD"});
    // The cap counts the bytes before "&" only, so a read of cap + 1 bytes including the
    // terminator still passes.
    QCOMPARE(buffer.append(QByteArray(cap, 'E') + "&").size(), 1);
    QCOMPARE(buffer.pending_size(), 0);
}

void tst_companion_codec::peer_filter_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("IPv4 loopback") << "127.0.0.1" << true;
    QTest::newRow("IPv4 loopback range") << "127.255.0.9" << true;
    QTest::newRow("10/8") << "10.20.30.40" << true;
    QTest::newRow("172.16/12 low") << "172.16.0.1" << true;
    QTest::newRow("172.16/12 high") << "172.31.255.254" << true;
    QTest::newRow("172.32 outside") << "172.32.0.1" << false;
    QTest::newRow("172.15 outside") << "172.15.255.255" << false;
    QTest::newRow("192.168/16") << "192.168.1.20" << true;
    QTest::newRow("192.169 outside") << "192.169.0.1" << false;
    QTest::newRow("IPv4 link-local") << "169.254.7.8" << true;
    QTest::newRow("shared address space") << "100.64.0.1" << false;
    QTest::newRow("public IPv4") << "8.8.8.8" << false;
    QTest::newRow("IPv4 any") << "0.0.0.0" << false;
    QTest::newRow("IPv6 loopback") << "::1" << true;
    QTest::newRow("IPv6 link-local") << "fe80::1:2" << true;
    QTest::newRow("IPv6 link-local with scope") << "fe80::1%eth0" << true;
    QTest::newRow("IPv6 unique-local fd") << "fd12:3456::1" << true;
    QTest::newRow("IPv6 unique-local fc") << "fc00::1" << true;
    QTest::newRow("public IPv6") << "2001:db8::1" << false;
    QTest::newRow("IPv6 any") << "::" << false;
    // A dual-stack socket reports IPv4 peers in this mapped form. They must be judged by the IPv4
    // address inside, in both directions: the mapped public address is refused.
    QTest::newRow("mapped loopback") << "::ffff:127.0.0.1" << true;
    QTest::newRow("mapped private") << "::ffff:192.168.0.2" << true;
    QTest::newRow("mapped public") << "::ffff:8.8.8.8" << false;
    QTest::newRow("null address") << "" << false;
}

void tst_companion_codec::peer_filter()
{
    QFETCH(QString, address);
    QFETCH(bool, allowed);
    QCOMPARE(companion_peer_allowed(QHostAddress(address)), allowed);
}

// The reader takes whole numbers within lowest and highest, both included, sent either as a JSON
// number or as text of plain digits with an optional minus. Anything else gives no value; nothing
// is rounded or clamped.
void tst_companion_codec::numbers_data()
{
    QTest::addColumn<QString>("json"); // the value as sent; empty: missing
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("number");

    const int int_min = std::numeric_limits<int>::min();
    const int int_max = std::numeric_limits<int>::max();
    QTest::newRow("whole number") << "4" << 0 << 255 << true << 4;
    QTest::newRow("text of digits") << R"("4")" << 0 << 255 << true << 4;
    QTest::newRow("lowest") << "0" << 0 << 255 << true << 0;
    QTest::newRow("highest") << "255" << 0 << 255 << true << 255;
    QTest::newRow("highest as text") << R"("255")" << 0 << 255 << true << 255;
    QTest::newRow("written as fraction, whole") << "4.0" << 0 << 255 << true << 4;
    QTest::newRow("negative in range") << "-3" << -5 << 5 << true << -3;
    QTest::newRow("negative text in range") << R"("-3")" << -5 << 5 << true << -3;
    QTest::newRow("int max") << "2147483647" << int_min << int_max << true << int_max;
    QTest::newRow("int min") << "-2147483648" << int_min << int_max << true << int_min;
    QTest::newRow("below") << "-1" << 0 << 255 << false << 0;
    QTest::newRow("above") << "256" << 0 << 255 << false << 0;
    QTest::newRow("text above") << R"("256")" << 0 << 255 << false << 0;
    // 4294967300 is 2^32 + 4 and would pass as 4 if it were narrowed to int before the range
    // check.
    QTest::newRow("wraps to 4 in 32 bits") << "4294967300" << 0 << 255 << false << 0;
    QTest::newRow("text wrapping to 4") << R"("4294967300")" << 0 << 255 << false << 0;
    QTest::newRow("past int max") << "2147483648" << int_min << int_max << false << 0;
    // Converting a double beyond the range of the target integer type is undefined in C++, so such
    // values must be refused while they are still doubles.
    QTest::newRow("past 2^63") << "9223372036854775808" << int_min << int_max << false << 0;
    QTest::newRow("1e308") << "1e308" << 0 << 255 << false << 0;
    QTest::newRow("-1e308") << "-1e308" << int_min << int_max << false << 0;
    QTest::newRow("fraction") << "4.6" << 0 << 255 << false << 0;
    QTest::newRow("small fraction") << "0.4" << 0 << 255 << false << 0;
    QTest::newRow("text of a fraction") << R"("4.6")" << 0 << 255 << false << 0;
    // QString::toInt() ignores surrounding blanks and accepts a plus sign, so it alone would let
    // this row and the next one through.
    QTest::newRow("text with blank") << R"(" 4")" << 0 << 255 << false << 0;
    QTest::newRow("text with plus") << R"("+4")" << 0 << 255 << false << 0;
    QTest::newRow("hex text") << R"("0x4")" << 0 << 255 << false << 0;
    QTest::newRow("non-ASCII digit") << R"("٤")" << 0 << 255 << false << 0;
    QTest::newRow("long text of digits") << R"("99999999999999999999")" << int_min << int_max << false << 0;
    QTest::newRow("empty text") << R"("")" << 0 << 255 << false << 0;
    QTest::newRow("not numeric") << R"("x")" << 0 << 255 << false << 0;
    QTest::newRow("missing") << "" << 0 << 255 << false << 0;
    // QVariant converts true to 1 and false to 0, both inside this range, so the value's type has
    // to be checked and not just the result of a conversion.
    QTest::newRow("true") << "true" << 0 << 255 << false << 0;
    QTest::newRow("false") << "false" << 0 << 255 << false << 0;
    QTest::newRow("null") << "null" << 0 << 255 << false << 0;
    QTest::newRow("array") << "[4]" << 0 << 255 << false << 0;
    QTest::newRow("object") << R"({"v":4})" << 0 << 255 << false << 0;
}

// Values as the companion's JSON decodes them.
void tst_companion_codec::numbers()
{
    QFETCH(QString, json);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    QFETCH(bool, taken);
    QFETCH(int, number);

    // An empty json column leaves "v" out altogether, so the lookup below yields an invalid
    // QVariant, unlike the row that sends an explicit null.
    const QString text = json.isEmpty() ? QStringLiteral(R"({"command":2,"Data":{}})")
                                        : QStringLiteral(R"({"command":2,"Data":{"v":%1}})").arg(json);
    const message m = companion_codec::parse_message(text);
    QCOMPARE(int(m.type), int(message::kind::command));
    const QVariant value = m.map.value("Data").toMap().value("v");
    const std::optional<int> read = companion_number(value, lowest, highest);
    QCOMPARE(read.has_value(), taken);
    // The 0 in the refused rows is only a filler and is never compared.
    if (taken)
        QCOMPARE(*read, number);
}

// No application object is created, so tests added here cannot rely on an event loop.
QTEST_APPLESS_MAIN(tst_companion_codec)
#include "tst_companion_codec.moc"
