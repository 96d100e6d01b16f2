/*
 * Checks how a profile's light record, customized key colours and light patterns are written to
 * ini files and read back. Writers are compared with the exact bytes of the file, readers with
 * tables that pair raw file content with the values expected. Each test that touches storage first
 * builds its own storage_fixture, and tests that expect a write to succeed call make_profile
 * before it, since writers refuse a profile without a folder. Readers do not fail on missing or
 * bad content but fall back to defaults or limits. The global keyboard_layout_code steers the
 * colour reader, so tests that change it set it back to 0.
 */
#include "storage/readini.h"
#include "storage_fixture.h"

#include "app/globals.h"

#include <QtTest>

namespace {

// Joins count numbers with commas, starting at offset and wrapping after 255 so that they stay
// valid colour values: numbers(3, 1) gives 1,2,3. Different offsets make lists that can be told
// apart.
QString numbers(int count, int offset = 0)
{
    QStringList items;
    for (int i = 0; i < count; ++i)
        items.append(QString::number((i + offset) % 256));
    return items.join(QLatin1Char(','));
}

const QString profile = QStringLiteral("PROFILE 1");

} // namespace

class tst_lighting_files : public QObject
{
    Q_OBJECT

private slots:
    void light_record_file_content();
    void light_record_missing_values_written_empty();
    void light_record_reader_bounds_data();
    void light_record_reader_bounds();
    void customized_file_content();
    void customized_reader_per_layout_data();
    void customized_reader_per_layout();
    void new_pattern_read_back();
    void pattern_file_content_and_numbering();
    void pattern_reader_bounds_data();
    void pattern_reader_bounds();
    void profile_files_refused_data();
    void profile_files_refused();
};

void tst_lighting_files::light_record_file_content()
{
    storage_fixture fx;
    QVERIFY(fx.make_profile(profile));
    readini_map map;
    // This is the order of the array the reader returns, which the loop at the end relies on. The
    // file itself has its keys sorted by name, so bir comes first there but is record[7].
    const QStringList names { "effect", "mode", "mode2", "color_r", "color_g", "color_b", "speed", "bir", "pattern", "sync" };
    const QStringList values { "7", "2", "0", "255", "128", "0", "3", "4", "5", "1" };
    for (int i = 0; i < names.size(); ++i)
        map[QStringLiteral("light")][names.at(i)] = values.at(i);
    QVERIFY(readini::write_profile_light_cmd(profile, map));
    QCOMPARE(fx.file("/PROFILE/PROFILE 1/lightfile/light_apply.ini"),
             QByteArray("[Setting]\nbir=4\ncolor_b=0\ncolor_g=128\ncolor_r=255\neffect=7\nmode=2\nmode2=0\n"
                        "pattern=5\nspeed=3\nsync=1\n"));
    const auto record = readini::readini_profile_light_cmd(profile);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(record[i], values.at(i));
}

// A key absent from the map is still written, with an empty value, so the file has the full set of
// ten keys. Reading such an empty value gives 0.
void tst_lighting_files::light_record_missing_values_written_empty()
{
    storage_fixture fx;
    QVERIFY(fx.make_profile(profile));
    readini_map map;
    map[QStringLiteral("light")][QStringLiteral("effect")] = QStringLiteral("3");
    QVERIFY(readini::write_profile_light_cmd(profile, map));
    QCOMPARE(fx.file("/PROFILE/PROFILE 1/lightfile/light_apply.ini"),
             QByteArray("[Setting]\nbir=\ncolor_b=\ncolor_g=\ncolor_r=\neffect=3\nmode=\nmode2=\npattern=\nspeed=\nsync=\n"));
    const auto record = readini::readini_profile_light_cmd(profile);
    QCOMPARE(record[0], QStringLiteral("3"));
    QCOMPARE(record[6], QStringLiteral("0"));
}

