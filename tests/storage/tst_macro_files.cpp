/*
 * Checks the storage of key macros, text macros and the per-profile key assignment that binds
 * macros to keys. Macros live as one ini file each in the macrofile folder, shared by the
 * profiles; an assignment is three parallel lists in a profile's own file. The tests write through
 * readini, then compare exact file bytes and read back through both the plain string readers and
 * read_key_macro or read_text_macro. Others put damaged, oversized or linked files in place and
 * expect bounded values or the same result as for a missing macro. Each test works in its own
 * storage_fixture.
 */
#include "storage/macro_names.h"
#include "storage/macro_reader.h"
#include "storage/readini.h"
#include "storage_fixture.h"

#include <QtTest>

namespace {

const QString profile = QStringLiteral("PROFILE 2");
const char* const key_assignment_file = "/PROFILE/PROFILE 2/macro/macro_file.ini";

// Puts the three lists under the section name the assignment writer is given in these tests. Each
// argument is one comma-joined text with an item per key. Lengths are not checked here, so a test
// can also pass lists that do not match.
readini_map assignment_map(const QString& type, const QString& file, const QString& once)
{
    readini_map map;
    map[QStringLiteral("macro_file")] = { { "type", type }, { "file", file }, { "once", once } };
    return map;
}

} // namespace

class tst_macro_files : public QObject
{
    Q_OBJECT

private slots:
    void key_assignment_file_content();
    void key_assignment_negative_code_round_trip();
    void key_assignment_lists_of_unequal_length_refused();
    void key_assignment_reader_bounds_data();
    void key_assignment_reader_bounds();
    void new_key_macro_content();
    void new_text_macro_content();
    void new_macro_never_overwrites();
    void new_macro_numbers_data();
    void new_macro_numbers();
    void new_macro_numbers_skip_names_keys_bind_data();
    void new_macro_numbers_skip_names_keys_bind();
    void recorded_key_macro_content();
    void delay_settings_change_one_key();
    void text_macro_file_content();
    void import_text_macro();
    void import_key_macro_from_file_without_type();
    void import_refusals();
    void import_keeps_typed_forms_as_text();
    void import_of_marked_forms_data();
    void import_of_marked_forms();
    void typed_forms_and_over_size();
    void texts_like_typed_forms_round_trip_data();
    void texts_like_typed_forms_round_trip();
    void links_are_not_macros();
    void key_macro_reader_bounds_data();
    void key_macro_reader_bounds();
    void text_macro_reader_bounds_data();
    void text_macro_reader_bounds();
};

// An assignment with nothing bound has 108 zeros as types and 108 empty items in the other lists.
// The file is sorted by key name, so file comes first, but the reader returns type, file, once.
void tst_macro_files::key_assignment_file_content()
{
    storage_fixture fx;
    QVERIFY(fx.make_profile(profile));
    const QString types = repeated("0", 108);
    const QString empty = repeated("", 108);
    QVERIFY(readini::writeini_macro_system_file(profile, assignment_map(types, empty, empty)));
    QCOMPARE(fx.file(key_assignment_file),
             "[Setting]\nfile=\"" + empty.toLatin1() + "\"\nonce=\"" + empty.toLatin1() + "\"\ntype=\""
                 + types.toLatin1() + "\"\n");
    // 108 empty items are 107 commas and nothing else. An item too few would shift or lose keys on
    // reading.
    QCOMPARE(empty.count(','), 107);
    const auto lists = readini::readini_macro_system_file(profile);
    QCOMPARE(lists[0], types);
    QCOMPARE(lists[1], empty);
    QCOMPARE(lists[2], empty);
    // Both readers must give the same three lists for the same profile.
    const auto same = readini::readini_ini_file(profile);
    QCOMPARE(QStringList(same.begin(), same.end()), QStringList(lists.begin(), lists.end()));
}

// Key codes above 127 are stored as signed bytes. 0xE0 is 224, which as qint8 is 224 - 256 = -32;
// the cast back to quint8 gives 224 again. A reader that clamped negative codes to 0 would lose
// them.
void tst_macro_files::key_assignment_negative_code_round_trip()
{
    storage_fixture fx;
    QVERIFY(fx.make_profile(profile));
    // onces copies files while it still holds 108 empty items; the changes below touch each list
    // on its own.
    QStringList types = repeated("0", 108).split(','), files = repeated("", 108).split(','),
                onces = files;
    types[3] = "1";
    files[3] = "Ctrl";
    onces[3] = QString::number(qint8(0xE0));
    types[4] = "2";
    files[4] = "Macro 1";
    onces[4] = "2";
    QVERIFY(readini::writeini_macro_system_file(profile, assignment_map(types.join(','), files.join(','), onces.join(','))));
    const auto lists = readini::readini_macro_system_file(profile);
    const QStringList once = lists[2].split(',');
    QCOMPARE(once.at(3), QStringLiteral("-32"));
    QCOMPARE(quint8(once.at(3).toInt()), quint8(0xE0));
    QCOMPARE(lists[1].split(',').at(4), QStringLiteral("Macro 1"));
    QCOMPARE(lists[0].split(',').at(4), QStringLiteral("2"));
}

