/*
 * Exercises profile export and import against a temporary data folder. Each test that touches
 * files builds its own storage_fixture, in most cases fills it with put_fixture, then compares
 * exported bytes or reads an imported profile back. The export gathers the several ini files of a
 * profile folder into one text, and the import splits such a text into a new folder named after
 * the file. fixture_export holds the exact text that put_fixture's profile must give, so the two
 * must change together. Later tests feed the import damaged, oversized or typed input and check
 * what gets stored.
 */
#include "tests/storage/storage_fixture.h"

#include "app/globals.h"
#include "storage/profile_export_file.h"
#include "storage/readini.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// "first,first+1,..." with count entries, wrapped at 256.
QByteArray number_list(int count, int first)
{
    QByteArrayList items;
    // The wrap keeps entries within 0 to 255: number_list(115, 200) runs from 200 to 255 and goes
    // on from 0 to 58.
    for (int i = 0; i < count; ++i)
        items.append(QByteArray::number((first + i) % 256));
    return items.join(',');
}

// Gives exactly count entries with count - 1 commas. QByteArray(n, ',') behaves differently: put
// after an entry, it adds n empty entries, one for each comma.
QByteArray repeated_list(const QByteArray& item, int count)
{
    return QByteArrayList(QVector<QByteArray>(count, item).toList()).join(',');
}

// A profile "Fixture" with two patterns, custom colours, one macro key and a
// lighting record, written as the Windows program wrote its files.
void put_fixture(const storage_fixture& fx, const QString& profile = QStringLiteral("Fixture"))
{
    const QString folder = "/PROFILE/" + profile;
    fx.put(folder + "/lightfile/pattern/pattern1.ini",
           "[Setting]\nRColor=\"255,0,0,0,0,0,0,0,0,0,0\"\nGColor=\"0,0,0,0,0,0,0,0,0,0,0\"\n"
           "BColor=\"0,0,0,0,0,0,0,0,0,0,255\"\nVColor=\"255,0,0\"\nYValue=\"1,0,0,0,0,0,0,0,0,0,1\"\n");
    // Non-zero values sit only in the sixth of the eleven columns, and differ between the colours,
    // so swapped channels or a mix-up with pattern1 would show in a comparison.
    fx.put(folder + "/lightfile/pattern/pattern2.ini",
           "[Setting]\nRColor=\"0,0,0,0,0,9,0,0,0,0,0\"\nGColor=\"0,0,0,0,0,8,0,0,0,0,0\"\n"
           "BColor=\"0,0,0,0,0,7,0,0,0,0,0\"\nVColor=\"1,2,3\"\nYValue=\"0,0,0,0,0,1,0,0,0,0,0\"\n");
    // The three channels start at 0, 100 and 200, so no two lists are equal and a swapped channel
    // can't go unnoticed. These keys are named color_r, color_g and color_b here, but RColor,
    // GColor and BColor in the export.
    fx.put(folder + "/lightfile/CUSTOMIZED.ini", "[Setting]\ncolor_r=\"" + number_list(115, 0) + "\"\ncolor_g=\""
                                                     + number_list(115, 100) + "\"\ncolor_b=\"" + number_list(115, 200)
                                                     + "\"\n");
    // All three lists have 108 entries: "0,0,2," and 105 zeros make 108 kinds, and two leading
    // commas plus 105 trailing ones make 107 separators. Only the entry at index 2 is set, in each
    // list.
    fx.put(folder + "/macro/macro_file.ini", "[Setting]\ntype=\"0,0,2," + repeated_list("0", 105) + "\"\nfile=\",,Macro 1"
                                                 + QByteArray(105, ',') + "\"\nonce=\",,1" + QByteArray(105, ',')
                                                 + "\"\n");
    // Written without quotes on purpose: the export must quote these values all the same, as the
    // [apply] section of fixture_export shows.
    fx.put(folder + "/lightfile/light_apply.ini",
           "[Setting]\neffect=2\nmode=1\nmode2=0\ncolor_r=10\ncolor_g=20\ncolor_b=30\nspeed=3\nbir=2\npattern=1\nsync=1\n");
}

