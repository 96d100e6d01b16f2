#include "app/NIMBProRGB.h"
#include "app/globals.h"
#include "app/main_menu.h"
#include "keys/home_view.h"
#include "layouts/key_table.h"
#include "platform/message_box.h"
#include "tests/shelllogic/profile_agreement.h"
#include "tests/support/keyboard_emulator.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace profile_agreement;

// The key page shows, and APPLY stores, only the table of the profile the
// window shows, also when the keyboard did not take the read of its slot
// array (or, at start-up, the connect handshake's queries).
class tst_key_page_table : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void apply_stores_the_window_profile_table_data();
    void apply_stores_the_window_profile_table();

private:
    void start_window();
    template <typename T> T* page() const { return window_->findChild<T*>(); }

    std::unique_ptr<NIMBProRGB> window_;
};

void tst_key_page_table::init()
{
    keyboard().reset();
    QDir(default_data_folder()).removeRecursively();
}

void tst_key_page_table::cleanup()
{
    window_.reset();
    message_box::set_handler({});
    QCOMPARE(keyboard().misuse(), QStringList());
}

void tst_key_page_table::start_window()
{
    window_ = std::make_unique<NIMBProRGB>(nullptr, 0);
}

void tst_key_page_table::apply_stores_the_window_profile_table_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("start-up, the keyboard stalled from the start") << "stalled start";
    QTest::newRow("start-up, the keyboard stalls after the handshake") << "stall after handshake";
    QTest::newRow("tab click, the keyboard takes the switch and stalls") << "switch";
}

// PROFILE 1 has A and D disabled and E on a key function (a macro slot);
// for the switch, the window is on PROFILE 3 (A and D key functions, C
// disabled) and PROFILE 5 has G and H disabled. The keyboard stops taking
// output as the program starts, right after the handshake, or right after
// a tab click's switch to PROFILE 5. Meanwhile the page shows the window
// profile's folder, and offers no APPLY. Once the keyboard takes output
// again the page gets its slot array: B -> Disable lands in the window
// profile's file beside what it held, and the page, the files and the
// keyboard agree, also after a restart on the same keyboard.
void tst_key_page_table::apply_stores_the_window_profile_table()
{
    QFETCH(QString, how);

    QStringList notices;
    answer_yes_noting_notices(notices);
    start_window();
    // The first slot array has been handled.
    QTRY_VERIFY_WITH_TIMEOUT(keyboard().count_commands(0x40, 0x61) > 0, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(page_ready(*page<home_view>()), 10000);
    const bool switching = how == QLatin1String("switch");
    QString folder = QStringLiteral("PROFILE 1");
    QVector<int> disabled{ 0x04, 0x07 };   // in the window profile's folder before the APPLY
    QVector<int> elsewhere;                // keys of the other profile, in no state of this one
    if (switching) {
        constexpr int key_function = key_assign_table::kind_key_function;
        constexpr int disable = key_assign_table::kind_disable;
        put_profile(QStringLiteral("PROFILE 5"), 4, { { 0x0A, disable }, { 0x0B, disable } });
        put_profile(QStringLiteral("PROFILE 3"), 2, { { 0x04, key_function }, { 0x06, disable }, { 0x07, key_function } });
        const int reads = keyboard().count_commands(0x40, 0x61);
        page<main_menu>()->hot_key_change_profile_number(2);
        QTRY_VERIFY_WITH_TIMEOUT(keyboard().count_commands(0x40, 0x61) > reads, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(page_against_file(*page<home_view>(), QStringLiteral("PROFILE 3")).isEmpty()
                                     && page_ready(*page<home_view>()),
                                 10000);
        folder = QStringLiteral("PROFILE 5");
        disabled = { 0x0A, 0x0B };
        elsewhere = { 0x04, 0x06, 0x07 };
    } else {
        apply_and_wait(*page<home_view>(), 0x04, key_assign_table::kind_disable);
        apply_and_wait(*page<home_view>(), 0x07, key_assign_table::kind_disable);
        apply_and_wait(*page<home_view>(), 0x08, key_assign_table::kind_key_function);
    }
    QTRY_VERIFY_WITH_TIMEOUT(page_ready(*page<home_view>()), 10000);
    QCOMPARE(keyboard_against_files(), QString());

    const int timeouts = keyboard().timed_out_writes();
    const bool stalled_start = how == QLatin1String("stalled start");
    int greetings = 0;
    if (stalled_start) {
        window_.reset();
        // The keyboard stands on another profile (the user pressed Fn+3
        // while the program was away), and has not been greeted.
        keyboard().with_firmware([](KeyboardFirmware& firmware) {
            firmware.profile = 2;
            firmware.link_command = -1;
        });
        greetings = keyboard().count_commands(0x43, 0x00);
        keyboard().set_writes_stalled(true);
        start_window();
    } else if (how == QLatin1String("stall after handshake")) {
        window_.reset();
        keyboard().stall_after(QByteArray::fromHex("5210"), 1);
        start_window();
    } else {
        keyboard().stall_after(QByteArray::fromHex("5000"), 1);
        button_with_text(page<main_menu>(), QStringLiteral("PROFILE 5"))->click();
    }
    // Several tries meanwhile, on the window's thread and off it.
    QTRY_VERIFY_WITH_TIMEOUT(keyboard().timed_out_writes() >= timeouts + 4, 20000);
    home_view* keys = page<home_view>();
    QCOMPARE(current_profile_name, folder);
    QVERIFY(!keys->apply_button()->isEnabled());
    QVERIFY(!keys->reset_button()->isEnabled());
    for (int usage : disabled)
        QCOMPARE(keys->assignments().kind[key_table::key_from_fw_code(keyboard_layout_code, usage)], QStringLiteral("7"));
    for (int usage : elsewhere)
        QCOMPARE(keys->assignments().kind[key_table::key_from_fw_code(keyboard_layout_code, usage)], QStringLiteral("0"));

    keyboard().set_writes_stalled(false);
    QTRY_VERIFY_WITH_TIMEOUT(page_ready(*page<home_view>()), 20000);
    QCOMPARE(current_profile_name, folder);
    if (stalled_start) {
        // The greeting the stalled keyboard did not take reaches it too.
        QTRY_COMPARE_WITH_TIMEOUT(keyboard().firmware().link_command, 0x03, 10000);
        QVERIFY2(keyboard().count_commands(0x43, 0x00) > greetings, "the greeting's 0x43 0x00 was not sent again");
        QCOMPARE(keyboard().firmware().profile, 0);
    }
    QCOMPARE(page_against_file(*keys, folder), QString());
    apply_and_wait(*page<home_view>(), 0x05, key_assign_table::kind_disable);
    QCOMPARE(stored_kind(folder, 0x05), QStringLiteral("7"));
    for (int usage : disabled)
        QCOMPARE(stored_kind(folder, usage), QStringLiteral("7"));
    for (int usage : elsewhere)
        QCOMPARE(stored_kind(folder, usage), QStringLiteral("0"));
    if (!switching)
        QCOMPARE(stored_kind(folder, 0x08), QStringLiteral("4"));
    QCOMPARE(page_against_file(*keys, folder), QString());
    QCOMPARE(keyboard_against_files(), QString());
    QCOMPARE(notices, QStringList());

    window_.reset();
    start_window();
    QTRY_VERIFY_WITH_TIMEOUT(page_ready(*page<home_view>()), 20000);
    QCOMPARE(page_against_file(*page<home_view>(), current_profile_name), QString());
    QCOMPARE(keyboard_against_files(), QString());
}

QTEST_MAIN(tst_key_page_table)
#include "tst_key_page_table.moc"