void tst_macro_files::key_assignment_lists_of_unequal_length_refused()
{
    storage_fixture fx;
    QStringList files = repeated("", 108).split(',');
    files[5] = "https://example.org/a,b"; // a comma inside one value shifts every later key
    // The comma makes files 109 items long against 108 in the other two lists. The writer refuses
    // the whole assignment, since items are matched to keys by position alone.
    QVERIFY(!readini::writeini_macro_system_file(
        profile, assignment_map(repeated("5", 108), files.join(','), repeated("", 108))));
    // The refusal must come before anything is written, so no file exists afterwards.
    QCOMPARE(fx.file(key_assignment_file), QByteArray("<missing>"));
}

void tst_macro_files::key_assignment_reader_bounds_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");
    const QString zeros = repeated("0", 108), empty = repeated("", 108);
    QTest::newRow("missing file") << QByteArray() << QStringList { zeros, empty, empty };
    // Short lists are filled up to 108 items, types with 0 and the other two with empty text. "A"
    // followed by 107 commas is A and 107 empty items.
    QTest::newRow("short lists") << QByteArray("[Setting]\r\ntype=\"1,2\"\r\nfile=\"A\"\r\n")
                                 << QStringList { "1,2," + repeated("0", 106), "A" + empty, empty };
    // A type that is not known becomes 0 and is not moved to the nearest valid one as other
    // numbers are: 9 and 10 give 0, while 7 is kept. Moving it would give the key a function
    // nobody chose.
    QTest::newRow("unknown kinds") << QByteArray("[Setting]\ntype=\"9,-1,x,,7,10\"\n")
                                   << QStringList { "0,0,0,0,7," + repeated("0", 103), empty, empty };
    // 108 is a minimum, not a limit. The 112 types are kept and the missing lists are made just as
    // long, so that one index fits all three.
    QTest::newRow("longer list kept") << QByteArray("[Setting]\ntype=\"" + repeated("3", 112).toLatin1() + "\"\n")
                                      << QStringList { repeated("3", 112), repeated("", 112), repeated("", 112) };
    // Without quotes the commas make this a list value, which reads as missing, so the types are
    // the default zeros and not ones.
    QTest::newRow("unquoted list") << QByteArray("[Setting]\ntype=1,1,1\n") << QStringList { zeros, empty, empty };
}

void tst_macro_files::key_assignment_reader_bounds()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    storage_fixture fx;
    if (!content.isNull())
        fx.put(key_assignment_file, content);
    const auto lists = readini::readini_macro_system_file(profile);
    QCOMPARE(QStringList(lists.begin(), lists.end()), expected);
}

// The number given becomes part of the file name, Macro 4. A new key macro has a count of 0 and 64
// zeros as command bytes.
void tst_macro_files::new_key_macro_content()
{
    storage_fixture fx;
    QVERIFY(readini::newini_file(4));
    const QByteArray zeros = repeated("0", 64).toLatin1();
    QCOMPARE(fx.file("/macrofile/Macro 4.ini"),
             "[Setting]\nmacro_cmd_str=\"" + zeros + "\"\nmacro_del_type=0\nmacro_key=0\nmacro_key_count=0\n"
             "macro_key_delaytime=0\nmacro_key_state=0\nmacro_type=0\nmacro_user_del_time=10\n");
    const auto values = readini::readini_file(QStringLiteral("Macro 4"));
    // The reader's order is count, key names, key states, delays, command bytes, type, delay type,
    // user delay.
    QCOMPARE(QStringList(values.begin(), values.end()),
             QStringList({ "0", "0", "0", "0", QString::fromLatin1(zeros), "0", "0", "10" }));
    QVERIFY(is_key_macro(QStringLiteral("Macro 4")));
    // The count decides how many events there are: the 64 stored zeros would make 16 groups of
    // four, but a count of 0 gives none.
    QVERIFY(read_key_macro(QStringLiteral("Macro 4")).events.isEmpty());
}

// The type 1 marks a text macro. The misspelled key macro_staet_key is part of the file format:
// written any other way, existing files would lose their start key.
void tst_macro_files::new_text_macro_content()
{
    storage_fixture fx;
    QVERIFY(readini::newini_text_file(2));
    QCOMPARE(fx.file("/macrofile/Text 2.ini"),
             QByteArray("[Setting]\nmacro_end_key=null\nmacro_end_key_cmd=0\nmacro_key=\nmacro_key_cmd=0\n"
                        "macro_key_count=0\nmacro_staet_key=null\nmacro_staet_key_cmd=0\nmacro_type=1\n"));
    const auto values = readini::readini_file(QStringLiteral("Text 2"));
    // For a text macro the order is text, codes, count, start key name, end key name, type, start
    // code, end code.
    QCOMPARE(QStringList(values.begin(), values.end()),
             QStringList({ "", "0", "0", "null", "null", "1", "0", "0" }));
}

// Creating a macro whose file exists fails and leaves the old file byte for byte as it was, so a
// recorded macro cannot be lost this way.
void tst_macro_files::new_macro_never_overwrites()
{
    storage_fixture fx;
    fx.put("/macrofile/Macro 1.ini", "[Setting]\nmacro_type=0\nmacro_key_count=5\n");
    QVERIFY(!readini::newini_file(1));
    QCOMPARE(fx.file("/macrofile/Macro 1.ini"), QByteArray("[Setting]\nmacro_type=0\nmacro_key_count=5\n"));
}

