/*
 * Runs prepare_data_folder() on temporary folders and checks what it creates, keeps, refuses and
 * removes. The function takes no path but works on the global data_folder, so most tests first
 * make a storage_fixture, which redirects it, and then call the function once or twice. Results
 * are judged through snapshots of the whole tree, through single files, and through the readini
 * functions. The last test is driven by a table of file names, each with the outcome expected
 * after a second run.
 */
#include "storage/first_run_data.h"
#include "storage/readini.h"
#include "storage_fixture.h"

#include "app/globals.h"

#include <QtTest>

namespace {

// Paths below a profile's folder. The template and the six profiles each hold these nine files,
// which with profile_connect.ini makes 9 * 7 + 1 = 64 files after a first run.
const QStringList profile_files { "/lightfile/CUSTOMIZED.ini", "/lightfile/light_apply.ini",
                                  "/lightfile/pattern/pattern1.ini", "/lightfile/pattern/pattern2.ini",
                                  "/lightfile/pattern/pattern3.ini", "/lightfile/pattern/pattern4.ini",
                                  "/lightfile/pattern/pattern5.ini", "/lightfile/pattern/pattern6.ini",
                                  "/macro/macro_file.ini" };

} // namespace

class tst_first_run : public QObject
{
    Q_OBJECT

private slots:
    void empty_folder_is_filled();
    void second_run_changes_nothing();
    void existing_files_are_kept();
    void renamed_profiles_are_not_brought_back();
    void relative_data_folder_refused();
    void cut_short_writes_removed_data();
    void cut_short_writes_removed();
};

void tst_first_run::empty_folder_is_filled()
{
    storage_fixture fx;
    QVERIFY(prepare_data_folder());
    QStringList expected;
    for (const QString& folder : { QStringLiteral("/system/DEF PROFILE"), QStringLiteral("/PROFILE/PROFILE 1"),
                                   QStringLiteral("/PROFILE/PROFILE 2"), QStringLiteral("/PROFILE/PROFILE 3"),
                                   QStringLiteral("/PROFILE/PROFILE 4"), QStringLiteral("/PROFILE/PROFILE 5"),
                                   QStringLiteral("/PROFILE/PROFILE 6") })
        for (const QString& file : profile_files)
            expected.append(folder + file);
    expected.append("/system/profile_connect.ini");
    const auto files = snapshot(data_folder);
    QStringList found = files.keys();
    // The snapshot's keys come out of a QMap already sorted, so sorting this side is enough.
    // Comparing whole lists finds surplus files as well as absent ones.
    expected.sort();
    QCOMPARE(found, expected);
    for (const QString& file : profile_files)
        QCOMPARE(files.value("/PROFILE/PROFILE 4" + file), files.value("/system/DEF PROFILE" + file));

    // These checks go through the program's readers, so they show that the files written are also
    // understood, not just present.
    const auto links = readini::readini_profile_connect();
    for (int i = 0; i < 6; ++i)
        QCOMPARE(links[i], QStringLiteral("PROFILE %1").arg(i + 1));
    const auto record = readini::readini_profile_light_cmd("PROFILE 1");
    QCOMPARE(QStringList(record.begin(), record.end()), QStringList({ "0", "0", "0", "255", "0", "0", "4", "4", "0", "0" }));
    // 114 times "0," and a final "0" make 115 values; the macro list below has 107 + 1 = 108 in
    // the same way.
    QCOMPARE(readini::readini_light_system_color_file("PROFILE 2")[1], QString("0,").repeated(114) + "0");
    QCOMPARE(readini::readini_macro_system_file("PROFILE 3")[0], QString("0,").repeated(107) + "0");
    // Compared byte for byte, including the order of the keys. 107 commas separate 108 empty
    // entries.
    QCOMPARE(files.value("/system/DEF PROFILE/macro/macro_file.ini"),
             "[Setting]\nfile=\"" + QByteArray(107, ',') + "\"\nonce=\"" + QByteArray(107, ',') + "\"\ntype=\""
                 + QByteArray("0,").repeated(107) + "0\"\n");
    // The reader takes the pattern as an index from 0 to 5.
    for (int n = 0; n < 6; ++n) {
        const auto pattern = readini::readini_light_pattern_file(n, "PROFILE 6");
        const QStringList present = pattern[4].split(',');
        QCOMPARE(present.size(), 11);
        QCOMPARE(present.first(), QStringLiteral("1")); // both ends of every gradient are stops
        QCOMPARE(present.last(), QStringLiteral("1"));
        QCOMPARE(pattern[3], QStringLiteral("255,0,0"));
    }
}

