#include "tests/shelllogic/profile_agreement.h"

#include "app/globals.h"
#include "app/main_control_view.h"
#include "app/main_menu.h"
#include "app/main_usb_view.h"
#include "keys/home_macro_view.h"
#include "layouts/key_table.h"
#include "macros/macro_control_view.h"
#include "macros/macro_file_view.h"
#include "storage/macro_names.h"
#include "storage/readini.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using profile_agreement::stored_kind;

namespace {

constexpr int key_b = 0x05, key_d = 0x07, key_e = 0x08;
const QString p1 = QStringLiteral("PROFILE 1");
const QString deleted_text = QStringLiteral("its macro was deleted");
const QString moved_text = QStringLiteral("Nothing was applied: the profile changed");
const QString switch_text = QStringLiteral("did not take the profile switch");

// A key macro of one tap of A, in the macro folder the program will use.
void write_tap_macro(const QString& name)
{
    const QString folder = default_data_folder() + QStringLiteral("/macrofile");
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + QLatin1Char('/') + name + QStringLiteral(".ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Setting]\nmacro_type=0\nmacro_key=\"a,a\"\nmacro_key_state=\"down,up\"\n"
               "macro_key_delaytime=\"300,0\"\nmacro_cmd_str=\"60,1,44,4,92,0,0,4\"\nmacro_key_count=2\n"
               "macro_del_type=0\nmacro_user_del_time=10\n");
}

// The value the folder's file stores for the key of the usage.
QString stored_value(const QString& folder, int usage)
{
    const int key_number = key_table::key_from_fw_code(keyboard_layout_code, usage);
    return readini::readini_macro_system_file(folder)[1].split(',').value(key_number);
}

// The events of the slot the keyboard's profile 1 binds to the key, or
// "unbound".
QByteArray slot_events(int usage)
{
    const KeyboardFirmware firmware = keyboard().firmware();
    for (const KeyboardFirmware::MacroSlot& slot : firmware.profiles[0].slot_entries)
        if (slot.key == usage)
            return slot.events.toHex();
    return "unbound";
}

} // namespace

// Work the user started on the key page and that waits (behind a put-back,
// or in the hold after its last packet) follows what changes meanwhile: a
// macro renamed is applied and stored under its new name, one deleted is not
// sent. Every APPLY or KEY RESET that is not made is told, whatever else is
// told with it. On short times.
class tst_key_work_waits : public shell_window_fixture
{
    Q_OBJECT
public:
    tst_key_work_waits()
        : shell_window_fixture(short_keyboard_times())
    {
    }

private slots:
    void waiting_work_follows_the_macro_data();
    void waiting_work_follows_the_macro();
    void work_not_made_is_told_data();
    void work_not_made_is_told();

private:
    // Picks the key of the usage, chooses Macro and the macro, presses APPLY.
    void apply_macro(int usage, const QString& name);
    // Selects the macro on the macro page.
    macro_file_view* select_macro(const QString& name);
    // The keyboard stalls and D -> Disable is refused, so PROFILE 1 is owed
    // its folder anew: the put-back is under way and the page offered.
    void stall_with_a_put_back(QStringList& notices);
};

void tst_key_work_waits::apply_macro(int usage, const QString& name)
{
    home_view* keys = page<home_view>();
    profile_agreement::choose_key(*keys, usage);
    keys->kind_list()->setCurrentIndex(key_assign_table::kind_macro);
    QComboBox* macros = keys->macro_panel()->macro_list();
    QVERIFY2(macros->findText(name) >= 0, qPrintable(name + " is not listed on the key page"));
    macros->setCurrentIndex(macros->findText(name));
    emit keys->apply_button()->released();
}

macro_file_view* tst_key_work_waits::select_macro(const QString& name)
{
    macro_file_view* file_view = page<macro_control_view>()->file_view();
    auto* list = file_view->findChild<QComboBox*>(QStringLiteral("macro_list"));
    list->setCurrentIndex(list->findText(name));
    return list->currentText() == name ? file_view : nullptr;
}