// Each row lists the files present and the numbers expected for the next key macro and the next
// text macro. A 0 means that no new macro can be made.
void tst_macro_files::new_macro_numbers_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<int>("next_key_macro");
    QTest::addColumn<int>("next_text_macro");
    QTest::newRow("empty folder") << QStringList() << 1 << 1;
    // The lowest free number is taken, so with 1 and 3 present the next is 2. Text macros are
    // numbered separately and still start at 1.
    QTest::newRow("gap") << QStringList { "Macro 1.ini", "Macro 3.ini" } << 2 << 1;
    QTest::newRow("only text macros") << QStringList { "Text 1.ini", "Text 2.ini" } << 1 << 3;
    // The exclamation mark is not part of the name; the test strips it and takes the file's
    // permissions away. The file still occupies number 1.
    QTest::newRow("unreadable file counts") << QStringList { "Macro 1.ini!" } << 2 << 1;
    QStringList fifteen { "Default Macro.ini", "Default Text.ini" };
    for (int n = 1; n <= 13; ++n)
        fifteen.append(QStringLiteral("Other %1.ini").arg(n));
    // Two defaults and thirteen others make fifteen macros. No name has the form Macro n or Text
    // n, yet both results are 0: the limit counts macros of every name together.
    QTest::newRow("fifteen entries") << fifteen << 0 << 0;
    QStringList fourteen_and_leftovers = fifteen.mid(0, 14);
    // Fourteen macros leave room for one. None of these names ends in .ini in lower case, so they
    // neither fill the last place nor take a number: Macro 1.ini.lock leaves 1 free.
    fourteen_and_leftovers << "Macro 1.ini.lock" << "Macro 2.ini~" << ".Macro 3.ini.swp" << "notes.txt" << "Old.INI";
    QTest::newRow("leftovers are not macros") << fourteen_and_leftovers << 1 << 1;
    QStringList all_key_macros;
    for (int n = 1; n <= 15; ++n)
        all_key_macros.append(QStringLiteral("Macro %1.ini").arg(n));
    all_key_macros.append("Text 1.ini");
    // Fifteen key macros and one text macro are sixteen, which is over the limit and must give 0
    // just like exactly fifteen.
    QTest::newRow("more than fifteen") << all_key_macros << 0 << 0;
}

void tst_macro_files::new_macro_numbers()
{
    QFETCH(QStringList, present);
    QFETCH(int, next_key_macro);
    QFETCH(int, next_text_macro);
    storage_fixture fx;
    QVERIFY(QDir().mkpath(fx.path("/macrofile")));
    for (QString name : present) {
        const bool unreadable = name.endsWith('!');
        name.remove('!');
        fx.put("/macrofile/" + name, "[Setting]\nmacro_type=0\n");
        // Done after the content is written, since the file cannot be opened for writing once its
        // permissions are gone.
        if (unreadable)
            QFile::setPermissions(fx.path("/macrofile/" + name), QFileDevice::Permissions());
    }
    // The argument selects the kind: false asks for a key macro number, true for a text macro
    // number.
    QCOMPARE(new_macro_number(false), next_key_macro);
    QCOMPARE(new_macro_number(true), next_text_macro);
}

void tst_macro_files::new_macro_numbers_skip_names_keys_bind_data()
{
    QTest::addColumn<QStringList>("work");      // macros bound by keys 0.. of profile Work
    QTest::addColumn<QStringList>("office");    // and of profile Office
    QTest::addColumn<int>("next_key_macro");
    QTest::addColumn<int>("next_text_macro");
    QTest::newRow("none bound") << QStringList() << QStringList() << 2 << 1;
    // Macro 2 has no file but a key still names it. Giving that name to a new macro would silently
    // bind it to the old key, so 3 comes next.
    QTest::newRow("deleted macro bound") << QStringList { "Macro 2" } << QStringList() << 3 << 1;
    // Bindings from both profiles count: 1 exists, 2 is bound in Work and 3 in Office, which
    // leaves 4. Text 1 is bound too, so the next text macro is 2.
    QTest::newRow("bound in two profiles") << QStringList { "Macro 2" } << QStringList { "Macro 3", "Text 1" } << 4 << 2;
    QStringList fifteen;
    for (int n = 2; n <= 16; ++n)
        fifteen.append(QStringLiteral("Macro %1").arg(n));
    // Macro 2 to Macro 16 are bound and Macro 1 exists, so the number is 17. The limit of fifteen
    // applies to the macros that exist, here one, and not to the number in the name.
    QTest::newRow("past fifteen") << fifteen << QStringList() << 17 << 1;
}

// Macro 1 exists; names that keys of any profile are bound to, whose files
// are gone, are never given to a new macro.
void tst_macro_files::new_macro_numbers_skip_names_keys_bind()
{
    QFETCH(QStringList, work);
    QFETCH(QStringList, office);
    QFETCH(int, next_key_macro);
    QFETCH(int, next_text_macro);
    storage_fixture fx;
    QVERIFY(QDir().mkpath(fx.path("/macrofile")));
    QVERIFY(readini::newini_file(1));
    // Writes an assignment file for one profile that binds the given macros. The parameter hides
    // the file-wide profile constant.
    const auto bind = [&fx](const QString& profile, const QStringList& macros) {
        fx.put("/PROFILE/" + profile + "/macro/macro_file.ini", macro_bindings(macros));
    };
    bind("Work", work);
    bind("Office", office);
    QCOMPARE(new_macro_number(false), next_key_macro);
    QCOMPARE(new_macro_number(true), next_text_macro);
}

