#include "tests/shelllogic/shell_window_fixture.h"

#include "app/globals.h"
#include "app/main_menu.h"
#include "app/main_usb_view.h"
#include "layouts/key_table.h"
#include "platform/notice_text.h"
#include "storage/readini.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QtTest>

namespace {

const QColor work_colour(255, 0, 0);
const QColor freed_colour(0, 255, 0);

int key_of(int usage)
{
    return key_table::key_from_fw_code(keyboard_layout_code, usage);
}

QString stored_kind(const QString& folder, int usage)
{
    return readini::readini_macro_system_file(folder)[0].split(',').value(key_of(usage));
}

// Every file of the six built-in folders.
QMap<QString, QMap<QString, QByteArray>> default_folders()
{
    QMap<QString, QMap<QString, QByteArray>> folders;
    for (int n = 1; n <= 6; ++n)
        folders.insert(QStringLiteral("PROFILE %1").arg(n), folder_bytes(QStringLiteral("PROFILE %1").arg(n)));
    return folders;
}

} // namespace

// Deleting the profile a slot links, through the real window on the
// emulated keyboard: whichever folder the slot takes instead, the window,
// the key page, the lighting and the keyboard's hardware profile follow
// it, also when the keyboard stalls, is unplugged or is given an APPLY
// before it has taken the folder.
class tst_shell_profile_delete : public shell_window_fixture
{
    Q_OBJECT
public:
    tst_shell_profile_delete()
        : shell_window_fixture(short_keyboard_times())
    {
    }

private slots:
    void window_follows_the_folder_the_slot_takes_data();
    void window_follows_the_folder_the_slot_takes();

private:
    void link_in_panel(const QString& folder);
    // The window shows `folder` on the current slot: the key page holds
    // its table and nothing is being sent.
    void wait_for_page_on(const QString& folder);
    void apply_disable_and_light(int usage, const QString& folder, const QColor& colour);
    void make_work();
    void prepare(const QString& freed);
};

void tst_shell_profile_delete::link_in_panel(const QString& folder)
{
    QComboBox* panel_list = page<main_left_profile>()->findChild<QComboBox*>();
    const int index = panel_list->findText(folder);
    QVERIFY2(index > 0, qPrintable(folder + QStringLiteral(" is not offered in the profile panel")));
    panel_list->setCurrentIndex(index);
    QCOMPARE(current_profile_name, folder);
}

void tst_shell_profile_delete::wait_for_page_on(const QString& folder)
{
    home_view* keys = page<home_view>();
    QTRY_VERIFY2_WITH_TIMEOUT(keys->holds_window_table() && !keys->sending()
                                  && page_against_file(*keys, folder).isEmpty(),
                              qPrintable(QStringLiteral("the key page does not hold %1: %2")
                                             .arg(folder, page_against_file(*keys, folder))),
                              20000);
}

// The key of `usage` disabled in the window's folder, and Static in
// `colour` there.
void tst_shell_profile_delete::apply_disable_and_light(int usage, const QString& folder, const QColor& colour)
{
    apply_to_key(usage, key_assign_table::kind_disable);
    QTRY_VERIFY_WITH_TIMEOUT(stored_kind(folder, usage) == QLatin1String("7") && !page<home_view>()->sending(), 10000);
    choose_static(colour, false);
    QTRY_COMPARE_WITH_TIMEOUT(keyboard_shows(), colour, 10000);
}

// The user makes a profile Work for the current slot (NEW, then its name),
// with A disabled, in red.
void tst_shell_profile_delete::make_work()
{
    page<main_left_profile>()->findChild<QPushButton*>(QStringLiteral("new_button"))->click();
    auto* name = page<main_left_profile>()->findChild<QLineEdit*>(QStringLiteral("profile_name_edit"));
    name->setText(QStringLiteral("Work"));
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(current_profile_name, QStringLiteral("Work"));
    wait_for_page_on(QStringLiteral("Work"));
    if (QTest::currentTestFailed())
        return;
    apply_disable_and_light(0x04, QStringLiteral("Work"), work_colour);
}