// The expected export of put_fixture's profile, byte for byte. Section order, key order and the
// quotes around each value are part of the comparison, so reordering keys in the export fails the
// tests even when the values are right.
QByteArray fixture_export()
{
    return "[Setting]\npattern=\"2\"\n"
           "[pattern1]\nRColor=\"255,0,0,0,0,0,0,0,0,0,0\"\nGColor=\"0,0,0,0,0,0,0,0,0,0,0\"\n"
           "BColor=\"0,0,0,0,0,0,0,0,0,0,255\"\nVColor=\"255,0,0\"\nYValue=\"1,0,0,0,0,0,0,0,0,0,1\"\n"
           "[pattern2]\nRColor=\"0,0,0,0,0,9,0,0,0,0,0\"\nGColor=\"0,0,0,0,0,8,0,0,0,0,0\"\n"
           "BColor=\"0,0,0,0,0,7,0,0,0,0,0\"\nVColor=\"1,2,3\"\nYValue=\"0,0,0,0,0,1,0,0,0,0,0\"\n"
           "[Customized]\nRColor=\"" + number_list(115, 0) + "\"\nGColor=\"" + number_list(115, 100)
           + "\"\nBColor=\"" + number_list(115, 200) + "\"\n"
           "[macro]\ntype=\"0,0,2," + repeated_list("0", 105) + "\"\nfile=\",,Macro 1" + QByteArray(105, ',')
           + "\"\nonce=\",,1" + QByteArray(105, ',') + "\"\n"
           "[apply]\neffect=\"2\"\nmode=\"1\"\nmode2=\"0\"\ncolor_r=\"10\"\ncolor_g=\"20\"\ncolor_b=\"30\"\n"
           "speed=\"3\"\nbir=\"2\"\npattern=\"1\"\nsync=\"1\"\n";
}

// Reads through QSettings, so escapes are resolved and typed forms decoded before the text comes
// back. An absent key and a stored string list of several entries both give an empty string, so an
// empty result doesn't tell which of them the file holds.
QString raw_value(const QString& file, const QString& key)
{
    QSettings settings(file, QSettings::IniFormat);
    return settings.value("Setting/" + key).toString();
}

