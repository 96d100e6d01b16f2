#include "app/NIMBProRGB.h"
#include "app/globals.h"
#include "app/main_control_view.h"
#include "app/main_menu.h"
#include "keys/home_media_view.h"
#include "keys/home_view.h"
#include "layouts/key_table.h"
#include "platform/message_box.h"
#include "storage/readini.h"
#include "tests/shelllogic/profile_agreement.h"
#include "tests/support/keyboard_emulator.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace profile_agreement;

namespace {

constexpr int key_a = 0x04, key_b = 0x05, key_c = 0x06, key_d = 0x07, key_e = 0x08, key_f = 0x09;
constexpr int media = key_assign_table::kind_media;
constexpr int disable = key_assign_table::kind_disable;

// The value the folder's file stores for the key of the usage.
QString stored_value(const QString& folder, int usage)
{
    const int key_number = key_table::key_from_fw_code(keyboard_layout_code, usage);
    return readini::readini_macro_system_file(folder)[1].split(',').value(key_number);
}

} // namespace

// While the keyboard is owed a put-back, what the user clicks is applied as
// chosen at the click, to the key and profile clicked, or refused and told.
// The keyboard takes output again while the user's work waits behind the
// put-back, or (the "late" build of this test) only once that work has
// been given up.
class tst_applied_at_click : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void applied_as_clicked_data();
    void applied_as_clicked();

private:
    template <typename T> T* page() const { return window_->findChild<T*>(); }

    std::unique_ptr<NIMBProRGB> window_;
};

void tst_applied_at_click::init()
{
    keyboard().reset();
    QDir(default_data_folder()).removeRecursively();
}

void tst_applied_at_click::cleanup()
{
    window_.reset();
    message_box::set_handler({});
    QCOMPARE(keyboard().misuse(), QStringList());
}

void tst_applied_at_click::applied_as_clicked_data()
{
    QTest::addColumn<QString>("order");
    QTest::newRow("a kind chosen while the put-back is retried") << "kind";
    QTest::newRow("APPLY, then a click on another key") << "APPLY, key";
    QTest::newRow("APPLY, then another panel value") << "APPLY, panel";
    QTest::newRow("APPLY, then a tab click") << "APPLY, tab";
    QTest::newRow("KEY RESET, then a tab click") << "KEY RESET, tab";
    QTest::newRow("title-bar Reset, then a tab click") << "Reset, tab";
}

