/*
 * Checks, byte by byte, the commands built for a keyboard and the reading of the data that comes
 * back or is kept. Qt Test calls each test slot once per row of the matching _data slot, handing
 * values over through named columns; slots without one run once. Most commands are compared as hex
 * text through the two hex helpers, so an expected string stops at the last byte that isn't zero.
 * The macro data test indexes the raw packets instead, which lets it check the zero padding too.
 * The last tests cover the book of macro slots and the text form of owed profiles.
 */
#include "keys/key_assign_commands.h"
#include "keys/macro_slots.h"
#include "keys/owed_profiles.h"

#include <QtTest>

namespace {

// A command as hex, trailing zero bytes left out.
QByteArray hex(const keyboard_command& command)
{
    QByteArray bytes(reinterpret_cast<const char*>(command.data()), int(command.size()));
    // An all-zero command ends up as an empty string, which stops the loop. A zero in the middle
    // stays, as in "51 18 03 00 1e 9c 07".
    while (bytes.endsWith('\0'))
        bytes.chop(1);
    return bytes.toHex(' ');
}

// One string per packet, so a comparison also shows where the packets were split.
QList<QByteArray> hex(const QVector<keyboard_command>& packets)
{
    QList<QByteArray> list;
    for (const keyboard_command& packet : packets)
        list.append(hex(packet));
    return list;
}

// n stored events (type 0x3C, delay 300, key 4 + i).
QVector<wire_event> recorded_events(int n)
{
    QVector<wire_event> events;
    for (int i = 0; i < n; ++i)
        events.append(recorded_wire_event({ 60, 1, 44, std::uint8_t(4 + i) }));
    return events;
}

} // namespace

class tst_key_assign_commands : public QObject
{
    Q_OBJECT

private slots:
    void single_commands_data();
    void single_commands();
    void stored_event_goes_out_reordered();
    void fixed_delay_bytes_data();
    void fixed_delay_bytes();
    void macro_data_packets_data();
    void macro_data_packets();
    void text_packets_data();
    void text_packets();
    void slot_array_entries_data();
    void slot_array_entries();
    void slot_book_keeps_owners_and_count();
    void owed_profiles_as_kept_data();
    void owed_profiles_as_kept();
};

void tst_key_assign_commands::single_commands_data()
{
    QTest::addColumn<QByteArray>("built");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("remap own function") << hex(key_remap_command(0x04, remap_own_function)) << QByteArray("51 20 04 00 ff");
    // The zeros after the key are trimmed here, while the row above keeps its 00 because ff
    // follows it.
    QTest::newRow("remap nothing") << hex(key_remap_command(0x1E, remap_nothing)) << QByteArray("51 20 1e");
    QTest::newRow("bind 7 times") << hex(macro_slot_bind_command(0x1E, 3, bind_count, 7)) << QByteArray("51 18 03 00 1e 9c 07");
    QTest::newRow("free slot 3") << hex(macro_slot_free_command(3)) << QByteArray("51 18 03 00 ff ff");
    // The command counts profiles from 0, so profile 4 is sent as 3.
    QTest::newRow("select profile 4") << hex(profile_select_command(3)) << QByteArray("51 00 00 00 03");
    QTest::newRow("read profile") << hex(profile_read_command()) << QByteArray("50");
    QTest::newRow("flash save") << hex(flash_save_command()) << QByteArray("50 55");
    QTest::newRow("key reset") << hex(key_reset_command()) << QByteArray("50 10");
    QTest::newRow("slot array") << hex(macro_slot_array_request()) << QByteArray("40 61");
}

void tst_key_assign_commands::single_commands()
{
    QFETCH(QByteArray, built);
    QFETCH(QByteArray, expected);
    QCOMPARE(built, expected);
}

void tst_key_assign_commands::stored_event_goes_out_reordered()
{
    // Stored as type, delay high, delay low, key: 60, 1, 44, 4 is 0x3C, 300 ms, key 0x04.
    const wire_event event = recorded_wire_event({ 60, 1, 44, 4 });
    // The delay goes out low byte first: 300 is 0x012C, hence 2C 01. The parentheses keep the
    // commas inside the braces from splitting the macro's arguments.
    QCOMPARE(event, (wire_event{ 0x04, 0x3C, 0x2C, 0x01 }));
}

void tst_key_assign_commands::fixed_delay_bytes_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::newRow("310 ms") << 310 << 0x36 << 0x01;
    QTest::newRow("10 ms") << 10 << 10 << 0;
    QTest::newRow("largest") << 65535 << 0xFF << 0xFF;
    // Delays are clamped, not cut to their low 16 bits: 70000 would otherwise become 4464, bytes
    // 70 11. Likewise -5 becomes 0 and not FB FF.
    QTest::newRow("beyond two bytes") << 70000 << 0xFF << 0xFF;
    QTest::newRow("negative") << -5 << 0 << 0;
}

