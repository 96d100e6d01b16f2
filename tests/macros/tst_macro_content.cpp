// The macro content rules as plain functions: delays, text codes, names,
// the export text, the event table and the text editor's key table.
#include "macros/macro_content.h"
#include "macros/macro_event_table.h"
#include "macros/macro_file_rules.h"
#include "macros/text_capture_table.h"

#include <QtTest>

// Checks the macro rules as functions of their arguments, with no folder, window or page involved.
// QtTest runs a slot that has a partner ending in _data once for each row the partner adds, and
// QFETCH takes the row's columns out by name. The rows hold exact results, so a changed limit,
// rounding or file layout fails under a row's name. The event table cases fill a macro_event_table
// in memory and look at what it finds, refuses or hands over for storage. No state passes from one
// slot to the next.
class tst_macro_content : public QObject
{
    Q_OBJECT

private slots:
    void recorded_delays_data();
    void recorded_delays();
    void edited_delays_data();
    void edited_delays();
    void default_delays_data();
    void default_delays();
    void text_codes_data();
    void text_codes();
    void signed_usages();
    void macro_names_data();
    void macro_names();
    void copy_names();
    void export_text_of_a_key_macro();
    void export_text_of_a_text_macro();
    void partners_data();
    void partners();
    void load_and_store_round_trip();
    void table_holds_at_most_100_events();
    void capture_table_data();
    void capture_table();
};

// The expected delays are whole steps of 50 ms, rounded down and held between 0 and 12000. So 120
// gives two steps, 100, and 49 gives none; 12049 loses its 49 by the rounding, while 20000 needs
// the limit.
void tst_macro_content::recorded_delays_data()
{
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<int>("delay");
    // A row's value must have exactly the type of its column, hence qint64(0): a bare 0 is an int,
    // and QtTest stops on the mismatch.
    QTest::newRow("none") << qint64(0) << 0;
    QTest::newRow("49 ms") << qint64(49) << 0;
    QTest::newRow("50 ms") << qint64(50) << 50;
    QTest::newRow("120 ms rounds down") << qint64(120) << 100;
    QTest::newRow("300 ms") << qint64(300) << 300;
    QTest::newRow("12049 ms") << qint64(12049) << 12000;
    QTest::newRow("20 s capped") << qint64(20000) << 12000;
    QTest::newRow("a day capped") << qint64(86400000) << 12000;
    QTest::newRow("clock went back") << qint64(-80) << 0;
}

void tst_macro_content::recorded_delays()
{
    QFETCH(qint64, elapsed);
    QFETCH(int, delay);
    QCOMPARE(recorded_delay(elapsed), delay);
}

// Typed delays go to the nearest 10, halves upwards, with the same limit of 12000: 1234 gives 1230
// and 1235 gives 1240. Recorded delays use steps of 50, so neither function can replace the other.
void tst_macro_content::edited_delays_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("delay");
    QTest::newRow("12345 capped") << "12345" << 12000;
    QTest::newRow("1234 down") << "1234" << 1230;
    QTest::newRow("1235 up") << "1235" << 1240;
    // The rounding alone brings 11996 up to 12000, so the result has to be in range after the
    // rounding, not only before it.
    QTest::newRow("11996 stays in range") << "11996" << 12000;
    QTest::newRow("not a number") << "xyz" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("negative") << "-40" << 0;
    // This number fits no 64-bit integer, so a plain conversion would fail as for "xyz" and give
    // 0. Too large a number has to be told from no number, and capped.
    QTest::newRow("huge") << "99999999999999999999" << 12000;
}

void tst_macro_content::edited_delays()
{
    QFETCH(QString, text);
    QFETCH(int, delay);
    QCOMPARE(edited_delay(text), delay);
}

// Default delays go to the nearest 10 with halves upwards, except that a value above 0 never
// becomes 0: 3 gives 10, where plain rounding would give 0. Only a typed 0 means no delay.
void tst_macro_content::default_delays_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("0 stays") << 0 << 0;
    QTest::newRow("3 up to 10") << 3 << 10;
    QTest::newRow("7 up") << 7 << 10;
    QTest::newRow("23 down") << 23 << 20;
    QTest::newRow("25 up") << 25 << 30;
    QTest::newRow("27 up") << 27 << 30;
    QTest::newRow("240 stays") << 240 << 240;
    QTest::newRow("9999 up") << 9999 << 10000;
}

