// Files as the Windows program left them in a user's data folder: CRLF line
// ends, lists in double quotes, non-ASCII text as \x escapes (no codec), keys
// in the INI writer's order. They must read back to the values they hold.
#include "storage/macro_reader.h"
#include "storage/readini.h"
#include "storage_fixture.h"

#include "app/globals.h"

#include <QtTest>

namespace {

// One file to hand to the fixture before the tests run, kept as raw bytes so that line ends and
// escapes arrive just as typed here.
struct stored_file {
    // UTF-8 bytes, turned into a QString in initTestCase(). In the one non-ASCII path the space
    // after \x8f also ends the C++ escape, which would go on taking hex digits.
    const char* path;
    QByteArray content;
};

// Joins count copies of item, so count - 1 commas come out: list(2, "0") gives 0,0 and list(102,
// "") gives 101 bare commas, which stand for 102 empty fields.
QByteArray list(int count, const char* item)
{
    QByteArrayList items;
    for (int i = 0; i < count; ++i)
        items.append(item);
    return items.join(',');
}

QVector<stored_file> windows_files()
{
    // Each of the three lists must have the 108 fields that key_assignments() checks; here 3 + 2 +
    // 2 + 101.
    QByteArray types = "0,1,2," + list(2, "0") + ",5,6," + list(101, "0");
    // The text 102 is itself the seventh field and the 101 commas behind it add 101 empty ones: 7
    // + 101 = 108. Backslashes are doubled once for C++ and once for the file, so four here are
    // two in the file and one in the value.
    QByteArray files = ",Ctrl,\\x5b8f 1,,,C:\\\\Games\\\\run.exe,102" + list(102, "");
    // Six fields, then a comma and 102 empty ones: 6 + 102 = 108.
    QByteArray onces = ",-32,1,,,0," + list(102, "");
    return {
        { "/system/language.ini", "[Setting]\r\nlanguage=2\r\n" },
        { "/system/keyboard_layout.ini", "[Setting]\r\nkeyboard_layout=0\r\n" },
        { "/system/password.ini", "[Setting]\r\npassword=1234\r\n" },
        { "/system/profile_connect.ini",
          "[Setting]\r\n1=PROFILE 1\r\n2=\\x6e38\\x620f\r\n3=PROFILE 3\r\n4=PROFILE 4\r\n5=PROFILE 5\r\n6=PROFILE 6\r\n" },
        { "/PROFILE/PROFILE 1/lightfile/light_apply.ini",
          "[Setting]\r\nbir=3\r\ncolor_b=64\r\ncolor_g=128\r\ncolor_r=255\r\neffect=9\r\nmode=1\r\nmode2=2\r\n"
          "pattern=4\r\nspeed=2\r\nsync=1\r\n" },
        { "/PROFILE/PROFILE 1/lightfile/CUSTOMIZED.ini",
          "[Setting]\r\ncolor_b=\"" + list(111, "7") + "\"\r\ncolor_g=\"" + list(111, "0") + "\"\r\ncolor_r=\""
              + list(111, "255") + "\"\r\n" },
        { "/PROFILE/PROFILE 1/lightfile/pattern/pattern1.ini",
          "[Setting]\r\nBColor=\"0,0,0,0,0,255,0,0,0,0,255\"\r\nGColor=\"0,0,0,0,0,255,0,0,0,0,0\"\r\n"
          "RColor=\"255,0,0,0,0,0,0,0,0,0,0\"\r\nVColor=\"255,0,0\"\r\nYValue=\"1,0,0,0,0,1,0,0,0,0,1\"\r\n" },
        { "/PROFILE/PROFILE 1/macro/macro_file.ini",
          "[Setting]\r\nfile=\"" + files + "\"\r\nonce=\"" + onces + "\"\r\ntype=\"" + types + "\"\r\n" },
        { "/macrofile/\xe5\xae\x8f 1.ini",
          "[Setting]\r\nmacro_cmd_str=\"60,0,150,4,92,0,0,4\"\r\nmacro_del_type=1\r\nmacro_key=\"a,a\"\r\n"
          "macro_key_count=2\r\nmacro_key_delaytime=\"150,0\"\r\nmacro_key_state=\"down,up\"\r\nmacro_type=0\r\n"
          "macro_user_del_time=30\r\n" },
        { "/macrofile/Text 1.ini",
          "[Setting]\r\nmacro_end_key=Enter\r\nmacro_end_key_cmd=40\r\nmacro_key=gg \\x4e2d\\\"x\\\"\r\n"
          "macro_key_cmd=\"10,10\"\r\nmacro_key_count=2\r\nmacro_staet_key=Alt\r\nmacro_staet_key_cmd=-30\r\n"
          "macro_type=1\r\n" },
    };
}

} // namespace

// Qt Test runs the slots in the order they are declared. rewrite_keeps_other_keys() changes a file
// whose old values macros() compares, so it has to stay behind it.
class tst_windows_files : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void system_files();
    void profile_lighting();
    void key_assignments();
    void macros();
    void rewrite_keeps_other_keys();

private:
    // Shared by all tests: the files are put in once, not anew for each test, so a change made by
    // one is seen by those after it.
    storage_fixture* fx_ = nullptr;
};

