#include "tests/shelllogic/shell_window_fixture.h"

#include "app/globals.h"
#include "app/main_control_view.h"
#include "app/main_menu.h"
#include "app/main_usb_view.h"
#include "layouts/key_table.h"
#include "storage/breadcrumbs.h"
#include "storage/readini.h"

#include <QComboBox>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <thread>

// Key assignments the keyboard took only in part are put back from the
// profiles' folders before anything else, also at the next start, and what
// the user does meanwhile is built on the keyboard as that leaves it. On
// short times.
class tst_shell_put_back : public shell_window_fixture
{
    Q_OBJECT
public:
    tst_shell_put_back()
        : shell_window_fixture(short_keyboard_times())
    {
    }

private slots:
    void reset_taken_in_part_data();
    void reset_taken_in_part();
    void put_back_owed_at_a_quit_is_made_at_the_next_start_data();
    void put_back_owed_at_a_quit_is_made_at_the_next_start();
};

void tst_shell_put_back::reset_taken_in_part_data()
{
    QTest::addColumn<QByteArray>("taken");   // the keyboard stalls once it has taken `count` reports starting so
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("resets");         // key resets (0x50 0x10) taken before it stalls
    // "unstall" once refused, "again" (it stalls again while the profiles are
    // put back), "unplug" or "quit" while it waits
    QTest::addColumn<QString>("then");
    const QByteArray key_reset = QByteArray::fromHex("5010");
    const QByteArray select = QByteArray::fromHex("5100");
    QTest::newRow("stalled before the first packet") << QByteArray() << 0 << 0 << "unstall";
    QTest::newRow("stalls after the 1st key reset") << key_reset << 1 << 1 << "unstall";
    QTest::newRow("stalls after the 3rd key reset") << key_reset << 3 << 3 << "unstall";
    QTest::newRow("stalls after the last key reset") << key_reset << 6 << 6 << "unstall";
    QTest::newRow("stalls in the closing select and read") << select << 7 << 6 << "unstall";
    QTest::newRow("stalls again while the profiles are put back") << key_reset << 3 << 3 << "again";
    QTest::newRow("unplugged after the 3rd key reset") << key_reset << 3 << 3 << "unplug";
    QTest::newRow("quit while the Reset waits") << QByteArray() << 0 << 0 << "quit";
    QTest::newRow("quit after the 3rd key reset") << key_reset << 3 << 3 << "quit";
}

// The window is on PROFILE 3 with C disabled, PROFILE 1 has A disabled. A
// Reset the keyboard takes only part of, refused, cut by an unplug or by
// quitting, leaves every profile of the keyboard, in its working copy and
// its flash, as the files say once it takes output again: the profiles it
// cleared get their folders' assignments back. It is never started over
// after the quit. The window stays on PROFILE 3 and the next APPLY lands
// there.
void tst_shell_put_back::reset_taken_in_part()
{
    QFETCH(QByteArray, taken);
    QFETCH(int, count);
    QFETCH(int, resets);
    QFETCH(QString, then);

    QStringList notices;
    answer_yes_noting_notices(notices);
    build_window_on_profile_3();
    const int b = key_table::key_from_fw_code(keyboard_layout_code, 0x05);
    const int c = key_table::key_from_fw_code(keyboard_layout_code, 0x06);
    QMap<QString, QMap<QString, QByteArray>> folders;
    for (int n = 1; n <= 6; ++n)
        folders.insert(QStringLiteral("PROFILE %1").arg(n), folder_bytes(QStringLiteral("PROFILE %1").arg(n)));

    keyboard().stall_after(taken, count);
    emit page<main_control_view>()->main_control_re_btn();
    QTRY_VERIFY_WITH_TIMEOUT(keyboard().timed_out_writes() > 0, 10000);
    QCOMPARE(keyboard().count_commands(0x50, 0x10), resets);
    if (then == "quit") {
        QSignalSpy done(window_.get(), &NIMBProRGB::quit_done);
        window_->quit_function();
        keyboard().set_writes_stalled(false);
        QVERIFY(done.wait(NIMBProRGB::quit_wait_ms + 3000));
        if (resets == 0)
            QCOMPARE(keyboard().count_commands(0x50, 0x10), 0);
        QCOMPARE(keyboard().commands().last().left(2), QByteArray::fromHex("4100"));
        QVERIFY(notices.isEmpty());
    } else {
        if (then == "unplug") {
            keyboard().unplug();
            QTRY_VERIFY_WITH_TIMEOUT(!page<main_usb_view>()->isHidden(), 10000);
            keyboard().set_writes_stalled(false);
            keyboard().plug();
            QTRY_VERIFY_WITH_TIMEOUT(!page<main_menu>()->isHidden(), 10000);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!notices.isEmpty(), 20000);
            keyboard().set_writes_stalled(false);
        }
        if (then == "again") {
            // The first profile put back is cleared once more, then nothing
            // is taken: the next output puts every one back.
            keyboard().stall_after(QByteArray::fromHex("5010"), 1);
            QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 20000);
            QVERIFY(!keyboard_against_files().isEmpty());
            keyboard().set_writes_stalled(false);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 20000);
    }
    for (auto f = folders.cbegin(); f != folders.cend(); ++f)
        QVERIFY2(folder_bytes(f.key()) == f.value(), qPrintable(f.key()));
    if (then != "again")
        QCOMPARE(keyboard_against_files(), QString());
    if (then == "quit")
        return;
    QVERIFY(button_with_text(page<main_menu>(), QStringLiteral("PROFILE 3"))->isChecked());
    QCOMPARE(page<home_view>()->assignments().kind[c], QStringLiteral("7"));
    QTRY_COMPARE(notices.size(), 1);
    QVERIFY2(notices.first().contains(QStringLiteral("did not take the Reset")), qPrintable(notices.first()));

    apply_to_key(0x05, key_assign_table::kind_disable);
    QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);
    QCOMPARE(keyboard().firmware().profile, 2);
    const QStringList types = readini::readini_macro_system_file(QStringLiteral("PROFILE 3"))[0].split(',');
    QCOMPARE(types.value(b), QStringLiteral("7"));
    QCOMPARE(types.value(c), QStringLiteral("7"));
    QCOMPARE(keyboard_against_files(), QString());
}

