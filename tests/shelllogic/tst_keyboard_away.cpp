#include "tests/shelllogic/profile_agreement.h"

#include "app/globals.h"
#include "app/main_control_view.h"
#include "app/main_menu.h"
#include "app/main_usb_view.h"
#include "link/sand_cmd.h"
#include "platform/message_box.h"
#include "storage/data_paths.h"
#include "storage/first_run_data.h"
#include "storage/folder_copy.h"
#include "storage/readini.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

using profile_agreement::page_ready;
using profile_agreement::stored_kind;

namespace {

constexpr int key_a = 0x04, key_b = 0x05, key_d = 0x07, key_e = 0x08;
const QString work_folder = QStringLiteral("Work");
const QString assignment_text = QStringLiteral("did not take the key assignment.");
const QString resent_text = QStringLiteral("They are sent to it again by themselves");

// The short times, with a hold after a key function long enough to unplug
// the keyboard in it.
keyboard_times away_times()
{
    keyboard_times times = short_keyboard_times();
    times.function_pause = std::chrono::milliseconds(3000);
    return times;
}

// The links of the six slots as the data folder holds them.
bool store_links(const QStringList& folders)
{
    readini_map map;
    for (int slot = 0; slot < folders.size(); ++slot)
        map[QStringLiteral("profile_file")][QString::number(slot + 1)] = folders.at(slot);
    return readini::write_profile_connect(map);
}

} // namespace

// The keyboard goes away while the window is asked something or is told
// something. Work answered once it has gone is never counted as taken by
// it: it is refused and told, or owed and put back when it comes, so the
// keyboard, the page and the files agree after the plug-in, also when the
// program ended in between. A notice of work the unplug ended opens only
// once the unplug has been handled, so a keyboard plugged in while it is
// open is served whole. On short times.
class tst_keyboard_away : public shell_window_fixture
{
    Q_OBJECT
public:
    tst_keyboard_away()
        : shell_window_fixture(away_times())
    {
    }

private slots:
    void question_answered_after_an_unplug_data();
    void question_answered_after_an_unplug();
    void plugged_in_while_the_notice_is_open_data();
    void plugged_in_while_the_notice_is_open();

private:
    // Slot 1 links `first` (A disabled, in its file and on the keyboard),
    // the other slots `others`; the window is up and its key page ready.
    void start_with_a_disabled(const QString& first, const QStringList& others);
    void wait_for_page_on(const QString& folder);
};

void tst_keyboard_away::start_with_a_disabled(const QString& first, const QStringList& others)
{
    data_folder = default_data_folder();
    QVERIFY(prepare_data_folder());
    if (first == work_folder) {
        QVERIFY(copy_missing_files(data_file_path(QStringLiteral("/PROFILE/PROFILE 1")),
                                   data_file_path(QStringLiteral("/PROFILE/Work"))));
    }
    QVERIFY(store_links(QStringList{ first } + others));
    profile_agreement::put_profile(first, 0, { { key_a, key_assign_table::kind_disable } });
    build_window();
    wait_for_page_on(first);
    QCOMPARE(current_profile_name, first);
    QCOMPARE(keyboard_against_files(), QString());
}

void tst_keyboard_away::wait_for_page_on(const QString& folder)
{
    home_view* keys = page<home_view>();
    QTRY_VERIFY2_WITH_TIMEOUT(page_ready(*keys) && page_against_file(*keys, folder).isEmpty(),
                              qPrintable(QStringLiteral("the key page is not ready on %1: %2")
                                             .arg(folder, page_against_file(*keys, folder))),
                              20000);
}

