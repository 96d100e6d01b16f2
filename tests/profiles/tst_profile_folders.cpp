/*
 * Checks the naming rules, the entry limits and the copying and removing of profile folders
 * against real folders on disk. Each test builds its own storage_fixture, fills its PROFILE folder
 * with folders, files or links, and then calls the function under test. The outcome is read from
 * the return value or, for copies and removals, also from a snapshot of the files left.
 * Table-driven tests get their cases from the function of the same name ending in _data.
 */
#include "tests/storage/storage_fixture.h"

#include "app/globals.h"
#include "storage/profile_folders.h"

#include <QtTest>

namespace {

// PROFILE/Work with a nested file, a hidden file and links to a folder and a
// file outside it, and a dangling link.
QString make_work_with_links(const storage_fixture& fx)
{
    // The folder has to exist before the links are put into it. QFile::link takes the target first
    // and the new link second; the target of "dangling" is never created.
    const QString work = fx.path("/PROFILE/Work");
    make_folder_with_file(work + "/lightfile/pattern", "pattern1.ini");
    make_folder_with_file(work, ".hidden");
    make_folder_with_file(fx.path("/outside"), "secret.txt");
    QFile::link(fx.path("/outside"), work + "/linked folder");
    QFile::link(fx.path("/outside/secret.txt"), work + "/linked file");
    QFile::link(fx.path("/missing"), work + "/dangling");
    return work;
}

} // namespace

// Qt Test finds the private slots by name. It runs a _data slot once to fill the table, then the
// matching test once for each row, so the two names must stay in step.
class tst_profile_folders : public QObject
{
    Q_OBJECT

private slots:
    void entries_sorted_without_case_and_hidden_left_out();
    void add_and_copy_limits_data();
    void add_and_copy_limits();
    void new_name_skips_any_entry();
    void copied_name_data();
    void copied_name();
    void rename_rules_data();
    void rename_rules();
    void unsafe_names_have_no_folder();
    void copy_directory_copies_everything_but_links();
    void copy_directory_refusals_data();
    void copy_directory_refusals();
    void remove_directory_never_follows_links();
    void remove_directory_of_nothing_succeeds();
};

void tst_profile_folders::entries_sorted_without_case_and_hidden_left_out()
{
    storage_fixture fx;
    for (const char* name : { "PROFILE 2", "PROFILE 10", "beta", "Alpha", ".hidden" })
        QDir().mkpath(fx.path("/PROFILE/") + name);
    fx.put("/PROFILE/a file", "x");
    // Names compare character by character, not by number: "PROFILE 10" comes before "PROFILE 2"
    // because '1' sorts before '2'. Plain files are listed too.
    QCOMPARE(profile_entries(), QStringList({ "a file", "Alpha", "beta", "PROFILE 10", "PROFILE 2" }));
}

void tst_profile_folders::add_and_copy_limits_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("add");
    QTest::addColumn<bool>("copy");
    // The rows sit on both sides of each limit: copying ends after 12 entries, adding after 14.
    QTest::newRow("12") << 12 << true << true;
    QTest::newRow("13") << 13 << true << false;
    QTest::newRow("14") << 14 << true << false;
    QTest::newRow("15") << 15 << false << false;
}

void tst_profile_folders::add_and_copy_limits()
{
    QFETCH(int, entries);
    storage_fixture fx;
    for (int i = 0; i < entries; ++i)
        QDir().mkpath(fx.path(QStringLiteral("/PROFILE/F%1").arg(i)));
    // If hidden folders counted, the row with 12 entries would act as 13 and refuse the copy, and
    // the row with 14 would act as 15 and refuse the add.
    QDir().mkpath(fx.path("/PROFILE/.not counted"));
    QTEST(profile_add_allowed(), "add");
    QTEST(profile_copy_allowed(), "copy");
}