void tst_macro_content::default_delays()
{
    QFETCH(int, typed);
    QFETCH(int, stored);
    QCOMPARE(rounded_default_delay(typed), stored);
}

void tst_macro_content::text_codes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QString>("untypable");
    // Shift (225) comes before the key of a capital or shifted symbol.
    QTest::newRow("capitals, spaces and shifted symbols")
        << "Hello there, world!" << "225,11,8,15,15,18,44,23,11,8,21,8,54,44,26,18,21,15,7,225,30" << "";
    QTest::newRow("plain keys of their own") << "a=b c" << "4,46,5,44,6" << "";
    QTest::newRow("digits") << "1090" << "30,39,38,39" << "";
    QTest::newRow("period and backslash") << "a.b\\" << "4,55,5,49" << "";
    QTest::newRow("question mark with Shift") << "?/" << "225,56,84" << "";
    QTest::newRow("double quote with Shift") << "\"x\"" << "225,52,27,225,52" << "";
    // The codes hold just the z, 29. The second é is not named again, and the untypable characters
    // keep the order in which they first appear.
    QTest::newRow("no key types them, each named once")
        << QString::fromUtf8("é€zé") << "29" << QString::fromUtf8("é€");
}

void tst_macro_content::text_codes()
{
    QFETCH(QString, text);
    QFETCH(QString, codes);
    QFETCH(QString, untypable);
    const typed_text typed = text_macro_codes(text);
    QCOMPARE(joined_codes(typed.codes), codes);
    QCOMPARE(typed.untypable, untypable);
}

// A usage is written as a signed 8-bit number: 0xE0 is 224, and 224 - 256 = -32, while 0x3E stays
// 62 because it is below 128. Reading such a text back has to undo this.
void tst_macro_content::signed_usages()
{
    QCOMPARE(signed_usage_text(0xE0), QStringLiteral("-32"));
    QCOMPARE(signed_usage_text(0xE1), QStringLiteral("-31"));
    QCOMPARE(signed_usage_text(0xE2), QStringLiteral("-30"));
    QCOMPARE(signed_usage_text(0x3E), QStringLiteral("62"));
    QCOMPARE(signed_usage_text(0), QStringLiteral("0"));
}

void tst_macro_content::macro_names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("acceptable");
    QTest::newRow("plain") << "Combo 2" << true;
    QTest::newRow("unicode") << QString::fromUtf8("Ärger") << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("dot") << "v1.2" << false;
    // Key files hold their macro names in one comma-separated list, so a comma in a name would
    // split it into two entries.
    QTest::newRow("comma") << "a,b" << false;
    QTest::newRow("star") << "a*" << false;
    QTest::newRow("bar") << "a|b" << false;
    QTest::newRow("colon") << "c:" << false;
    QTest::newRow("quote") << "say \"hi\"" << false;
    QTest::newRow("angle") << "<x>" << false;
    QTest::newRow("question") << "why?" << false;
    // The name is put together from parts because a string literal with the NUL inside would end
    // there, leaving the acceptable name "a".
    QTest::newRow("nul") << QString("a") + QChar(0) + "b" << false;
    QTest::newRow("Default Macro") << "Default Macro" << false;
    QTest::newRow("Default Text") << "Default Text" << false;
}

void tst_macro_content::macro_names()
{
    QFETCH(QString, name);
    QFETCH(bool, acceptable);
    QCOMPARE(is_acceptable_macro_name(name), acceptable);
}

// Only the endings _01 to _14 count as copy numbers and are taken off; _00 and _15 stay part of
// the name. Taking them off lets a copy of "Macro 1_01" count on as "Macro 1_02" rather than grow
// a second ending.
void tst_macro_content::copy_names()
{
    QCOMPARE(copy_base_name("Macro 1"), QStringLiteral("Macro 1"));
    QCOMPARE(copy_base_name("Macro 1_01"), QStringLiteral("Macro 1"));
    QCOMPARE(copy_base_name("Macro 1_14"), QStringLiteral("Macro 1"));
    QCOMPARE(copy_base_name("Macro 1_15"), QStringLiteral("Macro 1_15"));
    QCOMPARE(copy_base_name("Macro 1_00"), QStringLiteral("Macro 1_00"));
    QCOMPARE(copy_name("Macro 1", 1), QStringLiteral("Macro 1_01"));
    QCOMPARE(copy_name("Macro 1", 9), QStringLiteral("Macro 1_09"));
    QCOMPARE(copy_name("Macro 1", 14), QStringLiteral("Macro 1_14"));
}

