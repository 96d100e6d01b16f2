/*
 * Tests two decisions that need no window: which actions a key report leads to, and which device
 * type a path stands for. Table rows feed key_report_actions() and NIMBProRGB::device_path_type()
 * directly, and the results are compared as plain values. A last test chains two parts of the
 * program, passing the paths that device_watcher builds to the classifier, so a change of format
 * on either side shows up here.
 */
#include "app/NIMBProRGB.h"
#include "app/key_report_actions.h"
#include "platform/device_watcher.h"

#include <QtTest>

// QtTest stores column values in QVariant, so addColumn() and QFETCH need this type declared to
// the meta-type system.
Q_DECLARE_METATYPE(QVector<key_action>)

namespace QTest {
// QCOMPARE picks up this specialization when it reports a mismatch, so a failure lists both action
// lists. Each action is written as what(first,second), for example "2(7,0) " for an action whose
// enum value is 2.
template <>
char* toString(const QVector<key_action>& actions)
{
    QByteArray text;
    for (const key_action& a : actions)
        text += QByteArray::number(a.what) + '(' + QByteArray::number(a.first) + ','
                + QByteArray::number(a.second) + ") ";
    // QtTest releases the returned text with delete[], so it must be a heap copy and not a pointer
    // into the local QByteArray.
    return qstrdup(text.constData());
}
} // namespace QTest

// The window's pure decisions: what a key report does, and what kind of
// device a notification's path names.
class tst_shell_logic : public QObject
{
    Q_OBJECT
private slots:
    void key_report_actions_table_data();
    void key_report_actions_table();
    void device_path_type_data();
    void device_path_type();
    void watcher_paths_classify_data();
    void watcher_paths_classify();
};

// Each row gives the code, the Fn state, the game mode state and the exact list expected. Order
// counts, because the vectors are compared element by element: a profile or effect change comes
// before lighting, and lighting before home_start_by_key. The two numbers of the last two actions
// are the code split by ten, so code 132 gives 13 and 2, and code 70 gives 7 and 0.
void tst_shell_logic::key_report_actions_table_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("fn");
    QTest::addColumn<bool>("game");
    QTest::addColumn<QVector<key_action>>("actions");

    using A = key_action;
    // Codes 153 and 154 end the decision: even with game mode on, neither lighting nor
    // home_start_by_key follows.
    QTest::newRow("153 toggles game mode only") << 153 << true << true << QVector<A>{{A::toggle_game_mode}};
    QTest::newRow("154 toggles the Windows lock only") << 154 << false << true << QVector<A>{{A::toggle_win_lock}};
    QTest::newRow("Fn+Insert: profile 1, still offered to lighting")
        << 70 << true << false << QVector<A>{{A::change_profile, 0}, {A::light_start_by_key, 7, 0}};
    QTest::newRow("Fn+Home: profile 2") << 71 << true << false << QVector<A>{{A::change_profile, 1}, {A::light_start_by_key, 7, 1}};
    // The profile keys are not consecutive codes: 70, 71, 80, 72, 73 and 82 select the indexes 0
    // to 5, which are one less than the profile numbers in the row names.
    QTest::newRow("Fn+PgUp: profile 3") << 80 << true << false << QVector<A>{{A::change_profile, 2}, {A::light_start_by_key, 8, 0}};
    QTest::newRow("Fn+Delete: profile 4") << 72 << true << false << QVector<A>{{A::change_profile, 3}, {A::light_start_by_key, 7, 2}};
    QTest::newRow("Fn+End: profile 5") << 73 << true << false << QVector<A>{{A::change_profile, 4}, {A::light_start_by_key, 7, 3}};
    QTest::newRow("Fn+PgDn: profile 6, game mode launches too")
        << 82 << true << true << QVector<A>{{A::change_profile, 5}, {A::light_start_by_key, 8, 2}, {A::home_start_by_key, 8, 2}};
    QTest::newRow("Insert without Fn is a plain key") << 70 << false << false << QVector<A>{{A::light_start_by_key, 7, 0}};
    QTest::newRow("Insert without Fn in game mode")
        << 70 << false << true << QVector<A>{{A::light_start_by_key, 7, 0}, {A::home_start_by_key, 7, 0}};
    QTest::newRow("Fn+F6: next effect, then lighting")
        << 132 << true << false << QVector<A>{{A::next_light_effect}, {A::light_start_by_key, 13, 2}};
    QTest::newRow("F6 without Fn") << 132 << false << false << QVector<A>{{A::light_start_by_key, 13, 2}};
    QTest::newRow("Fn with another key: lighting only") << 43 << true << false << QVector<A>{{A::light_start_by_key, 4, 3}};
    QTest::newRow("the Fn key itself") << 117 << false << true
                                       << QVector<A>{{A::light_start_by_key, 11, 7}, {A::home_start_by_key, 11, 7}};
    QTest::newRow("code 0 is an ordinary key") << 0 << false << false << QVector<A>{{A::light_start_by_key, 0, 0}};
}

