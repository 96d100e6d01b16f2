/*
 * Checks, byte for byte, the packets that key taps, held keys, key macros and text macros turn
 * into. Expected packets are written as short hex strings, padded with zeros to full size, and
 * both sides are turned into hex text before they are compared. The tests of long macros look at
 * two header bytes of the load packets instead, and the key macro test also joins the payloads to
 * see that no event is lost, doubled or moved. No keyboard or window takes part: the packets are
 * taken straight from the functions that build them.
 */
#include "app/held_key_list.h"
#include "app/real_time_macro.h"
#include "storage/macro_reader.h"

#include <QtTest>

namespace {

// A 64-byte packet from its leading bytes in hex; the rest is zero.
keyboard_command packet(const char* hex)
{
    // The braces zero the whole packet, so the expected tail is defined and stray bytes after the
    // payload make a comparison fail.
    keyboard_command bytes{};
    const QByteArray head = QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
    // The copy has no bounds check: the hex text must not give more bytes than a packet holds.
    std::copy(head.begin(), head.end(), bytes.begin());
    return bytes;
}

const keyboard_command run = packet("44 10 00 00 00 3C");

QVector<QByteArray> hex(const real_time_packets& packets)
{
    QVector<QByteArray> lines;
    for (const keyboard_command& p : packets)
        lines.append(QByteArray(reinterpret_cast<const char*>(p.data()), int(p.size())).toHex(' '));
    return lines;
}

QVector<QByteArray> hex(std::initializer_list<keyboard_command> packets)
{
    // Naming the container type picks the overload above; passing the list on as it is would call
    // this function again.
    return hex(real_time_packets(packets));
}

// Bytes 1 and 2 of each load packet of a playback.
using packet_heads = QVector<QPair<int, int>>;

packet_heads load_heads(const real_time_packets& packets)
{
    packet_heads heads;
    // Stops one short to leave out the closing run packet. This suits playbacks with a single run
    // packet at the end; one in the middle, as when a seventh key is pressed, would be counted as
    // a load.
    for (int i = 0; i + 1 < packets.size(); ++i)
        heads.append({packets[i][1], packets[i][2]});
    return heads;
}

key_macro_content key_macro_of(int events)
{
    key_macro_content macro;
    // The low delay byte and the key both follow the index, so no two events are alike and a
    // swapped or repeated one shows. Event 1 is 5C 01 01 05. Beyond 251 events the key would wrap
    // round its byte.
    for (int i = 0; i < events; ++i)
        macro.events.append({quint8(i % 2 ? 0x5C : 0x3C), 0x01, quint8(i), quint8(0x04 + i)});
    return macro;
}

} // namespace

// Needed for the type to be a test data column, and has to stand outside the namespace. The alias
// also keeps the comma of QPair<int, int> out of the macro's argument.
Q_DECLARE_METATYPE(packet_heads)

// The live packets: one press, held keys, recorded key macros and text
// macros. The keyboard plays the delays itself, so a playback is only its
// packets, back to back.
class tst_real_time_playback : public QObject
{
    Q_OBJECT
private slots:
    void one_press_and_release();
    void hold_and_release();
    void seventh_key_releases_the_oldest();
    void release_all();
    void key_macro_events_in_wire_order();
    void key_macro_packets_data();
    void key_macro_packets();
    void text_macro_keys_data();
    void text_macro_keys();
    void text_macro_packets_data();
    void text_macro_packets();
};

void tst_real_time_playback::one_press_and_release()
{
    QCOMPARE(hex(real_time::key_by_ones(0x04)),
             hex({packet("44 00 0C 00  04 3C 10 00  04 5C 10 00  00 FC 00 30"), run}));
}

void tst_real_time_playback::hold_and_release()
{
    held_key_list held;
    QCOMPARE(hex(held.press(0x52)), hex({packet("44 00 08 00  52 3C 05 00  00 FC 04 00"), run}));
    QVERIFY(held.press(0x52).isEmpty());            // already held: nothing at all
    QCOMPARE(held.keys(), QVector<quint8>{0x52});
    QCOMPARE(hex(held.release(0x52)), hex({packet("44 00 08 00  52 5C 03 00  52 FC 03 00"), run}));
    QVERIFY(held.keys().isEmpty());
    // A key that is not held still gets an empty load packet and the run packet.
    QCOMPARE(hex(held.release(0x52)), hex({packet("44 00 00 00"), run}));
}