// Sorted by name, so results can be compared with a fixed list. A missing folder gives an empty
// list, and hidden files are left out because QDir::Hidden isn't asked for.
QStringList pattern_files(const QString& profile)
{
    return QDir(data_folder + "/PROFILE/" + profile + "/lightfile/pattern").entryList(QDir::Files, QDir::Name);
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the test of the same name. The slots share no members, so a test can be added or run by
// itself.
class tst_profile_export : public QObject
{
    Q_OBJECT

private slots:
    void export_bytes_of_a_fixture_profile();
    void export_escapes_like_the_ini_writer();
    void export_without_patterns();
    void export_counts_files_but_reads_by_number();
    void export_refusals();
    void round_trip_gives_the_same_profile();
    void round_trip_keeps_any_text();
    void second_export_wins();
    void import_name_data();
    void import_name();
    void import_refusals_data();
    void import_refusals();
    void import_caps_and_counts_data();
    void import_caps_and_counts();
    void import_keeps_typed_forms_as_text();
    void import_of_marked_forms_data();
    void import_of_marked_forms();
    void truncated_file_imports_what_it_holds();
    void round_trip_keeps_repeat_counts();
    void import_without_repeat_counts_data();
    void import_without_repeat_counts();
    void import_bounds_repeat_counts_data();
    void import_bounds_repeat_counts();
};

void tst_profile_export::export_bytes_of_a_fixture_profile()
{
    storage_fixture fx;
    put_fixture(fx);
    QCOMPARE(profile_export_text("Fixture"), fixture_export());

    const QString path = fx.path("/out/Fixture.ini");
    // The export doesn't create missing folders, which export_refusals relies on, so the target
    // folder has to exist first.
    QDir().mkpath(fx.path("/out"));
    QVERIFY(export_profile_file("Fixture", path));
    QCOMPARE(fx.file("/out/Fixture.ini"), fixture_export());
}

void tst_profile_export::export_escapes_like_the_ini_writer()
{
    storage_fixture fx;
    put_fixture(fx);
    QSettings apply(fx.path("/PROFILE/Fixture/macro/macro_file.ini"), QSettings::IniFormat);
    apply.setValue("Setting/file", QString(",,a\"b\\c") + QString(105, ','));
    // Writes the change to disk now; the export below has to see the new list while this QSettings
    // object is still alive.
    apply.sync();
    const QByteArray text = profile_export_text("Fixture");
    // In the file, the quote becomes \" and the backslash becomes \\, so the entry a"b\c reads
    // a\"b\\c between the outer quotes.
    QVERIFY2(text.contains("\nfile=\",,a\\\"b\\\\c,"), text.constData());
}

void tst_profile_export::export_without_patterns()
{
    storage_fixture fx;
    put_fixture(fx);
    QDir(fx.path("/PROFILE/Fixture/lightfile/pattern")).removeRecursively();
    const QByteArray text = profile_export_text("Fixture");
    // With the count at 0, [Customized] must follow [Setting] directly, with no empty pattern
    // section between them.
    QVERIFY(text.startsWith("[Setting]\npattern=\"0\"\n[Customized]\n"));

    const QString path = fx.path("/Empty.ini");
    fx.put("/Empty.ini", text);
    QVERIFY(import_profile_folder(path));
    QVERIFY(pattern_files("Empty").isEmpty());
}

void tst_profile_export::export_counts_files_but_reads_by_number()
{
    storage_fixture fx;
    put_fixture(fx);
    // pattern1 and a stray file: two files, so sections 1 and 2; pattern2 is
    // gone, so its section holds the values of an empty pattern.
    QVERIFY(QFile::rename(fx.path("/PROFILE/Fixture/lightfile/pattern/pattern2.ini"),
                          fx.path("/PROFILE/Fixture/lightfile/pattern/notes.txt")));
    // The count must stay at 2, so this file, the leftover name below and the folder must all be
    // passed over. Counting just one of them would add a [pattern3] section, which the last check
    // rules out.
    fx.put("/PROFILE/Fixture/lightfile/pattern/.hidden", "not counted");
    // What a write cut short by the earlier writer may have left is no pattern.
    fx.put("/PROFILE/Fixture/lightfile/pattern/pattern1.ini.Xy12Zw", "[Setting]\n");
    QDir().mkpath(fx.path("/PROFILE/Fixture/lightfile/pattern/folder"));
    const QByteArray text = profile_export_text("Fixture");
    QVERIFY(text.startsWith("[Setting]\npattern=\"2\"\n[pattern1]\n"));
    QVERIFY(text.contains("[pattern2]\nRColor=\"0,0,0,0,0,0,0,0,0,0,0\"\n"));
    QVERIFY(!text.contains("[pattern3]"));
}

void tst_profile_export::export_refusals()
{
    storage_fixture fx;
    put_fixture(fx);
    // A folder that bears the name of the export file. Creating it also creates /out, so the
    // refusals below that use /out don't fail merely for want of a parent folder.
    QDir().mkpath(fx.path("/out/folder.ini"));
    QVERIFY(!export_profile_file("Fixture", fx.path("/out/folder.ini")));
    QVERIFY(!export_profile_file("Fixture", fx.path("/no such folder/x.ini")));
    // Opening a named pipe for writing blocks until a reader appears, and there is none here. An
    // export that opened it in the plain way would hang the test instead of failing it.
    QVERIFY(mkfifo(qPrintable(fx.path("/out/pipe.ini")), 0600) == 0);
    QVERIFY(!export_profile_file("Fixture", fx.path("/out/pipe.ini")));
    // An empty name, the parent folder and a name with a slash would each lead away from a single
    // folder directly below PROFILE. The text must be empty and no output file may appear.
    for (const QString& name : { QString(), QString(".."), QString("a/b") }) {
        QVERIFY(profile_export_text(name).isEmpty());
        QVERIFY(!export_profile_file(name, fx.path("/out/refused.ini")));
    }
    QVERIFY(!QFileInfo::exists(fx.path("/out/refused.ini")));
}

void tst_profile_export::round_trip_gives_the_same_profile()
{
    storage_fixture fx;
    put_fixture(fx);
    const QString path = fx.path("/Night.ini");
    QVERIFY(export_profile_file("Fixture", path));
    QVERIFY(import_profile_folder(path));

    QCOMPARE(pattern_files("Night"), QStringList({ "pattern1.ini", "pattern2.ini" }));
    // Exporting the imported profile must give the same bytes again, which covers each exported
    // key in one comparison. The reads below check the same through the functions in readini.
    QCOMPARE(profile_export_text("Night"), fixture_export());
    for (int index = 0; index < 2; ++index)
        QCOMPARE(readini::readini_light_pattern_file(index, "Night"), readini::readini_light_pattern_file(index, "Fixture"));
    QCOMPARE(readini::readini_light_system_color_file("Night"), readini::readini_light_system_color_file("Fixture"));
    QCOMPARE(readini::readini_ini_file("Night"), readini::readini_ini_file("Fixture"));
    QCOMPARE(readini::readini_profile_light_cmd("Night"), readini::readini_profile_light_cmd("Fixture"));
    // The custom colours keep their own key names in the profile folder.
    QCOMPARE(raw_value(fx.path("/PROFILE/Night/lightfile/CUSTOMIZED.ini"), "color_g"), QString(number_list(115, 100)));
}

void tst_profile_export::round_trip_keeps_any_text()
{
    storage_fixture fx;
    put_fixture(fx);
    // Eight commas, then "ée" and 99 more commas, make 108 entries. The entries cover quotes,
    // backslash, non-ASCII letters, a leading @, ini punctuation, outer spaces and a tab. The "e"
    // after U+00E9 matters because it's a hex digit: written straight after the escape \xe9, it
    // would be read as part of that escape.
    const QString names = QString(",,a\"b\\c,Grüße 1,@at,x;y=z, spaced ,tab\there,") + QChar(0x00e9) + "e"
                          + QString(99, ',');
    QSettings macro(fx.path("/PROFILE/Fixture/macro/macro_file.ini"), QSettings::IniFormat);
    macro.setValue("Setting/file", names);
    macro.sync();
    const QString path = fx.path("/Night.ini");
    QVERIFY(export_profile_file("Fixture", path));
    QVERIFY(import_profile_folder(path));
    // Element 1 of the result is the list stored under the key file; element 0 is the one stored
    // under type.
    QCOMPARE(readini::readini_ini_file("Night")[1], names);
    // The file itself holds only ASCII.
    const QByteArray bytes = fx.file("/Night.ini");
    // The cast to uchar is needed where char is signed: there a byte of 0x80 or more is negative
    // and would pass the comparison.
    QVERIFY(std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) < 0x80; }));
}