void tst_shell_logic::key_report_actions_table()
{
    QFETCH(int, code);
    QFETCH(bool, fn);
    QFETCH(bool, game);
    QFETCH(QVector<key_action>, actions);
    QCOMPARE(key_report_actions(code, fn, game), actions);
}

// The type is read from the second part of the path, between the first and second "#". 80 is the
// keyboard, 90 its update mode, 0 to 15 a fan controller, and -1 stands for everything else.
void tst_shell_logic::device_path_type_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("type");

    QTest::newRow("keyboard collection") << "\\\\?\\HID#VID_7C3E&PID_3013&MI_02&Col04#7&1a2b&0&0003#{guid}" << 80;
    QTest::newRow("keyboard collection with more text") << "HID#VID_7C3E&PID_3013&MI_02&Col04xyz#x" << 80;
    QTest::newRow("keyboard, other interface") << "HID#VID_7C3E&PID_3013&MI_01&Col04#x" << -1;
    // Matching is case-sensitive, so a source of paths has to write the identifiers in upper case.
    QTest::newRow("keyboard in lower case") << "HID#vid_7c3e&pid_3013&mi_02&col04#x" << -1;
    QTest::newRow("update mode") << "HID#VID_7C3E&PID_3012&MI_00#x" << 90;
    QTest::newRow("update mode text without #") << "VID_7C3E&PID_3012" << -1;
    QTest::newRow("first fan controller") << "HID#VID_7C3E&PID_1FA5#x" << 0;
    // The type is the distance from the first product number: 0x1FB4 - 0x1FA5 = 15. The next
    // number, 0x1FB5, falls outside the range.
    QTest::newRow("last fan controller") << "HID#VID_7C3E&PID_1FB4#x" << 15;
    QTest::newRow("past the last fan controller") << "HID#VID_7C3E&PID_1FB5#x" << -1;
    // A fan controller's part must end right after the product number, whereas the keyboard and
    // update mode rows accept further text.
    QTest::newRow("fan controller with more text") << "HID#VID_7C3E&PID_1FA5&MI_00#x" << -1;
    QTest::newRow("other vendor") << "HID#VID_046D&PID_C52B#x" << -1;
    QTest::newRow("empty second part") << "HID##x" << -1;
    QTest::newRow("empty") << "" << -1;
}

void tst_shell_logic::device_path_type()
{
    QFETCH(QString, path);
    QFETCH(int, type);
    QCOMPARE(NIMBProRGB::device_path_type(path), type);
}

void tst_shell_logic::watcher_paths_classify_data()
{
    QTest::addColumn<int>("vendor");
    QTest::addColumn<int>("product");
    QTest::addColumn<int>("type");

    QTest::newRow("keyboard") << 0x7C3E << 0x3013 << 80;
    QTest::newRow("keyboard in update mode") << 0x7C3E << 0x3012 << 90;
    QTest::newRow("fan controller 1") << 0x7C3E << 0x1FA5 << 0;
    QTest::newRow("fan controller 16") << 0x7C3E << 0x1FB4 << 15;
    QTest::newRow("power supply") << 0x7C3E << 0x2329 << -1;
    QTest::newRow("another vendor's 0x3013") << 0x1234 << 0x3013 << -1;
}

// The watcher's paths must read the way the classifier expects.
void tst_shell_logic::watcher_paths_classify()
{
    QFETCH(int, vendor);
    QFETCH(int, product);
    QFETCH(int, type);
    // The last two arguments are the same for every row, so only vendor and product can make the
    // types differ.
    QCOMPARE(NIMBProRGB::device_path_type(device_watcher::device_path(vendor, product, 3, 17)), type);
}

// Creates a QCoreApplication only, so no test here may construct a widget. device_path_type() can
// be called because it is static.
QTEST_GUILESS_MAIN(tst_shell_logic)
#include "tst_shell_logic.moc"