// Six keys at most: the oldest is released on the keyboard before the
// seventh goes down, so no key stays pressed that nobody can release.
void tst_real_time_playback::seventh_key_releases_the_oldest()
{
    held_key_list held;
    for (quint8 key = 1; key <= 6; ++key)
        held.press(key);
    // Two complete playbacks, each with its own run packet: first the release of key 1, then the
    // press of key 7.
    QCOMPARE(hex(held.press(7)), hex({packet("44 00 08 00  01 5C 03 00  01 FC 03 00"), run,
                                      packet("44 00 08 00  07 3C 05 00  00 FC 04 00"), run}));
    QCOMPARE(held.keys(), (QVector<quint8>{2, 3, 4, 5, 6, 7}));
    // Key 1 left the list when it was pushed out, so releasing it now has no events to send.
    QCOMPARE(hex(held.release(1)), hex({packet("44 00 00 00"), run}));
}

void tst_real_time_playback::release_all()
{
    held_key_list held;
    // With nothing held there are no packets at all, unlike the release of a single key that is
    // not held.
    QVERIFY(held.release_all().isEmpty());
    held.press(0x04);
    held.press(0xE1);
    // Both keys share one load, in the order they were pressed: four events of 4 bytes give the
    // length 0x10.
    QCOMPARE(hex(held.release_all()),
             hex({packet("44 00 10 00  04 5C 03 00  04 FC 03 00  E1 5C 03 00  E1 FC 03 00"), run}));
    QVERIFY(held.keys().isEmpty());
    QVERIFY(held.release_all().isEmpty());
}

// Stored (type, delay high, delay low, key) goes out as (key, type, delay
// low, delay high); consumer-control types pass through.
void tst_real_time_playback::key_macro_events_in_wire_order()
{
    key_macro_content macro;
    macro.events = {{0x3C, 0x01, 0x2C, 0x04}, {0x5E, 0xFF, 0xFF, 0xE9}};
    QCOMPARE(hex(real_time::key_macro(macro)),
             hex({packet("44 00 08 00  04 3C 2C 01  E9 5E FF FF"), run}));
}

void tst_real_time_playback::key_macro_packets_data()
{
    QTest::addColumn<int>("events");
    QTest::addColumn<packet_heads>("heads");

    using H = packet_heads;
    QTest::newRow("empty macro") << 0 << H{{0x00, 0}};
    QTest::newRow("one event") << 1 << H{{0x00, 4}};
    // An event takes 4 bytes, so 15 fill a load of 60. A full load is not the last one: an empty
    // load follows it.
    QTest::newRow("15 events end with an empty packet") << 15 << H{{0x00, 60}, {0x01, 0}};
    QTest::newRow("16 events") << 16 << H{{0x00, 60}, {0x01, 4}};
    // 400 bytes: six loads of 60 and one of 40.
    QTest::newRow("100 events") << 100 << H{{0x00, 60}, {0x01, 60}, {0x01, 60}, {0x01, 60}, {0x01, 60},
                                            {0x01, 60}, {0x01, 40}};
}

void tst_real_time_playback::key_macro_packets()
{
    QFETCH(int, events);
    QFETCH(packet_heads, heads);

    const real_time_packets packets = real_time::key_macro(key_macro_of(events));
    QCOMPARE(load_heads(packets), heads);
    // The comparison above has already failed if there are fewer than two packets, so last() has
    // one to return.
    QCOMPARE(hex({packets.last()}), hex({run}));
    // Every event once, in order, across the packets.
    QByteArray sent;
    // Skips the 4 header bytes and takes only the length given in byte 2, which keeps the zero
    // padding out.
    for (int i = 0; i + 1 < packets.size(); ++i)
        sent += QByteArray(reinterpret_cast<const char*>(packets[i].data()) + 4, packets[i][2]);
    QCOMPARE(sent.size(), events * 4);
    QByteArray expected;
    for (int i = 0; i < events; ++i)
        expected += QByteArray(1, char(0x04 + i)) + char(i % 2 ? 0x5C : 0x3C) + char(i) + char(0x01);
    QCOMPARE(sent, expected);
}

