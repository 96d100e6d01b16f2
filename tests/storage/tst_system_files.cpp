/*
 * Runs the readers and writers of the program's system files (language, layout, password, profile
 * links and start-up log) against a real file system. Tests put a file in place by hand or through
 * a writer, then check the returned result, the exact bytes on disk and what the reader gives
 * back. The harder cases put links, folders, read-only, immutable or foreign-owned files where a
 * stored file belongs, and expect a save either to replace the entry or to fail and leave it
 * alone. Some change effective ids, inode flags, the working directory or the data folder, and put
 * them back before their temporary folders are removed.
 */
#include "platform/access_check.h"
#include "platform/whole_file_write.h"
#include "storage/breadcrumb_file.h"
#include "storage/breadcrumbs.h"
#include "storage/ini_access.h"
#include "storage/ini_document.h"
#include "storage/readini.h"
#include "storage_fixture.h"
#include "tests/support/link_targets.h"

#include "app/globals.h"

#include <QtTest>

#include <cerrno>
#include <functional>
#include <linux/fs.h>
#include <sys/stat.h>
#include <unistd.h>


// Lets a std::function be a test data column: addColumn and QFETCH carry values through the
// meta-type system, which has to know this exact signature.
Q_DECLARE_METATYPE(std::function<bool(const QString&)>)

class tst_system_files : public QObject
{
    Q_OBJECT

private slots:
    void empty_folder_reads_empty();
    void language_and_layout_round_trip();
    void password_round_trip();
    void breadcrumbs_keep_last_value_per_key();
    void breadcrumbs_of_a_normal_start();
    // Qt Test does not run a slot ending in _data as a test; it calls it to fill the table for the
    // slot of the same name, which then runs once per row.
    void breadcrumb_edits_keep_the_rest_of_the_file_data();
    void breadcrumb_edits_keep_the_rest_of_the_file();
    void breadcrumb_over_a_folder_reported();
    void breadcrumb_replaces_a_link();
    void link_replaced_never_followed_data();
    void link_replaced_never_followed();
    void stored_setting_replaces_a_link_data();
    void stored_setting_replaces_a_link();
    void failed_write_reported();
    void write_protected_file_left_alone_data();
    void write_protected_file_left_alone();
    void write_over_damaged_file();
    void immutable_file_refused_beforehand();
    void files_of_another_account_data();
    void files_of_another_account();
    void access_check_falls_back_data();
    void access_check_falls_back();
    void typed_forms_read_as_text_data();
    void typed_forms_read_as_text();
    void write_over_typed_forms();
    void values_not_written_stay_as_written_data();
    void values_not_written_stay_as_written();
    void save_keeps_what_qt_save_keeps();
    void over_size_file_reads_as_missing();
    void profile_links_written_in_order();
    void text_readers_data();
    void text_readers();
    void layout_reader_clamps_data();
    void layout_reader_clamps();
    void profile_link_reader_refuses_unsafe_names();
    void relative_data_folder_refused();
};

void tst_system_files::empty_folder_reads_empty()
{
    storage_fixture fx;
    // No file exists yet. Qt compares a null and an empty string as equal, so these checks accept
    // either as the answer for a missing file.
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
    // The writers take numbers and the readers return text, so the bytes are pinned down as well:
    // one section, one key, LF line ends and no quotes.
    QCOMPARE(fx.file("/system/language.ini"), QByteArray("[Setting]\nlanguage=7\n"));
    QCOMPARE(fx.file("/system/keyboard_layout.ini"), QByteArray("[Setting]\nkeyboard_layout=2\n"));
    QCOMPARE(readini::read_language(), QStringLiteral("7"));
    QCOMPARE(readini::read_layout(), QStringLiteral("2"));
}

void tst_system_files::password_round_trip()
{
    storage_fixture fx;
    // The word is stored and read back as ordinary text; it does not turn into an empty or missing
    // value.
    QVERIFY(readini::write_password(QStringLiteral("null")));
    QCOMPARE(fx.file("/system/password.ini"), QByteArray("[Setting]\npassword=null\n"));
    QCOMPARE(readini::read_password(), QStringLiteral("null"));
    // The leading zero has to survive, so the password must be handled as text throughout: as a
    // number, 0420 would come back as 420.
    QVERIFY(readini::write_password(QStringLiteral("0420")));
    QCOMPARE(readini::read_password(), QStringLiteral("0420"));
}

void tst_system_files::breadcrumbs_keep_last_value_per_key()
{
    storage_fixture fx;
    readini::write_log_int(QStringLiteral("log_init_icon"), QStringLiteral("log_init_icon_security"));
    readini::write_log_int(QStringLiteral("log_init_class"), QStringLiteral("log_init_sand_cmd_nimb_security"));
    // The same key as the line before: this value takes the place of the earlier one, so the file
    // holds one log_init_class line.
    readini::write_log_int(QStringLiteral("log_init_class"), QStringLiteral("init_keyboard_view"));
    readini::write_log_int(QStringLiteral("libusb_get_device_descriptor_fail3"),
                           QStringLiteral("libusb_get_device_descriptor 31806"));
    readini::close_log_ini();
    // The lines are sorted by key, not by the order of the calls: the libusb key was written last
    // and stands first.
    QCOMPARE(fx.file("/system/j9_log.ini"),
             QByteArray("[Setting]\n"
                        "libusb_get_device_descriptor_fail3=libusb_get_device_descriptor 31806\n"
                        "log_init_class=init_keyboard_view\n"
                        "log_init_icon=log_init_icon_security\n"));
}