// Follows a recording from the map to the file and back. The map has no macro_type, yet the file
// still has the 0 that newini_file gave it.
void tst_macro_files::recorded_key_macro_content()
{
    storage_fixture fx;
    QVERIFY(readini::newini_file(1));
    readini_map map;
    map[QStringLiteral("macro")] = { { "macro_key", "a,a" },           { "macro_key_state", "down,up" },
                                     { "macro_key_delaytime", "300,0" }, { "macro_cmd_str", "60,1,44,4,92,0,0,4" },
                                     { "macro_key_count", "2" },         { "macro_user_del_time", "10" },
                                     { "macro_del_type", "0" } };
    QVERIFY(readini::writeini_file(QStringLiteral("Macro 1"), map));
    QCOMPARE(fx.file("/macrofile/Macro 1.ini"),
             QByteArray("[Setting]\nmacro_cmd_str=\"60,1,44,4,92,0,0,4\"\nmacro_del_type=0\nmacro_key=\"a,a\"\n"
                        "macro_key_count=2\nmacro_key_delaytime=\"300,0\"\nmacro_key_state=\"down,up\"\n"
                        "macro_type=0\nmacro_user_del_time=10\n"));
    // Command bytes come in groups of four per event: 60,1,44,4 and then 92,0,0,4. The second and
    // third bytes are the delay, high byte first: 1 * 256 + 44 = 300, which is also the first
    // entry of macro_key_delaytime.
    const key_macro_content macro = read_key_macro(QStringLiteral("Macro 1"));
    QCOMPARE(macro.events.size(), 2);
    QCOMPARE(key_macro_content::delay(macro.events.at(0)), 300);
    // 0x5C is 92, the first byte of the second group. Such a group reads as up, and one that
    // starts with 60 as down.
    QCOMPARE(int(macro.events.at(1)[0]), 0x5C);
    QCOMPARE(int(macro.events.at(1)[3]), 4);
    QCOMPARE(macro.key_states, QStringList({ "down", "up" }));
    QCOMPARE(readini::read_macro_file_cmd_str(QStringLiteral("Macro 1")), QStringLiteral("60,1,44,4,92,0,0,4"));
    QCOMPARE(readini::read_macro_key_dle_time(QStringLiteral("Macro 1")), QStringLiteral("300,0"));
    QCOMPARE(readini::read_macro_file_macro_key_count(QStringLiteral("Macro 1")), QStringLiteral("2"));
}

// Changing a delay setting must leave the rest of the file alone. The expected content is the old
// bytes with just the two values replaced, so a lost or reordered key would show.
void tst_macro_files::delay_settings_change_one_key()
{
    storage_fixture fx;
    QVERIFY(readini::newini_file(3));
    const QByteArray before = fx.file("/macrofile/Macro 3.ini");
    QVERIFY(readini::write_macro_del_time_type(QStringLiteral("Macro 3"), 2));
    QVERIFY(readini::write_macro_user_del_time(QStringLiteral("Macro 3"), 250));
    QByteArray after = before;
    after.replace("macro_del_type=0", "macro_del_type=2").replace("macro_user_del_time=10", "macro_user_del_time=250");
    QCOMPARE(fx.file("/macrofile/Macro 3.ini"), after);
    QCOMPARE(readini::read_macro_file_del_type(QStringLiteral("Macro 3")), QStringLiteral("2"));
    QCOMPARE(readini::read_macro_file_del_time(QStringLiteral("Macro 3")), QStringLiteral("250"));
}

// Arguments are text, macro name, codes, count, start key name, end key name, start code, end
// code. The count of 6 belongs to the codes, not to the eight characters of the text.
void tst_macro_files::text_macro_file_content()
{
    storage_fixture fx;
    QVERIFY(readini::newini_text_file(1));
    QVERIFY(readini::write_text_ini_file(QStringLiteral("Hi there"), QStringLiteral("Text 1"),
                                         QStringLiteral("12,23,11,8,21,8"), 6, QStringLiteral("Ctrl"),
                                         QStringLiteral("null"), QStringLiteral("-32"), QStringLiteral("0")));
    QCOMPARE(fx.file("/macrofile/Text 1.ini"),
             QByteArray("[Setting]\nmacro_end_key=null\nmacro_end_key_cmd=0\nmacro_key=Hi there\n"
                        "macro_key_cmd=\"12,23,11,8,21,8\"\nmacro_key_count=6\nmacro_staet_key=Ctrl\n"
                        "macro_staet_key_cmd=-32\nmacro_type=1\n"));
    const auto cmd = readini::read_macro_text_cmd_file(QStringLiteral("Text 1"));
    QCOMPARE(QStringList(cmd.begin(), cmd.end()), QStringList({ "12,23,11,8,21,8", "6", "-32", "0" }));
    const text_macro_content macro = read_text_macro(QStringLiteral("Text 1"));
    QCOMPARE(macro.codes, QVector<quint8>({ 12, 23, 11, 8, 21, 8 }));
    // The stored -32 is a signed byte; -32 + 256 = 224, which is 0xE0.
    QCOMPARE(int(macro.start_code), 0xE0);
    QCOMPARE(int(macro.end_code), 0);
    QVERIFY(!is_key_macro(QStringLiteral("Text 1")));
}