void tst_keyboard_away::question_answered_after_an_unplug_data()
{
    QTest::addColumn<QString>("work");       // what asks: KEY RESET, Reset or DELETE
    QTest::addColumn<QString>("second");     // the folder slot 2 links
    QTest::addColumn<bool>("restart");       // the program ends before the plug-in
    QTest::addColumn<QString>("ends_on");    // the folder slot 1 links in the end
    QTest::addColumn<QString>("told");       // what the notice says
    const QString p1 = QStringLiteral("PROFILE 1"), p2 = QStringLiteral("PROFILE 2");
    for (const bool restart : { false, true }) {
        const char* const then = restart ? ", restarted, plugged in" : ", plugged in";
        QTest::addRow("KEY RESET%s", then) << "KEY RESET" << p2 << restart << p1 << assignment_text;
        QTest::addRow("title-bar Reset%s", then) << "Reset" << p2 << restart << p1 << "did not take the Reset";
        QTest::addRow("DELETE, own default%s", then) << "DELETE" << p2 << restart << p1 << resent_text;
        QTest::addRow("DELETE, another default%s", then) << "DELETE" << p1 << restart << p2 << resent_text;
    }
}

// Slot 1 links PROFILE 1, or for DELETE Work, with A disabled. KEY RESET,
// the title-bar Reset or DELETE asks; the keyboard is unplugged while the
// question is open, and the user answers Yes. A reset is not made (A stays
// disabled in the file and on the page) and told; a DELETE is made (slot 1
// takes its own default, or the one left free), told, and the keyboard gets
// that folder's keys when it is plugged in, also after a restart.
void tst_keyboard_away::question_answered_after_an_unplug()
{
    QFETCH(QString, work);
    QFETCH(QString, second);
    QFETCH(bool, restart);
    QFETCH(QString, ends_on);
    QFETCH(QString, told);

    const bool deleting = work == QLatin1String("DELETE");
    start_with_a_disabled(deleting ? work_folder : ends_on,
                          { second, QStringLiteral("PROFILE 3"), QStringLiteral("PROFILE 4"),
                            QStringLiteral("PROFILE 5"), QStringLiteral("PROFILE 6") });
    if (QTest::currentTestFailed())
        return;

    QStringList notices;
    bool unplugged_while_asked = false;
    message_box::set_handler([this, &notices, &unplugged_while_asked](const message_box::request& box) {
        if (!box.buttons.testFlag(QMessageBox::Yes)) {
            notices << box.text;
            return QMessageBox::Ok;
        }
        keyboard().unplug();
        unplugged_while_asked = QTest::qWaitFor([this] { return !page<main_usb_view>()->isHidden(); }, 10000);
        return QMessageBox::Yes;
    });
    if (work == QLatin1String("KEY RESET"))
        emit page<home_view>()->reset_button()->released();
    else if (work == QLatin1String("Reset"))
        emit page<main_control_view>()->main_control_re_btn();
    else
        page<main_left_profile>()->findChild<QPushButton*>(QStringLiteral("delete_button"))->click();
    QVERIFY2(unplugged_while_asked, "the window did not see the unplug while the question was open");
    QTRY_COMPARE_WITH_TIMEOUT(notices.size(), 1, 10000);
    QVERIFY2(notices.at(0).contains(told), qPrintable(notices.at(0)));
    QCOMPARE(QFileInfo::exists(data_file_path(QStringLiteral("/PROFILE/Work"))), false);
    QCOMPARE(readini::readini_profile_connect()[0], ends_on);
    QCOMPARE(stored_kind(ends_on, key_a), QString(deleting ? "0" : "7"));

    if (restart) {
        QSignalSpy done(window_.get(), &NIMBProRGB::quit_done);
        window_->quit_function();
        QVERIFY(done.count() == 1 || done.wait(NIMBProRGB::quit_wait_ms + 2000));
        window_.reset();
        window_ = std::make_unique<NIMBProRGB>(nullptr, 0);
    }
    keyboard().plug();
    QTRY_VERIFY_WITH_TIMEOUT(!page<main_menu>()->isHidden(), 10000);
    wait_for_page_on(ends_on);
    QTRY_VERIFY2_WITH_TIMEOUT(keyboard_against_files().isEmpty(), qPrintable(keyboard_against_files()), 10000);
    QCOMPARE(current_profile_name, ends_on);
    QCOMPARE(keyboard().firmware().profile, 0);
    QCOMPARE(stored_kind(ends_on, key_a), QString(deleting ? "0" : "7"));
    QTRY_VERIFY2(notices.size() == 1, qPrintable(notices.join(" / ")));
}

