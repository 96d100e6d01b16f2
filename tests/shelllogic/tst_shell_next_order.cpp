#include "tests/shelllogic/shell_window_fixture.h"

#include "app/globals.h"
#include "app/main_control_view.h"
#include "app/main_menu.h"
#include "layouts/key_table.h"
#include "storage/breadcrumbs.h"
#include "storage/readini.h"

#include <QtTest>

#include <cstdlib>

// What the user does while the keyboard is owed a put-back is built on the
// keyboard as the put-back leaves it: an APPLY, KEY RESET, Reset or tab click
// with the keyboard back before it or during it. On short times.
class tst_shell_next_order : public shell_window_fixture
{
    Q_OBJECT
public:
    tst_shell_next_order()
        : shell_window_fixture(short_keyboard_times())
    {
    }

private slots:
    void next_order_is_built_on_the_put_back_data();
    void next_order_is_built_on_the_put_back();
};

void tst_shell_next_order::next_order_is_built_on_the_put_back_data()
{
    QTest::addColumn<QString>("order");
    // The keyboard takes output again right before the order, before the
    // program has seen it take anything; else during the order's batch, in
    // the gap before it is sent again.
    QTest::addColumn<bool>("before");
    for (const char* order : { "APPLY", "APPLY with a freed slot", "KEY RESET", "Reset", "tab click" }) {
        QTest::newRow(qPrintable(QStringLiteral("%1, taken again during it").arg(order))) << order << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, taken again right before it").arg(order))) << order << true;
    }
}

namespace {

// The profiles the program keeps as owed their folders ("3": PROFILE 3).
QString owed_put_back()
{
    return readini::read_log_text(QLatin1String(breadcrumb::put_back_key));
}

// Among the keyboard's commands from `from` on: the put-back of PROFILE 3
// ends (its flash save, then the keyboard put on profile 3 and read), and
// the order's own packet `own` (bytes 0, 1 and 4, as profile_commands()
// shows them) follows it. "" when so, else what the keyboard got instead.
QString put_back_before(int from, const QByteArray& own)
{
    const QVector<QByteArray> got = profile_commands(keyboard().commands().mid(from));
    const QVector<QByteArray> end{ "50 55 00", "51 00 02", "50 00 00" };
    for (int i = 0; i + end.size() <= got.size(); ++i) {
        if (got.mid(i, end.size()) != end)
            continue;
        if (got.indexOf(own, i + end.size()) < 0)
            break;
        return {};
    }
    QStringList heads;
    for (const QByteArray& head : got)
        heads << QString::fromLatin1(head);
    return QStringLiteral("expected the put-back of PROFILE 3 to end before the order's %1, got: %2")
        .arg(QString::fromLatin1(own), heads.join(QLatin1String(" | ")));
}

} // namespace

