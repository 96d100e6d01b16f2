/*
 * Turns numeric function codes into keyboard packets and checks each result byte for byte, then
 * checks the tables behind them. A code goes through one of two function_key_cmd decoders, and the
 * packet comes back through a signal. The decoders are tested apart because one number can mean
 * different things as a key function and as a game action. The later tests walk the tables for
 * valid keys, code ranges and captions, and send each game action once through its decoder.
 */
#include "keys/function_key_cmd.h"
#include "keys/function_tables.h"
#include "keys/game_tables.h"

#include <QSignalSpy>
#include <QTest>

#include <set>

using decoder = void (function_key_cmd::*)(int);
// Lets a pointer to a member function travel inside a QVariant, which is how a data row carries
// its decoder from add_row() to sequences().
Q_DECLARE_METATYPE(decoder)

namespace {

// The packet the keyboard should get: 0x53 0x00, the event count, 0x00, the
// events given as hex (four bytes each), zeros up to byte 63.
QByteArray expected_packet(const char* event_hex)
{
    const QByteArray events = QByteArray::fromHex(event_hex);
    QByteArray packet(64, '\0');
    packet[0] = char(0x53);
    // Counts events, not bytes: "E03C0300 063C0300 065C0300 E05C0300" is 16 bytes, so byte 2
    // becomes 4 and the events fill bytes 4 to 19.
    packet[2] = char(events.size() / 4);
    // Replacing as many bytes as are put in keeps the packet at 64. That holds for up to 15 events
    // (60 bytes); more would lengthen the packet and the comparison would fail.
    packet.replace(4, events.size(), events);
    return packet;
}

// Every packet the builder emits for one call, copied while the signal is
// delivered (the pointer is not valid afterwards).
QList<QByteArray> packets_of(void (function_key_cmd::*decode)(int), int code)
{
    function_key_cmd builder;
    QList<QByteArray> packets;
    QObject::connect(&builder, &function_key_cmd::function_key_sand_cmd,
                     [&](unsigned char* packet) {
                         packets << QByteArray(reinterpret_cast<const char*>(packet), 64);
                     });
    (builder.*decode)(code);
    // The lambda has already run inside the decoder call, so the list is complete here. It is
    // empty if the decoder sent nothing.
    return packets;
}

// Leaves out 0x00 to 0x03, 0xA5 to 0xDF, 0xE8 and everything above 0xFC. A zero key is rejected,
// so an unfilled slot that is counted as a key shows up.
bool is_keyboard_usage(std::uint8_t code)
{
    return (code >= 0x04 && code <= 0xA4) || (code >= 0xE0 && code <= 0xE7)
           || (code >= 0xE9 && code <= 0xFC);
}

} // namespace

class tst_function_codes : public QObject
{
    Q_OBJECT

private slots:
    void sequences_data();
    void sequences();
    void same_number_decoded_by_its_kind();
    void lists_hold_valid_keys();
    void codes_are_unique_within_a_kind();
    void every_game_action_is_complete();
};