void tst_lighting_files::light_record_reader_bounds_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    // A null QByteArray stands for no file at all: the test then skips writing one. An empty but
    // non-null array would create an empty file.
    QTest::newRow("missing file") << QByteArray() << "0,0,0,0,0,0,0,0,0,0";
    QTest::newRow("crlf factory") << QByteArray("[Setting]\r\neffect=0\r\nmode=0\r\nmode2=0\r\ncolor_r=255\r\n"
                                                "color_g=0\r\ncolor_b=0\r\nspeed=4\r\nbir=4\r\npattern=0\r\nsync=0\r\n")
                                  << "0,0,0,255,0,0,4,4,0,0";
    // Each field has its own upper limit and is moved to the nearest allowed value: effect 12
    // becomes 11, mode 10 becomes 9, pattern 16 becomes 15, sync 2 becomes 1. Negative numbers
    // become 0, and the twenty-digit color_b becomes 255 instead of overflowing.
    QTest::newRow("out of range") << QByteArray("[Setting]\neffect=12\nmode=10\nmode2=-1\ncolor_r=256\ncolor_g=-5\n"
                                                "color_b=99999999999999999999\nspeed=45\nbir=5\npattern=16\nsync=2\n")
                                  << "11,9,0,255,0,255,4,4,15,1";
    // A quoted 1,2 is a single text, and not a number, so speed is 0. The same goes for wave, 4x
    // and true.
    QTest::newRow("not numbers") << QByteArray("[Setting]\neffect=wave\nspeed=\"1,2\"\nbir=4x\nsync=true\n")
                                 << "0,0,0,0,0,0,0,0,0,0";
    // An unquoted comma makes the value a list in the ini format. It reads as missing, so effect
    // is 0 and not 2, while bir on the next line is unaffected.
    QTest::newRow("unquoted list") << QByteArray("[Setting]\neffect=2,3\nbir=3\n") << "0,0,0,0,0,0,0,3,0,0";
    // Sections of the same name are merged and the later value wins: effect is 5, not 1, and speed
    // from the second section is found.
    QTest::newRow("repeated keys and sections") << QByteArray("[Setting]\neffect=1\n[Setting]\neffect=5\nspeed=2\n")
                                                << "5,0,0,0,0,0,2,0,0,0";
    // The last line has no equals sign and gives no value; what came before it is kept.
    QTest::newRow("truncated") << QByteArray("[Setting]\neffect=4\nspe") << "4,0,0,0,0,0,0,0,0,0";
    // These are forms in which QSettings stores typed values. The reader does not decode them: bir
    // would otherwise come out as 4, but is 0.
    QTest::newRow("typed values") << QByteArray("[Setting]\neffect=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x3)\nbir=@ByteArray(4)\n")
                                  << "0,0,0,0,0,0,0,0,0,0";
}

void tst_lighting_files::light_record_reader_bounds()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    storage_fixture fx;
    if (!content.isNull())
        fx.put("/PROFILE/PROFILE 1/lightfile/light_apply.ini", content);
    const auto record = readini::readini_profile_light_cmd(profile);
    // The ten fields are joined into one text, so a failing row shows the whole record at once.
    QCOMPARE(QStringList(record.begin(), record.end()).join(QLatin1Char(',')), expected);
}

// The three channels start at 0, 1 and 2, so a writer or reader that mixed up two channels would
// fail here. The lists are stored in quotes, since an unquoted list would read as missing.
void tst_lighting_files::customized_file_content()
{
    storage_fixture fx;
    QVERIFY(fx.make_profile(profile));
    QVERIFY(readini::writeini_light_customized_color(profile, numbers(115), numbers(115, 1), numbers(115, 2)));
    QCOMPARE(fx.file("/PROFILE/PROFILE 1/lightfile/CUSTOMIZED.ini"),
             "[Setting]\ncolor_b=\"" + numbers(115, 2).toLatin1() + "\"\ncolor_g=\"" + numbers(115, 1).toLatin1()
                 + "\"\ncolor_r=\"" + numbers(115).toLatin1() + "\"\n");
    // Read with layout 2, which keeps fewer entries of a 113-entry file than layouts 1 and 3 do;
    // with 115 stored entries nothing may be cut off.
    keyboard_layout_code = 2;
    const auto colours = readini::readini_light_system_color_file(profile);
    // Set back before the comparisons: a failing QCOMPARE returns from the function at once and
    // would leave the layout changed for later tests.
    keyboard_layout_code = 0;
    QCOMPARE(colours[0], numbers(115));
    QCOMPARE(colours[2], numbers(115, 2));
}