void tst_system_files::breadcrumbs_of_a_normal_start()
{
    storage_fixture fx;
    using namespace breadcrumb;
    const auto log = [](const char* key, const QString& value) { readini::write_log_int(QLatin1String(key), value); };
    log(language_key, language_unknown);
    log(icon_key, icon_done);
    log(view_key, view_done);
    // All these steps go to one key, so at each moment the file names the latest step only. After
    // the loop that is class_done, the one step that appears in the expected bytes below.
    for (const char* step : { class_sand_cmd, class_sockethelper, class_main_menu, class_main_control_view,
                              class_main_left_profile, class_home_view, class_init_keyboard_view,
                              class_init_effect_view, class_connect_effect_mode, class_init_light_cmd,
                              class_light_effect_first_load, class_read_customized_color, class_light_control_view,
                              class_macro_control_view, class_main_usb_view, class_main_setting_view,
                              class_main_fw_updata_view, class_done })
        log(class_key, QLatin1String(step));
    log(connect_key, connect_done);
    log(menu_view_key, menu_view_done);
    log(control_view_key, control_view_done);
    log(left_profile_view_key, left_profile_view_done);
    log(usb_key, usb_done);
    log(register_device_key, register_device_done);
    // Closing does not end the log: the writes that follow still reach the file, and the values
    // from before the close stay in it. The final comparison is made without a second close, so
    // each write must be on disk when it returns.
    readini::close_log_ini();
    log(lib_usb_key, lib_usb_start);
    // Both the key and the value end in a number here: index 2 gives the key
    // libusb_get_device_descriptor_fail2, and 1133 ends its value. Another index would add a line
    // rather than replace this one.
    readini::write_log_int(descriptor_fail_key_prefix + QString::number(2), descriptor_fail_value_prefix + QString::number(1133));
    log(lib_usb_key, lib_usb_found);
    log(claim_failed_key, claim_failed_value_prefix + QStringLiteral("LIBUSB_ERROR_BUSY"));
    log(claim_key, claim_done);
    log(fw_version_key, fw_version_value_prefix + QString::number(31));
    log(fw_version_check_key, fw_version_current);
    log(init_do_key, init_do_start);
    log(init_do_key, init_do_done);
    // Keys are sorted by character code, so the capital R of log_init_RegisterDevice comes before
    // the small c of log_init_class, and a key comes before a longer key that begins with it, as
    // log_fw_version does before log_fw_version_.
    QCOMPARE(fx.file("/system/j9_log.ini"),
             QByteArray("[Setting]\n"
                        "libusb_claim_interface=libusb_claim_interface_okok\n"
                        "libusb_claim_interface_x=libusb_claim_interface_xxxxLIBUSB_ERROR_BUSY\n"
                        "libusb_get_device_descriptor_fail2=libusb_get_device_descriptor 1133\n"
                        "log_fw_version=log_fw_version31\n"
                        "log_fw_version_=log_fw_version_security\n"
                        "log_init_RegisterDevice=log_init_RegisterDevice_security\n"
                        "log_init_class=log_init_class_security\n"
                        "log_init_connect=log_init_connect_security\n"
                        "log_init_control_view=log_init_control_view_security\n"
                        "log_init_do=log_init_log_init_do_security\n"
                        "log_init_icon=log_init_icon_security\n"
                        "log_init_left_profile_view=log_init_left_profile_view_security\n"
                        "log_init_lib_usb=log_init_lib_usb_ok_found\n"
                        "log_init_menu_view=log_init_menu_view_security\n"
                        "log_init_usb=log_init_usb_security\n"
                        "log_init_view=log_init_brackground_security\n"
                        "log_lanuage=lanuage_no_country\n"));
}

// The log is edited as text; whatever else a file holds (another program's
// sections, Windows line ends, comments, escaped values) stays as it was.
void tst_system_files::breadcrumb_edits_keep_the_rest_of_the_file_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("empty file") << QByteArray() << "log_init_icon"
                                << "log_init_icon_security"
                                << QByteArray("[Setting]\nlog_init_icon=log_init_icon_security\n");
    // The changed line keeps its CR LF too. Mixed line ends, or a key moved to the end of the
    // section, would fail this row.
    QTest::newRow("replaced in place, Windows line ends kept")
        << QByteArray("[Setting]\r\nlog_init_class=init_keyboard_view\r\nlog_init_icon=x\r\n") << "log_init_class"
        << "log_init_class_security"
        << QByteArray("[Setting]\r\nlog_init_class=log_init_class_security\r\nlog_init_icon=x\r\n");
    // The key also exists in [General], and that line must not be taken for the one to replace.
    // The new line goes between log_fw_version and log_lanuage, where it belongs by order, and the
    // comment line above them stays.
    QTest::newRow("new key sorted into the section, other sections untouched")
        << QByteArray("[General]\nlog_init_usb=other\n\n[Setting]\n; kept\nlog_fw_version=log_fw_version31\n"
                      "log_lanuage=lanuage_no_country\n\n[Z]\na=\"1,2\"\n")
        << "log_init_usb" << "log_init_usb_security"
        << QByteArray("[General]\nlog_init_usb=other\n\n[Setting]\n; kept\nlog_fw_version=log_fw_version31\n"
                      "log_init_usb=log_init_usb_security\nlog_lanuage=lanuage_no_country\n\n[Z]\na=\"1,2\"\n");
    // The new line goes before the blank line that parts the sections, not after it. The last line
    // of the file had no line end and gains one.
    QTest::newRow("last in the section")
        << QByteArray("[Setting]\nlog_init_do=a\n\n[Z]\nb=2") << "log_lanuage" << "lanuage_no_country"
        << QByteArray("[Setting]\nlog_init_do=a\nlog_lanuage=lanuage_no_country\n\n[Z]\nb=2\n");
    // Without a [Setting] section, one is added at the end of the file, parted from the text
    // before it by a blank line.
    QTest::newRow("section added") << QByteArray("[Z]\nb=2\n") << "log_init_do" << "log_init_log_init_do..."
                                   << QByteArray("[Z]\nb=2\n\n[Setting]\nlog_init_do=log_init_log_init_do...\n");
    // Unquoted, the comma would make the value a list of two items, so it has to be written in
    // quotes to read back as one text.
    QTest::newRow("value escaped as Qt writes it")
        << QByteArray("[Setting]\n") << "libusb_claim_interface_x" << "a, b"
        << QByteArray("[Setting]\nlibusb_claim_interface_x=\"a, b\"\n");
}