namespace {

// A row of the sequence table: which decoder, the code, the expected events.
void add_row(const QString& name, decoder decode, int code, const char* events)
{
    // The prefix keeps row names apart where both decoders share a number: code 200 appears as
    // "key 200 e-mail" and as "game 200 first action of game 1".
    const QString kind = decode == &function_key_cmd::function_game_key ? QStringLiteral("game ")
                                                                        : QStringLiteral("key ");
    // The values must follow the column order set in sequences_data(): decoder, code, events.
    // Spaces in the hex are there for reading and are stripped; an empty text stays empty and
    // means that no packet may be sent.
    QTest::newRow(qPrintable(kind + name))
        << QVariant::fromValue(decode) << code << QByteArray(events).replace(' ', "");
}

// Events with 3C or 3E as second byte come first, in key order, and those with 5C or 5E follow in
// reverse, so combinations nest: code 206 lists E0, E1, 29 and then 29, E1, E0.
void add_windows_rows()
{
    const decoder windows = &function_key_cmd::function_key_windows_cmd;
    add_row("1 play/pause", windows, 1, "F03C0300 F05C0300");
    add_row("5 volume up is F6", windows, 5, "F63C0300 F65C0300");
    add_row("6 volume down", windows, 6, "F53C0300 F55C0300");
    add_row("7 mute mic is F4", windows, 7, "F43C0300 F45C0300");
    add_row("200 e-mail", windows, 200, "ED3C0300 ED5C0300");
    add_row("204 alt+tab", windows, 204, "E23C0300 2B3C0300 2B5C0300 E25C0300");
    add_row("206 task manager held together", windows, 206,
            "E03C0300 E13C0300 293C0300 295C0300 E15C0300 E05C0300");
    add_row("210 windows key alone", windows, 210, "E33C0300 E35C0300");
    add_row("215 win+shift+right", windows, 215,
            "E33C0300 E13C0300 4F3C0300 4F5C0300 E15C0300 E35C0300");
    add_row("217 sleep", windows, 217, "EA3C0300 EA5C0300");
    add_row("300 copy", windows, 300, "E03C0300 063C0300 065C0300 E05C0300");
    add_row("309 alt space x held", windows, 309,
            "E23C0300 2C3C0300 1B3C0300 1B5C0300 2C5C0300 E25C0300");
    add_row("313 keypad plus alone", windows, 313, "573C0300 575C0300");
    add_row("314 keypad minus alone", windows, 314, "563C0300 565C0300");
    add_row("315 ctrl+0", windows, 315, "E03C0300 273C0300 275C0300 E05C0300");
    add_row("318 browser stop is FB", windows, 318, "FB3C0300 FB5C0300");
    add_row("319 browser refresh", windows, 319, "FC3C0300 FC5C0300");
    add_row("100 extended F0", windows, 100, "F03E2000 F05E2000");
    add_row("101 extended F1", windows, 101, "F13E2000 F15E2000");
    add_row("103 alt+left", windows, 103, "E23C0300 503C0300 505C0300 E25C0300");
    add_row("104 alt+right", windows, 104, "E23C0300 4F3C0300 4F5C0300 E25C0300");
    // The numbers just outside each range of codes: 1 to 7, 100 to 104, 200 to 217 and 300 to 319.
    // The negative ones check that the sign counts, so -200 is not taken for 200.
    for (int code : {0, 8, 99, 105, 199, 218, 299, 320, -1, -200})
        add_row(QStringLiteral("%1 nothing").arg(code), windows, code, "");
}

// A game code is (game index + 1) * 100 plus the action's index, so 737 is action 37 of the game
// at index 6.
void add_game_rows()
{
    const decoder game = &function_key_cmd::function_game_key;
    add_row("100 lctrl", game, 100, "E03C0300 E05C0300");
    add_row("131 N", game, 131, "113C0300 115C0300");
    add_row("200 first action of game 1", game, 200, "3A3C0300 3A5C0300");
    add_row("228 grave", game, 228, "353C0300 355C0300");
    add_row("600 lctrl+q", game, 600, "E03C0300 143C0300 145C0300 E05C0300");
    add_row("623 down", game, 623, "513C0300 515C0300");
    add_row("627 F2", game, 627, "3B3C0300 3B5C0300");
    add_row("650 6", game, 650, "233C0300 235C0300");
    add_row("521 1", game, 521, "1E3C0300 1E5C0300");
    add_row("522 2", game, 522, "1F3C0300 1F5C0300");
    add_row("530 0", game, 530, "273C0300 275C0300");
    add_row("533 keypad 7", game, 533, "5F3C0300 5F5C0300");
    add_row("723 F1", game, 723, "3A3C0300 3A5C0300");
    add_row("724 F2", game, 724, "3B3C0300 3B5C0300");
    add_row("734 F12", game, 734, "453C0300 455C0300");
    // 737 and 738 use the same two modifiers in opposite order, so a decoder that sorted modifiers
    // would fail one of them.
    add_row("737 shift ctrl r", game, 737, "E13C0300 E03C0300 153C0300 155C0300 E05C0300 E15C0300");
    add_row("738 ctrl shift n", game, 738, "E03C0300 E13C0300 113C0300 115C0300 E15C0300 E05C0300");
    add_row("801 numlock", game, 801, "533C0300 535C0300");
    add_row("804 right shift+down", game, 804, "E53C0300 513C0300 515C0300 E55C0300");
    add_row("819 right ctrl+8", game, 819, "E43C0300 253C0300 255C0300 E45C0300");
    add_row("820 left ctrl+1", game, 820, "E03C0300 1E3C0300 1E5C0300 E05C0300");
    add_row("933 lalt+2", game, 933, "E23C0300 1F3C0300 1F5C0300 E25C0300");
    add_row("934 lctrl+2", game, 934, "E03C0300 1F3C0300 1F5C0300 E05C0300");
    add_row("943 tab", game, 943, "2B3C0300 2B5C0300");
    add_row("1021 lshift+tab", game, 1021, "E13C0300 2B3C0300 2B5C0300 E15C0300");
    // The Guild Wars 2 skills: utility skills on 7, 8, 9, weapon skills on 1..5.
    add_row("1033 utility 1", game, 1033, "243C0300 245C0300");
    add_row("1034 utility 2", game, 1034, "253C0300 255C0300");
    add_row("1035 utility 3", game, 1035, "263C0300 265C0300");
    add_row("1036 weapon 1", game, 1036, "1E3C0300 1E5C0300");
    add_row("1037 weapon 2", game, 1037, "1F3C0300 1F5C0300");
    add_row("1038 weapon 3", game, 1038, "203C0300 205C0300");
    add_row("1039 weapon 4", game, 1039, "213C0300 215C0300");
    add_row("1040 weapon 5", game, 1040, "223C0300 225C0300");
    add_row("1131 Y", game, 1131, "1C3C0300 1C5C0300");
    // 132, 233, 944, 1041 and 1132 each come right after the last action of a game, and 1200 would
    // belong to a twelfth game, which the table does not have. Codes in the gap between two games
    // send nothing.
    for (int code : {0, 1, 99, 132, 199, 233, 944, 1041, 1132, 1199, 1200, -1, -100, -101})
        add_row(QStringLiteral("%1 nothing").arg(code), game, code, "");
}

} // namespace