void tst_profile_export::second_export_wins()
{
    storage_fixture fx;
    put_fixture(fx);
    const QString path = fx.path("/Night.ini");
    QVERIFY(export_profile_file("Fixture", path));
    // The second export has one pattern fewer than the first. If it were merged into the existing
    // file instead of replacing it, the old [pattern2] section would survive.
    QFile::remove(fx.path("/PROFILE/Fixture/lightfile/pattern/pattern2.ini"));
    QSettings apply(fx.path("/PROFILE/Fixture/lightfile/light_apply.ini"), QSettings::IniFormat);
    apply.setValue("Setting/effect", "5");
    apply.sync();
    QVERIFY(export_profile_file("Fixture", path));
    QCOMPARE(fx.file("/Night.ini"), profile_export_text("Fixture"));

    QVERIFY(import_profile_folder(path));
    QCOMPARE(readini::readini_profile_light_cmd("Night")[0], QString("5"));
    QCOMPARE(pattern_files("Night"), QStringList({ "pattern1.ini" }));
}

// The name is the part after the last slash up to the first dot. So my.profile.ini gives "my", the
// dot in dir.d plays no part, and .hidden.ini gives an empty name.
void tst_profile_export::import_name_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("ini") << "/tmp/Night.ini" << "Night";
    QTest::newRow("first dot") << "/tmp/my.profile.ini" << "my";
    QTest::newRow("no dot") << "/tmp/dir.d/Night" << "Night";
    QTest::newRow("leading dot") << "/tmp/.hidden.ini" << "";
}

void tst_profile_export::import_name()
{
    QFETCH(QString, path);
    QTEST(import_profile_name(path), "name");
}