void tst_key_work_waits::stall_with_a_put_back(QStringList& notices)
{
    home_view* keys = page<home_view>();
    keyboard().set_writes_stalled(true);
    profile_agreement::apply_to_key(*keys, key_d, key_assign_table::kind_disable);
    QTRY_COMPARE_WITH_TIMEOUT(notices.size(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(keys->sending(), 10000);
    QVERIFY2(keys->apply_button()->isEnabled(), "APPLY is not offered while the put-back is tried");
}

void tst_key_work_waits::waiting_work_follows_the_macro_data()
{
    QTest::addColumn<QString>("change");   // what the macro page does to M1
    QTest::addColumn<bool>("put_back");    // the APPLY waits behind a put-back, else it is in its hold
    QTest::newRow("renamed while an APPLY waits behind a put-back") << "rename" << true;
    QTest::newRow("deleted while an APPLY waits behind a put-back") << "delete" << true;
    QTest::newRow("renamed in the hold after a Key Function APPLY") << "rename" << false;
}

// E is bound to M1 (a tap of A) in PROFILE 1. Behind a put-back, B -> Macro
// M1 waits; or B -> Key Function is in the hold after its last packet. Then
// M1 is renamed to M2, or deleted, on the macro page, and the keyboard takes
// output again. A rename reaches the waiting APPLY (B plays M1's content and
// is stored and shown bound to M2) and the table the batch stores (E names
// M2 in the file and on the page); a delete leaves B unassigned everywhere,
// and the user is told.
void tst_key_work_waits::waiting_work_follows_the_macro()
{
    QFETCH(QString, change);
    QFETCH(bool, put_back);

    QStringList notices;
    answer_yes_noting_notices(notices);
    write_tap_macro(QStringLiteral("M1"));
    build_window();
    home_view* keys = page<home_view>();
    QTRY_VERIFY_WITH_TIMEOUT(profile_agreement::page_ready(*keys), 10000);
    apply_macro(key_e, QStringLiteral("M1"));
    QTRY_VERIFY_WITH_TIMEOUT(profile_agreement::page_ready(*keys), 10000);
    QCOMPARE(stored_value(p1, key_e), QStringLiteral("M1"));
    const QByteArray m1_events = slot_events(key_e);
    QVERIFY2(m1_events != "unbound" && !m1_events.isEmpty(), m1_events.constData());

    if (put_back) {
        stall_with_a_put_back(notices);
        apply_macro(key_b, QStringLiteral("M1"));
        QVERIFY2(!keys->apply_button()->isEnabled(), "the APPLY does not wait");
    } else {
        profile_agreement::apply_to_key(*keys, key_b, key_assign_table::kind_key_function);
    }
    macro_file_view* file_view = select_macro(QStringLiteral("M1"));
    QVERIFY2(file_view, "M1 is not listed on the macro page");
    if (change == QLatin1String("rename")) {
        auto* name = file_view->findChild<QLineEdit*>(QStringLiteral("macro_name_edit"));
        name->setText(QStringLiteral("M2"));
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(stored_value(p1, key_e), QStringLiteral("M2"));
    } else {
        file_view->findChild<QPushButton*>(QStringLiteral("delete_macro_button"))->click();
        QVERIFY(!macro_entry_names().contains(QStringLiteral("M1")));
    }
    // The work still waits or holds: nothing of it is stored yet.
    QVERIFY2(keys->sending(), "the work was no longer waiting or holding when the macro changed");
    QCOMPARE(stored_kind(p1, key_b), QStringLiteral("0"));

    if (put_back) {
        const int timeouts = keyboard().timed_out_writes();
        QTRY_VERIFY_WITH_TIMEOUT(keyboard().timed_out_writes() > timeouts, 10000);
        keyboard().set_writes_stalled(false);
    }
    QTRY_VERIFY_WITH_TIMEOUT(profile_agreement::page_ready(*keys), 20000);

    QCOMPARE(keyboard_against_files(), QString());
    QCOMPARE(page_against_file(*keys, p1), QString());
    QCOMPARE(stored_kind(p1, key_d), QStringLiteral("0"));
    if (change == QLatin1String("rename")) {
        QCOMPARE(stored_value(p1, key_e), QStringLiteral("M2"));
        QTRY_COMPARE(notices.size(), put_back ? 1 : 0);
    }
    if (!put_back) {
        QCOMPARE(stored_kind(p1, key_b), QStringLiteral("4"));
    } else if (change == QLatin1String("rename")) {
        QCOMPARE(stored_kind(p1, key_b), QStringLiteral("2"));
        QCOMPARE(stored_value(p1, key_b), QStringLiteral("M2"));
        QCOMPARE(slot_events(key_b), m1_events);
    } else {
        QCOMPARE(stored_kind(p1, key_b), QStringLiteral("0"));
        QCOMPARE(slot_events(key_b), QByteArray("unbound"));
        QTRY_COMPARE(notices.size(), 2);
        QVERIFY2(notices.at(1).contains(deleted_text), qPrintable(notices.at(1)));
    }
}

void tst_key_work_waits::work_not_made_is_told_data()
{
    QTest::addColumn<QString>("work");    // APPLY, KEY RESET, Reset or none
    QTest::addColumn<QString>("then");    // tab: a tab click the keyboard refuses too; unplug; stall: none
    QTest::addColumn<QString>("told");    // what the last notice says, "" for no notice
    QTest::newRow("APPLY, then a refused tab click") << "APPLY" << "tab" << moved_text;
    QTest::newRow("KEY RESET, then a refused tab click") << "KEY RESET" << "tab" << moved_text;
    QTest::newRow("APPLY waiting, unplugged") << "APPLY" << "unplug" << "did not take the key assignment";
    QTest::newRow("KEY RESET waiting, unplugged") << "KEY RESET" << "unplug" << "did not take the key assignment";
    QTest::newRow("title-bar Reset waiting, unplugged") << "Reset" << "unplug" << "did not take the Reset";
    QTest::newRow("only the put-back waiting, unplugged") << "none" << "unplug" << "";
    QTest::newRow("title-bar Reset, refused") << "Reset" << "stall" << "did not take the Reset";
}

// PROFILE 1 has E disabled. The keyboard stalls and a put-back is owed. The
// user's work waits behind it; then a tab click, which the keyboard refuses
// too, or an unplug, or the keyboard stays stalled. The work is not made (E
// keeps what it held), and one notice tells it, beside the refused switch
// (a Reset's own return to profile 1 is no switch of the user's); nothing is
// told for an unplug that drops only the put-back.
void tst_key_work_waits::work_not_made_is_told()
{
    QFETCH(QString, work);
    QFETCH(QString, then);
    QFETCH(QString, told);

    QStringList notices;
    answer_yes_noting_notices(notices);
    build_window();
    home_view* keys = page<home_view>();
    QTRY_VERIFY_WITH_TIMEOUT(profile_agreement::page_ready(*keys), 10000);
    profile_agreement::apply_and_wait(*keys, key_e, key_assign_table::kind_disable);
    QTRY_VERIFY_WITH_TIMEOUT(profile_agreement::page_ready(*keys), 10000);

    stall_with_a_put_back(notices);
    if (work == QLatin1String("APPLY"))
        profile_agreement::apply_to_key(*keys, key_b, key_assign_table::kind_disable);
    else if (work == QLatin1String("KEY RESET"))
        emit keys->reset_button()->released();
    else if (work == QLatin1String("Reset"))
        emit page<main_control_view>()->main_control_re_btn();
    if (work != QLatin1String("none"))
        QVERIFY2(!keys->apply_button()->isEnabled(), "the work does not wait");

    if (then != QLatin1String("unplug")) {
        if (then == QLatin1String("tab"))
            button_with_text(page<main_menu>(), QStringLiteral("PROFILE 2"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(notices.size() >= 2, 30000);
        QVERIFY(button_with_text(page<main_menu>(), p1)->isChecked());
        keyboard().set_writes_stalled(false);
    } else {
        keyboard().unplug();
        QTRY_VERIFY_WITH_TIMEOUT(!page<main_usb_view>()->isHidden(), 10000);
        keyboard().set_writes_stalled(false);
        keyboard().plug();
        QTRY_VERIFY_WITH_TIMEOUT(!page<main_menu>()->isHidden(), 10000);
    }
    QTRY_VERIFY_WITH_TIMEOUT(profile_agreement::page_ready(*keys), 20000);

    QCOMPARE(current_profile_name, p1);
    QCOMPARE(stored_kind(p1, key_e), QStringLiteral("7"));
    QCOMPARE(stored_kind(p1, key_b), QStringLiteral("0"));
    QCOMPARE(page_against_file(*keys, p1), QString());
    QCOMPARE(keyboard_against_files(), QString());
    QTRY_COMPARE(notices.size(), told.isEmpty() ? 1 : 2);
    if (!told.isEmpty())
        QVERIFY2(notices.at(1).contains(told), qPrintable(notices.at(1)));
    if (!told.isEmpty())
        QVERIFY2(notices.at(1).contains(switch_text) == (then == QLatin1String("tab")), qPrintable(notices.at(1)));
}

QTEST_MAIN(tst_key_work_waits)
#include "tst_key_work_waits.moc"