// Whatever the stored length, the reader returns 115 entries. What the table varies is how many of
// the stored entries count for a layout before zeros fill the rest.
void tst_lighting_files::customized_reader_per_layout_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    const QString zeros4 = repeated("0", 4);
    // For layout 2 a 113-entry list counts only up to entry 111: the values 112 and 113 are
    // dropped and four zeros follow. The next two rows keep all 113 and add two zeros.
    QTest::newRow("JP, 113 entries") << 2 << numbers(113, 1) << numbers(111, 1) + "," + zeros4;
    QTest::newRow("ISO, 113 entries") << 1 << numbers(113, 1) << numbers(113, 1) + ",0,0";
    QTest::newRow("KR, 113 entries") << 3 << numbers(113, 1) << numbers(113, 1) + ",0,0";
    QTest::newRow("US, 111 entries") << 0 << numbers(111, 1) << numbers(111, 1) + "," + zeros4;
    QTest::newRow("JP, 200 entries") << 2 << numbers(200, 1) << numbers(115, 1);
    QTest::newRow("US, 5 entries") << 0 << numbers(5, 1) << numbers(5, 1) + "," + repeated("0", 110);
    // The null QString means no file is written.
    QTest::newRow("missing") << 1 << QString() << repeated("0", 115);
    // 300 becomes 255, while -1, x and the empty item become 0; with the 7 that makes five
    // entries, and 110 zeros bring the list to 115.
    QTest::newRow("garbage entries") << 0 << "300,-1,x,,7" << "255,0,0,0,7," + repeated("0", 110);
    // A layout code outside the known ones must not break the read; the result is the same as for
    // layout 0 with this list.
    QTest::newRow("bad layout code") << 9 << numbers(111, 1) << numbers(111, 1) + "," + zeros4;
}

void tst_lighting_files::customized_reader_per_layout()
{
    QFETCH(int, layout);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    storage_fixture fx;
    if (!stored.isNull())
        fx.put("/PROFILE/PROFILE 1/lightfile/CUSTOMIZED.ini",
               "[Setting]\r\ncolor_r=\"" + stored.toLatin1() + "\"\r\ncolor_g=\"" + stored.toLatin1() + "\"\r\n");
    keyboard_layout_code = layout;
    const auto colours = readini::readini_light_system_color_file(profile);
    keyboard_layout_code = 0;
    QCOMPARE(colours[0], expected);
    QCOMPARE(colours[1], expected);
    QCOMPARE(colours[2], repeated("0", 115)); // color_b missing
}

// Creating and reading count differently: newini_lightfile takes the number in the file name, the
// reader an index from 0. So pattern7.ini is read back with 6.
void tst_lighting_files::new_pattern_read_back()
{
    storage_fixture fx;
    QVERIFY(fx.make_profile(profile));
    QVERIFY(readini::newini_lightfile(7, profile));
    QCOMPARE(fx.file("/PROFILE/PROFILE 1/lightfile/pattern/pattern7.ini"),
             QByteArray("[Setting]\nBColor=\"0,0,0,0,0,0,0,0,0,0,0\"\nGColor=\"0,0,0,0,0,0,0,0,0,0,0\"\n"
                        "RColor=\"255,0,0,0,0,0,0,0,0,0,0\"\nVColor=\"255,0,0\"\nYValue=\"1,0,0,0,0,0,0,0,0,0,1\"\n"));
    const auto pattern = readini::readini_light_pattern_file(6, profile);
    // The reader returns RColor, GColor, BColor, VColor, YValue, while the file, sorted by name,
    // starts with BColor.
    QCOMPARE(pattern[0], QStringLiteral("255,0,0,0,0,0,0,0,0,0,0"));
    QCOMPARE(pattern[1], QStringLiteral("0,0,0,0,0,0,0,0,0,0,0"));
    QCOMPARE(pattern[2], QStringLiteral("0,0,0,0,0,0,0,0,0,0,0"));
    QCOMPARE(pattern[3], QStringLiteral("255,0,0"));
    QCOMPARE(pattern[4], QStringLiteral("1,0,0,0,0,0,0,0,0,0,1"));
}