void tst_system_files::breadcrumb_edits_keep_the_rest_of_the_file()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    // The text edit is checked by itself first, then the same row goes through the file on disk.
    // If only the second part fails, the fault lies in the reading or writing of the file, not in
    // the edit.
    QCOMPARE(ini_with_setting(before, key, value), after);

    // What the program wrote reads back through QSettings, as a support tool would read it.
    storage_fixture fx;
    fx.put("/system/j9_log.ini", before);
    QVERIFY(readini::write_log_int(key, value));
    QCOMPARE(fx.file("/system/j9_log.ini"), after);
    QSettings written(fx.path("/system/j9_log.ini"), QSettings::IniFormat);
    // The file holds the escaped form and QSettings undoes the escaping, so the row with quotes
    // must give back a, b without them.
    QCOMPARE(written.value(QStringLiteral("Setting/") + key).toString(), value);
}

void tst_system_files::breadcrumb_over_a_folder_reported()
{
    storage_fixture fx;
    QVERIFY(QDir().mkpath(fx.path("/system/j9_log.ini")));
    QVERIFY(!readini::write_log_int(QStringLiteral("log_init_icon"), QStringLiteral("log_init_icon_security")));
    QVERIFY(QFileInfo(fx.path("/system/j9_log.ini")).isDir());
    // Hidden entries are listed too, so that a temporary file left over from the failed save would
    // show up.
    QCOMPARE(QDir(fx.path("/system")).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void tst_system_files::breadcrumb_replaces_a_link()
{
    storage_fixture fx;
    // The target holds just a section header, so the expected log is the same whether the save
    // starts from the target's text or from nothing. What this test settles is where the bytes go:
    // into a new file in place of the link.
    fx.put("/elsewhere/log.ini", "[Setting]\n");
    QVERIFY(QDir().mkpath(fx.path("/system")));
    QVERIFY(QFile::link(fx.path("/elsewhere/log.ini"), fx.path("/system/j9_log.ini")));
    QVERIFY(readini::write_log_int(QStringLiteral("log_init_icon"), QStringLiteral("log_init_icon_security")));
    QVERIFY(!QFileInfo(fx.path("/system/j9_log.ini")).isSymLink());
    QCOMPARE(fx.file("/system/j9_log.ini"), QByteArray("[Setting]\nlog_init_icon=log_init_icon_security\n"));
    QCOMPARE(fx.file("/elsewhere/log.ini"), QByteArray("[Setting]\n"));
}

void tst_system_files::link_replaced_never_followed_data()
{
    add_link_target_rows();
}

// A link where a stored file belongs is replaced by the file: what it names,
// outside the data folder or a pipe or device, is never written, replaced or
// removed, whether the file goes to the disk or to the page cache.
void tst_system_files::link_replaced_never_followed()
{
    QFETCH(link_target, target);
    for (const file_sync sync : { file_sync::disk, file_sync::page_cache }) {
        // The target, the folder and the link are made anew for each sync mode, since the first
        // save has already replaced its link.
        const linked_target named(target);
        if (!named.made())
            QSKIP("cannot be made here (a device node needs root)");
        QTemporaryDir folder;
        const QString stored = folder.filePath(QStringLiteral("stored.ini"));
        QVERIFY(named.link_at(stored));

        QVERIFY(write_whole_file(stored, "[Setting]\n", sync));
        QVERIFY(named.untouched());
        // Checked before the file is opened, as opening follows a link: if the link were still
        // there and named a pipe, the open would wait for a writer and the test would hang.
        QVERIFY(!QFileInfo(stored).isSymLink());
        QFile file(stored);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[Setting]\n"));
        // No temporary file left beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{ QStringLiteral("stored.ini") });
    }
}

void tst_system_files::stored_setting_replaces_a_link_data()
{
    add_link_target_rows();
}

// A setting saved where a link stands replaces the link with its own file,
// whatever the link names, and leaves what it names alone.
void tst_system_files::stored_setting_replaces_a_link()
{
    QFETCH(link_target, target);
    storage_fixture fx;
    const linked_target named(target);
    if (!named.made())
        QSKIP("cannot be made here (a device node needs root)");
    // The save would otherwise be the first to need this folder, but the link has to stand in it
    // before that.
    QVERIFY(QDir().mkpath(fx.path("/system")));
    QVERIFY(named.link_at(fx.path("/system/password.ini")));
    QVERIFY(readini::write_password(QStringLiteral("0420")));
    QVERIFY(named.untouched());
    QVERIFY(!QFileInfo(fx.path("/system/password.ini")).isSymLink());
    QCOMPARE(readini::read_password(), QStringLiteral("0420"));
}

void tst_system_files::failed_write_reported()
{
    storage_fixture fx;
    // A folder where the file belongs cannot be replaced by the file.
    QVERIFY(QDir().mkpath(fx.path("/system/password.ini")));
    // The result must be false and the folder must still be there: a save may not clear the folder
    // away to make room.
    QVERIFY(!readini::write_password(QStringLiteral("1234")));
    QVERIFY(QFileInfo(fx.path("/system/password.ini")).isDir());
    // A file where a folder belongs: nothing can be created below it.
    fx.put("/PROFILE", "not a folder");
    readini_map map;
    QVERIFY(!readini::write_profile_light_cmd(QStringLiteral("PROFILE 1"), map));
    QCOMPARE(fx.file("/PROFILE"), QByteArray("not a folder"));
}

void tst_system_files::write_protected_file_left_alone_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<std::function<bool(const QString&)>>("write");
    // This writer finds its file by itself and ignores the path it is given, so the file named in
    // the row must be the one that write_password saves to.
    QTest::newRow("stored setting") << "/system/password.ini" << std::function<bool(const QString&)>([](const QString&) {
        return readini::write_password(QStringLiteral("1234"));
    });
    // Calls the function that takes a path, so the row tests the edit of a log file without going
    // through write_log_int.
    QTest::newRow("breadcrumb") << "/system/j9_log.ini" << std::function<bool(const QString&)>([](const QString& path) {
        return write_breadcrumb_setting(path, QStringLiteral("k"), QStringLiteral("v"));
    });
    QTest::newRow("whole file") << "/export.ini" << std::function<bool(const QString&)>([](const QString& path) {
        return write_whole_file(path, "[Setting]\nk=v\n");
    });
}

// A file the user made read-only in a folder the program may write: the
// save fails as on a full disk and the file stays as it was, even for root
// (which the tests run as), who may write any file.
void tst_system_files::write_protected_file_left_alone()
{
    QFETCH(QString, file);
    QFETCH(std::function<bool(const QString&)>, write);
    storage_fixture fx;
    const QByteArray before = "[Setting]\npassword=0420\n";
    fx.put(file, before);
    const QString path = fx.path(file);
    // Read permission for everybody and write permission for nobody. As root could write all the
    // same, the save has to look at the permission bits instead of relying on the system to
    // refuse.
    const QFile::Permissions read_only = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    QVERIFY(QFile::setPermissions(path, read_only));
    QVERIFY(!write(path));
    QCOMPARE(fx.file(file), before);
    // Besides the stored bits, Qt reports what the current user may do, which for root can include
    // writing. Those bits are masked out so that only the permissions of owner, group and others
    // are compared.
    QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), read_only);
    // Writable again, it is written.
    QVERIFY(QFile::setPermissions(path, read_only | QFile::WriteOwner));
    // The same call now succeeds with only the owner's write permission added, which shows that
    // the earlier refusal came from the permissions and not from the path or the content.
    QVERIFY(write(path));
    QVERIFY(fx.file(file) != before);
}