void tst_real_time_playback::text_macro_keys_data()
{
    QTest::addColumn<QVector<quint8>>("codes");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QByteArray>("load");

    // Each code becomes a press and a release, 8 bytes together. A start or end code of 0 adds no
    // key.
    QTest::newRow("two keys") << QVector<quint8>{0x0B, 0x0C} << 0 << 0
                              << QByteArray("44 00 10 00  0B 3C 05 00  0B 5C 05 00  0C 3C 05 00  0C 5C 05 00");
    QTest::newRow("start key first, end key last")
        << QVector<quint8>{0x04} << 0xE1 << 0x28
        << QByteArray("44 00 18 00  E1 3C 05 00  E1 5C 05 00  04 3C 05 00  04 5C 05 00  28 3C 05 00  28 5C 05 00");
    QTest::newRow("only an end key") << QVector<quint8>{} << 0 << 0x28
                                     << QByteArray("44 00 08 00  28 3C 05 00  28 5C 05 00");
    // "Hi": Shift is held over the H; a Shift start key stays a tap of its own.
    QTest::newRow("a capital") << QVector<quint8>{0xE1, 0x0B, 0x0C} << 0xE1 << 0
                               << QByteArray("44 00 20 00  E1 3C 05 00  E1 5C 05 00  E1 3C 05 00  0B 3C 05 00"
                                             "  0B 5C 05 00  E1 5C 05 00  0C 3C 05 00  0C 5C 05 00");
}

void tst_real_time_playback::text_macro_keys()
{
    QFETCH(QVector<quint8>, codes);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QByteArray, load);

    text_macro_content macro;
    macro.codes = codes;
    macro.start_code = quint8(start);
    macro.end_code = quint8(end);
    QCOMPARE(hex(real_time::text_macro(macro)), hex({packet(load.constData()), run}));
}

void tst_real_time_playback::text_macro_packets_data()
{
    QTest::addColumn<int>("characters");
    QTest::addColumn<bool>("start_key");
    QTest::addColumn<packet_heads>("heads");

    using H = packet_heads;
    QTest::newRow("five characters and a start key") << 5 << true << H{{0x00, 48}};
    // Text loads are full at 56 bytes, seven keys of 8, not at the 60 of a key macro; a full one
    // is again followed by an empty load.
    QTest::newRow("seven keys end with an empty packet") << 7 << false << H{{0x00, 56}, {0x01, 0}};
    QTest::newRow("eight keys") << 8 << false << H{{0x00, 56}, {0x01, 8}};
    // 720 bytes: twelve loads of 56 and one of 48.
    QTest::newRow("ninety characters") << 90 << false
                                       << H{{0x00, 56}, {0x01, 56}, {0x01, 56}, {0x01, 56}, {0x01, 56}, {0x01, 56},
                                            {0x01, 56}, {0x01, 56}, {0x01, 56}, {0x01, 56}, {0x01, 56}, {0x01, 56},
                                            {0x01, 48}};
    QTest::newRow("empty text") << 0 << false << H{{0x00, 0}};
}

void tst_real_time_playback::text_macro_packets()
{
    QFETCH(int, characters);
    QFETCH(bool, start_key);
    QFETCH(packet_heads, heads);

    text_macro_content macro;
    // The codes stay within 0x04 to 0x1D, so Shift (0xE1) is never among them and each character
    // costs exactly 8 bytes.
    for (int i = 0; i < characters; ++i)
        macro.codes.append(quint8(0x04 + i % 26));
    macro.start_code = start_key ? 0xE1 : 0;
    const real_time_packets packets = real_time::text_macro(macro);
    QCOMPARE(load_heads(packets), heads);
    QCOMPARE(hex({packets.last()}), hex({run}));
}

QTEST_GUILESS_MAIN(tst_real_time_playback)
#include "tst_real_time_playback.moc"