// The sixth of the eight values is the macro's type and selects the layout that is written. For a
// key macro the others are count, names, states, delays, event bytes, delay mode and default
// delay.
void tst_macro_content::export_text_of_a_key_macro()
{
    const QString zeros = QStringList(QVector<QString>(64, "0").toList()).join(',');
    const std::array<QString, 8> values { "0", "0", "0", "0", zeros, "0", "0", "10" };
    QCOMPARE(macro_export_text(values), QByteArray("[Setting]\n"
                                                   "macro_type=\"0\"\n"
                                                   "macro_key_count=\"0\"\n"
                                                   "macro_key=\"0\"\n"
                                                   "macro_key_state=\"0\"\n"
                                                   "macro_key_delaytime=\"0\"\n"
                                                   "macro_cmd_str=\"")
                                            + zeros.toLatin1()
                                            + "\"\n"
                                              "macro_del_type=\"0\"\n"
                                              "macro_user_del_time=\"10\"\n");
}

void tst_macro_content::export_text_of_a_text_macro()
{
    // Text macros are typed by users: quotes and backslashes are escaped so
    // that an import reads the text back as it was.
    const std::array<QString, 8> values { "say \"hi\" \\o/", "22,4,28", "3", "Ctrl", "null", "1", "-32", "0" };
    // The lines do not follow the order of the array: the codes and their count, second and third
    // in it, come after the start and end key. Pairing names and values by position would mix them
    // up.
    QCOMPARE(macro_export_text(values), QByteArray("[Setting]\n"
                                                   "macro_type=\"1\"\n"
                                                   "macro_key=\"say \\\"hi\\\" \\\\o/\"\n"
                                                   "macro_staet_key=\"Ctrl\"\n"
                                                   "macro_end_key=\"null\"\n"
                                                   "macro_key_cmd=\"22,4,28\"\n"
                                                   "macro_key_count=\"3\"\n"
                                                   "macro_staet_key_cmd=\"-32\"\n"
                                                   "macro_end_key_cmd=\"0\"\n"));
}

// A partner is an event of the same key in the opposite state. The rows cross a and b on purpose:
// a goes down in row 0 and up in row 3, with all of b between, so a neighbouring row is not
// enough.
void tst_macro_content::partners_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("partner");
    const QStringList names { "a", "b", "b", "a", "c" };
    const QStringList states { "down", "down", "up", "up", "down" };
    QTest::newRow("up finds the down above") << names << states << 3 << 0;
    QTest::newRow("down finds the up below") << names << states << 1 << 2;
    QTest::newRow("no partner") << names << states << 4 << -1;
    // An up event looks only upwards. The down below it starts another press and must not be taken
    // for its partner.
    QTest::newRow("first up has none above") << QStringList { "a", "a" } << QStringList { "up", "down" } << 0 << -1;
}

void tst_macro_content::partners()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, states);
    QFETCH(int, row);
    QFETCH(int, partner);
    macro_event_table table;
    for (int i = 0; i < names.size(); ++i)
        QVERIFY(table.insert(i, { names.at(i), states.at(i), make_macro_event(states.at(i) == "down", 0, 4) }));
    QCOMPARE(table.partner_of(row), partner);
}