void tst_function_codes::sequences_data()
{
    QTest::addColumn<QVariant>("decode");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("events");   // empty: nothing is sent
    add_windows_rows();
    add_game_rows();
}

void tst_function_codes::sequences()
{
    QFETCH(QVariant, decode);
    QFETCH(int, code);
    QFETCH(QByteArray, events);
    const QList<QByteArray> packets = packets_of(decode.value<decoder>(), code);
    if (events.isEmpty()) {
        QVERIFY(packets.isEmpty());
        return;
    }
    // QCOMPARE leaves the test on a mismatch, so first() is reached just when there is exactly one
    // packet.
    QCOMPARE(packets.size(), 1);
    QCOMPARE(packets.first().toHex(' '), expected_packet(events).toHex(' '));
}

void tst_function_codes::same_number_decoded_by_its_kind()
{
    // 300 is "Copy" as a shortcut and Diablo III's first skill as a game action.
    QCOMPARE(packets_of(&function_key_cmd::function_key_windows_cmd, 300).value(0).toHex(),
             expected_packet("E03C0300063C0300065C0300E05C0300").toHex());
    QCOMPARE(packets_of(&function_key_cmd::function_game_key, 300).value(0).toHex(),
             expected_packet("1E3C03001E5C0300").toHex());
}

void tst_function_codes::lists_hold_valid_keys()
{
    std::vector<const function_list*> lists = {
        &function_tables::media_functions(), &function_tables::windows_shortcuts(),
        &function_tables::common_shortcuts(), &function_tables::unlisted_functions()};
    for (const game_entry& game : game_tables::games())
        lists.push_back(&game.actions);

    for (const function_list* list : lists) {
        for (const function_entry& entry : list->entries) {
            const key_sequence& keys = entry.keys;
            const char* what = entry.caption ? entry.caption : "unlisted";
            for (int k = 0; k < keys.key_count(); ++k)
                QVERIFY2(is_keyboard_usage(keys.keys[k]), what);
            // A set drops repeats, so a key entered twice makes it smaller than key_count(): keys
            // E0, 06, 06 would give 2 against 3.
            const std::set<std::uint8_t> distinct(keys.keys.begin(),
                                                  keys.keys.begin() + keys.key_count());
            QVERIFY2(int(distinct.size()) == keys.key_count(), what);
        }
    }
}

void tst_function_codes::codes_are_unique_within_a_kind()
{
    // Kind "3" is one list; kind "4" is three lists whose ranges must not meet.
    QCOMPARE(function_tables::media_functions().first_code, 1);
    QCOMPARE(function_tables::media_functions().size(), 7);
    // insert().second is false for a code already present, so overlapping lists fail at the first
    // shared number, which is given as the message.
    std::set<int> key_function_codes;
    for (const function_list* list : {&function_tables::unlisted_functions(),
                                      &function_tables::windows_shortcuts(),
                                      &function_tables::common_shortcuts()}) {
        for (int code = list->first_code; code <= list->last_code(); ++code)
            QVERIFY2(key_function_codes.insert(code).second, qPrintable(QString::number(code)));
    }
    QCOMPARE(int(key_function_codes.size()), 5 + 18 + 20);
    QCOMPARE(function_tables::windows_shortcuts().first_code, 200);
    QCOMPARE(function_tables::common_shortcuts().first_code, 300);
    QCOMPARE(function_tables::unlisted_functions().first_code, 100);
}

void tst_function_codes::every_game_action_is_complete()
{
    const std::vector<int> action_counts = {32, 33, 20, 27, 47, 51, 43, 34, 44, 41, 32};
    const auto& games = game_tables::games();
    QCOMPARE(int(games.size()), int(action_counts.size()));

    int total = 0;
    for (int g = 0; g < int(games.size()); ++g) {
        const function_list& actions = games[g].actions;
        // The position in the table fixes the first code: the game at index 6 must start at 700,
        // and with 43 actions it ends at 742.
        QCOMPARE(actions.first_code, (g + 1) * 100);
        QCOMPARE(actions.size(), action_counts[g]);
        QVERIFY(games[g].caption && *games[g].caption);
        // Declared inside the loop, so two games may share a caption while one game may not repeat
        // it. QByteArray compares the text, where plain pointers would compare addresses.
        std::set<QByteArray> captions;
        for (int code = actions.first_code; code <= actions.last_code(); ++code) {
            const function_entry* action = actions.find(code);
            QVERIFY(action && action->caption && *action->caption);
            QVERIFY2(captions.insert(action->caption).second, action->caption);
            QCOMPARE(packets_of(&function_key_cmd::function_game_key, code).size(), 1);
        }
        total += actions.size();
    }
    QCOMPARE(total, 404);
}

QTEST_GUILESS_MAIN(tst_function_codes)
#include "tst_function_codes.moc"