// Slot 1 links Work (A disabled, red); `freed` is the only default folder
// no slot links, with E disabled, in green. For PROFILE 2, slot 2 links
// PROFILE 1, the first slot's own default.
void tst_shell_profile_delete::prepare(const QString& freed)
{
    build_window();
    const bool other = freed == QLatin1String("PROFILE 2");
    if (other) {
        make_work();
        page<main_menu>()->hot_key_change_profile_number(1);
        wait_for_page_on(freed);
    }
    if (QTest::currentTestFailed())
        return;
    apply_disable_and_light(0x08, freed, freed_colour);
    if (other) {
        link_in_panel(QStringLiteral("PROFILE 1"));
        wait_for_page_on(QStringLiteral("PROFILE 1"));
        page<main_menu>()->hot_key_change_profile_number(0);
        wait_for_page_on(QStringLiteral("Work"));
        QTRY_COMPARE_WITH_TIMEOUT(keyboard_shows(), work_colour, 10000);
    } else {
        make_work();
    }
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(readini::readini_profile_connect()[0], QStringLiteral("Work"));
    QCOMPARE(keyboard_against_files(), QString());
    QCOMPARE(keyboard().firmware().profiles[0].remap[0x04], 0x00);
}

void tst_shell_profile_delete::window_follows_the_folder_the_slot_takes_data()
{
    QTest::addColumn<QString>("freed");   // the only default folder no slot links
    QTest::addColumn<QString>("then");    // what happens right after the DELETE
    // The slot is linked to the freed folder in the profile panel instead
    // of Work being deleted.
    QTest::addColumn<bool>("link");
    QTest::newRow("own default") << "PROFILE 1" << "" << false;
    QTest::newRow("another default") << "PROFILE 2" << "" << false;
    QTest::newRow("another default, APPLY at once") << "PROFILE 2" << "apply" << false;
    QTest::newRow("another default, keyboard stalls a moment") << "PROFILE 2" << "stall" << false;
    QTest::newRow("another default, keyboard stalls till refused") << "PROFILE 2" << "refusing" << false;
    QTest::newRow("another default, APPLY while the keyboard stalls till refused")
        << "PROFILE 2" << "apply refusing" << false;
    QTest::newRow("another default, unplugged at once") << "PROFILE 2" << "unplug" << false;
    QTest::newRow("own default, keyboard stalls till refused") << "PROFILE 1" << "refusing" << false;
    QTest::newRow("links cannot be stored") << "PROFILE 2" << "refused" << false;
    QTest::newRow("panel link, keyboard stalls till refused") << "PROFILE 2" << "refusing" << true;
}