// The macro gets no delay texts, only events, so the stored "300,0" has to come out of the event
// bytes: the second and third hold the delay, high byte first, 1 × 256 + 44 = 300. The first byte
// is 60 for down and 92 for up.
void tst_macro_content::load_and_store_round_trip()
{
    key_macro_content macro;
    macro.events = { { 0x3C, 1, 44, 4 }, { 0x5C, 0, 0, 4 } };
    macro.key_names = QStringList { "a", "a" };
    macro.key_states = QStringList { "down", "up" };
    macro_event_table table;
    table.load(macro);
    QCOMPARE(table.size(), 2);
    QCOMPARE(macro_event_delay(table.row(0).event), 300);
    // The delay mode and the default delay are passed in here because the loaded events do not
    // carry them.
    const QMap<QString, QString> stored = table.storage_map(1, 20).value("macro");
    QCOMPARE(stored.value("macro_key"), QStringLiteral("a,a"));
    QCOMPARE(stored.value("macro_key_state"), QStringLiteral("down,up"));
    QCOMPARE(stored.value("macro_key_delaytime"), QStringLiteral("300,0"));
    QCOMPARE(stored.value("macro_cmd_str"), QStringLiteral("60,1,44,4,92,0,0,4"));
    QCOMPARE(stored.value("macro_key_count"), QStringLiteral("2"));
    QCOMPARE(stored.value("macro_del_type"), QStringLiteral("1"));
    QCOMPARE(stored.value("macro_user_del_time"), QStringLiteral("20"));
}

// Loading 500 events keeps 100 without failing, and they load without key names. A full table then
// refuses an insert even at a valid row.
void tst_macro_content::table_holds_at_most_100_events()
{
    key_macro_content macro;
    macro.events = QVector<macro_event>(500, macro_event { 0x3C, 0, 0, 4 });
    macro_event_table table;
    table.load(macro);
    QCOMPARE(table.size(), 100);
    QVERIFY(table.is_full());
    QVERIFY(!table.insert(0, {}));
    table.remove(0);
    // With one row removed 99 are left, so row 99 is the place just after the last and the insert
    // appends. The table is full again afterwards, and 101 lies past its end as well.
    QVERIFY(table.insert(99, {}));
    QVERIFY(!table.insert(101, {}));
}

// Letters keep the name as typed, "A" or "z", while the usage belongs to the key whatever the
// case. Where captured is false, the name and usage only fill their columns and are not compared.
void tst_macro_content::capture_table_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("captured");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("usage");
    QTest::newRow("F5") << int(Qt::Key_F5) << "" << true << "F5" << 0x3E;
    QTest::newRow("F12") << int(Qt::Key_F12) << "" << true << "F12" << 0x45;
    QTest::newRow("Ctrl") << int(Qt::Key_Control) << "" << true << "Ctrl" << 0xE0;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << "" << true << "Shift" << 0xE1;
    QTest::newRow("letter as typed") << int(Qt::Key_A) << "A" << true << "A" << 0x04;
    QTest::newRow("z") << int(Qt::Key_Z) << "z" << true << "z" << 0x1D;
    QTest::newRow("1") << int(Qt::Key_1) << "1" << true << "1" << 0x1E;
    QTest::newRow("0") << int(Qt::Key_0) << "0" << true << "0" << 0x27;
    QTest::newRow("Return") << int(Qt::Key_Return) << "\r" << true << "Enter" << 0x28;
    // Both Enter keys share one name, so the usage alone tells them apart: 0x28 on the main block,
    // 0x58 on the keypad.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "\r" << true << "Enter" << 0x58;
    QTest::newRow("period") << int(Qt::Key_Period) << "." << true << "." << 0x37;
    QTest::newRow("backslash") << int(Qt::Key_Backslash) << "\\" << true << "\\" << 0x31;
    QTest::newRow("AltGr is right Alt") << int(Qt::Key_AltGr) << "" << true << "Alt" << 0xE6;
    QTest::newRow("plus outside") << int(Qt::Key_Plus) << "+" << false << "" << 0;
    QTest::newRow("Super outside") << int(Qt::Key_Super_L) << "" << false << "" << 0;
    QTest::newRow("F13 outside") << int(Qt::Key_F13) << "" << false << "" << 0;
}

void tst_macro_content::capture_table()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, captured);
    QFETCH(QString, name);
    QFETCH(int, usage);
    const std::optional<captured_key> result = capture_text_key(key, text);
    // This comparison leaves the function when it fails, so a key captured against the row does
    // not reach the checks of name and usage.
    QCOMPARE(result.has_value(), captured);
    if (result) {
        QCOMPARE(result->name, name);
        QCOMPARE(int(result->usage), usage);
    }
}

// This main makes a QCoreApplication only. A case that creates a widget would abort here and
// belongs in a program with a QApplication.
QTEST_GUILESS_MAIN(tst_macro_content)
#include "tst_macro_content.moc"