// An import writes a new file in the program's own form instead of copying bytes: line ends become
// \n, single values lose their quotes and keys are sorted. macro_key_state belongs to key macros,
// so it is dropped for a text macro.
void tst_macro_files::import_text_macro()
{
    storage_fixture fx;
    fx.put("/export/Greeting.ini",
           "[Setting]\r\nmacro_type=\"1\"\r\nmacro_key=\"hello\"\r\nmacro_key_cmd=\"11,8,15,15,18\"\r\n"
           "macro_key_count=\"5\"\r\nmacro_staet_key=\"null\"\r\nmacro_end_key=\"Enter\"\r\n"
           "macro_staet_key_cmd=\"0\"\r\nmacro_end_key_cmd=\"40\"\r\nmacro_key_state=\"down\"\r\n");
    QVERIFY(readini::import_macro_file(fx.path("/export/Greeting.ini"), QStringLiteral("Greeting")));
    QCOMPARE(fx.file("/macrofile/Greeting.ini"),
             QByteArray("[Setting]\nmacro_end_key=Enter\nmacro_end_key_cmd=40\nmacro_key=hello\n"
                        "macro_key_cmd=\"11,8,15,15,18\"\nmacro_key_count=5\nmacro_staet_key=null\n"
                        "macro_staet_key_cmd=0\nmacro_type=1\n"));
}

// Keys missing from the source are written with empty values, so the new file has the full set of
// a key macro. The type stays empty too and is not replaced by a 0.
void tst_macro_files::import_key_macro_from_file_without_type()
{
    storage_fixture fx;
    fx.put("/export/Old.ini", "[Setting]\nmacro_key=\"a,a\"\nmacro_cmd_str=\"60,0,100,4,92,0,0,4\"\nmacro_key_count=2\n");
    QVERIFY(readini::import_macro_file(fx.path("/export/Old.ini"), QStringLiteral("Old")));
    QCOMPARE(fx.file("/macrofile/Old.ini"),
             QByteArray("[Setting]\nmacro_cmd_str=\"60,0,100,4,92,0,0,4\"\nmacro_del_type=\nmacro_key=\"a,a\"\n"
                        "macro_key_count=2\nmacro_key_delaytime=\nmacro_key_state=\nmacro_type=\nmacro_user_del_time=\n"));
    // Without a type it is a key macro, for every reader as for the import.
    QCOMPARE(readini::read_macro_file_type(QStringLiteral("Old")), QString());
    QVERIFY(is_key_macro(QStringLiteral("Old")));
    QCOMPARE(read_key_macro(QStringLiteral("Old")).events.size(), 2);
}

// Each refusal is followed by a check that nothing changed in the macro folder. The reasons are a
// name already in use, a name that leaves the folder, a source that is a folder or does not exist,
// and a source that is too large.
void tst_macro_files::import_refusals()
{
    storage_fixture fx;
    fx.put("/export/Macro 1.ini", "[Setting]\nmacro_type=1\nmacro_key=new\n");
    fx.put("/macrofile/Macro 1.ini", "[Setting]\nmacro_type=1\nmacro_key=old\n");
    QVERIFY(!readini::import_macro_file(fx.path("/export/Macro 1.ini"), QStringLiteral("Macro 1")));
    QCOMPARE(fx.file("/macrofile/Macro 1.ini"), QByteArray("[Setting]\nmacro_type=1\nmacro_key=old\n"));

    QVERIFY(!readini::import_macro_file(fx.path("/export/Macro 1.ini"), QStringLiteral("../escape")));
    // From the macrofile folder ../escape would lead here, one level up.
    QVERIFY(!QFile::exists(fx.path("/escape.ini")));

    QVERIFY(!readini::import_macro_file(fx.path("/export"), QStringLiteral("Folder")));
    QVERIFY(!readini::import_macro_file(fx.path("/export/none.ini"), QStringLiteral("None")));
    // The value alone is 1 MiB, so with the lines before it the file is larger than that.
    fx.put("/export/big.ini", "[Setting]\nmacro_type=1\nmacro_key=" + QByteArray(1024 * 1024, 'x') + "\n");
    QVERIFY(!readini::import_macro_file(fx.path("/export/big.ini"), QStringLiteral("Big")));
    // The one file left is the macro that was there from the start.
    QCOMPARE(QDir(fx.path("/macrofile")).entryList(QDir::Files), QStringList({ "Macro 1.ini" }));
}