// A file nobody may change (chattr +i), root included: the check before a
// save says so, and the save leaves it as it is.
void tst_system_files::immutable_file_refused_beforehand()
{
    storage_fixture fx;
    const QByteArray before = "[Setting]\npassword=0420\n";
    fx.put("/system/password.ini", before);
    const QString path = fx.path("/system/password.ini");
    if (!set_inode_flag(path, FS_IMMUTABLE_FL, true))
        QSKIP("inode flags need root and a file system that keeps them");
    // Declared after the fixture, so it runs before the fixture is destroyed: a file that still
    // has the flag cannot be deleted, not even by root, and its folder would be left behind.
    const auto unflag = qScopeGuard([&] { set_inode_flag(path, FS_IMMUTABLE_FL, false); });
    // Both checks have to foresee what the save on the next lines runs into, so that a caller who
    // asks first gets the same answer as one who just saves.
    QVERIFY(!whole_file_writable(path));
    QVERIFY(!user_may_write(path));
    QVERIFY(!readini::write_password(QStringLiteral("1234")));
    QCOMPARE(fx.file("/system/password.ini"), before);
}

void tst_system_files::files_of_another_account_data()
{
    QTest::addColumn<bool>("owned_by_user");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("sticky_folder_of_root");
    QTest::addColumn<bool>("replaced");
    // A run as root leaves its files in the user's folders.
    QTest::newRow("root's file") << false << 0644 << false << true;
    // With 0644 the owner, root, may still write, and the user may replace the file although he
    // could not write into it. With 0444 the owner has no write permission either, and that is
    // respected.
    QTest::newRow("root's file nobody may write") << false << 0444 << false << false;
    // The mode is the one of the first row; only the folder differs. In a sticky folder a user may
    // not rename over or delete a file of someone else, so the replacement is refused.
    QTest::newRow("root's file in a shared folder") << false << 0644 << true << false;
    QTest::newRow("the user's own file") << true << 0644 << false << true;
    // In 0464 the group may write but the owner may not. The system looks at the owner's bits
    // alone when the owner asks, so the write permission of his group does not help him.
    QTest::newRow("the user's own file without write") << true << 0464 << false << false;
}