void tst_lighting_files::pattern_file_content_and_numbering()
{
    storage_fixture fx;
    QVERIFY(fx.make_profile(profile));
    readini_map map;
    auto& inner = map[QStringLiteral("pattern")];
    inner[QStringLiteral("RColor")] = QStringLiteral("10,0,0,0,0,20,0,0,0,0,30");
    inner[QStringLiteral("GColor")] = QStringLiteral("1,0,0,0,0,2,0,0,0,0,3");
    inner[QStringLiteral("BColor")] = QStringLiteral("4,0,0,0,0,5,0,0,0,0,6");
    inner[QStringLiteral("VColor")] = QStringLiteral("9,8,7");
    inner[QStringLiteral("YValue")] = QStringLiteral("1,0,0,0,0,1,0,0,0,0,1");
    // The writer takes the index from 0 like the reader, so index 0 goes to pattern1.ini and no
    // pattern0.ini may appear.
    QVERIFY(readini::writeini_light_pattern_file(0, profile, map));
    QVERIFY(!QFile::exists(fx.path("/PROFILE/PROFILE 1/lightfile/pattern/pattern0.ini")));
    QCOMPARE(fx.file("/PROFILE/PROFILE 1/lightfile/pattern/pattern1.ini"),
             QByteArray("[Setting]\nBColor=\"4,0,0,0,0,5,0,0,0,0,6\"\nGColor=\"1,0,0,0,0,2,0,0,0,0,3\"\n"
                        "RColor=\"10,0,0,0,0,20,0,0,0,0,30\"\nVColor=\"9,8,7\"\nYValue=\"1,0,0,0,0,1,0,0,0,0,1\"\n"));
    QCOMPARE(readini::readini_light_pattern_file(0, profile)[4], QStringLiteral("1,0,0,0,0,1,0,0,0,0,1"));
    // Only sixteen patterns exist; numbers outside 1..16 touch no file.
    QVERIFY(!readini::newini_lightfile(0, profile));
    QVERIFY(!readini::newini_lightfile(17, profile));
    // Index -1 would be file number 0, which is refused like the two numbers above.
    QVERIFY(!readini::writeini_light_pattern_file(-1, profile, map));
    QVERIFY(readini::newini_lightfile(16, profile));
    // The full listing shows that the refused calls left no file behind, not even an empty one.
    QCOMPARE(QDir(fx.path("/PROFILE/PROFILE 1/lightfile/pattern")).entryList(QDir::Files),
             QStringList({ "pattern1.ini", "pattern16.ini" }));
}