void tst_profile_folders::new_name_skips_any_entry()
{
    storage_fixture fx;
    for (int i = 1; i <= 7; ++i)
        QDir().mkpath(fx.path(QStringLiteral("/PROFILE/PROFILE %1").arg(i)));
    QCOMPARE(new_profile_name(), QString("PROFILE 8"));
    // A file of that name would make the copy fail for ever: it is skipped.
    fx.put("/PROFILE/PROFILE 8", "file");
    QCOMPARE(new_profile_name(), QString("PROFILE 9"));
    // Number 8 is still held by the file, so 1 to 15 are now all taken. The result is then empty
    // instead of "PROFILE 16".
    for (int i = 9; i <= 15; ++i)
        QDir().mkpath(fx.path(QStringLiteral("/PROFILE/PROFILE %1").arg(i)));
    QCOMPARE(new_profile_name(), QString());
}

void tst_profile_folders::copied_name_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Game" << QStringList { "Game" } << "Game_01";
    QTest::newRow("copy of a copy") << "Game_01" << QStringList { "Game", "Game_01" } << "Game_02";
    QTest::newRow("first free") << "Game_12" << QStringList { "Game_01", "Game_12" } << "Game_02";
    // The name is cut at its first suffix, leaving "A", whose first free copy is "A_01". Cutting
    // at the last one would leave "A_01B" and give "A_01B_02".
    QTest::newRow("first suffix cuts") << "A_01B_01" << QStringList { "A_01B_01" } << "A_01";
    // The existing "work_01" differs in case, so it does not make "Work_01" taken.
    QTest::newRow("suffix without case") << "Work_05" << QStringList { "work_01" } << "Work_01";
    // Suffixes run from _01 to _14. "Game_14" is therefore cut to "Game", while "Game_15" counts
    // as a whole name and gets a suffix of its own.
    QTest::newRow("_14 is a suffix") << "Game_14" << QStringList { "Game_14" } << "Game_01";
    QTest::newRow("_15 is not") << "Game_15" << QStringList { "Game_15" } << "Game_15_01";
    QStringList all { "Game" };
    // The number is padded to two digits, giving Game_01 to Game_14. With all of them present no
    // copy name is left, and the result is empty.
    for (int i = 1; i <= 14; ++i)
        all.append(QStringLiteral("Game_%1").arg(i, 2, 10, QLatin1Char('0')));
    QTest::newRow("all taken") << "Game" << all << QString();
}

void tst_profile_folders::copied_name()
{
    QFETCH(QString, current);
    QFETCH(QStringList, existing);
    storage_fixture fx;
    for (const QString& name : existing)
        QDir().mkpath(fx.path("/PROFILE/" + name));
    QTEST(copied_profile_name(current), "expected");
}

void tst_profile_folders::rename_rules_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("plain") << "Work" << "Office" << true;
    QTest::newRow("blanks and dots") << "Work" << " my.work " << true;
    QTest::newRow("default folder") << "PROFILE 4" << "Office" << false;
    QTest::newRow("to a default name") << "Work" << "PROFILE 2" << false;
    QTest::newRow("empty") << "Work" << "" << false;
    QTest::newRow("dot") << "Work" << "." << false;
    QTest::newRow("dot dot") << "Work" << ".." << false;
    // The name is joined from parts because a C string literal would end at the NUL.
    QTest::newRow("NUL") << "Work" << QString("a") + QChar(0) + "b" << false;
    for (const char* c : { "*", "|", "\\", ":", "<", ">", "?", "/", "\"" })
        QTest::newRow(qPrintable(QStringLiteral("holds %1").arg(c))) << "Work" << QString("a%1b").arg(c) << false;
    QTest::newRow("unchanged") << "Work" << "Work" << false;
    QTest::newRow("other folder") << "Work" << "Game" << false;
    QTest::newRow("a file") << "Work" << "notes" << false;
    // The name is refused although the sorted listing leaves hidden folders out.
    QTest::newRow("hidden folder") << "Work" << ".backup" << false;
    QTest::newRow("empty current") << "" << "Office" << false;
}

void tst_profile_folders::rename_rules()
{
    storage_fixture fx;
    for (const char* name : { "Work", "Game", ".backup", "PROFILE 4" })
        QDir().mkpath(fx.path("/PROFILE/") + name);
    fx.put("/PROFILE/notes", "x");
    QFETCH(QString, current);
    QFETCH(QString, wanted);
    QTEST(profile_rename_allowed(current, wanted), "allowed");
}