// The slot's profile Work is deleted (Yes), or the slot linked to the free
// default folder in the panel: the slot takes that folder, and the window, the key page, the lighting and the keyboard's
// hardware profile 1 follow it. The next APPLY (B disabled) lands there, on
// the keyboard and in that folder's file, which keeps its own keys; no
// other folder changes. A DELETE refused leaves Work current everywhere.
void tst_shell_profile_delete::window_follows_the_folder_the_slot_takes()
{
    QFETCH(QString, freed);
    QFETCH(QString, then);
    QFETCH(bool, link);

    QStringList notices;
    answer_yes_noting_notices(notices);
    prepare(freed);
    if (QTest::currentTestFailed())
        return;
    QMap<QString, QMap<QString, QByteArray>> folders = default_folders();
    const QString links_file = data_folder + QStringLiteral("/system/profile_connect.ini");
    const bool refused = then == QLatin1String("refused");
    if (refused)
        QVERIFY(QFile::setPermissions(links_file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QString ends_on = refused ? QStringLiteral("Work") : freed;

    const bool refusing = then.endsWith(QLatin1String("refusing"));
    const bool stalls = then == QLatin1String("stall") || refusing;
    if (stalls)
        keyboard().set_writes_stalled(true);
    if (link)
        link_in_panel(freed);
    else
        page<main_left_profile>()->findChild<QPushButton*>(QStringLiteral("delete_button"))->click();
    QCOMPARE(QFileInfo::exists(data_folder + QStringLiteral("/PROFILE/Work")), refused || link);
    QCOMPARE(readini::readini_profile_connect()[0], ends_on);
    QCOMPARE(current_profile_name, ends_on);
    QCOMPARE(profile_panel_folder(), ends_on);

    const bool applied_at_once = then == QLatin1String("apply");
    if (then.startsWith(QLatin1String("apply")))
        apply_to_key(0x05, key_assign_table::kind_disable);
    if (stalls) {
        // A moment: the re-send is retried until the keyboard takes it. Till
        // refused: it is owed, told, and put back once the keyboard takes
        // output again.
        if (then == QLatin1String("stall"))
            QTRY_VERIFY_WITH_TIMEOUT(keyboard().timed_out_writes() > 0, 10000);
        else
            QTRY_COMPARE_WITH_TIMEOUT(notices.size(), 1, 20000);
        keyboard().set_writes_stalled(false);
    } else if (then == QLatin1String("unplug")) {
        keyboard().unplug();
        QTRY_VERIFY_WITH_TIMEOUT(!page<main_usb_view>()->isHidden(), 10000);
        keyboard().plug();
        QTRY_VERIFY_WITH_TIMEOUT(!page<main_menu>()->isHidden(), 10000);
    }
    wait_for_page_on(ends_on);
    if (QTest::currentTestFailed())
        return;
    // An owed re-send is made once the keyboard is seen taking output again.
    QTRY_VERIFY2_WITH_TIMEOUT(keyboard_against_files().isEmpty(), qPrintable(keyboard_against_files()), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(keyboard_shows(), refused ? work_colour : freed_colour, 10000);

    // An APPLY waiting behind a re-send the keyboard refused is not made,
    // and told with it; the user gives it again.
    if (then == QLatin1String("apply refusing"))
        QCOMPARE(stored_kind(ends_on, 0x05), QStringLiteral("0"));
    if (!applied_at_once)
        apply_to_key(0x05, key_assign_table::kind_disable);
    QTRY_VERIFY2_WITH_TIMEOUT(stored_kind(ends_on, 0x05) == QLatin1String("7") && !page<home_view>()->sending(),
                              qPrintable(QStringLiteral("B is not disabled in ") + ends_on), 20000);

    QCOMPARE(keyboard().firmware().profile, 0);
    QVERIFY2(keyboard_against_files().isEmpty(), qPrintable(keyboard_against_files()));
    QVERIFY2(page_against_file(*page<home_view>(), ends_on).isEmpty(),
             qPrintable(page_against_file(*page<home_view>(), ends_on)));
    QCOMPARE(stored_kind(ends_on, 0x04), QString(refused ? "7" : "0"));
    QCOMPARE(stored_kind(ends_on, 0x08), QString(refused ? "0" : "7"));
    for (auto f = folders.cbegin(); f != folders.cend(); ++f) {
        QMap<QString, QByteArray> now = folder_bytes(f.key());
        QMap<QString, QByteArray> before = f.value();
        if (f.key() == ends_on) {
            now.remove(QStringLiteral("macro/macro_file.ini"));
            before.remove(QStringLiteral("macro/macro_file.ini"));
        }
        QVERIFY2(now == before, qPrintable(f.key() + QStringLiteral(" changed")));
    }
    if (refused)
        QVERIFY(notices.value(0).startsWith(QStringLiteral("Not saved: the profile links.")));
    // The user made no key assignment: the notice names the profile whose
    // assignments the keyboard did not take, which are sent again by
    // themselves; an APPLY refused with them is told beside.
    if (refusing) {
        QVERIFY2(notices.value(0).contains(QStringLiteral("did not take the key assignments of %1. They are sent "
                                                          "to it again by themselves")
                                               .arg(quoted_names({ ends_on }))),
                 qPrintable(notices.value(0)));
        QCOMPARE(notices.value(0).contains(QStringLiteral("did not take the key assignment.")),
                 then == QLatin1String("apply refusing"));
    }
    QTRY_VERIFY2(notices.size() == (refused || refusing ? 1 : 0), qPrintable(notices.join(" / ")));
}

QTEST_MAIN(tst_shell_profile_delete)
#include "tst_shell_profile_delete.moc"