// The window is on PROFILE 3 with A and C bound to key functions (macro
// slots); with a freed slot, A is set back to Default. The keyboard stalls
// and D's Disable is refused, so PROFILE 3 is owed its folder anew. The
// order is given while it still is: APPLY and KEY RESET once nothing is
// being sent, a Reset or a tab click while the put-back waits to be sent
// again; the keyboard stays stalled until then, so nothing can put it back
// first. The keyboard gets the put-back before the order. What the user did
// is built on the keyboard as the put-back leaves it: the window, the files
// and every profile of the keyboard, working copy and flash, agree once it
// is taken, no key shows a macro no file names, and so they do after the
// next APPLY.
void tst_shell_next_order::next_order_is_built_on_the_put_back()
{
    QFETCH(QString, order);
    QFETCH(bool, before);

    QStringList notices;
    answer_yes_noting_notices(notices);
    build_window();
    home_view* keys = page<home_view>();
    page<main_menu>()->hot_key_change_profile_number(2);
    QTRY_VERIFY_WITH_TIMEOUT(!keys->sending(), 10000);
    QVector<int> usages{ 0x04, 0x06 };
    if (order.contains(QLatin1String("freed")))
        usages << -0x04;
    for (int usage : usages) {
        apply_to_key(std::abs(usage), usage > 0 ? key_assign_table::kind_key_function : key_assign_table::kind_default);
        QTRY_VERIFY_WITH_TIMEOUT(!keys->sending(), 10000);
    }
    QCOMPARE(keyboard_against_files(), QString());

    keyboard().set_writes_stalled(true);
    apply_to_key(0x07, key_assign_table::kind_disable);
    QTRY_COMPARE_WITH_TIMEOUT(notices.size(), 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(owed_put_back(), QStringLiteral("3"), 10000);
    // APPLY and KEY RESET are offered once nothing is being sent; a Reset or
    // a tab click is taken at any time, so it comes while the put-back waits
    // to be sent again.
    const bool any_time = order == QLatin1String("Reset") || order == QLatin1String("tab click");
    QPushButton* offered = order == QLatin1String("KEY RESET") ? keys->reset_button() : keys->apply_button();
    QTRY_VERIFY2_WITH_TIMEOUT(keys->sending() == any_time && (any_time || offered->isEnabled()),
                              any_time ? "the put-back never waited to be sent again while the keyboard stalled"
                                       : "the stalled keyboard's page never offered the order with nothing sent",
                              20000);
    QVERIFY2(owed_put_back() == QLatin1String("3"), "PROFILE 3 was no longer owed its put-back at the order");
    // Nothing of the window runs between here and the order: the keyboard
    // takes output again right before it, and the put-back is still owed.
    if (before)
        keyboard().set_writes_stalled(false);
    const int timeouts = keyboard().timed_out_writes();
    const int since = keyboard().commands().size();
    int slot = 2;
    QByteArray own = "51 18 05";
    if (order.startsWith(QLatin1String("APPLY"))) {
        apply_to_key(0x05, key_assign_table::kind_key_function);
    } else if (order == QLatin1String("KEY RESET")) {
        emit keys->reset_button()->released();
        own = "50 10 00";
    } else if (order == QLatin1String("Reset")) {
        emit page<main_control_view>()->main_control_re_btn();
        slot = 0;
        own = "51 00 00";
    } else {
        button_with_text(page<main_menu>(), QStringLiteral("PROFILE 5"))->click();
        slot = 4;
        own = "51 00 04";
    }
    QVERIFY2(keys->sending(), "the order was not waiting to be sent behind the put-back");
    if (!before) {
        QTRY_VERIFY2_WITH_TIMEOUT(keyboard().timed_out_writes() > timeouts,
                                  "the stalled keyboard never let a write of the order's batch time out", 10000);
        keyboard().set_writes_stalled(false);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!keys->sending(), 20000);
    const QString folder = QStringLiteral("PROFILE %1").arg(slot + 1);
    QTRY_COMPARE_WITH_TIMEOUT(page_against_file(*keys, folder), QString(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!keys->sending(), 10000);
    QCOMPARE(put_back_before(since, own), QString());
    QCOMPARE(current_profile_name, folder);
    QCOMPARE(keyboard().firmware().profile, slot);
    // A key reset clears the working copy only: flash keeps what it held
    // until the next save.
    const bool resets = order.contains(QLatin1String("Reset"), Qt::CaseInsensitive);
    QCOMPARE(keyboard_against_files(resets ? copies::working : copies::both), QString());
    QCOMPARE(page_against_file(*keys, folder), QString());
    QTRY_COMPARE(notices.size(), 1);
    const int b = key_table::key_from_fw_code(keyboard_layout_code, 0x05);
    if (order.startsWith(QLatin1String("APPLY")))
        QCOMPARE(readini::readini_macro_system_file(folder)[0].split(',').value(b), QStringLiteral("4"));

    apply_to_key(0x08, key_assign_table::kind_key_function);
    QTRY_VERIFY_WITH_TIMEOUT(!keys->sending(), 10000);
    const int e = key_table::key_from_fw_code(keyboard_layout_code, 0x08);
    QCOMPARE(readini::readini_macro_system_file(folder)[0].split(',').value(e), QStringLiteral("4"));
    QCOMPARE(keyboard_against_files(order == QLatin1String("Reset") ? copies::working : copies::both), QString());
    QCOMPARE(page_against_file(*keys, folder), QString());
}

QTEST_MAIN(tst_shell_next_order)
#include "tst_shell_next_order.moc"
