#include "platform/autostart_entry.h"
#include "tests/support/link_targets.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The XDG autostart entry that stands for the "start with the desktop" switch.
class tst_autostart : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void round_trip_data();
    void round_trip();
    void foreign_entry_is_not_ours();
    void unwritable_folder_reports_failure();
    void link_in_its_place_data();
    void link_in_its_place();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString entry_path() const { return dir_->path() + QStringLiteral("/autostart/Z9 ORE.desktop"); }
};

void tst_autostart::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void tst_autostart::round_trip_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("plain path") << "/opt/z9/z9-ore";
    QTest::newRow("spaces") << "/home/a b/Z9 ORE/z9-ore";
    QTest::newRow("shell characters") << "/tmp/$HOME/\"q\"/`x`/back\\slash/100%/z9-ore";
}

void tst_autostart::round_trip()
{
    QFETCH(QString, program);
    autostart_entry entry(entry_path(), program);
    QVERIFY(!entry.is_present());

    QVERIFY(entry.set_enabled(true));
    QVERIFY(entry.is_present());
    QFile file(entry_path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.startsWith("[Desktop Entry]\n"));
    QCOMPARE(autostart_entry::exec_program(text), program);

    QVERIFY(entry.set_enabled(true));        // already there: nothing to do
    QVERIFY(entry.set_enabled(false));
    QVERIFY(!QFile::exists(entry_path()));
    QVERIFY(entry.set_enabled(false));
}

// Another program's file under our name is left alone when switching off and
// replaced when switching on.
void tst_autostart::foreign_entry_is_not_ours()
{
    QVERIFY(QDir().mkpath(dir_->path() + QStringLiteral("/autostart")));
    QFile file(entry_path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Desktop Entry]\nType=Application\nExec=/usr/bin/other-tool --flag\n");
    file.close();

    autostart_entry entry(entry_path(), QStringLiteral("/opt/z9/z9-ore"));
    QVERIFY(!entry.is_present());
    QVERIFY(entry.set_enabled(false));
    QVERIFY(QFile::exists(entry_path()));
    QVERIFY(entry.set_enabled(true));
    QVERIFY(entry.is_present());
}

void tst_autostart::unwritable_folder_reports_failure()
{
    // A file where the autostart folder should be: no entry can be written,
    // whoever runs the test.
    QFile blocker(dir_->path() + QStringLiteral("/autostart"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    autostart_entry entry(entry_path(), QStringLiteral("/opt/z9/z9-ore"));
    QVERIFY(!entry.set_enabled(true));
    QVERIFY(!entry.is_present());
}

void tst_autostart::link_in_its_place_data()
{
    add_link_target_rows();
}

// A link where the entry belongs is not ours and is not read; switching on
// replaces it with the entry, and what it names stays as it was.
void tst_autostart::link_in_its_place()
{
    QFETCH(link_target, target);
    const linked_target named(target);
    if (!named.made())
        QSKIP("cannot be made here (a device node needs root)");
    QVERIFY(QDir().mkpath(dir_->path() + QStringLiteral("/autostart")));
    QVERIFY(named.link_at(entry_path()));

    autostart_entry entry(entry_path(), QStringLiteral("/opt/z9/z9-ore"));
    QVERIFY(!entry.is_present());
    QVERIFY(entry.set_enabled(true));
    QVERIFY(named.untouched());
    QVERIFY(!QFileInfo(entry_path()).isSymLink());
    QVERIFY(entry.is_present());
}

QTEST_GUILESS_MAIN(tst_autostart)
#include "tst_autostart.moc"