void tst_macro_files::import_keeps_typed_forms_as_text()
{
    storage_fixture fx;
    // The type reads as a text that is not "1": a key macro, as a file without it.
    fx.put("/export/Shared.ini", "[Setting]\nmacro_type=" + huge_list + "\nmacro_key=\"a,a\"\n"
                                 "macro_cmd_str=\"60,0,100,4,92,0,0,4\"\nmacro_key_count=2\n");
    QVERIFY(readini::import_macro_file(fx.path("/export/Shared.ini"), QStringLiteral("Shared")));
    // The import wraps such a text in @String(...). QSettings reads that form as the plain text
    // inside, so the value comes back starting with @Variant( and is not decoded, as the next line
    // shows.
    QVERIFY(fx.file("/macrofile/Shared.ini").contains("macro_type=@String(@Variant("));
    QCOMPARE(readini::read_macro_file_type(QStringLiteral("Shared")).left(9), QStringLiteral("@Variant("));
    QCOMPARE(read_key_macro(QStringLiteral("Shared")).events.size(), 2);

    // An unquoted list reads as missing, typed form or not.
    fx.put("/export/Text.ini", "[Setting]\nmacro_type=1\nmacro_key=hello\nmacro_key_count=2\n"
                               "macro_key_cmd=\"11,8\", \\x40DateTime(\\0\\0\\0\\xb\\x7f\\xff\\xff\\xff)\n");
    QVERIFY(readini::import_macro_file(fx.path("/export/Text.ini"), QStringLiteral("Text")));
    QCOMPARE(read_text_macro(QStringLiteral("Text")).text, QStringLiteral("hello"));
    // The stored count of 2 does not create codes: with the code list missing there are none,
    // while the text beside it is still read.
    QVERIFY(read_text_macro(QStringLiteral("Text")).codes.isEmpty());
}

void tst_macro_files::import_of_marked_forms_data()
{
    QTest::addColumn<QByteArray>("file");
    // These three bytes are the UTF-8 byte order mark. Put before a typed form, they keep the @
    // from being the first byte of the value, so a check that looks only there would miss it.
    const QByteArray mark = "\xEF\xBB\xBF";
    QTest::newRow("reported") << mark + "[Setting]\nmacro_type=1\nmacro_key=" + mark + huge_list + "\n";
    // The section header is never closed and the key has no name, so the form must stay text in a
    // malformed file as well.
    QTest::newRow("minimised") << mark + "[Setting\n=" + mark + "@Variant(\\0\\0\\0\\xbut8)\n";
    QTest::newRow("after a quote") << mark + "[Setting]\nmacro_type=\"" + mark + huge_list + "\"\n";
    // \z is no known escape. The mark and the typed form follow straight after it.
    QTest::newRow("after a dropped escape") << mark + "[Setting]\nmacro_key=\\z" + mark + huge_list + "\n";
    QTest::newRow("in a list item") << mark + "[Setting]\nmacro_key_cmd=1, " + mark + huge_list + "\n";
}

// Imported as text, never decoded: the macro reads back without aborting.
void tst_macro_files::import_of_marked_forms()
{
    QFETCH(QByteArray, file);
    storage_fixture fx;
    fx.put("/export/Marked.ini", file);
    QVERIFY(readini::import_macro_file(fx.path("/export/Marked.ini"), QStringLiteral("Marked")));
    // The results are not compared. What counts is that the three readers return, whichever kind
    // of macro the file holds.
    readini::readini_file(QStringLiteral("Marked"));
    read_key_macro(QStringLiteral("Marked"));
    read_text_macro(QStringLiteral("Marked"));
    // The names listed have no .ini ending, and the import has left exactly one macro.
    QCOMPARE(macro_entry_names(), QStringList({ "Marked" }));
}

// Covers files already in the program's folders, which did not pass through an import: typed forms
// inside them, and files over the size bound.
void tst_macro_files::typed_forms_and_over_size()
{
    storage_fixture fx;
    const QByteArray macro = "[Setting]\nmacro_type=0\nmacro_key_count=2\nmacro_cmd_str=\"60,0,100,4,92,0,0,4\"\n";
    fx.put("/macrofile/Shared.ini", macro + "macro_key=" + huge_list + "\n");
    QCOMPARE(read_key_macro(QStringLiteral("Shared")).events.size(), 2);
    // The names are unusable as a list for two keys, yet there are two entries: the number of
    // names follows the events.
    QCOMPARE(read_key_macro(QStringLiteral("Shared")).key_names.size(), 2);
    // The file has no user delay yet, so this write adds the key while the undecoded macro_key
    // stays in place.
    QVERIFY(readini::write_macro_user_del_time(QStringLiteral("Shared"), 20));
    QCOMPARE(readini::read_macro_file_del_time(QStringLiteral("Shared")), QStringLiteral("20"));
    // A value not written stays as the file had it, never decoded.
    QVERIFY(fx.file("/macrofile/Shared.ini").contains("\nmacro_key=" + huge_list + "\n"));

    // Over the bound the file reads as a missing macro, however it goes on.
    fx.put("/macrofile/Big.ini", macro + "macro_key=" + QByteArray(1024 * 1024, 'a') + "\n");
    QVERIFY(read_key_macro(QStringLiteral("Big")).events.isEmpty());
    // Comparing with a macro that does not exist checks all eight values at once. The valid lines
    // ahead of the long one must not be used either.
    QCOMPARE(readini::readini_file(QStringLiteral("Big")), readini::readini_file(QStringLiteral("Missing")));

    // Both hazards in one assignment file: a typed form as type, and enough commas to pass the
    // size bound. PROFILE 3 has no file, so it supplies the defaults to compare with.
    fx.put(key_assignment_file, "[Setting]\ntype=" + huge_list + "\nfile=" + QByteArray(1024 * 1024, ',') + "\n");
    QCOMPARE(readini::readini_ini_file(profile), readini::readini_ini_file(QStringLiteral("PROFILE 3")));
}