void tst_lighting_files::pattern_reader_bounds_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");
    const QString zeros = repeated("0", 11);
    QTest::newRow("missing file") << QByteArray() << QStringList { zeros, zeros, zeros, "0,0,0", zeros };
    // Lists are padded with zeros to their full length, 11 entries or 3 for VColor: 255,1 gets
    // nine zeros and 7 gets two.
    QTest::newRow("short lists") << QByteArray("[Setting]\r\nRColor=\"255,1\"\r\nVColor=\"7\"\r\nYValue=\"1\"\r\n")
                                 << QStringList { "255,1," + repeated("0", 9), zeros, zeros, "7,0,0", "1," + repeated("0", 10) };
    // Surplus entries are cut and the rest clamped. YValue has twelve entries: 2 becomes 1, -1 and
    // x become 0, eight of the ones are kept and the twelfth entry is dropped. GColor is an
    // unquoted list and reads as missing, hence zeros.
    QTest::newRow("long lists and bad values")
        << QByteArray("[Setting]\nRColor=\"" + repeated("999", 20).toLatin1() + "\"\nYValue=\"2,-1,x,1,1,1,1,1,1,1,1,1\"\n"
                      "VColor=\"1,2,3,4\"\nGColor=unquoted,list\n")
        << QStringList { repeated("255", 11), zeros, zeros, "1,2,3", "1,0,0,1,1,1,1,1,1,1,1" };
    // A quote still open at the end of the file counts as closed there, so 1,2,3 is kept and
    // padded with eight zeros.
    QTest::newRow("truncated in a quote") << QByteArray("[Setting]\nGColor=\"4\"\nRColor=\"1,2,3")
                                          << QStringList { "1,2,3," + repeated("0", 8), "4," + repeated("0", 10), zeros, "0,0,0", zeros };
    // The open quote runs on over the following lines, which become one list value.
    QTest::newRow("unterminated quote") << QByteArray("[Setting]\nRColor=\"1,2,3\nGColor=\"4\"\nVColor=\"5,6,7\"\n")
                                        << QStringList { zeros, zeros, zeros, "0,0,0", zeros };
}

void tst_lighting_files::pattern_reader_bounds()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    storage_fixture fx;
    if (!content.isNull())
        fx.put("/PROFILE/PROFILE 1/lightfile/pattern/pattern3.ini", content);
    // Index 2 is the file pattern3.ini written above.
    const auto pattern = readini::readini_light_pattern_file(2, profile);
    QCOMPARE(QStringList(pattern.begin(), pattern.end()), expected);
}

void tst_lighting_files::profile_files_refused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("dot") << ".";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("slash") << "../../etc";
    QTest::newRow("backslash") << "a\\b";
    // The length 3 keeps the NUL and the b after it, so the whole name is tested and not just a.
    QTest::newRow("nul") << QString::fromUtf16(u"a\u0000b", 3);
    // Work for a profile deleted meanwhile never brings its folder back.
    QTest::newRow("no such folder") << "Deleted";
}

// Names that would leave the PROFILE folder, and profiles whose folder is
// missing: nothing is written, and no folder is made.
void tst_lighting_files::profile_files_refused()
{
    QFETCH(QString, name);
    storage_fixture fx;
    // PROFILE itself exists, so a refusal comes from the name or the missing profile folder, not
    // from a missing parent.
    QVERIFY(QDir().mkpath(fx.path("/PROFILE")));
    readini_map map;
    map[QStringLiteral("light")][QStringLiteral("effect")] = QStringLiteral("1");
    QVERIFY(!readini::write_profile_light_cmd(name, map));
    QVERIFY(!readini::writeini_light_customized_color(name, "1", "2", "3"));
    QVERIFY(!readini::newini_lightfile(1, name));
    QVERIFY(!readini::writeini_light_pattern_file(0, name, map));
    QVERIFY(!readini::writeini_macro_system_file(name, {}));
    QVERIFY(!readini::restore_macro_system_file(name, "[Setting]\n"));
    QVERIFY(!readini::can_write_macro_system_file(name));
    // Reading under such a name is no error: it gives the defaults, as for a missing file.
    QCOMPARE(readini::readini_profile_light_cmd(name)[0], QStringLiteral("0"));
    // The walk starts one level above data_folder, because ../../etc taken from PROFILE would end
    // up there. Hidden entries are included so that nothing written goes unnoticed.
    QDirIterator it(QFileInfo(data_folder).path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    QStringList found;
    while (it.hasNext())
        found.append(it.next());
    // Only the data folder and the PROFILE folder made by this test may exist.
    QCOMPARE(found, QStringList({ data_folder, data_folder + "/PROFILE" }));
}

QTEST_GUILESS_MAIN(tst_lighting_files)
#include "tst_lighting_files.moc"