void tst_windows_files::initTestCase()
{
    fx_ = new storage_fixture;
    for (const stored_file& file : windows_files())
        fx_->put(QString::fromUtf8(file.path), file.content);
}

void tst_windows_files::cleanupTestCase()
{
    delete fx_;
}

void tst_windows_files::system_files()
{
    QCOMPARE(readini::read_language(), QStringLiteral("2"));
    QCOMPARE(readini::read_layout(), QStringLiteral("0"));
    QCOMPARE(readini::read_password(), QStringLiteral("1234"));
    // The result counts from 0 and the keys from 1, so links[1] is key 2 and links[5] is key 6.
    const auto links = readini::readini_profile_connect();
    QCOMPARE(links[1], QString::fromUtf8("游戏"));
    QCOMPARE(links[5], QStringLiteral("PROFILE 6"));
}

void tst_windows_files::profile_lighting()
{
    // The record has its own order, not that of the file: effect, mode, mode2, red, green, blue,
    // speed, bir, pattern, sync.
    const auto record = readini::readini_profile_light_cmd("PROFILE 1");
    QCOMPARE(QStringList(record.begin(), record.end()),
             QStringList({ "9", "1", "2", "255", "128", "64", "2", "3", "4", "1" }));
    keyboard_layout_code = 1;
    const auto colours = readini::readini_light_system_color_file("PROFILE 1");
    // Set back before the first comparison: a failing QCOMPARE leaves the function at once, and
    // the later tests would run with the 1.
    keyboard_layout_code = 0;
    // The file holds 111 values for each colour; with layout code 1 four zeros must follow them,
    // 115 in all.
    QCOMPARE(colours[0], QString::fromLatin1(list(111, "255") + ",0,0,0,0"));
    QCOMPARE(colours[2], QString::fromLatin1(list(111, "7") + ",0,0,0,0"));
    // Index 0 stands for pattern1.ini. Entry 2 is its BColor and entry 4 its YValue.
    const auto pattern = readini::readini_light_pattern_file(0, "PROFILE 1");
    QCOMPARE(pattern[2], QStringLiteral("0,0,0,0,0,255,0,0,0,0,255"));
    QCOMPARE(pattern[4], QStringLiteral("1,0,0,0,0,1,0,0,0,0,1"));
}

void tst_windows_files::key_assignments()
{
    const auto lists = readini::readini_macro_system_file("PROFILE 1");
    // split() keeps empty parts by default; the counts below rely on that, since nearly all fields
    // of files and onces are empty.
    const QStringList types = lists[0].split(','), files = lists[1].split(','), onces = lists[2].split(',');
    QCOMPARE(types.size(), 108);
    QCOMPARE(files.size(), 108);
    QCOMPARE(onces.size(), 108);
    QCOMPARE(types.mid(0, 7), QStringList({ "0", "1", "2", "0", "0", "5", "6" }));
    QCOMPARE(files.at(2), QString::fromUtf8("宏 1"));
    QCOMPARE(files.at(5), QStringLiteral("C:\\Games\\run.exe"));
    QCOMPARE(onces.at(1), QStringLiteral("-32"));
}

void tst_windows_files::macros()
{
    const QString key_macro = QString::fromUtf8("宏 1");
    const auto values = readini::readini_file(key_macro);
    // Order of the values: key count, keys, states, delays, command string, macro_type,
    // macro_del_type, macro_user_del_time. The rewrite test uses the same indexes.
    QCOMPARE(QStringList(values.begin(), values.end()),
             QStringList({ "2", "a,a", "down,up", "150,0", "60,0,150,4,92,0,0,4", "0", "1", "30" }));
    const key_macro_content events = read_key_macro(key_macro);
    QCOMPARE(events.events.size(), 2);
    QCOMPARE(key_macro_content::delay(events.events.first()), 150);

    const auto text = readini::readini_file("Text 1");
    QCOMPARE(QStringList(text.begin(), text.end()),
             QStringList({ QString::fromUtf8("gg 中\"x\""), "10,10", "2", "Alt", "Enter", "1", "-30", "40" }));
    // The file has the start code as a signed number: -30 becomes the byte 256 - 30 = 226, which
    // is 0xE2. 40 is the same either way.
    const text_macro_content typed = read_text_macro("Text 1");
    QCOMPARE(int(typed.start_code), 0xE2);
    QCOMPARE(int(typed.end_code), 40);
}

void tst_windows_files::rewrite_keeps_other_keys()
{
    // Changes macro_del_type, entry 6, from the 1 in the file to 2; entries 4 and 1 stand for the
    // keys that must survive the rewrite.
    QVERIFY(readini::write_macro_del_time_type(QString::fromUtf8("宏 1"), 2));
    const auto values = readini::readini_file(QString::fromUtf8("宏 1"));
    QCOMPARE(values[6], QStringLiteral("2"));
    QCOMPARE(values[4], QStringLiteral("60,0,150,4,92,0,0,4"));
    QCOMPARE(values[1], QStringLiteral("a,a"));
}

// Runs on a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(tst_windows_files)
#include "tst_windows_files.moc"