// The first column chooses where the text is stored, in a text macro or as one key's item in an
// assignment. The typed form appears at the start, after a comma and after an equals sign, which
// are places where parsing might take it for a value of its own.
void tst_macro_files::texts_like_typed_forms_round_trip_data()
{
    QTest::addColumn<bool>("text_macro");
    QTest::addColumn<QString>("text");
    QTest::newRow("text macro after a comma") << true << "a,@Variant(b)";
    QTest::newRow("text macro starting with it") << true << "@DateTime(x)";
    QTest::newRow("macro name bound to a key") << false << "@Variant(1)";
    QTest::newRow("launch target") << false << "https://example.com/?q=@Variant(x)";
    // The assignment rows contain no comma, since one would make the list longer than the others
    // and the write would be refused.
    QTest::newRow("launch target after equals") << false << "/opt/tool --x=@DateTime(1)";
}

// Texts the program stores itself read back as they were saved; a key
// assignment's list keeps every other key too.
void tst_macro_files::texts_like_typed_forms_round_trip()
{
    QFETCH(bool, text_macro);
    QFETCH(QString, text);
    storage_fixture fx;
    QVERIFY(fx.make_profile(profile));
    if (text_macro) {
        QVERIFY(readini::newini_text_file(1));
        QVERIFY(readini::write_text_ini_file(text, QStringLiteral("Text 1"), QStringLiteral("4"), 1,
                                             QStringLiteral("null"), QStringLiteral("null"), QStringLiteral("0"),
                                             QStringLiteral("0")));
        QCOMPARE(read_text_macro(QStringLiteral("Text 1")).text, text);
        // Rows for text macros end here; the rest applies to assignments.
        return;
    }
    QStringList types = repeated("0", 108).split(','), files = repeated("", 108).split(','), onces = files;
    types[4] = "2";
    files[4] = text;
    // Key 7, behind the text at key 4, is set as well. If the text broke the list, this item would
    // move or vanish.
    types[7] = "1";
    files[7] = "Ctrl";
    QVERIFY(readini::writeini_macro_system_file(
        profile, assignment_map(types.join(','), files.join(','), onces.join(','))));
    // The whole lists are compared, so the other 107 keys are checked along with the text.
    QCOMPARE(readini::readini_ini_file(profile)[1], files.join(','));
    QCOMPARE(readini::readini_ini_file(profile)[0], types.join(','));
}

// A symbolic link in the macro folder must not count as a macro: it is not listed, it reads as a
// missing macro, and it can be neither written nor replaced by an import.
void tst_macro_files::links_are_not_macros()
{
    storage_fixture fx;
    // A valid macro, used for both the link target and the real file, so a different result for
    // Linked can only come from the link.
    const QByteArray outside = "[Setting]\nmacro_type=0\nmacro_key_count=1\nmacro_cmd_str=\"60,0,100,4\"\n";
    fx.put("/outside.ini", outside);
    fx.put("/macrofile/Real.ini", outside);
    QVERIFY(QFile::link(fx.path("/outside.ini"), fx.path("/macrofile/Linked.ini")));
    // /dev/zero never ends, so a reader that opened it and read to the end would not return.
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), fx.path("/macrofile/Zero.ini")));
    QCOMPARE(macro_entry_names(), QStringList({ "Real" }));

    for (const QString& name : { QStringLiteral("Linked"), QStringLiteral("Zero") }) {
        QCOMPARE(readini::readini_file(name), readini::readini_file(QStringLiteral("Missing")));
        QVERIFY(read_key_macro(name).events.isEmpty());
        QVERIFY(!readini::write_macro_user_del_time(name, 20));
        // The source is a good macro; the import is refused because of the target name, which the
        // link already takes.
        QVERIFY(!readini::import_macro_file(fx.path("/macrofile/Real.ini"), name));
    }
    // A write that followed the link would have changed this file.
    QCOMPARE(fx.file("/outside.ini"), outside);
    // A write that replaced the link with a new file would show here.
    QVERIFY(QFileInfo(fx.path("/macrofile/Zero.ini")).isSymLink());
}