void tst_profile_folders::unsafe_names_have_no_folder()
{
    storage_fixture fx;
    // An empty path means that the name has no folder. Simply appended to the PROFILE path, ".."
    // would lead to its parent and an empty name to PROFILE itself.
    for (const QString& name : { QString(), QString("."), QString(".."), QString("a/b"), QString("a\\b"),
                                 QString("a") + QChar(0) })
        QVERIFY2(profile_folder(name).isEmpty(), qPrintable(name));
    QCOMPARE(profile_folder("Work"), fx.path("/PROFILE/Work"));
}

void tst_profile_folders::copy_directory_copies_everything_but_links()
{
    storage_fixture fx;
    const QString source = make_work_with_links(fx);

    QVERIFY(copy_directory(source, fx.path("/PROFILE/Work_01")));
    const auto copied = snapshot(fx.path("/PROFILE/Work_01"));
    // The whole key list is compared, so a missing file fails the test as much as an extra one.
    // Keys are paths below the folder given to snapshot.
    QCOMPARE(copied.keys(), QStringList({ "/.hidden", "/lightfile/pattern/pattern1.ini" }));
    QCOMPARE(copied.value("/.hidden"), QByteArray("kept"));
}

void tst_profile_folders::copy_directory_refusals_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::newRow("target exists") << "/PROFILE/Work" << "/PROFILE/Game";
    QTest::newRow("target is a file") << "/PROFILE/Work" << "/PROFILE/notes";
    QTest::newRow("into itself") << "/PROFILE/Work" << "/PROFILE/Work/inner";
    // The target lies two levels below the source, so comparing only its direct parent would not
    // catch this. Work exists, so a missing parent cannot be the reason for the refusal.
    QTest::newRow("deeper into itself") << "/PROFILE" << "/PROFILE/Work/inner";
    QTest::newRow("source missing") << "/PROFILE/None" << "/PROFILE/None_01";
    QTest::newRow("source is a file") << "/PROFILE/notes" << "/PROFILE/notes_01";
    QTest::newRow("source is a link") << "/PROFILE/Linked" << "/PROFILE/Linked_01";
    // The parent is not created on the way: only the last folder of the target may be new.
    QTest::newRow("target parent missing") << "/PROFILE/Work" << "/nowhere/Work_01";
}

void tst_profile_folders::copy_directory_refusals()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    storage_fixture fx;
    make_folder_with_file(fx.path("/PROFILE/Work"));
    make_folder_with_file(fx.path("/PROFILE/Game"));
    fx.put("/PROFILE/notes", "x");
    QVERIFY(QFile::link(fx.path("/PROFILE/Work"), fx.path("/PROFILE/Linked")));
    // Taken after the set-up and before the call, so that a refused copy which leaves a partial
    // target or changes a file shows up as a difference.
    const auto before = snapshot(data_folder);

    QVERIFY(!copy_directory(fx.path(source), fx.path(target)));
    QCOMPARE(snapshot(data_folder), before);
}

void tst_profile_folders::remove_directory_never_follows_links()
{
    storage_fixture fx;
    const QString work = make_work_with_links(fx);

    // Removing the folder means deleting the links inside it as entries, the dangling one
    // included, since a folder can only go once it is empty.
    QVERIFY(remove_directory(work));
    QVERIFY(!QFileInfo::exists(work));
    QCOMPARE(snapshot(fx.path("/outside")).keys(), QStringList({ "/secret.txt" }));

    // A profile folder that is itself a link: the link goes, its target stays.
    QVERIFY(QFile::link(fx.path("/outside"), fx.path("/PROFILE/Linked")));
    QVERIFY(remove_directory(fx.path("/PROFILE/Linked")));
    // isSymLink looks at the entry itself, whereas exists would follow a link and report on its
    // target.
    QVERIFY(!QFileInfo(fx.path("/PROFILE/Linked")).isSymLink());
    QCOMPARE(snapshot(fx.path("/outside")).keys(), QStringList({ "/secret.txt" }));
}

void tst_profile_folders::remove_directory_of_nothing_succeeds()
{
    storage_fixture fx;
    // A missing folder already is the wanted end state, so it counts as success.
    QVERIFY(remove_directory(fx.path("/PROFILE/None")));
}

QTEST_GUILESS_MAIN(tst_profile_folders)
#include "tst_profile_folders.moc"