// What the check before a save allows for a user follows what the kernel
// lets the user do: a file in a folder the user may write is replaced,
// unless its owner took the write permission from it (or everybody's), or
// the folder keeps others' files (sticky, as /tmp).
void tst_system_files::files_of_another_account()
{
    QFETCH(bool, owned_by_user);
    QFETCH(int, mode);
    QFETCH(bool, sticky_folder_of_root);
    QFETCH(bool, replaced);
    if (::geteuid() != 0)
        QSKIP("files of another account need root to be made");
    // Ids other than root's. The kernel compares only the numbers, so no account has to exist for
    // them.
    const uid_t user = 65534;
    const gid_t group = 65534;
    QTemporaryDir top;
    QVERIFY(top.isValid());
    // The user must reach the folder: the temporary folders above are root's own.
    struct stat temp_root {};
    const QByteArray temp_path = QFile::encodeName(QDir::tempPath());
    QVERIFY(::stat(temp_path.constData(), &temp_root) == 0);
    // The temporary folder is shared with the rest of the system, so its old mode is put back
    // however the test ends, a failed check included.
    const auto restore_temp_root = qScopeGuard([&] { ::chmod(temp_path.constData(), temp_root.st_mode & 07777); });
    // Adds the permission to pass through the folder for group and others, which does not let them
    // list it: 0700 becomes 0711, while the usual 01777 stays as it is. Without it the user could
    // not reach the file, and each save would fail for the wrong reason.
    QVERIFY(::chmod(temp_path.constData(), (temp_root.st_mode & 07777) | 0011) == 0);
    QVERIFY(::chmod(QFile::encodeName(top.path()).constData(), 0711) == 0);
    const QString folder = top.path() + QStringLiteral("/data");
    QVERIFY(QDir().mkdir(folder));
    const QByteArray folder_name = QFile::encodeName(folder);
    // The sticky folder stays root's but anyone may create files in it; the other kind is handed
    // to the user, who may then replace entries in it whoever owns them.
    if (sticky_folder_of_root)
        QVERIFY(::chmod(folder_name.constData(), 01777) == 0);
    else
        QVERIFY(::chown(folder_name.constData(), user, group) == 0);
    const QString path = folder + QStringLiteral("/light_apply.ini");
    QFile file(path);
    // Created while still root, so the file belongs to root unless the row hands it over below.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("[Setting]\nk=1\n") > 0);
    file.close();
    const QByteArray file_name = QFile::encodeName(path);
    if (owned_by_user)
        QVERIFY(::chown(file_name.constData(), user, group) == 0);
    QVERIFY(::chmod(file_name.constData(), mode_t(mode)) == 0);

    // The group has to change first: once the effective user is no longer root, the process may
    // not take on another group.
    QVERIFY(::setegid(group) == 0);
    QVERIFY(::seteuid(user) == 0);
    // The way back runs in reverse, user first, as root's rights are needed to set the group; the
    // saved user id is still 0, which permits the return. As the last guard declared, it runs
    // before the others and before the temporary folder is removed, and both of these need root.
    const auto back_to_root = qScopeGuard([] {
        QVERIFY(::seteuid(0) == 0);
        QVERIFY(::setegid(0) == 0);
    });
    // The check, the result of the save and the bytes in the file must all agree: k=2 where the
    // file may be replaced, k=1 where it may not.
    QCOMPARE(whole_file_writable(path), replaced);
    QCOMPARE(write_whole_file(path, "[Setting]\nk=2\n"), replaced);
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray(replaced ? "[Setting]\nk=2\n" : "[Setting]\nk=1\n"));
}

namespace {

// Set by the test before it calls access_error. The replacement check below has no parameter for
// the error it should report, so it takes it from here.
int answer_of_the_effective_check = 0;

int refused_effective_check(const char*, int)
{
    // Reports failure as system calls do, with -1 and the reason in errno, and refuses whatever
    // path it is given.
    errno = answer_of_the_effective_check;
    return -1;
}

} // namespace

void tst_system_files::access_check_falls_back_data()
{
    // Both numbers are errno values: the one the replaced check fails with, and the one
    // access_error must return, where 0 means that access is allowed.
    QTest::addColumn<int>("refusal");
    QTest::addColumn<QString>("entry");   // "file", "missing" or "immutable"
    QTest::addColumn<int>("result");
    // Old container runtimes' filters answer EPERM for a call they do not know.
    QTest::newRow("refused by a filter") << EPERM << "file" << 0;
    QTest::newRow("unknown to the system") << ENOSYS << "file" << 0;
    // The plain check gives its own reason, so a missing file is reported as ENOENT, not as the
    // EPERM that led to the fallback.
    QTest::newRow("refused by a filter, nothing there") << EPERM << "missing" << ENOENT;
    // The same number comes in and goes out, but from different sources: the filter's EPERM is set
    // aside, and the plain check then answers EPERM because the file is immutable.
    QTest::newRow("refused by a filter, immutable") << EPERM << "immutable" << EPERM;
    // The kernel's own answers stand.
    QTest::newRow("refused for permissions") << EACCES << "file" << EACCES;
    // The file in this row is in fact writable, so a fallback would return 0. The row passes only
    // if the first answer is kept.
    QTest::newRow("read-only file system") << EROFS << "file" << EROFS;
}

// Where the effective-id check is refused by the system rather than
// answered, the plain check answers: saves go on, and what the kernel
// protects stays protected.
void tst_system_files::access_check_falls_back()
{
    QFETCH(int, refusal);
    QFETCH(QString, entry);
    QFETCH(int, result);
    storage_fixture fx;
    const QString path = fx.path("/system/password.ini");
    if (entry != QLatin1String("missing"))
        fx.put("/system/password.ini", "[Setting]\n");
    if (entry == QLatin1String("immutable") && !set_inode_flag(path, FS_IMMUTABLE_FL, true))
        QSKIP("inode flags need root and a file system that keeps them");
    // Set up for every row. In rows where no flag was set, clearing it changes nothing, and the
    // result is ignored.
    const auto unflag = qScopeGuard([&] { set_inode_flag(path, FS_IMMUTABLE_FL, false); });
    answer_of_the_effective_check = refusal;
    QCOMPARE(access_error(QFile::encodeName(path), W_OK, refused_effective_check), result);
}

void tst_system_files::write_over_damaged_file()
{
    storage_fixture fx;
    fx.put("/system/language.ini", QByteArray("\xff\xfe[[[\n===\n[Setting]\r\nlanguage=\"3", 26));
    QVERIFY(readini::write_language(7));
    // Only the value is compared, not the bytes, so the test does not fix what becomes of the
    // damaged lines.
    QCOMPARE(readini::read_language(), QStringLiteral("7"));
}