void tst_macro_files::key_macro_reader_bounds_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");
    // Seven numbers make one complete group of four, so the count of 9 drops to 1 and the three
    // left over give no event. State and delay are missing and come from the bytes: 60 is down,
    // and 1 * 256 + 44 = 300. The byte list itself is returned uncut.
    QTest::newRow("count beyond events")
        << QByteArray("[Setting]\r\nmacro_type=0\r\nmacro_key_count=9\r\nmacro_cmd_str=\"60,1,44,4,92,0,0\"\r\n")
        << QStringList { "1", "", "down", "300", "60,1,44,4,92,0,0", "0", "0", "0" };
    // 480 numbers are 120 groups, but a macro has at most 100 events, so that is the count. Names,
    // states and delays follow it, with a delay of 92 * 256 + 92 = 23644, while the byte list
    // keeps its 480 numbers.
    QTest::newRow("count over 100")
        << QByteArray("[Setting]\nmacro_type=0\nmacro_key_count=5000\nmacro_cmd_str=\"" + repeated("92", 480).toLatin1() + "\"\n")
        << QStringList { "100", repeated("", 100), repeated("up", 100), repeated(QString::number(92 * 256 + 92), 100),
                         repeated("92", 480), "0", "0", "0" };
    // Bytes are clamped to 0..255, delays to 65535, the delay type 7 to 2 and the count -3 to 0.
    // The stored delay list keeps its two items although there are no events.
    QTest::newRow("negative count and bad values")
        << QByteArray("[Setting]\nmacro_type=0\nmacro_key_count=-3\nmacro_cmd_str=\"999,x,-1,4\"\nmacro_del_type=7\n"
                      "macro_user_del_time=100000\nmacro_key_delaytime=\"70000,5\"\n")
        << QStringList { "0", "", "", "65535,5", "255,0,0,4", "0", "2", "65535" };
    // The single name is filled up to two items, giving "a,". The states are derived from the
    // bytes, 62 as down and 94 as up, and so are the delays: 0 * 256 + 5 = 5, then 0.
    QTest::newRow("lists shorter than count")
        << QByteArray("[Setting]\nmacro_type=0\nmacro_key_count=2\nmacro_cmd_str=\"62,0,5,4,94,0,0,4\"\nmacro_key=a\n")
        << QStringList { "2", "a,", "down,up", "5,0", "62,0,5,4,94,0,0,4", "0", "0", "0" };
}

void tst_macro_files::key_macro_reader_bounds()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    storage_fixture fx;
    fx.put("/macrofile/Bad.ini", content);
    const auto values = readini::readini_file(QStringLiteral("Bad"));
    QCOMPARE(QStringList(values.begin(), values.end()), expected);
    const int count = expected.at(0).toInt();
    const key_macro_content macro = read_key_macro(QStringLiteral("Bad"));
    // Events, names and states must have the same length, so that code going through them can use
    // one index. The count in the string record must agree with it.
    QCOMPARE(macro.events.size(), count);
    QCOMPARE(macro.key_names.size(), count);
    QCOMPARE(macro.key_states.size(), count);
    QCOMPARE(readini::read_macro_file_macro_key_count(QStringLiteral("Bad")), expected.at(0));
}

void tst_macro_files::text_macro_reader_bounds_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("start_code");
    // With nothing but a type, texts are empty and numbers are 0, and the macro has no codes.
    QTest::newRow("only the type") << QByteArray("[Setting]\nmacro_type=1\n")
                                   << QStringList { "", "", "0", "", "", "1", "0", "0" } << 0;
    // Text and codes are both cut to 90, and the count goes down with the codes from 150 to 90. A
    // start code of 224 is accepted in its unsigned form too and gives 0xE0.
    QTest::newRow("long text, many codes")
        << QByteArray("[Setting]\nmacro_type=1\nmacro_key=" + QByteArray(200, 'a') + "\nmacro_key_cmd=\""
                      + repeated("4", 150).toLatin1() + "\"\nmacro_key_count=150\nmacro_staet_key_cmd=224\n")
        << QStringList { QString(90, 'a'), repeated("4", 90), "90", "", "", "1", "224", "0" } << 0xE0;
    // 300 becomes 255, -9 and x become 0, and the count of 12 drops to the four codes there are.
    // Start and end codes may lie between -128 and 255, so -500 gives -128, which as an unsigned
    // byte is 0x80, and 9999 gives 255.
    QTest::newRow("count beyond codes, bad codes")
        << QByteArray("[Setting]\nmacro_type=2\nmacro_key_cmd=\"4,300,-9,x\"\nmacro_key_count=12\n"
                      "macro_staet_key_cmd=-500\nmacro_end_key_cmd=9999\n")
        << QStringList { "", "4,255,0,0", "4", "", "", "2", "-128", "255" } << 0x80;
    // Characters outside ASCII may be stored as \x escapes with their hexadecimal code and must
    // come back as the same text. The start code -31 is -31 + 256 = 225, or 0xE1.
    QTest::newRow("windows escapes")
        << QByteArray("[Setting]\r\nmacro_type=1\r\nmacro_key=\\x4e2d\\x6587 ok\r\nmacro_key_cmd=\"18,14\"\r\n"
                      "macro_key_count=2\r\nmacro_staet_key=Shift\r\nmacro_staet_key_cmd=-31\r\n")
        << QStringList { QString::fromUtf8("中文 ok"), "18,14", "2", "Shift", "", "1", "-31", "0" } << 0xE1;
}

void tst_macro_files::text_macro_reader_bounds()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    QFETCH(int, start_code);
    storage_fixture fx;
    if (!content.isNull())
        fx.put("/macrofile/Bad.ini", content);
    const auto values = readini::readini_file(QStringLiteral("Bad"));
    QCOMPARE(QStringList(values.begin(), values.end()), expected);
    const text_macro_content macro = read_text_macro(QStringLiteral("Bad"));
    // The codes must match the corrected count, not the one stored in the file.
    QCOMPARE(macro.codes.size(), expected.at(2).toInt());
    QCOMPARE(int(macro.start_code), start_code);
}

QTEST_GUILESS_MAIN(tst_macro_files)
#include "tst_macro_files.moc"