void tst_first_run::second_run_changes_nothing()
{
    storage_fixture fx;
    QVERIFY(prepare_data_folder());
    const auto first = snapshot(data_folder);
    QVERIFY(prepare_data_folder());
    // Snapshots hold names and contents but no times, so this means that no file was added,
    // dropped or altered in content.
    QCOMPARE(snapshot(data_folder), first);
}

void tst_first_run::existing_files_are_kept()
{
    storage_fixture fx;
    // Both files are put in place before the first run. Their CR LF line ends would show if a file
    // were read and written again instead of left alone.
    fx.put("/system/DEF PROFILE/lightfile/light_apply.ini", "[Setting]\r\neffect=5\r\n");
    fx.put("/PROFILE/PROFILE 2/lightfile/pattern/pattern1.ini", "[Setting]\r\nRColor=\"1,2,3\"\r\n");
    QVERIFY(prepare_data_folder());
    QCOMPARE(fx.file("/system/DEF PROFILE/lightfile/light_apply.ini"), QByteArray("[Setting]\r\neffect=5\r\n"));
    // New profiles are copies of the template on disk, the user's changes included.
    QCOMPARE(fx.file("/PROFILE/PROFILE 1/lightfile/light_apply.ini"), QByteArray("[Setting]\r\neffect=5\r\n"));
    QCOMPARE(fx.file("/PROFILE/PROFILE 2/lightfile/pattern/pattern1.ini"), QByteArray("[Setting]\r\nRColor=\"1,2,3\"\r\n"));
    // PROFILE 2 had a single file beforehand; the run adds the others beside it without touching
    // that one.
    QVERIFY(QFile::exists(fx.path("/PROFILE/PROFILE 2/lightfile/pattern/pattern2.ini")));
}

void tst_first_run::renamed_profiles_are_not_brought_back()
{
    storage_fixture fx;
    QVERIFY(prepare_data_folder());
    // Two opposite rules in one run: a profile missing under its old name stays missing, while
    // files missing from the template are created again.
    QVERIFY(QDir(fx.path("/PROFILE")).rename("PROFILE 3", "Games"));
    QVERIFY(QDir(fx.path("/system/DEF PROFILE/lightfile/pattern")).removeRecursively());
    QVERIFY(prepare_data_folder());
    QVERIFY(!QFile::exists(fx.path("/PROFILE/PROFILE 3")));
    QVERIFY(QFile::exists(fx.path("/system/DEF PROFILE/lightfile/pattern/pattern6.ini")));
}

void tst_first_run::relative_data_folder_refused()
{
    // No storage_fixture here, since it would make data_folder absolute. A relative path resolves
    // against the current folder, so the test moves into an empty one, where anything created by
    // mistake would show up at the end.
    QTemporaryDir work;
    const QString saved_folder = data_folder;
    const QString saved_cwd = QDir::currentPath();
    QDir::setCurrent(work.path());
    data_folder = QStringLiteral("ZQ_VOLMIRA_J9");
    QVERIFY(!prepare_data_folder());
    // Left before work goes out of scope, so the process does not stay in a folder that is being
    // deleted.
    QDir::setCurrent(saved_cwd);
    data_folder = saved_folder;
    QVERIFY(QDir(work.path()).isEmpty());
}