void tst_system_files::typed_forms_read_as_text_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("password");
    QTest::newRow("byte array") << QByteArray("[Setting]\nlanguage=@ByteArray(3)\npassword=0420\n")
                                << "@ByteArray(3)" << "0420";
    QTest::newRow("language") << "[Setting]\nlanguage=" + huge_list + "\npassword=0420\n" << huge_list_text()
                              << "0420";
    // \x40 is the at sign written as an escape. A check for the typed form on the raw bytes would
    // miss it, yet once unescaped the text is the same as in the row before.
    QTest::newRow("escaped") << QByteArray(R"([Setting]
language=\x40Variant(\0\0\0\xb\x7f\xff\xff\xff)
password=0420
)") << huge_list_text() << "0420";
    // The mark stands at the start of the file and again at the start of the value; neither may
    // show in the text. The file has no password, so that reader gives an empty string.
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF[Setting]\nlanguage=\xEF\xBB\xBF" + huge_list + "\n"
                                     << huge_list_text() << QString();
    // An unquoted list is no text the program wrote.
    QTest::newRow("list item") << "[Setting]\nlanguage=5\npassword=1, " + huge_list + "\n" << "5" << QString();
    QTest::newRow("other section") << "[Setting]\nlanguage=5\n[Other]\nx=" + huge_list + "\n" << "5" << QString();
    // Qt doubles a leading at sign when it stores plain text, so that the text is not taken for a
    // typed form. Reading drops one of the two again.
    QTest::newRow("doubled at") << QByteArray("[Setting]\nlanguage=5\npassword=@@Variant(1)\n") << "5"
                                << "@Variant(1)";
}

// Each file stands for every system file at once: nothing is decoded, every
// value reads as the text it is.
void tst_system_files::typed_forms_read_as_text()
{
    QFETCH(QByteArray, file);
    storage_fixture fx;
    for (const char* name : { "language.ini", "keyboard_layout.ini", "password.ini", "profile_connect.ini" })
        fx.put(QStringLiteral("/system/") + name, file);
    QTEST(readini::read_language(), "language");
    QTEST(readini::read_password(), "password");
    // No row holds a keyboard_layout key or a numbered link, so these readers must stay empty: a
    // typed form under a key they do not ask for may not disturb them.
    QCOMPARE(readini::read_layout(), QString());
    for (const QString& link : readini::readini_profile_connect())
        QCOMPARE(link, QString());
}

void tst_system_files::write_over_typed_forms()
{
    storage_fixture fx;
    fx.put("/system/password.ini", "\xEF\xBB\xBF[Setting]\nlanguage=" + huge_list + "\nother=1\npassword=" + huge_list
                                       + "\n");
    QVERIFY(readini::write_password(QStringLiteral("0420")));
    // A value not written stays as the file had it, never decoded.
    QCOMPARE(fx.file("/system/password.ini"),
             "[Setting]\nlanguage=" + huge_list + "\nother=1\npassword=0420\n");
    QCOMPARE(readini::read_password(), QStringLiteral("0420"));
    // Still empty, although the password file has a language key: read_language looks in
    // language.ini, which does not exist here.
    QCOMPARE(readini::read_language(), QString());
    // Asked by path, the untouched value reads as text after the save as well, although the
    // byte-order mark at the start of the file is gone.
    QCOMPARE(ini_read_text(fx.path("/system/password.ini"), QStringLiteral("language")), huge_list_text());
}

void tst_system_files::values_not_written_stay_as_written_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    const QByteArray mark = "\xEF\xBB\xBF";
    const QByteArray password = "password=0420\n";
    // Typed forms Qt writes stay exactly, never decoded.
    QTest::newRow("byte array") << QByteArray("[Setting]\nbytes=@ByteArray(ab)\n")
                                << "[Setting]\nbytes=@ByteArray(ab)\n" + password;
    QTest::newRow("empty list") << QByteArray("[Setting]\nempty_list=@Invalid()\n")
                                << "[Setting]\nempty_list=@Invalid()\n" + password;
    // A save writes the keys of a section in sorted order: password goes before size here, but
    // after bytes and empty_list in the rows above.
    QTest::newRow("size") << QByteArray("[Setting]\nsize=@Size(3 4)\n") << "[Setting]\n" + password + "size=@Size(3 4)\n";
    QTest::newRow("variant holding NUL") << "[Setting]\nv=" + huge_list + "\n"
                                         << "[Setting]\n" + password + "v=" + huge_list + "\n";
    // Texts as others write them keep their quotes, escapes and spacing.
    QTest::newRow("quoted and escaped") << QByteArray("[s]\nq = \"a, b\"  \ne=x\\ty\\\\z\nl=1, 2 ,3\n")
                                        << "[Setting]\n" + password + "\n[s]\ne=x\\ty\\\\z\nl=1, 2 ,3\nq=\"a, b\"  \n";
    // A line break inside quotes belongs to the value, and a backslash before one joins two lines.
    // Both are kept as they are, while the keys are sorted around them, j before q.
    QTest::newRow("quoted line break") << QByteArray("[s]\nq=\"a\nb\"\nj=1\\\n2\n")
                                       << "[Setting]\n" + password + "\n[s]\nj=1\\\n2\nq=\"a\nb\"\n";
    // Outside quotes a semicolon starts a comment, which is not part of the value and is lost in a
    // save. The space before it belongs to the raw value and stays.
    QTest::newRow("comment after a value") << QByteArray("[s]\nc=x ;note\n")
                                           << "[Setting]\n" + password + "\n[s]\nc=x \n";
    // Values that would take in the line after them, or read otherwise
    // without the byte-order mark, are written as Qt writes their text.
    QTest::newRow("quote open at the end") << QByteArray("[s]\nq=\"x") << "[Setting]\n" + password + "\n[s]\nq=x\n";
    // Kept as it is, the backslash would join the next line of the file to this value, so only the
    // text it stands for, x, is written.
    QTest::newRow("backslash at the end") << QByteArray("[s]\nq=x\\") << "[Setting]\n" + password + "\n[s]\nq=x\n";
    QTest::newRow("line join by CR at the end")
        << QByteArray("[s]\nq=x\\\r") << "[Setting]\n" + password + "\n[s]\nq=x\n";
    // The saved file has no mark, and without one the bytes C3 A4 would read as two characters.
    // The letter is therefore written as \xe4, and the value stays an unquoted list of two items.
    QTest::newRow("UTF-8 after a mark") << mark + "[s]\nu=\xC3\xA4, b\n"
                                        << "[Setting]\n" + password + "\n[s]\nu=\\xe4, b\n";
    // Plain ASCII reads the same with or without the mark, so these bytes are kept, quotes
    // included; without the quotes, the semicolon would start a comment.
    QTest::newRow("ASCII after a mark") << mark + "[s]\nu=\"a;b\"\n" << "[Setting]\n" + password + "\n[s]\nu=\"a;b\"\n";
}