void tst_profile_export::import_refusals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("too large") << "large";
    QTest::newRow("directory") << "directory";
    QTest::newRow("unreadable") << "unreadable";
    QTest::newRow("dangling link") << "dangling";
    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("name exists") << "exists";
    QTest::newRow("name begins with a dot") << "dot";
    QTest::newRow("name holds a backslash") << "backslash";
}

void tst_profile_export::import_refusals()
{
    QFETCH(QString, kind);
    storage_fixture fx;
    put_fixture(fx);
    QDir().mkpath(fx.path("/in"));
    // Made for every row, not just for "exists", so the folder list at the end is the same for all
    // kinds.
    make_folder_with_file(fx.path("/PROFILE/Night"));
    QString path = fx.path("/in/Import.ini");
    if (kind == "large") {
        // The padding is one long comment line after a valid export, so the size, more than 1 MiB,
        // is the only ground for refusal.
        fx.put("/in/Import.ini", fixture_export() + QByteArray(1024 * 1024, ';'));
    } else if (kind == "directory") {
        QDir().mkpath(path);
    } else if (kind == "unreadable") {
        // Permission bits don't stop root from reading, so the import would succeed and the row
        // would prove nothing.
        if (geteuid() == 0)
            QSKIP("root reads every file");
        fx.put("/in/Import.ini", fixture_export());
        QFile::setPermissions(path, QFileDevice::WriteOwner);
    } else if (kind == "dangling") {
        // The target is never created, so the link itself exists but opening it fails.
        QVERIFY(QFile::link(fx.path("/in/missing.ini"), path));
    } else if (kind == "pipe") {
        // No process writes to this pipe, so a plain open for reading would block; the import has
        // to turn it down without waiting.
        QVERIFY(mkfifo(qPrintable(path), 0600) == 0);
    } else {
        path = fx.path(kind == "exists" ? "/in/Night.ini" : kind == "dot" ? "/in/.Import.ini" : "/in/a\\b.ini");
        // fx.put takes paths relative to the data folder, so the folder's own prefix is cut off
        // the full path first.
        fx.put(path.mid(data_folder.size()), fixture_export());
    }
    // Comparing the whole tree before and after shows that a refused import leaves nothing half
    // written and doesn't touch the existing Night profile.
    const auto before = snapshot(fx.path("/PROFILE"));
    QVERIFY(!import_profile_folder(path));
    QCOMPARE(snapshot(fx.path("/PROFILE")), before);
    QCOMPARE(QDir(fx.path("/PROFILE")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList({ "Fixture", "Night" }));
}

void tst_profile_export::import_caps_and_counts_data()
{
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<int>("files");
    QTest::newRow("two") << QByteArray("2") << 2;
    // The file offers 20 pattern sections, so the 16 files come from the import's own limit and
    // not from a lack of sections.
    QTest::newRow("over sixteen") << QByteArray("999") << 16;
    // Twenty digits, more than a 64-bit integer can hold. It must act as a large count and be
    // capped at 16, not fall back to 0 as text that is no number does.
    QTest::newRow("huge") << QByteArray("99999999999999999999") << 16;
    QTest::newRow("negative") << QByteArray("-3") << 0;
    QTest::newRow("not a number") << QByteArray("abc") << 0;
    QTest::newRow("missing") << QByteArray() << 0;
    // A string list claiming 0x7fffffff entries reads as a text, no count.
    QTest::newRow("serialised") << huge_list << 0;
}

void tst_profile_export::import_caps_and_counts()
{
    QFETCH(QByteArray, count);
    QFETCH(int, files);
    storage_fixture fx;
    // The null array of the "missing" row leaves out the whole [Setting] section, which isn't the
    // same as an empty pattern value.
    QByteArray text = count.isNull() ? QByteArray() : "[Setting]\npattern=\"" + count + "\"\n";
    // Each section carries its own number as first red value, so the check on pattern2.ini shows
    // that section k went into file k. The smallest non-zero count is 2, so that file exists
    // whenever it's read.
    for (int k = 1; k <= 20; ++k)
        text += "[pattern" + QByteArray::number(k) + "]\nRColor=\"" + QByteArray::number(k) + ",0,0,0,0,0,0,0,0,0,0\"\n";
    text += "[apply]\neffect=\"4\"\n";
    fx.put("/Night.ini", text);
    QVERIFY(import_profile_folder(fx.path("/Night.ini")));
    QCOMPARE(pattern_files("Night").size(), files);
    if (files > 0)
        QCOMPARE(raw_value(fx.path("/PROFILE/Night/lightfile/pattern/pattern2.ini"), "RColor"),
                 QString("2,0,0,0,0,0,0,0,0,0,0"));
    QCOMPARE(raw_value(fx.path("/PROFILE/Night/lightfile/light_apply.ini"), "effect"), QString("4"));
    // The input has neither a [Customized] nor a [macro] section, yet both files must be there: an
    // import writes the whole set of files.
    for (const char* file : { "/lightfile/CUSTOMIZED.ini", "/macro/macro_file.ini" })
        QVERIFY(QFileInfo::exists(fx.path("/PROFILE/Night") + file));
}

void tst_profile_export::import_keeps_typed_forms_as_text()
{
    storage_fixture fx;
    // Commas outside quotes make QSettings read a string list, and a value starting with @ may
    // name a typed form. The lists must come back empty and the typed forms as literal text. In
    // @@x the doubled @ is the ini escape for one leading @, hence "@x".
    fx.put("/Night.ini", "[Setting]\npattern=\"1\"\n[pattern1]\nRColor=1,2,3\nVColor=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x5QRect)\n"
                         "[Customized]\nRColor=@ByteArray(abc)\nGColor=\"1,2\"\n[macro]\ntype=0,0\n[apply]\n"
                         "effect=@Rect(1 2 3 4)\nmode=7\nmode2=@@x\n");
    QVERIFY(import_profile_folder(fx.path("/Night.ini")));
    const QString folder = fx.path("/PROFILE/Night");
    QCOMPARE(raw_value(folder + "/lightfile/pattern/pattern1.ini", "RColor"), QString());
    // The escapes are resolved to single characters, \x7f to one and \x5 to another since Q is no
    // hex digit, but the @Variant wrapper isn't evaluated. raw_value decodes typed forms itself,
    // so getting text back shows that the import stored the leading @ escaped.
    QCOMPARE(raw_value(folder + "/lightfile/pattern/pattern1.ini", "VColor"),
             QString("@Variant(") + QChar(0) + QChar(0) + QChar(0) + QChar(0x7f) + QChar(0) + QChar(0) + QChar(0)
                 + QChar(5) + "QRect)");
    QCOMPARE(raw_value(folder + "/lightfile/CUSTOMIZED.ini", "color_r"), QString("@ByteArray(abc)"));
    QCOMPARE(raw_value(folder + "/lightfile/CUSTOMIZED.ini", "color_g"), QString("1,2"));
    QCOMPARE(raw_value(folder + "/macro/macro_file.ini", "type"), QString());
    QCOMPARE(raw_value(folder + "/lightfile/light_apply.ini", "effect"), QString("@Rect(1 2 3 4)"));
    QCOMPARE(raw_value(folder + "/lightfile/light_apply.ini", "mode"), QString("7"));
    QCOMPARE(raw_value(folder + "/lightfile/light_apply.ini", "mode2"), QString("@x"));
}

void tst_profile_export::import_of_marked_forms_data()
{
    QTest::addColumn<QByteArray>("file");
    // The UTF-8 byte order mark. The rows put it at the start of the file and again in front of a
    // value, combined with quotes, an unknown escape, a list or a line continuation.
    const QByteArray mark = "\xEF\xBB\xBF";
    QTest::newRow("count") << mark + "[Setting]\npattern=" + mark + huge_list + "\n[pattern1]\nRColor=\"1\"\n";
    QTest::newRow("count after a quote") << mark + "[Setting]\npattern=\"" + mark + huge_list + "\"\n";
    QTest::newRow("minimised") << mark + "[Setting\n=" + mark + "@Variant(\\0\\0\\0\\xbut8)\n";
    QTest::newRow("pattern") << mark + "[Setting]\npattern=1\n[pattern1]\nVColor=\\z" + mark + huge_list + "\n";
    QTest::newRow("custom colours") << mark + "[Customized]\nRColor=" + mark + huge_list + "\n";
    QTest::newRow("key assignments") << mark + "[macro]\nfile=1, " + mark + huge_list + "\ntype=" + mark + huge_list + "\n";
    QTest::newRow("lighting record") << mark + "[apply]\neffect=\\\n" + mark + huge_list + "\n";
}

// Imported as text, never decoded: the profile reads back without aborting,
// and an import either gives a whole profile folder or none.
void tst_profile_export::import_of_marked_forms()
{
    QFETCH(QByteArray, file);
    storage_fixture fx;
    fx.put("/in/Night.ini", file);
    if (import_profile_folder(fx.path("/in/Night.ini"))) {
        QVERIFY(QFileInfo::exists(fx.path("/PROFILE/Night/lightfile/light_apply.ini")));
        // The results are dropped because any text is acceptable here; the check is that each
        // reader returns at all.
        readini::readini_profile_light_cmd("Night");
        readini::readini_light_system_color_file("Night");
        readini::readini_light_pattern_file(0, "Night");
        readini::readini_ini_file("Night");
    } else {
        QVERIFY(!QFileInfo::exists(fx.path("/PROFILE/Night")));
    }
}

void tst_profile_export::truncated_file_imports_what_it_holds()
{
    storage_fixture fx;
    const QByteArray whole = fixture_export();
    // "[macro]" and its line break take 8 bytes and the next 12 are type="0,0,2, so the file ends
    // inside an open quote after three entries. The sections before it are complete, and [apply]
    // is gone.
    const QByteArray cut = whole.left(whole.indexOf("[macro]") + 20);
    fx.put("/Night.ini", cut);
    QVERIFY(import_profile_folder(fx.path("/Night.ini")));
    QCOMPARE(pattern_files("Night").size(), 2);
    QCOMPARE(raw_value(fx.path("/PROFILE/Night/lightfile/CUSTOMIZED.ini"), "color_b"), QString(number_list(115, 200)));
    QCOMPARE(raw_value(fx.path("/PROFILE/Night/lightfile/light_apply.ini"), "effect"), QString());
    // What the pages read of it stays in range.
    const auto assignments = readini::readini_ini_file("Night");
    // The type list was cut after three entries, but the reader still gives 108, so code that
    // indexes by key needn't check the length.
    QCOMPARE(assignments[0].split(',').size(), 108);
    QCOMPARE(readini::readini_profile_light_cmd("Night")[0], QString("0"));
}

// A "Multiple Times" macro on key 2 with count 12 comes back with its count;
// the counts travel as one more key of the macro section.
void tst_profile_export::round_trip_keeps_repeat_counts()
{
    storage_fixture fx;
    put_fixture(fx);
    QSettings macro(fx.path("/PROFILE/Fixture/macro/macro_file.ini"), QSettings::IniFormat);
    // Two leading commas put 12 at index 2, the same place as the macro in the fixture's type,
    // file and once lists; 105 more commas bring the list to 108 entries.
    const QString counts = ",,12" + QString(105, ',');
    macro.setValue("Setting/count", counts);
    macro.sync();
    const QString path = fx.path("/Night.ini");
    QVERIFY(export_profile_file("Fixture", path));
    QVERIFY(fx.file("/Night.ini").contains("\nonce=\",,1" + QByteArray(105, ',') + "\"\ncount=\",,12"
                                            + QByteArray(105, ',') + "\"\n[apply]\n"));
    // A reader that looks keys up by name finds the three lists as before.
    QSettings reader(path, QSettings::IniFormat);
    QCOMPARE(reader.value("macro/once").toString(), ",,1" + QString(105, ','));

    QVERIFY(import_profile_folder(path));
    QCOMPARE(readini::readini_macro_repeat_counts("Night"), counts);
    QCOMPARE(readini::readini_ini_file("Night"), readini::readini_ini_file("Fixture"));
    QCOMPARE(profile_export_text("Night"), profile_export_text("Fixture"));
}

void tst_profile_export::import_without_repeat_counts_data()
{
    QTest::addColumn<QString>("counts");   // the profile's count list; null: none
    QTest::newRow("no count list") << QString();
    QTest::newRow("only empty entries, as the program stores them") << QString(107, ',');
    QTest::newRow("nothing that is a number") << "x,-1,," + QString(104, ',');
}

// A profile without counts exports no count key, and an export without one
// (an older export, or one of the Windows program) imports as it always did:
// the imported file holds no counts, so its keys play once.
void tst_profile_export::import_without_repeat_counts()
{
    QFETCH(QString, counts);
    storage_fixture fx;
    put_fixture(fx);
    if (!counts.isNull()) {
        QSettings macro(fx.path("/PROFILE/Fixture/macro/macro_file.ini"), QSettings::IniFormat);
        // The block ends here so that the QSettings destructor writes the value out before the
        // export reads the profile.
        macro.setValue("Setting/count", counts);
    }
    QVERIFY(!profile_export_text("Fixture").contains("count="));
    // Imports the same count-free text in each row; the row's own list only affects the export
    // check above.
    fx.put("/Night.ini", fixture_export());
    QVERIFY(import_profile_folder(fx.path("/Night.ini")));
    QSettings imported(fx.path("/PROFILE/Night/macro/macro_file.ini"), QSettings::IniFormat);
    // The three keys must be the only content: no count key, not even an empty one, and no group
    // carried over from the export's section names.
    QCOMPARE(imported.childGroups(), QStringList({ "Setting" }));
    QCOMPARE(imported.allKeys(), QStringList({ "Setting/file", "Setting/once", "Setting/type" }));
    QCOMPARE(readini::readini_macro_repeat_counts("Night"), QString());
}

void tst_profile_export::import_bounds_repeat_counts_data()
{
    QTest::addColumn<QByteArray>("counts");   // the count value in the file
    QTest::addColumn<QString>("first");       // the first three entries stored
    QTest::addColumn<int>("entries");

    QTest::newRow("in range") << QByteArray("\"0,1,50\"") << "0,1,50" << 108;
    // Numbers above 50 are lowered to 50 instead of dropped, even one of 14 digits.
    QTest::newRow("beyond the count field") << QByteArray("\"51,999,99999999999999\"") << "50,50,50" << 108;
    // Negative numbers, letters and a number with a space before it each become an empty entry,
    // and the others keep their places. The fourth entry, " 7", is covered by the check on the
    // rest of the list.
    QTest::newRow("no numbers beside a number") << QByteArray("\"4,-3,x, 7\"") << "4,," << 108;
    QTest::newRow("no numbers at all") << QByteArray("\"-3,x, 7\"") << QString() << 0;
    // 201 entries in the file; the 5 is the last, at index 200, and is lost when the list is cut
    // to 108.
    QTest::newRow("longer than the kinds") << QByteArray("\"9" + QByteArray(200, ',') + "5\"") << "9,," << 108;
    QTest::newRow("only empty entries") << QByteArray("\"" + QByteArray(107, ',') + "\"") << QString() << 0;
    QTest::newRow("not plain text") << QByteArray("1,2,3") << QString() << 0;
}

// Counts from outside are bounded like the other lists: as many entries as
// the kinds list (at least 108), numbers the count field accepts, nothing
// else.
void tst_profile_export::import_bounds_repeat_counts()
{
    QFETCH(QByteArray, counts);
    QFETCH(QString, first);
    QFETCH(int, entries);
    storage_fixture fx;
    QByteArray text = fixture_export();
    // [macro] stands directly before [apply] in the export, so a line put in front of [apply]
    // becomes the last key of the macro section.
    text.replace("[apply]", "count=" + counts + "\n[apply]");
    fx.put("/Night.ini", text);
    QVERIFY(import_profile_folder(fx.path("/Night.ini")));
    const QString stored = readini::readini_macro_repeat_counts("Night");
    // Splitting an empty string gives one empty entry, not none, so the size check below can't
    // serve these rows.
    if (entries == 0) {
        QCOMPARE(stored, QString());
        return;
    }
    QCOMPARE(stored.split(',').size(), entries);
    QCOMPARE(stored.section(',', 0, 2), first);
    // From index 3 on, 105 of the 108 entries remain, and 105 empty entries are joined by 104
    // commas, which is entries - 4.
    QCOMPARE(stored.section(',', 3), QString(entries - 4, ','));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(tst_profile_export)
#include "tst_profile_export.moc"