void tst_first_run::cut_short_writes_removed_data()
{
    // The path below the data folder; "removed" says whether the second run deletes it. The names
    // that go are ".z9-ore-write-" followed by six letters or digits, and only in certain folders.
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("removed");
    // The writer's own temporaries, in every folder where it writes.
    QTest::newRow("temporary") << "/PROFILE/PROFILE 1/lightfile/pattern/.z9-ore-write-AbCdEf" << true;
    QTest::newRow("temporary with digits") << "/system/.z9-ore-write-a1B2c3" << true;
    QTest::newRow("temporary in the data folder") << "/.z9-ore-write-AbCdEf" << true;
    QTest::newRow("temporary of a lighting record") << "/PROFILE/PROFILE 2/lightfile/.z9-ore-write-AbCdEf" << true;
    QTest::newRow("temporary of a key file") << "/PROFILE/PROFILE 2/macro/.z9-ore-write-AbCdEf" << true;
    QTest::newRow("temporary of the template") << "/system/DEF PROFILE/macro/.z9-ore-write-AbCdEf" << true;
    QTest::newRow("temporary of a macro") << "/macrofile/.z9-ore-write-AbCdEf" << true;
    // Profile folders can have any name, so they have to be found by listing. The next row needs
    // that listing to include hidden folders.
    QTest::newRow("temporary of a renamed profile") << "/PROFILE/Work/lightfile/.z9-ore-write-AbCdEf" << true;
    QTest::newRow("temporary of a dot-named profile") << "/PROFILE/.mine/macro/.z9-ore-write-AbCdEf" << true;
    // Folders where the program writes nothing are not entered.
    QTest::newRow("temporary in a folder of the user")
        << "/PROFILE/PROFILE 1/my backups/.z9-ore-write-AbCdEf" << false;
    // The same file name as in the rows above, so here the folder alone decides that it stays.
    QTest::newRow("temporary below the pattern folder")
        << "/PROFILE/PROFILE 1/lightfile/pattern/old/.z9-ore-write-AbCdEf" << false;
    QTest::newRow("temporary in the profile folder") << "/PROFILE/PROFILE 1/.z9-ore-write-AbCdEf" << false;
    // Names a person gives a backup, and the earlier writer's names, which
    // look the same.
    QTest::newRow("backup of a lighting record") << "/PROFILE/PROFILE 1/lightfile/light_apply.ini.backup" << false;
    QTest::newRow("backup of the device list") << "/system/companion_peers.txt.backup" << false;
    QTest::newRow("dated backup") << "/system/companion_peers.txt.240101" << false;
    QTest::newRow("backup of a text") << "/readme.txt.backup" << false;
    QTest::newRow("numbered backup") << "/PROFILE/PROFILE 1/lightfile/light_apply.ini.old001" << false;
    QTest::newRow("versioned backup") << "/system/language.ini.v1.2.3" << false;
    QTest::newRow("three letters") << "/system/language.ini.bak" << false;
    QTest::newRow("earlier temporary") << "/PROFILE/PROFILE 2/lightfile/light_apply.ini.Xy12Zw" << false;
    QTest::newRow("earlier temporary of a former file") << "/macrofile/Gone.ini.qWeRtY" << false;
    // One character short of the six, in a folder where a full name is removed.
    QTest::newRow("five characters") << "/system/.z9-ore-write-AbCdE" << false;
    QTest::newRow("seven characters") << "/system/language.ini.AbCdEfG" << false;
    QTest::newRow("other punctuation") << "/system/language.ini.Ab-dEf" << false;
    QTest::newRow("no stored file") << "/system/notes.doc.AbCdEf" << false;
    // The six letters stand in the middle and the name ends in ".ini", so it is an ordinary macro
    // file.
    QTest::newRow("a macro") << "/macrofile/Gone.ini.qWeRtY.ini" << false;
    QTest::newRow("a pattern") << "/PROFILE/PROFILE 1/lightfile/pattern/pattern1.ini" << false;
    // Differs from the prefix only in "writer-" for "write-", so a looser match on the beginning
    // would delete it.
    QTest::newRow("other hidden file") << "/system/.z9-ore-writer-AbCdEf" << false;
}

// At start the writer's temporaries that kills during saves left are
// removed from the folders where it writes, and nothing else.
void tst_first_run::cut_short_writes_removed()
{
    QFETCH(QString, file);
    QFETCH(bool, removed);
    storage_fixture fx;
    // The first run builds the usual tree, so the second one meets the leftover as a later start
    // would. It also creates /system, which the link below needs.
    QVERIFY(prepare_data_folder());
    // Creates the folders a row needs, such as /PROFILE/Work/lightfile. In the pattern row it
    // overwrites a file the first run made.
    fx.put(file, "[Setting]\nlanguage=7\n");
    // A folder or link of such a name is not what a write left.
    QVERIFY(QDir().mkpath(fx.path(file + ".folder/.z9-ore-write-AbCdEf")));
    // The name fits the pattern for removal, so only its being a link keeps it. It points at the
    // row's own file.
    QVERIFY(QFile::link(fx.path(file), fx.path("/system/.z9-ore-write-LiNkEd")));
    QVERIFY(prepare_data_folder());
    QCOMPARE(QFileInfo::exists(fx.path(file)), !removed);
    // Asks about the link itself: in rows where the file was removed the target is gone, and
    // exists() would follow the link and return false.
    QVERIFY(QFileInfo(fx.path("/system/.z9-ore-write-LiNkEd")).isSymLink());
    QVERIFY(QFileInfo(fx.path(file + ".folder")).isDir());
}

QTEST_GUILESS_MAIN(tst_first_run)
#include "tst_first_run.moc"
