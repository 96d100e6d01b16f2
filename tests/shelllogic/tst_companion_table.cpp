/*
 * Checks how companion_actions() turns one companion message, together with the effect chosen at
 * that moment, into a list of actions. The rows build messages with command(), and the lists that
 * come back are compared whole, so order and arguments count as much as the kinds. One test holds
 * the accepted messages with their expected lists, the other holds messages with an unusable
 * number, for which the list has to be empty. No window, server or keyboard takes part.
 */
#include "app/companion_command_table.h"

#include <QtTest>

// QtTest keeps column values in QVariants, so the list type has to be a known metatype before
// addColumn() and QFETCH can use it.
Q_DECLARE_METATYPE(QVector<companion_action>)

namespace QTest {
// QCOMPARE calls this to print both lists when they differ; a colour action reads like
// "N(10,20,30,) ", with N the number of its kind and nothing after the last comma when it has no
// name. The text is a qstrdup() copy because QtTest frees it with delete[].
template <>
char* toString(const QVector<companion_action>& actions)
{
    QByteArray text;
    for (const companion_action& a : actions)
        text += QByteArray::number(a.what) + '(' + QByteArray::number(a.first) + ',' + QByteArray::number(a.second)
                + ',' + QByteArray::number(a.third) + ',' + a.name.toUtf8() + ") ";
    return qstrdup(text.constData());
}
} // namespace QTest

namespace {

// The number is a QVariant so that texts, fractions and 64-bit values reach the code under test
// unconverted. "Data" is present even when no fields are given, so a "missing" row tests an absent
// field, not an absent map.
QVariantMap command(const QVariant& number, const QVariantMap& data = {})
{
    return {{QStringLiteral("command"), number}, {QStringLiteral("Data"), data}};
}

} // namespace

// Each companion command's actions, as the window carries them out.
class tst_companion_table : public QObject
{
    Q_OBJECT
private slots:
    void commands_data();
    void commands();
    void loose_numbers_do_nothing_data();
    void loose_numbers_do_nothing();
};

// The "effect" column is the effect chosen before the message arrives, not the one expected.
// Arguments that an expected action leaves out keep the defaults of companion_action.
void tst_companion_table::commands_data()
{
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<int>("effect");
    QTest::addColumn<QVector<companion_action>>("actions");

    using A = companion_action;
    const QVariantMap colour{{"RColor", 10}, {"GColor", 20}, {"BColor", 30}};
    QTest::newRow("2 on Static: current colour, Static again")
        << command(2, colour) << 0 << QVector<A>{{A::set_color, 10, 20, 30}, {A::apply_effect, 0}};
    // The same message as the row above gives a different first action, because the chosen effect
    // is 1 instead of 0.
    QTest::newRow("2 on Pulse: Pulse's colour, Pulse again")
        << command(2, colour) << 1 << QVector<A>{{A::set_pulse_color, 10, 20, 30}, {A::apply_effect, 1}};
    QTest::newRow("2 colour as texts of digits")
        << command(2, {{"RColor", "255"}, {"GColor", "0"}, {"BColor", "7"}}) << 0
        << QVector<A>{{A::set_color, 255, 0, 7}, {A::apply_effect, 0}};
    QTest::newRow("3 pattern, then the effect again")
        << command(3, {{"pattern", 4}}) << 2 << QVector<A>{{A::change_pattern, 4}, {A::apply_effect, 2}};
    QTest::newRow("5 Pulse colour only") << command(5, colour) << 0 << QVector<A>{{A::set_pulse_color, 10, 20, 30}};
    QTest::newRow("6 Sound Control mode only") << command(6, {{"mode", 2}}) << 0
                                               << QVector<A>{{A::change_music_mode, 2}};
    QTest::newRow("7 speed code 30 + speed") << command(7, {{"speed", 3}}) << 2
                                             << QVector<A>{{A::effect_mode_set, 2, 33}, {A::apply_effect, 2}};
    // Command 7 carries speed as well as volume messages. They are told apart by their fields:
    // without "speed" there is nothing to do, even though the command number is known.
    QTest::newRow("7 volume level ignored")
        << command("7", {{"Volume", "55"}, {"Status", "1"}}) << 2 << QVector<A>{};
    QTest::newRow("7 volume stop ignored") << command("7", {{"Status", "0"}}) << 2 << QVector<A>{};
    QTest::newRow("8 brightness code 40 + brightness")
        << command(8, {{"brightness", 2}}) << 10 << QVector<A>{{A::effect_mode_set, 10, 42}, {A::apply_effect, 10}};
    QTest::newRow("9 mode for the chosen effect")
        << command(9, {{"mode", 11}}) << 2 << QVector<A>{{A::change_mode_dir, 2, 11}, {A::apply_effect, 2}};
    QTest::newRow("20 macro names") << command(20) << 0 << QVector<A>{{A::reply_macro_names}};
    QTest::newRow("\"20\" as text") << command("20") << 0 << QVector<A>{{A::reply_macro_names}};
    QTest::newRow("21 plays by name") << command(21, {{"macro_name", "Macro 1"}}) << 0
                                      << QVector<A>{{A::play_macro, 0, 0, 0, "Macro 1"}};
    QTest::newRow("30 pattern count") << command(30) << 0 << QVector<A>{{A::reply_pattern_count}};
    QTest::newRow("66 press and release, then the key-driven effect")
        << command(66, {{"key", 4}}) << 0 << QVector<A>{{A::key_by_ones, 4}, {A::start_by_key, 4}};
    // The chosen effect is 3, yet 5 is applied, and no choose_effect precedes it: the choice stays
    // at 3 for the commands that follow.
    QTest::newRow("76 applies Reactive") << command(76) << 3 << QVector<A>{{A::apply_effect, 5}};
    QTest::newRow("77 hold, then the key-driven effect")
        << command(77, {{"key", 0x52}}) << 0 << QVector<A>{{A::key_down, 0x52}, {A::start_by_key, 0x52}};
    QTest::newRow("88 release") << command(88, {{"key", 0x52}}) << 0 << QVector<A>{{A::key_up, 0x52}};
    QTest::newRow("99 chooses and applies") << command(99, {{"mode", 7}}) << 0
                                            << QVector<A>{{A::choose_effect, 7}, {A::apply_effect, 7}};
    // 9487 is accepted although 12 is refused in the other test, so the accepted modes are not one
    // unbroken range.
    QTest::newRow("99 demonstration") << command(99, {{"mode", 9487}}) << 2
                                      << QVector<A>{{A::choose_effect, 9487}, {A::apply_effect, 9487}};
    QTest::newRow("10 is the server's own") << command(10) << 0 << QVector<A>{};
    QTest::newRow("unknown number") << command(4) << 0 << QVector<A>{};
    QTest::newRow("no command") << QVariantMap{} << 0 << QVector<A>{};
    QTest::newRow("66 key 255, the last fw code")
        << command(66, {{"key", 255}}) << 0 << QVector<A>{{A::key_by_ones, 255}, {A::start_by_key, 255}};
    QTest::newRow("88 key as a text of digits") << command(88, {{"key", "4"}}) << 0 << QVector<A>{{A::key_up, 4}};
}

