#include "storage/readini.h"
#include "storage_fixture.h"

#include "app/globals.h"

#include <QtTest>

class tst_system_files : public QObject
{
    Q_OBJECT

private slots:
    void empty_folder_reads_empty();
    void language_and_layout_round_trip();
    void password_round_trip();
    void breadcrumbs_keep_last_value_per_key();
    void profile_links_written_in_order();
    void layout_reader_clamps_data();
    void layout_reader_clamps();
    void profile_link_reader_refuses_unsafe_names();
    void relative_data_folder_refused();
};

void tst_system_files::empty_folder_reads_empty()
{
    storage_fixture fx;
    QCOMPARE(readini::read_language(), QString());
    QCOMPARE(readini::read_layout(), QString());
    QCOMPARE(readini::read_password(), QString());
    for (const QString& link : readini::readini_profile_connect())
        QCOMPARE(link, QString());
}

void tst_system_files::language_and_layout_round_trip()
{
    storage_fixture fx;
    QVERIFY(readini::write_language(7));
    QVERIFY(readini::write_layout(2));
    QCOMPARE(fx.file("/system/language.ini"), QByteArray("[Setting]\nlanguage=7\n"));
    QCOMPARE(fx.file("/system/keyboard_layout.ini"), QByteArray("[Setting]\nkeyboard_layout=2\n"));
    QCOMPARE(readini::read_language(), QStringLiteral("7"));
    QCOMPARE(readini::read_layout(), QStringLiteral("2"));
}

void tst_system_files::password_round_trip()
{
    storage_fixture fx;
    QVERIFY(readini::write_password(QStringLiteral("null")));
    QCOMPARE(fx.file("/system/password.ini"), QByteArray("[Setting]\npassword=null\n"));
    QCOMPARE(readini::read_password(), QStringLiteral("null"));
    QVERIFY(readini::write_password(QStringLiteral("0420")));
    QCOMPARE(readini::read_password(), QStringLiteral("0420"));
}

void tst_system_files::breadcrumbs_keep_last_value_per_key()
{
    storage_fixture fx;
    readini::write_log_int(QStringLiteral("log_init_icon"), QStringLiteral("log_init_icon_security"));
    readini::write_log_int(QStringLiteral("log_init_class"), QStringLiteral("log_init_sand_cmd_nimb_security"));
    readini::write_log_int(QStringLiteral("log_init_class"), QStringLiteral("init_keyboard_view"));
    readini::write_log_int(QStringLiteral("libusb_get_device_descriptor_fail3"),
                           QStringLiteral("libusb_get_device_descriptor 31806"));
    readini::close_log_ini();
    QCOMPARE(fx.file("/system/j9_log.ini"),
             QByteArray("[Setting]\n"
                        "libusb_get_device_descriptor_fail3=libusb_get_device_descriptor 31806\n"
                        "log_init_class=init_keyboard_view\n"
                        "log_init_icon=log_init_icon_security\n"));
}

void tst_system_files::profile_links_written_in_order()
{
    storage_fixture fx;
    readini_map map;
    for (const char* key : { "1", "2", "3", "5", "6" })
        map[QStringLiteral("profile_file")][QLatin1String(key)] = QStringLiteral("PROFILE ") + QLatin1String(key);
    QVERIFY(readini::write_profile_connect(map));
    QCOMPARE(fx.file("/system/profile_connect.ini"),
             QByteArray("[Setting]\n1=PROFILE 1\n2=PROFILE 2\n3=PROFILE 3\n4=\n5=PROFILE 5\n6=PROFILE 6\n"));
    const auto links = readini::readini_profile_connect();
    QCOMPARE(links[0], QStringLiteral("PROFILE 1"));
    QCOMPARE(links[3], QString());
    QCOMPARE(links[5], QStringLiteral("PROFILE 6"));
}

void tst_system_files::layout_reader_clamps_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    QTest::newRow("missing key") << QByteArray("[Setting]\nother=1\n") << QString();
    QTest::newRow("crlf") << QByteArray("[Setting]\r\nkeyboard_layout=3\r\n") << QStringLiteral("3");
    QTest::newRow("too big") << QByteArray("[Setting]\nkeyboard_layout=45\n") << QStringLiteral("3");
    QTest::newRow("huge") << QByteArray("[Setting]\nkeyboard_layout=999999999999999999999999\n") << QStringLiteral("3");
    QTest::newRow("negative") << QByteArray("[Setting]\nkeyboard_layout=-2\n") << QStringLiteral("0");
    QTest::newRow("text") << QByteArray("[Setting]\nkeyboard_layout=jp\n") << QStringLiteral("0");
    QTest::newRow("list") << QByteArray("[Setting]\nkeyboard_layout=1,2\n") << QString();
    QTest::newRow("unterminated quote") << QByteArray("[Setting]\nkeyboard_layout=\"2") << QStringLiteral("2");
    QTest::newRow("repeated section") << QByteArray("[Setting]\nkeyboard_layout=1\n[Other]\nx=1\n[Setting]\nkeyboard_layout=2\n")
                                      << QStringLiteral("2");
    QTest::newRow("binary") << QByteArray("\x00\xff[Setting\n=\n\x01", 12) << QString();
}

void tst_system_files::layout_reader_clamps()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    storage_fixture fx;
    fx.put("/system/keyboard_layout.ini", content);
    QCOMPARE(readini::read_layout(), expected);
}

void tst_system_files::profile_link_reader_refuses_unsafe_names()
{
    storage_fixture fx;
    fx.put("/system/profile_connect.ini",
           "[Setting]\r\n1=..\r\n2=a/b\r\n3=\"PROFILE 3\"\r\n4=a\\\\b\r\n5=.\r\n6=My Games\r\n");
    const auto links = readini::readini_profile_connect();
    QCOMPARE(links[0], QString());
    QCOMPARE(links[1], QString());
    QCOMPARE(links[2], QStringLiteral("PROFILE 3"));
    QCOMPARE(links[3], QString());
    QCOMPARE(links[4], QString());
    QCOMPARE(links[5], QStringLiteral("My Games"));
}

void tst_system_files::relative_data_folder_refused()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString saved_folder = data_folder;
    const QString saved_cwd = QDir::currentPath();
    QDir::setCurrent(work.path());
    data_folder = QStringLiteral("ZQ_VOLMIRA_J9");
    QVERIFY(!readini::write_language(3));
    QVERIFY(!readini::write_log_int(QStringLiteral("log_init_usb"), QStringLiteral("log_init_usb_security")));
    QCOMPARE(readini::read_language(), QString());
    data_folder.clear();
    QVERIFY(!readini::write_password(QStringLiteral("1234")));
    QDir::setCurrent(saved_cwd);
    data_folder = saved_folder;
    QVERIFY(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

QTEST_GUILESS_MAIN(tst_system_files)
#include "tst_system_files.moc"