// One key saved; every other value is written as the file had it (and so
// reads the same), except where those bytes would read otherwise.
void tst_system_files::values_not_written_stay_as_written()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    storage_fixture fx;
    fx.put("/system/password.ini", before);
    QVERIFY(readini::write_password(QStringLiteral("0420")));
    QCOMPARE(fx.file("/system/password.ini"), after);
    // The bytes alone do not show that the meaning was kept. Both texts are therefore parsed, and
    // the only difference allowed is the new password.
    ini_map expected = read_ini(before);
    expected.insert(QStringLiteral("Setting/password"), QStringLiteral("0420"));
    QCOMPARE(read_ini(after), expected);
}

// A file Qt wrote with typed values, one key saved by Qt and by the
// program: the same bytes.
void tst_system_files::save_keeps_what_qt_save_keeps()
{
    storage_fixture fx;
    const QString path = fx.path("/system/password.ini");
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        // QSettings writes its file when it is destroyed at the latest, so the block has to end
        // before the bytes are read.
        QSettings qt(path, QSettings::IniFormat);
        qt.setValue("Setting/bytes", QByteArray("ab"));
        qt.setValue("Setting/empty_list", QStringList());
        qt.setValue("Setting/size", QSize(3, 4));
        qt.setValue("Setting/date", QDate(2024, 5, 6));
        qt.setValue("Setting/text", "a, \"b\"");
        qt.setValue("Other/list", QStringList { "1", "@x" });
    }
    const QByteArray fixture = fx.file("/system/password.ini");
    // Makes sure that the file really holds a binary typed form with a zero byte; without one, the
    // comparison at the end would prove much less.
    QVERIFY(fixture.contains("date=@Variant(\\0"));
    const QString qt_path = fx.path("/qt.ini");
    // Copied before either save, so that Qt and the program start from the same bytes.
    fx.put("/qt.ini", fixture);
    {
        QSettings qt(qt_path, QSettings::IniFormat);
        qt.setValue("Setting/password", "0420");
    }
    QVERIFY(readini::write_password(QStringLiteral("0420")));
    QCOMPARE(fx.file("/system/password.ini"), fx.file("/qt.ini"));
}

void tst_system_files::over_size_file_reads_as_missing()
{
    storage_fixture fx;
    // One comment line of 1048579 bytes, enough to put a file over the limit of 1 MiB. As a
    // comment it changes no value, so the size alone makes the reader give up on language=5.
    const QByteArray padding = "; " + QByteArray(1024 * 1024, 'x') + "\n";
    fx.put("/system/language.ini", "[Setting]\nlanguage=5\n" + padding);
    QCOMPARE(readini::read_language(), QString());
    // The user's choice is stored all the same, in a file of its own.
    QVERIFY(readini::write_language(3));
    // Neither the old value nor the padding is carried over, since a file over the limit counts as
    // missing for the save too.
    QCOMPARE(fx.file("/system/language.ini"), QByteArray("[Setting]\nlanguage=3\n"));
    // The start-up log too starts afresh rather than carry a huge file along.
    fx.put("/system/j9_log.ini", "[Setting]\nlog_init_class=x\n" + padding);
    QVERIFY(readini::write_log_int(QStringLiteral("log_init_icon"), QStringLiteral("y")));
    QCOMPARE(fx.file("/system/j9_log.ini"), QByteArray("[Setting]\nlog_init_icon=y\n"));
    // Up to the bound a file reads as it is.
    fx.put("/system/language.ini", "[Setting]\nlanguage=5\n" + padding.right(1024 * 1024 - 21));
    // The section and key lines take up 21 bytes, and the padding was cut to 1048555, so the file
    // is exactly 1048576 bytes long: the limit itself is still allowed. The cut also takes off the
    // semicolon, leaving a line of text without an equals sign.
    QCOMPARE(readini::read_language(), QStringLiteral("5"));
}

void tst_system_files::profile_links_written_in_order()
{
    storage_fixture fx;
    readini_map map;
    // Key 4 is left out on purpose: the file must still have a line for it, with an empty value,
    // so that all six keys are present.
    for (const char* key : { "1", "2", "3", "5", "6" })
        map[QStringLiteral("profile_file")][QLatin1String(key)] = QStringLiteral("PROFILE ") + QLatin1String(key);
    QVERIFY(readini::write_profile_connect(map));
    QCOMPARE(fx.file("/system/profile_connect.ini"),
             QByteArray("[Setting]\n1=PROFILE 1\n2=PROFILE 2\n3=PROFILE 3\n4=\n5=PROFILE 5\n6=PROFILE 6\n"));
    const auto links = readini::readini_profile_connect();
    // The array counts from 0 and the keys from 1, so links[3] is the link stored under key 4.
    QCOMPARE(links[0], QStringLiteral("PROFILE 1"));
    QCOMPARE(links[3], QString());
    QCOMPARE(links[5], QStringLiteral("PROFILE 6"));

    map[QStringLiteral("profile_file")][QStringLiteral("4")] = QStringLiteral("../PROFILE 4");
    // A name that leads out of its folder makes the whole save fail, although the other five links
    // are valid.
    QVERIFY(!readini::write_profile_connect(map));
    QCOMPARE(readini::readini_profile_connect()[3], QString());
}