void tst_key_assign_commands::fixed_delay_bytes()
{
    QFETCH(int, delay);
    QFETCH(int, low);
    QFETCH(int, high);
    // The stored delay bytes 9, 9 must vanish from the result; type and key are carried over.
    const wire_event event = fixed_delay_wire_event({ 0x5C, 9, 9, 0x1E }, delay);
    QCOMPARE(event, (wire_event{ 0x1E, 0x5C, std::uint8_t(low), std::uint8_t(high) }));
}

void tst_key_assign_commands::macro_data_packets_data()
{
    QTest::addColumn<int>("events");
    QTest::addColumn<QList<int>>("counts");   // byte 2 of each packet
    QTest::newRow("none") << 0 << QList<int>{ 0 };
    QTest::newRow("3") << 3 << QList<int>{ 3 };
    // A count of 15 is followed by another packet, so the sequence ends with a count below 15.
    // With no events at all, one packet with count 0 is still expected.
    QTest::newRow("15: one more, empty") << 15 << QList<int>{ 15, 0 };
    QTest::newRow("16") << 16 << QList<int>{ 15, 1 };
    QTest::newRow("100") << 100 << QList<int>{ 15, 15, 15, 15, 15, 15, 10 };
}

void tst_key_assign_commands::macro_data_packets()
{
    QFETCH(int, events);
    QFETCH(QList<int>, counts);
    // The leading :: reaches the free function, which the test slot of the same name would
    // otherwise hide.
    const QVector<keyboard_command> packets = ::macro_data_packets(recorded_events(events));
    // A failed QCOMPARE leaves the function, so a wrong packet count never gets as far as
    // counts.at(p) below.
    QCOMPARE(packets.size(), counts.size());
    // Runs on across packets: with 100 events the second packet has to start at key 19, right
    // after the fifteenth event of the first.
    int next_key = 4;
    for (int p = 0; p < packets.size(); ++p) {
        const keyboard_command& packet = packets.at(p);
        QCOMPARE(packet[0], 0x53);
        QCOMPARE(packet[1], p == 0 ? 0x00 : 0x01);
        QCOMPARE(int(packet[2]), counts.at(p));
        QCOMPARE(packet[3], 0x00);
        for (int e = 0; e < counts.at(p); ++e) {
            // Events of four bytes follow a four-byte header, so event 14 starts at byte 60.
            const int at = 4 + 4 * e;
            QCOMPARE(int(packet[at]), next_key++);
            QCOMPARE(packet[at + 1], 0x3C);
            QCOMPARE(packet[at + 2], 0x2C);
            QCOMPARE(packet[at + 3], 0x01);
        }
        for (int at = 4 + 4 * counts.at(p); at < keyboard_command_size; ++at)
            QCOMPARE(packet[at], 0x00);
    }
}

void tst_key_assign_commands::text_packets_data()
{
    QTest::addColumn<QVector<std::uint8_t>>("codes");
    QTest::addColumn<QList<QByteArray>>("expected");
    // Both codes here are the start and end keys, with no text between them. Each key gives two
    // events, 3c then 5c, with a delay of 3.
    QTest::newRow("a b") << QVector<std::uint8_t>{ 4, 5 }
                         << QList<QByteArray>{ "53 00 04 00 04 3c 03 00 04 5c 03 00 05 3c 03 00 05 5c 03" };
    QTest::newRow("nothing") << QVector<std::uint8_t>{} << QList<QByteArray>{ "53" };
    QTest::newRow("start and end keys") << QVector<std::uint8_t>{ 0xE3, 4, 5, 6, 0x28 }
        << QList<QByteArray>{ "53 00 0a 00 e3 3c 03 00 e3 5c 03 00 04 3c 03 00 04 5c 03 00 05 3c 03 00 05 5c 03 00 "
                              "06 3c 03 00 06 5c 03 00 28 3c 03 00 28 5c 03" };
    // "Hi": Shift is held over the H.
    QTest::newRow("a capital") << QVector<std::uint8_t>{ 0, 0xE1, 0x0B, 0x0C, 0 }
        << QList<QByteArray>{ "53 00 06 00 e1 3c 03 00 0b 3c 03 00 0b 5c 03 00 e1 5c 03 00 0c 3c 03 00 0c 5c 03" };
    // Seven characters fill a packet; a Shift pair may straddle two.
    QTest::newRow("shift across packets") << QVector<std::uint8_t>{ 0, 4, 4, 4, 4, 4, 4, 0xE1, 5, 0 }
        << QList<QByteArray>{ "53 00 0e 00 04 3c 03 00 04 5c 03 00 04 3c 03 00 04 5c 03 00 04 3c 03 00 04 5c 03 00 "
                              "04 3c 03 00 04 5c 03 00 04 3c 03 00 04 5c 03 00 04 3c 03 00 04 5c 03 00 "
                              "e1 3c 03 00 05 3c 03",
                              "53 01 02 00 05 5c 03 00 e1 5c 03" };
}

void tst_key_assign_commands::text_packets()
{
    QFETCH(QVector<std::uint8_t>, codes);
    QFETCH(QList<QByteArray>, expected);
    // codes: start key, the text's codes, end key (0: none).
    text_macro_content macro;
    if (!codes.isEmpty()) {
        macro.start_code = codes.first();
        macro.end_code = codes.last();
        // With two codes the length is 0 and the text stays empty. An empty row skips this block
        // and uses the macro as default-constructed.
        macro.codes = codes.mid(1, codes.size() - 2);
    }
    QCOMPARE(hex(text_macro_packets(typed_events(macro))), expected);
}