void tst_keyboard_away::plugged_in_while_the_notice_is_open_data()
{
    QTest::addColumn<bool>("waiting");   // an APPLY waits behind a put-back, else one is in its hold
    QTest::newRow("APPLY waiting behind the put-back of a stalled keyboard") << true;
    QTest::newRow("Key Function APPLY in the hold after it") << false;
}

// PROFILE 1 has E disabled. An APPLY (B disabled) waits behind the put-back
// a stalled keyboard owes, or a Key Function APPLY on B is in the hold
// after its last packet, when the keyboard is unplugged: the notice that it
// was not made opens, and while it is open the keyboard is plugged in again.
// The page becomes ready on PROFILE 1 with the notice still open, and stays
// so once it is answered; the keyboard holds what the file holds.
void tst_keyboard_away::plugged_in_while_the_notice_is_open()
{
    QFETCH(bool, waiting);

    QStringList notices;
    bool plug_in_at_notice = false;
    bool ready_while_open = false;
    home_view* keys = nullptr;
    const QString p1 = QStringLiteral("PROFILE 1");
    message_box::set_handler([&](const message_box::request& box) {
        if (box.buttons.testFlag(QMessageBox::Yes))
            return QMessageBox::Yes;
        notices << box.text;
        if (std::exchange(plug_in_at_notice, false)) {
            keyboard().set_writes_stalled(false);
            keyboard().clear_out_reports();
            QSignalSpy slot_arrays(window_->findChild<sand_cmd*>(), &sand_cmd::sand_cmd_return_macro_array);
            keyboard().plug();
            // The plug-in is served (the tab bar is back), every slot array
            // asked since has been answered, and the page is ready on the
            // profile's table.
            ready_while_open = QTest::qWaitFor(
                [&] {
                    const int reads = keyboard().count_commands(0x40, 0x61);
                    return !page<main_menu>()->isHidden() && reads > 0 && slot_arrays.count() == reads
                           && page_ready(*keys) && page_against_file(*keys, p1).isEmpty();
                },
                20000);
        }
        return QMessageBox::Ok;
    });
    build_window();
    keys = page<home_view>();
    profile_agreement::apply_and_wait(*keys, key_e, key_assign_table::kind_disable);
    wait_for_page_on(p1);
    if (QTest::currentTestFailed())
        return;

    if (waiting) {
        keyboard().set_writes_stalled(true);
        profile_agreement::apply_to_key(*keys, key_d, key_assign_table::kind_disable);
        QTRY_COMPARE_WITH_TIMEOUT(notices.size(), 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(keys->sending() && keys->apply_button()->isEnabled(), 10000);
        profile_agreement::apply_to_key(*keys, key_b, key_assign_table::kind_disable);
        QVERIFY2(!keys->apply_button()->isEnabled(), "the APPLY does not wait behind the put-back");
    } else {
        profile_agreement::apply_to_key(*keys, key_b, key_assign_table::kind_key_function);
        // The last packet, the flash save, is taken: the hold runs.
        QTRY_VERIFY_WITH_TIMEOUT(keyboard().firmware().flash[0].slot_entries[0].key == key_b, 10000);
        QVERIFY2(keys->sending(), "the hold after the key function was over before the unplug");
    }
    const int notices_before = notices.size();
    plug_in_at_notice = true;
    keyboard().unplug();
    QTRY_VERIFY_WITH_TIMEOUT(notices.size() > notices_before, 10000);
    QVERIFY2(notices.last().contains(assignment_text), qPrintable(notices.last()));
    QVERIFY2(ready_while_open, qPrintable(QStringLiteral("the page was not ready on PROFILE 1 with the notice open: ")
                                          + page_against_file(*keys, p1)));
    wait_for_page_on(p1);
    QVERIFY2(keyboard_against_files().isEmpty(), qPrintable(keyboard_against_files()));
    QCOMPARE(stored_kind(p1, key_b), QStringLiteral("0"));
    QCOMPARE(stored_kind(p1, key_e), QStringLiteral("7"));
    QTRY_COMPARE(notices.size(), notices_before + 1);
}

QTEST_MAIN(tst_keyboard_away)
#include "tst_keyboard_away.moc"