// PROFILE 1 has B and E on media keys (macro slots), PROFILE 2 has F. The
// keyboard stalls and D -> Disable is refused, so PROFILE 1 is owed its
// folder anew, and the put-back is tried again and again. Then the user
// works on, and the keyboard takes output again. The window, the files and
// the keyboard's working copies and flash agree; a key the user did not
// apply keeps what it held; what the user applied is there as chosen at
// the click, or it is nowhere and the user was told.
void tst_applied_at_click::applied_as_clicked()
{
    QFETCH(QString, order);
#ifdef BACK_AFTER_THE_WAIT
    const bool back_during_the_wait = false;
#else
    const bool back_during_the_wait = true;
#endif

    QStringList notices;
    answer_yes_noting_notices(notices);
    window_ = std::make_unique<NIMBProRGB>(nullptr, 0);
    home_view* keys = page<home_view>();
    // The first slot array has been handled.
    QTRY_VERIFY_WITH_TIMEOUT(keyboard().count_commands(0x40, 0x61) > 0, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(page_ready(*keys), 10000);
    put_profile(QStringLiteral("PROFILE 2"), 1, { { key_f, media } });
    apply_and_wait(*keys, key_b, media);
    apply_and_wait(*keys, key_e, media);
    QTRY_VERIFY_WITH_TIMEOUT(page_ready(*keys), 10000);
    QCOMPARE(keyboard_against_files(), QString());

    keyboard().set_writes_stalled(true);
    apply_to_key(*keys, key_d, disable);
    QTRY_COMPARE_WITH_TIMEOUT(notices.size(), 1, 20000);
    // The put-back is under way, and the page is offered meanwhile.
    QTRY_VERIFY_WITH_TIMEOUT(keys->sending(), 10000);
    QVERIFY(keys->apply_button()->isEnabled());

    const bool resets = order.contains(QLatin1String("Reset"), Qt::CaseInsensitive);
    const bool user_work = order != QLatin1String("kind");
    if (order == QLatin1String("kind")) {
        choose_key(*keys, key_a);
        keys->kind_list()->setCurrentIndex(disable);
        const int timeouts = keyboard().timed_out_writes();
        QTRY_VERIFY_WITH_TIMEOUT(keyboard().timed_out_writes() >= timeouts + 2, 10000);
        QCOMPARE(keys->kind_list()->currentIndex(), disable);
    } else if (order.startsWith(QLatin1String("APPLY"))) {
        const int usage = order == QLatin1String("APPLY, panel") ? key_c : key_b;
        apply_to_key(*keys, usage, order == QLatin1String("APPLY, panel") ? media : disable);
        QVERIFY2(keys->sending(), "the APPLY was not waiting to be sent");
        if (order == QLatin1String("APPLY, key"))
            choose_key(*keys, key_e);
        else if (order == QLatin1String("APPLY, panel"))
            emit keys->media_panel()->home_media_combo_count(5);
    } else if (order == QLatin1String("KEY RESET, tab")) {
        emit keys->reset_button()->released();
    } else {
        emit page<main_control_view>()->main_control_re_btn();
    }
    if (order.endsWith(QLatin1String("tab")))
        button_with_text(page<main_menu>(), QStringLiteral("PROFILE 2"))->click();

    // Back while the work waits (once the keyboard has been tried again
    // since the click), or once it has been given up.
    const int timeouts = keyboard().timed_out_writes();
    QTRY_VERIFY_WITH_TIMEOUT(keyboard().timed_out_writes() > timeouts, 10000);
    if (!back_during_the_wait) {
        if (user_work)
            QTRY_VERIFY_WITH_TIMEOUT(notices.size() >= 2, 40000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(keyboard().timed_out_writes() >= timeouts + 3, 10000);
    }
    keyboard().set_writes_stalled(false);
    QTRY_VERIFY_WITH_TIMEOUT(page_ready(*keys), 30000);

    const QString p1 = QStringLiteral("PROFILE 1");
    const QString p2 = QStringLiteral("PROFILE 2");
    QCOMPARE(keyboard_against_files(resets ? copies::working : copies::both), QString());
    QCOMPARE(page_against_file(*keys, current_profile_name), QString());
    QCOMPARE(stored_kind(p1, key_d), QStringLiteral("0"));
    // A refusal is told once per cause: the refused D, and at most the
    // user's work and a switch the keyboard did not take.
    QVERIFY2(notices.size() <= 3, qPrintable(notices.join('\n')));
    const bool told = notices.size() > 1;
    if (order == QLatin1String("kind")) {
        QCOMPARE(keys->kind_list()->currentIndex(), disable);
        emit keys->apply_button()->released();
        QTRY_VERIFY_WITH_TIMEOUT(page_ready(*keys), 10000);
        QCOMPARE(stored_kind(p1, key_a), QStringLiteral("7"));
        QTRY_COMPARE(notices.size(), 1);
    } else if (order == QLatin1String("APPLY, key")) {
        QCOMPARE(stored_kind(p1, key_b), told ? QStringLiteral("3") : QStringLiteral("7"));
        QCOMPARE(stored_kind(p1, key_e), QStringLiteral("3"));
    } else if (order == QLatin1String("APPLY, panel")) {
        QCOMPARE(stored_kind(p1, key_c), told ? QStringLiteral("0") : QStringLiteral("3"));
        if (!told)
            QCOMPARE(stored_value(p1, key_c), QStringLiteral("1"));
    } else if (order == QLatin1String("APPLY, tab")) {
        QCOMPARE(stored_kind(p1, key_b), told ? QStringLiteral("3") : QStringLiteral("7"));
    } else {
        // The profiles reset are reset whole, or not at all.
        const QString kept = told ? QStringLiteral("3") : QStringLiteral("0");
        QCOMPARE(stored_kind(p1, key_b), kept);
        QCOMPARE(stored_kind(p1, key_e), kept);
        QCOMPARE(stored_kind(p2, key_f), order == QLatin1String("Reset, tab") ? kept : QStringLiteral("3"));
    }
    if (!resets) {
        QCOMPARE(stored_kind(p1, key_e), QStringLiteral("3"));
        QCOMPARE(stored_kind(p2, key_f), QStringLiteral("3"));
        QCOMPARE(stored_value(p2, key_f), QStringLiteral("1"));
    }
    // Back while it waited, the work went as clicked; given up, it was told.
    if (back_during_the_wait && !order.endsWith(QLatin1String("tab")))
        QTRY_COMPARE(notices.size(), 1);
    if (!back_during_the_wait && user_work)
        QVERIFY(told);
}

QTEST_MAIN(tst_applied_at_click)
#include "tst_applied_at_click.moc"