void tst_key_assign_commands::slot_array_entries_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QList<int>>("slot_numbers");
    QTest::addColumn<QList<int>>("codes");
    // An entry is four bytes after a four-byte header, and its first byte is the code. ff is
    // skipped but still uses up a slot number, so 04 belongs to slot 2; 00 ends the list and the
    // 05 behind it is not read.
    QTest::newRow("ends at 00") << QByteArray::fromHex("40610000" "1e3c0000" "ff000000" "04000000" "00000000" "05")
                                << QList<int>{ 0, 2 } << QList<int>{ 0x1E, 0x04 };
    QTest::newRow("first entry ends") << QByteArray::fromHex("40610000" "00000000" "1e") << QList<int>{} << QList<int>{};
    // One byte of an entry is enough, since the code comes first.
    QTest::newRow("short report") << QByteArray::fromHex("40610000" "1e") << QList<int>{ 0 } << QList<int>{ 0x1E };
    QByteArray full = QByteArray::fromHex("40610000");
    for (int k = 0; k < 15; ++k)
        full.append(char(0x04 + k)).append(3, '\0');
    QList<int> all_slots;
    QList<int> all_codes;
    for (int k = 0; k < 15; ++k) {
        all_slots.append(k);
        all_codes.append(0x04 + k);
    }
    QTest::newRow("fifteen entries, nothing after byte 60") << full << all_slots << all_codes;
}

void tst_key_assign_commands::slot_array_entries()
{
    QFETCH(QByteArray, report);
    QFETCH(QList<int>, slot_numbers);
    QFETCH(QList<int>, codes);
    QList<int> got_slots;
    QList<int> got_codes;
    for (const auto& entry : macro_slots::report_entries(report)) {
        got_slots.append(entry.first);
        got_codes.append(entry.second);
    }
    QCOMPARE(got_slots, slot_numbers);
    QCOMPARE(got_codes, codes);
}

void tst_key_assign_commands::owed_profiles_as_kept_data()
{
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("read");     // the profiles read, as they are kept again
    QTest::newRow("none") << "" << "";
    QTest::newRow("first and last") << "1 6" << "1 6";
    QTest::newRow("every one") << "1 2 3 4 5 6" << "1 2 3 4 5 6";
    QTest::newRow("out of order, twice") << "5 2 5" << "2 5";
    // Numbers 1 to 6 count. 65537 checks that a large value is dropped, not wrapped round to 1.
    QTest::newRow("beyond the six") << "0 7 -1 3 65537" << "3";
    // A word has to be a number as a whole: neither 2x nor ,1 yields a profile.
    QTest::newRow("not numbers") << "a 2x 4 ,1 " << "4";
    QTest::newRow("spaces around") << "  2   3 " << "2 3";
}

// What is kept among the breadcrumbs reads back as the same profiles, and
// anything else in the value is ignored.
void tst_key_assign_commands::owed_profiles_as_kept()
{
    QFETCH(QString, kept);
    QFETCH(QString, read);
    QCOMPARE(owed_profiles_text(owed_profiles_from_text(kept)), read);
}

void tst_key_assign_commands::slot_book_keeps_owners_and_count()
{
    macro_slots book;
    QCOMPARE(book.lowest_free_slot(), 0);
    book.take(0, 0x1E);
    // Taking a slot again must not count it twice.
    book.take(0, 0x1E);
    QCOMPARE(book.macro_slot_count, 1);
    book.take(1, 0x04);
    book.take(5, 0x04);
    QCOMPARE(book.search_macro_flash_save_location(0x04), 5);   // the higher of two
    QCOMPARE(book.search_macro_flash_save_location(0x05), macro_slots::no_slot);
    // Slots 2 to 4 are free at this point, yet code 0x00 must not find them.
    QCOMPARE(book.search_macro_flash_save_location(0x00), macro_slots::no_slot);
    book.release(1);
    // The second release changes nothing: three slots were taken, and two remain, 0 and 5.
    book.release(1);
    QCOMPARE(book.macro_slot_count, 2);
    QCOMPARE(book.lowest_free_slot(), 1);
    book.take(20, 0x07);   // no such slot
    book.release(-1);
    QCOMPARE(book.macro_slot_count, 2);
    // Slots 0 and 5 are still taken and simply get a new owner, while the others fill up.
    for (int s = 0; s < macro_slots::slot_count; ++s)
        book.take(s, 0x30);
    QVERIFY(book.full());
    QCOMPARE(book.lowest_free_slot(), macro_slots::no_slot);
    book.clear();
    QCOMPARE(book.macro_slot_count, 0);
    QCOMPARE(book.lowest_free_slot(), 0);
}

// Runs the tests without creating an application object. The class is declared in a source file,
// so the moc output has to be included below it.
QTEST_APPLESS_MAIN(tst_key_assign_commands)
#include "tst_key_assign_commands.moc"