void tst_system_files::text_readers_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    QTest::newRow("crlf") << QByteArray("[Setting]\r\nlanguage=10\r\npassword=4321\r\n") << "10|4321";
    // Quotes keep the leading space and the comma in the text: the password reads as " 1,2", with
    // no list made of it.
    QTest::newRow("quoted") << QByteArray("[Setting]\nlanguage=\"3\"\npassword=\" 1,2\"\n") << "3| 1,2";
    // \x37 is the digit 7. In the password, the hexadecimal escape ends at the next backslash, and
    // \" then gives a plain quote.
    QTest::newRow("escapes") << QByteArray("[Setting]\nlanguage=\\x37\npassword=\\x4e2d\\\"a\n") << QString::fromUtf8("7|中\"a");
    QTest::newRow("unquoted lists") << QByteArray("[Setting]\nlanguage=1,2\npassword=a,b\n") << "|";
    QTest::newRow("typed values") << QByteArray("[Setting]\nlanguage=@Invalid()\npassword=@ByteArray(1234)\n")
                                  << "@Invalid()|@ByteArray(1234)";
    // Only keys in [Setting] count. A key before any section header, as in the next row, does not
    // belong to it either.
    QTest::newRow("other section") << QByteArray("[General]\nlanguage=5\npassword=1234\n") << "|";
    QTest::newRow("no section") << QByteArray("language=5\n") << "|";
    QTest::newRow("garbage") << QByteArray("\xff\xfe[[[\n===\n[Setting\nlanguage") << "|";
    QTest::newRow("empty values") << QByteArray("[Setting]\nlanguage=\npassword=\n") << "|";
}

void tst_system_files::text_readers()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    storage_fixture fx;
    // Both files get the same content, and each reader must pick out its own key and ignore the
    // other one.
    fx.put("/system/language.ini", content);
    fx.put("/system/password.ini", content);
    QCOMPARE(readini::read_language() + '|' + readini::read_password(), expected);
}

void tst_system_files::layout_reader_clamps_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    // A missing key gives an empty string, not 0, so a caller can tell it from a stored layout 0.
    QTest::newRow("missing key") << QByteArray("[Setting]\nother=1\n") << QString();
    QTest::newRow("crlf") << QByteArray("[Setting]\r\nkeyboard_layout=3\r\n") << QStringLiteral("3");
    QTest::newRow("too big") << QByteArray("[Setting]\nkeyboard_layout=45\n") << QStringLiteral("3");
    // Too large for any built-in integer type, and still it must end at the upper limit, 3, like
    // 45 in the row before, rather than wrap round or fall to 0.
    QTest::newRow("huge") << QByteArray("[Setting]\nkeyboard_layout=999999999999999999999999\n") << QStringLiteral("3");
    QTest::newRow("negative") << QByteArray("[Setting]\nkeyboard_layout=-2\n") << QStringLiteral("0");
    // Text that is no number gives 0, while the list in the next row counts as no text at all and
    // so gives an empty string.
    QTest::newRow("text") << QByteArray("[Setting]\nkeyboard_layout=jp\n") << QStringLiteral("0");
    QTest::newRow("list") << QByteArray("[Setting]\nkeyboard_layout=1,2\n") << QString();
    QTest::newRow("unterminated quote") << QByteArray("[Setting]\nkeyboard_layout=\"2") << QStringLiteral("2");
    // Sections of the same name are merged and the later value wins, so 2 is read, not 1.
    QTest::newRow("repeated section") << QByteArray("[Setting]\nkeyboard_layout=1\n[Other]\nx=1\n[Setting]\nkeyboard_layout=2\n")
                                      << QStringLiteral("2");
    // The length is passed because the content starts with a zero byte, where a plain C string
    // would already end.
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
    // The fourth value stands in the file as a\\b and reads as a\b once unescaped, so names have
    // to be checked after unescaping, not on the raw bytes.
    fx.put("/system/profile_connect.ini",
           "[Setting]\r\n1=..\r\n2=a/b\r\n3=\"PROFILE 3\"\r\n4=a\\\\b\r\n5=.\r\n6=My Games\r\n");
    const auto links = readini::readini_profile_connect();
    QCOMPARE(links[0], QString());
    QCOMPARE(links[1], QString());
    // A refused name leaves its own place empty and moves nothing: the third and the sixth link
    // keep their positions.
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
    // Relative paths now resolve inside this empty folder, so anything written in spite of the
    // refusal would turn up in the check at the end.
    QDir::setCurrent(work.path());
    data_folder = QStringLiteral("ZQ_VOLMIRA_J9");
    QVERIFY(!readini::write_language(3));
    QVERIFY(!readini::write_log_int(QStringLiteral("log_init_usb"), QStringLiteral("log_init_usb_security")));
    QCOMPARE(readini::read_language(), QString());
    // An empty folder name is refused in the same way as a relative one.
    data_folder.clear();
    QVERIFY(!readini::write_password(QStringLiteral("1234")));
    // The working directory and the data folder are put back before the last check, so that a
    // failure there does not carry them into later tests.
    QDir::setCurrent(saved_cwd);
    data_folder = saved_folder;
    QVERIFY(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

QTEST_GUILESS_MAIN(tst_system_files)
#include "tst_system_files.moc"