// A number that is no whole number in its field's range makes the command do
// nothing: no wrapping, rounding, clamping or reading as 0.
void tst_companion_table::loose_numbers_do_nothing_data()
{
    // There is no column for the expected list, because the test wants an empty one for each row.
    QTest::addColumn<QVariantMap>("map");

    // A field that is present but holds null, as a JSON null does after conversion to a QVariant;
    // this is a different case from a missing field.
    const QVariant null = QVariant::fromValue(nullptr);
    // Green and blue are valid here, so a refusal can come from red alone.
    const auto colour = [](const QVariant& red) {
        return QVariantMap{{"RColor", red}, {"GColor", 0}, {"BColor", 0}};
    };
    // 4294967300 is 2^32 + 4: cut to 32 bits it would become key 4, which is valid. The check
    // therefore has to be made before any narrowing.
    QTest::newRow("66 key wrapping to 4") << command(66, {{"key", Q_INT64_C(4294967300)}});
    QTest::newRow("66 key 256") << command(66, {{"key", 256}});
    QTest::newRow("66 key -1") << command(66, {{"key", -1}});
    QTest::newRow("66 key 1e308") << command(66, {{"key", 1e308}});
    QTest::newRow("66 key 4.6") << command(66, {{"key", 4.6}});
    QTest::newRow("66 key missing") << command(66);
    QTest::newRow("77 key not numeric") << command(77, {{"key", "x"}});
    // QVariant would convert true to 1, a valid key, so the type has to be looked at and not just
    // the converted value.
    QTest::newRow("77 key true") << command(77, {{"key", true}});
    QTest::newRow("88 key null") << command(88, {{"key", null}});
    QTest::newRow("2 colour 256") << command(2, colour(256));
    QTest::newRow("2 colour -5") << command(2, colour(-5));
    QTest::newRow("2 colour missing") << command(2, {{"GColor", 0}, {"BColor", 0}});
    QTest::newRow("5 colour 1.5") << command(5, colour(1.5));
    QTest::newRow("3 pattern -1") << command(3, {{"pattern", -1}});
    QTest::newRow("3 pattern 2.5") << command(3, {{"pattern", 2.5}});
    QTest::newRow("6 mode 0") << command(6, {{"mode", 0}});
    QTest::newRow("6 mode 4") << command(6, {{"mode", 4}});
    QTest::newRow("7 speed 5") << command(7, {{"speed", 5}});
    QTest::newRow("7 speed missing") << command(7);
    QTest::newRow("8 brightness -3") << command(8, {{"brightness", -3}});
    QTest::newRow("9 mode 80") << command(9, {{"mode", 80}});
    QTest::newRow("99 mode 12, no effect") << command(99, {{"mode", 12}});
    QTest::newRow("99 mode wrapping to 7") << command(99, {{"mode", Q_INT64_C(4294967303)}});
    QTest::newRow("99 mode missing") << command(99);
    // 2^32 + 2 would wrap to command 2, and the colour is valid, so a narrowed command number
    // would show up as a colour change.
    QTest::newRow("command wrapping to 2") << command(Q_INT64_C(4294967298), colour(9));
    QTest::newRow("command 2.4") << command(2.4, colour(9));
}

// The chosen effect is 2, for which speed and mode messages do give actions in the other test. An
// empty list is thus owed to the number in the message and not to the effect.
void tst_companion_table::loose_numbers_do_nothing()
{
    QFETCH(QVariantMap, map);
    QCOMPARE(companion_actions(map, 2), QVector<companion_action>{});
}

void tst_companion_table::commands()
{
    QFETCH(QVariantMap, map);
    QFETCH(int, effect);
    QFETCH(QVector<companion_action>, actions);
    QCOMPARE(companion_actions(map, effect), actions);
}

// The guiless main creates a QCoreApplication, so this test runs without a display.
QTEST_GUILESS_MAIN(tst_companion_table)
#include "tst_companion_table.moc"