void tst_shell_put_back::put_back_owed_at_a_quit_is_made_at_the_next_start_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("(a) taken again during the quit") << "during the quit";
    QTest::newRow("(b) stalls again during the put-back, then Exit") << "again";
    QTest::newRow("(c) panel link during a refused switch, then Exit while stalled") << "panel link";
    QTest::newRow("(d) stalled throughout") << "throughout";
}

// A Reset the keyboard took in part (or a panel link made while a switch
// was refused) leaves profiles owed their folders. The program ends before
// they are all put back: what is owed is kept, no profile's flash holds part
// of a folder, and at the next start the owed profiles are put back before
// anything else reaches the keyboard. Then the keyboard, working copy and
// flash, the window and the unchanged files agree, and nothing is owed.
void tst_shell_put_back::put_back_owed_at_a_quit_is_made_at_the_next_start()
{
    QFETCH(QString, how);

    QStringList notices;
    answer_yes_noting_notices(notices);
    if (how == QLatin1String("panel link")) {
        build_window();
        page<main_menu>()->hot_key_change_profile_number(2);
        QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);
        make_folder_with_a_disabled();
        keyboard().set_writes_stalled(true);
        button_with_text(page<main_menu>(), QStringLiteral("PROFILE 5"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(keyboard().timed_out_writes() > 0, 10000);
        QComboBox* panel_list = page<main_left_profile>()->findChild<QComboBox*>();
        panel_list->setCurrentIndex(panel_list->findText(QStringLiteral("MINE")));
        QTRY_COMPARE_WITH_TIMEOUT(notices.size(), 1, 20000);
    } else {
        build_window_on_profile_3();
        // D too, so that a cut between two keys of PROFILE 3 would show in flash.
        apply_to_key(0x07, key_assign_table::kind_disable);
        QTRY_VERIFY_WITH_TIMEOUT(!page<home_view>()->sending(), 10000);
        keyboard().stall_after(QByteArray::fromHex("5010"), 3);
        emit page<main_control_view>()->main_control_re_btn();
        QTRY_COMPARE_WITH_TIMEOUT(notices.size(), 1, 20000);
    }
    QVERIFY(!keyboard_against_files().isEmpty());
    QMap<QString, QMap<QString, QByteArray>> folders;
    for (const char* folder : { "PROFILE 1", "PROFILE 2", "PROFILE 3", "PROFILE 4", "PROFILE 5", "PROFILE 6", "MINE" })
        folders.insert(folder, folder_bytes(folder));

    std::thread keyboard_side;
    if (how == QLatin1String("again")) {
        // The keyboard stalls again after two flash saves of the put-back.
        const int timeouts = keyboard().timed_out_writes();
        keyboard().stall_after(QByteArray::fromHex("5055"), 2);
        QTRY_VERIFY_WITH_TIMEOUT(keyboard().timed_out_writes() > timeouts, 20000);
    } else if (how == QLatin1String("during the quit")) {
        // The keyboard does not wait for the program's event loop.
        keyboard_side = std::thread([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            keyboard().set_writes_stalled(false);
        });
    }
    // A panel link changes what the folder of the profile is.
    const bool linked = how == QLatin1String("panel link");
    if (!linked)
        QCOMPARE(keyboard_against_files(copies::flash), QString());
    QSignalSpy done(window_.get(), &NIMBProRGB::quit_done);
    window_->quit_function();
    const bool ended = done.count() == 1 || done.wait(NIMBProRGB::quit_wait_ms + 3000);
    if (keyboard_side.joinable())
        keyboard_side.join();
    QVERIFY(ended);
    if (!linked)
        QCOMPARE(keyboard_against_files(copies::flash), QString());
    // A keyboard that takes output again during the quit may have been put
    // back whole before the program ended; one stalled to the end has not.
    const bool owed_at_quit = !readini::read_log_text(QLatin1String(breadcrumb::put_back_key)).isEmpty();
    if (how != QLatin1String("during the quit"))
        QVERIFY(owed_at_quit);

    start_again_on_the_same_keyboard();
    QCOMPARE(keyboard_against_files(), QString());
    QCOMPARE(page_against_file(*page<home_view>(), current_profile_name), QString());
    QCOMPARE(readini::read_log_text(QLatin1String(breadcrumb::put_back_key)), QString());
    for (auto f = folders.cbegin(); f != folders.cend(); ++f)
        QVERIFY2(folder_bytes(f.key()) == f.value(), qPrintable(f.key()));
    // The profiles went back before anything else: the first lighting
    // command comes after the last flash save since the keyboard said hello.
    const QVector<QByteArray> connected = since_last_hello();
    const auto lighting = std::find_if(connected.cbegin(), connected.cend(),
                                       [](const QByteArray& c) { return quint8(c[0]) == 0xC0; });
    const auto is_save = [](const QByteArray& c) { return c.startsWith(QByteArray::fromHex("5055")); };
    QCOMPARE(std::count_if(connected.cbegin(), lighting, is_save) > 0, owed_at_quit);
    QCOMPARE(std::count_if(lighting, connected.cend(), is_save), 0);
}

QTEST_MAIN(tst_shell_put_back)
#include "tst_shell_put_back.moc"
