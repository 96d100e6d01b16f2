// The recorder: takes from key events on a clock the test moves, inserts,
// deletes, delay edits and what each change hands to storage.
#include "macros/macro_record_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

namespace {

// A stored key macro from its lists, as the macro reader hands it over.
key_macro_content macro_of(const QStringList& names, const QStringList& states, const QString& cmd_str,
                           int del_type = 0, int user_delay = 10)
{
    // Bytes are taken in groups of four, and a trailing group with fewer than four is dropped. An
    // empty string splits into one empty item, so it gives no events. Nothing checks that the
    // events match the names and states in number, so the caller must pass lists of equal length.
    key_macro_content macro;
    const QStringList bytes = cmd_str.split(',');
    for (int i = 0; i + 3 < bytes.size(); i += 4)
        macro.events.append({ quint8(bytes.at(i).toInt()), quint8(bytes.at(i + 1).toInt()),
                              quint8(bytes.at(i + 2).toInt()), quint8(bytes.at(i + 3).toInt()) });
    macro.key_names = names;
    macro.key_states = states;
    macro.del_type = del_type;
    macro.user_del_time = user_delay;
    return macro;
}

// One key event of a scripted take. The time is in milliseconds on the test's clock and is
// absolute, not a gap from the step before; recorder::send turns a step into a QKeyEvent.
struct key_step
{
    qint64 time;
    bool down;
    int key;
    QString text;
    Qt::KeyboardModifiers modifiers;
};

key_step press(qint64 time, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return { time, true, key, text, modifiers };
}

// The modifiers are passed as given and not worked out from earlier steps, so a test with Shift
// held must repeat the modifier on each step that needs it.
key_step release(qint64 time, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return { time, false, key, text, modifiers };
}

// A recorder on a clock the test sets, with every save kept.
struct recorder
{
    // Read by the clock lambda each time the view asks for the time, so a test moves time just by
    // assigning here.
    qint64 now = 0;
    macro_record_view view;
    QVector<QMap<QString, QString>> saves;
    QVector<bool> file_enables;

    recorder()
    {
        // The lambdas capture this, so a recorder has to stay where it was built and must not be
        // copied or moved. The view is shown last because some tests ask isVisible of its child
        // widgets, which is false while the window is hidden.
        view.set_clock([this] { return now; });
        QObject::connect(&view, &macro_record_view::marco_r_write_marco_file,
                         [this](const readini_map& map) { saves.append(map.value("macro")); });
        QObject::connect(&view, &macro_record_view::macro_r_set_file_enable,
                         [this](bool enable) { file_enables.append(enable); });
        view.show();
    }

    // Looked up by object name on every call; the result is null if the view has no tree of that
    // name.
    QTreeWidget* table() const { return view.findChild<QTreeWidget*>("event_table"); }
    // Gives the last save only. Before any save it is an empty map, whose values all read as empty
    // strings, so tests of "nothing was saved" look at saves itself.
    QMap<QString, QString> saved() const { return saves.isEmpty() ? QMap<QString, QString>() : saves.last(); }

    void send(const key_step& step, bool auto_repeat = false)
    {
        // The clock moves before the event goes out: sendEvent delivers at once, and the view has
        // to see the step's own time while it handles the key. Sending straight to the view also
        // bypasses focus and the keyboard grab, so a key reaches it even when no take is running.
        now = step.time;
        QKeyEvent event(step.down ? QEvent::KeyPress : QEvent::KeyRelease, step.key, step.modifiers, step.text,
                        auto_repeat);
        QApplication::sendEvent(&view, &event);
    }

    void take(const QVector<key_step>& steps, qint64 stop_time)
    {
        // Replaces the macro, unless macro_r_insert_function was called before, in which case the
        // new events go in beside the chosen row.
        view.macro_r_record_function();
        for (const key_step& step : steps)
            send(step);
        // The stop time does not become a delay: the last row of a take ends with 0 however late
        // the stop comes.
        now = stop_time;
        view.macro_r_stop_function();
    }

    // Rows as "name state delay" as the table shows them.
    QStringList rows() const
    {
        QStringList shown;
        for (int i = 0; i < table()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = table()->topLevelItem(i);
            shown.append(item->text(0) + ' ' + item->text(1) + ' ' + item->text(2));
        }
        return shown;
    }

    void click_row(int row)
    {
        QTreeWidgetItem* item = table()->topLevelItem(row);
        // Making the row current is not enough for the buttons to act;
        // buttons_act_only_when_shown_so relies on that. The compute_keycount call that follows is
        // what completes the click.
        table()->setCurrentItem(item);
        view.compute_keycount();
    }

    // A loaded macro of taps of the given keys (a press and a release each, 100 ms apart).
    void load_taps(const QString& keys, int del_type = 0, int user_delay = 10)
    {
        QStringList names, states, bytes;
        for (const QChar key : keys) {
            // Letters count up from 4, so a is 4, b is 5 and x is 27. This holds for lowercase a
            // to z only.
            const int usage = 4 + (key.unicode() - 'a');
            for (const bool down : { true, false }) {
                names << QString(key);
                states << (down ? "down" : "up");
                // An event is four bytes: 60 for a press or 92 for a release, the delay's high
                // byte, its low byte, and the key's usage. Here the delay is 0 * 256 + 100 = 100
                // ms.
                bytes << (down ? "60" : "92") << "0" << "100" << QString::number(usage);
            }
        }
        // The reset comes before the load so that one recorder can load several macros in turn;
        // delay_cells_follow_the_mode expects to see just the rows of the latest one.
        view.set_def_record_view();
        view.treeWidget_add_column(macro_of(names, states, bytes.join(','), del_type, user_delay));
    }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data fills the table
// for the test of the same name without that ending. Each test builds its own recorder, so no
// rows, saves or clock carry over.
class tst_macro_recorder : public QObject
{
    Q_OBJECT

private slots:
    void tap_of_a_key();
    void pauses_data();
    void pauses();
    void keys_without_a_usage_are_not_recorded();
    void shifted_symbol_records_shift_and_its_key();
    void letter_with_ctrl_is_named_by_its_key();
    void comma_key_keeps_the_name_list_intact();
    void take_ending_with_a_key_held_ends_on_its_release();
    void release_before_any_press_comes_first();
    void repeats_and_tab_release_are_not_recorded();
    void take_without_keys_leaves_an_empty_macro();
    void take_grabs_and_releases_the_keyboard();
    void focus_change_of_record_or_hiding_ends_the_take();
    void insert_take_data();
    void insert_take();
    void take_stops_at_100_events();
    void delete_takes_the_partner_along_data();
    void delete_takes_the_partner_along();
    void edited_delay_data();
    void edited_delay();
    void edit_goes_to_the_edited_row();
    void typed_delay_is_kept_at_enter_data();
    void typed_delay_is_kept_at_enter();
    void delay_cells_follow_the_mode();
    void buttons_act_only_when_shown_so();
};

void tst_macro_recorder::tap_of_a_key()
{
    recorder r;
    r.take({ press(1000, Qt::Key_A, "a"), release(1300, Qt::Key_A, "a") }, 2000);
    // A row's delay is the wait until the next event, not the time since the one before. The press
    // holds 1300 - 1000 = 300 and the last event holds 0.
    QCOMPARE(r.rows(), (QStringList { "a down 300", "a up 0" }));
    const QMap<QString, QString> saved = r.saved();
    QCOMPARE(saved.value("macro_key"), QStringLiteral("a,a"));
    QCOMPARE(saved.value("macro_key_state"), QStringLiteral("down,up"));
    QCOMPARE(saved.value("macro_key_delaytime"), QStringLiteral("300,0"));
    // The 300 ms are split into a high and a low byte: 1 * 256 + 44.
    QCOMPARE(saved.value("macro_cmd_str"), QStringLiteral("60,1,44,4,92,0,0,4"));
    QCOMPARE(saved.value("macro_key_count"), QStringLiteral("2"));
    QCOMPARE(saved.value("macro_del_type"), QStringLiteral("0"));
    QCOMPARE(saved.value("macro_user_del_time"), QStringLiteral("10"));
    // The start of a take sends false and its end sends true, once each.
    QCOMPARE(r.file_enables, (QVector<bool> { false, true }));
}

void tst_macro_recorder::pauses_data()
{
    QTest::addColumn<qint64>("pause");
    QTest::addColumn<QString>("delays");
    // Recorded pauses are rounded down to a multiple of 50 ms and capped at 12000, so 49 gives 0,
    // 120 gives 100, and 50 stays as it is. Typed delays follow a different rule, see
    // edited_delay_data.
    QTest::newRow("20 s capped") << qint64(20000) << "12000,0";
    QTest::newRow("49 ms") << qint64(49) << "0,0";
    QTest::newRow("120 ms rounds down") << qint64(120) << "100,0";
    QTest::newRow("capital letter") << qint64(50) << "50,0";
}

void tst_macro_recorder::pauses()
{
    QFETCH(qint64, pause);
    QFETCH(QString, delays);
    recorder r;
    // The first press is at 5 and not 0, so a delay wrongly measured from zero would show up. With
    // a pause of 50 the release is at 55 and the stop at 60.
    r.take({ press(5, Qt::Key_B, "B", Qt::ShiftModifier), release(5 + pause, Qt::Key_B, "B", Qt::ShiftModifier) },
           pause + 10);
    QCOMPARE(r.saved().value("macro_key_delaytime"), delays);
    QCOMPARE(r.saved().value("macro_key"), QStringLiteral("B,B"));
}

void tst_macro_recorder::keys_without_a_usage_are_not_recorded()
{
    // Keys the conversions do not know leave no row and do not end the pause
    // of the key before them.
    recorder r;
    r.take({ press(0, Qt::Key_A, "a"), press(100, Qt::Key_F13), release(150, Qt::Key_F13),
             press(180, Qt::Key_VolumeUp), release(400, Qt::Key_A, "a") },
           500);
    // The pause of a runs from 0 to 400, straight across the three ignored events. Had one of them
    // ended it, the delay would be 100 or 150.
    QCOMPARE(r.rows(), (QStringList { "a down 400", "a up 0" }));
}

void tst_macro_recorder::shifted_symbol_records_shift_and_its_key()
{
    recorder r;
    r.take({ press(0, Qt::Key_Shift, {}, Qt::ShiftModifier), press(100, Qt::Key_Exclam, "!", Qt::ShiftModifier),
             release(200, Qt::Key_Exclam, "!", Qt::ShiftModifier), release(300, Qt::Key_Shift) },
           400);
    QCOMPARE(r.rows(), (QStringList { "Shift down 100", "! down 100", "! up 100", "Shift up 0" }));
    // Shift is an event of its own with usage 225, and the symbol carries the usage of its key,
    // 30, on both press and release. The name keeps the typed symbol, so name and usage are not
    // derived from each other.
    QCOMPARE(r.saved().value("macro_cmd_str"), QStringLiteral("60,0,100,225,60,0,100,30,92,0,100,30,92,0,0,225"));
}

void tst_macro_recorder::letter_with_ctrl_is_named_by_its_key()
{
    recorder r;
    // With Ctrl held the event's text is a control character, which would be unreadable as a name.
    // The name therefore has to come from the key code, and the usage is still that of c, 4 + 2 =
    // 6.
    r.take({ press(0, Qt::Key_Control, {}, Qt::ControlModifier), press(50, Qt::Key_C, "\x03", Qt::ControlModifier),
             release(100, Qt::Key_C, "\x03", Qt::ControlModifier), release(150, Qt::Key_Control) },
           200);
    QCOMPARE(r.saved().value("macro_key"), QStringLiteral("Ctrl,c,c,Ctrl"));
    QCOMPARE(r.saved().value("macro_cmd_str"), QStringLiteral("60,0,50,224,60,0,50,6,92,0,50,6,92,0,0,224"));
}

void tst_macro_recorder::comma_key_keeps_the_name_list_intact()
{
    // Names are items of a comma-joined list: the comma key is named in words.
    recorder r;
    r.take({ press(0, Qt::Key_Comma, ","), release(50, Qt::Key_Comma, ","), press(100, Qt::Key_A, "a") }, 150);
    QCOMPARE(r.saved().value("macro_key"), QStringLiteral("Comma,Comma,a"));
    // With a literal comma as its name, the joined list would be ",,,,a", which splits into five
    // items and no longer lines up with the states and events.
    QCOMPARE(r.saved().value("macro_key").split(',').size(), 3);
}

void tst_macro_recorder::take_ending_with_a_key_held_ends_on_its_release()
{
    recorder r;
    r.take({ press(0, Qt::Key_A, "a"), release(50, Qt::Key_A, "a"), press(700, Qt::Key_Shift, {}, Qt::ShiftModifier) },
           900);
    // The 650 is the gap from 50 to 700. The stop at 900 adds nothing to the held Shift, which
    // keeps 0.
    QCOMPARE(r.rows(), (QStringList { "a down 50", "a up 650", "Shift down 0" }));
    // The last event is written as a release, 92, although its row and the saved state both still
    // say down, so the stored bytes end on a release. The delay of 650 is 2 * 256 + 138.
    QCOMPARE(r.saved().value("macro_cmd_str"), QStringLiteral("60,0,50,4,92,2,138,4,92,0,0,225"));
    QCOMPARE(r.saved().value("macro_key_state"), QStringLiteral("down,up,down"));
}

void tst_macro_recorder::release_before_any_press_comes_first()
{
    recorder r;
    // Models a key that was already held when the take began: its release is recorded like any
    // other event and starts the first pause.
    r.take({ release(0, Qt::Key_Control), press(250, Qt::Key_C, "c"), release(300, Qt::Key_C, "c") }, 400);
    QCOMPARE(r.rows(), (QStringList { "Ctrl up 250", "c down 50", "c up 0" }));
}

void tst_macro_recorder::repeats_and_tab_release_are_not_recorded()
{
    recorder r;
    r.view.macro_r_record_function();
    r.send(press(0, Qt::Key_A, "a"));
    // An auto-repeated press, which take() cannot send, so this test drives the steps itself.
    // Neither it nor the Tab release may split the pause of a, which runs the full 700 ms.
    r.send(press(500, Qt::Key_A, "a"), true);
    r.send(release(600, Qt::Key_Tab, "\t"));
    r.send(release(700, Qt::Key_A, "a"));
    r.view.macro_r_stop_function();
    QCOMPARE(r.rows(), (QStringList { "a down 700", "a up 0" }));
}

void tst_macro_recorder::take_without_keys_leaves_an_empty_macro()
{
    recorder r;
    r.load_taps("ab");
    // A take replaces the loaded macro even when no key came, so the four loaded rows go. The
    // single save also shows that loading by itself saves nothing.
    r.take({}, 100);
    QCOMPARE(r.rows(), QStringList());
    QCOMPARE(r.saves.size(), 1);
    QCOMPARE(r.saved().value("macro_key_count"), QStringLiteral("0"));
    QCOMPARE(r.saved().value("macro_cmd_str"), QString());
}

void tst_macro_recorder::take_grabs_and_releases_the_keyboard()
{
    recorder r;
    r.view.macro_r_record_function();
    QCOMPARE(QWidget::keyboardGrabber(), &r.view);
    // The table is disabled for the length of the take, so rows cannot be selected or edited while
    // events are coming in.
    QVERIFY(!r.table()->isEnabled());
    r.view.macro_r_stop_function();
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
    QVERIFY(r.table()->isEnabled());
}

void tst_macro_recorder::focus_change_of_record_or_hiding_ends_the_take()
{
    recorder r;
    r.view.macro_r_record_function();
    r.send(press(0, Qt::Key_A, "a"));
    // Losing focus has the same effect as STOP: the grab is released and the take is saved once.
    r.view.macro_r_record_focussed_function(false);
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
    QCOMPARE(r.saves.size(), 1);
    // The event still reaches the view, because send() needs no grab, but with the take over it
    // must neither add a row nor give a the 10 ms pause.
    r.send(press(10, Qt::Key_B, "b"));
    QCOMPARE(r.rows(), QStringList { "a down 0" });

    r.view.macro_r_record_function();
    QCOMPARE(QWidget::keyboardGrabber(), &r.view);
    // A grab left on a hidden window would keep keys from the rest of the application, so hiding
    // has to end the take as well.
    r.view.hide();
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
    QCOMPARE(r.file_enables.last(), true);
}

void tst_macro_recorder::insert_take_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("after");
    QTest::addColumn<QStringList>("names");
    // Rows count from 0 in the loaded a, a, b, b, c, c. After row 1 the take lands at index 2,
    // between two taps; before row 1 it lands at index 1 and splits the tap of a. The other two
    // cases are the ends of the list.
    QTest::newRow("after row 1") << 1 << true << QStringList { "a", "a", "x", "x", "b", "b", "c", "c" };
    QTest::newRow("before row 1") << 1 << false << QStringList { "a", "x", "x", "a", "b", "b", "c", "c" };
    QTest::newRow("after the last row") << 5 << true << QStringList { "a", "a", "b", "b", "c", "c", "x", "x" };
    QTest::newRow("before the first row") << 0 << false << QStringList { "x", "x", "a", "a", "b", "b", "c", "c" };
}

void tst_macro_recorder::insert_take()
{
    QFETCH(int, row);
    QFETCH(bool, after);
    QFETCH(QStringList, names);
    recorder r;
    r.load_taps("abc");
    r.click_row(row);
    // The order matters: a row is chosen first, INSERT then offers the side, and only after that
    // does the take start. "After" is the default, so just the "before" cases click a box.
    r.view.macro_r_insert_function();
    if (!after) {
        auto* before = r.view.findChild<QCheckBox*>("before_box");
        QVERIFY(before->isVisible());
        before->click();
    }
    r.take({ press(0, Qt::Key_X, "x"), release(150, Qt::Key_X, "x") }, 200);

    QCOMPARE(r.saved().value("macro_key").split(','), names);
    // The events moved with their rows: every event's key is its row's key.
    const QStringList bytes = r.saved().value("macro_cmd_str").split(',');
    QCOMPARE(bytes.size(), 4 * names.size());
    // The usage is the fourth byte of each group, at 4 * i + 3. For x it must be 4 + 23 = 27.
    // Comparing names alone would miss events left in their old order.
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(bytes.at(4 * i + 3).toInt(), 4 + (names.at(i).at(0).unicode() - 'a'));
    const int x = names.indexOf("x");
    // The inserted events keep their own delays, and the last of them has 0 even when more rows
    // follow it.
    QCOMPARE(r.saved().value("macro_key_delaytime").split(',').mid(x, 2), (QStringList { "150", "0" }));
}

void tst_macro_recorder::take_stops_at_100_events()
{
    recorder r;
    QStringList names, states, bytes;
    // 99 loaded events leave room for exactly one more. The press of x fills it; the release of x
    // and the press of y are dropped, so the count ends at 100 with x as the last name.
    for (int i = 0; i < 99; ++i) {
        names << "a";
        states << "down";
        bytes << "60" << "0" << "0" << "4";
    }
    r.view.treeWidget_add_column(macro_of(names, states, bytes.join(',')));
    r.click_row(98);
    r.view.macro_r_insert_function();
    r.take({ press(0, Qt::Key_X, "x"), release(100, Qt::Key_X, "x"), press(200, Qt::Key_Y, "y") }, 300);
    QCOMPARE(r.saved().value("macro_key_count"), QStringLiteral("100"));
    QCOMPARE(r.saved().value("macro_key").split(',').last(), QStringLiteral("x"));
}

void tst_macro_recorder::delete_takes_the_partner_along_data()
{
    QTest::addColumn<QString>("states");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("left");
    // Rows a, b, b, a, c with these states.
    QTest::newRow("up row takes the nearest row above") << "down,down,up,up,down" << 3 << "b,b,c";
    QTest::newRow("down row takes the nearest row below") << "down,down,up,up,down" << 1 << "a,a,c";
    QTest::newRow("row without a partner alone") << "down,down,up,up,down" << 4 << "a,b,b,a";
    // An up row looks only above itself. Row 0 has nothing above, so it goes alone and the a in
    // row 3 stays, although it has the same name.
    QTest::newRow("first up row alone") << "up,down,up,down,down" << 0 << "b,b,a,c";
}

void tst_macro_recorder::delete_takes_the_partner_along()
{
    QFETCH(QString, states);
    QFETCH(int, row);
    QFETCH(QString, left);
    recorder r;
    // The bytes are the same for every case, so in the last one their press and release marks do
    // not match the states. The check below compares usages only, which tell whether the right
    // events went with the rows.
    r.view.treeWidget_add_column(macro_of({ "a", "b", "b", "a", "c" }, states.split(','),
                                          "60,0,0,4,60,0,0,5,92,0,0,5,92,0,0,4,60,0,0,6"));
    r.click_row(row);
    r.view.macro_r_del_function();
    QCOMPARE(r.saved().value("macro_key"), left);
    QCOMPARE(r.rows().size(), left.split(',').size());
    const QStringList bytes = r.saved().value("macro_cmd_str").split(',');
    const QStringList names = left.split(',');
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(bytes.at(4 * i + 3).toInt(), 4 + (names.at(i).at(0).unicode() - 'a'));
}

void tst_macro_recorder::edited_delay_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Typed delays are capped at 12000 and rounded to the nearest 10, with a half going up: 1234
    // gives 1230 and 1235 gives 1240. Text that is no number and negative values become 0.
    QTest::newRow("12345") << "12345" << "12000";
    QTest::newRow("1234") << "1234" << "1230";
    QTest::newRow("1235") << "1235" << "1240";
    QTest::newRow("xyz") << "xyz" << "0";
    QTest::newRow("negative") << "-300" << "0";
}

void tst_macro_recorder::edited_delay()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    recorder r;
    r.load_taps("ab");
    r.click_row(1);
    r.view.macro_r_edit_function();
    QTreeWidgetItem* item = r.table()->topLevelItem(1);
    auto* editor = qobject_cast<QLineEdit*>(r.table()->itemWidget(item, 2));
    QVERIFY(editor);
    editor->setText(typed);
    // Clearing the selection ends the edit. The cell, the save and the removed editor are all
    // checked, since the typed text has to reach both table and storage before the editor goes.
    r.table()->clearSelection();
    QCOMPARE(item->text(2), stored);
    QCOMPARE(r.saved().value("macro_key_delaytime").split(',').at(1), stored);
    QCOMPARE(r.table()->itemWidget(item, 2), nullptr);
}

void tst_macro_recorder::edit_goes_to_the_edited_row()
{
    // The click that ends an edit selects another row: the typed delay still
    // belongs to the row whose cell was edited.
    recorder r;
    r.load_taps("ab");
    r.view.treeWidget_openEditor(r.table()->topLevelItem(0), 2);
    auto* editor = qobject_cast<QLineEdit*>(r.table()->itemWidget(r.table()->topLevelItem(0), 2));
    QVERIFY(editor);
    editor->setText("2000");
    r.table()->setCurrentItem(r.table()->topLevelItem(3));
    QCOMPARE(r.saved().value("macro_key_delaytime"), QStringLiteral("2000,100,100,100"));
    // 2000 is 7 * 256 + 208. Just the first event changes; the other three delays keep their 100.
    QCOMPARE(r.saved().value("macro_cmd_str").split(',').mid(0, 4), (QStringList { "60", "7", "208", "4" }));

    // A double click on another column opens nothing.
    const int saves = r.saves.size();
    // Column 2 is the one that can be edited. Without an editor, the change of row that follows
    // has nothing to store, so the number of saves must stay the same.
    r.view.treeWidget_openEditor(r.table()->topLevelItem(1), 0);
    r.table()->setCurrentItem(r.table()->topLevelItem(2));
    QCOMPARE(r.saves.size(), saves);
}

void tst_macro_recorder::typed_delay_is_kept_at_enter_data()
{
    QTest::addColumn<bool>("double_click");
    QTest::newRow("EDIT") << false;
    QTest::newRow("double-click on the cell") << true;
}

// The cell's editor takes the typing in place of the shown delay, and Enter
// stores it: the cell shows the delay as kept, rounded to 10 ms, at once.
void tst_macro_recorder::typed_delay_is_kept_at_enter()
{
    QFETCH(bool, double_click);
    recorder r;
    r.load_taps("ab");
    r.view.activateWindow();
    // Qt reports a focus widget only in an active window, and the keystrokes below are sent to
    // that widget, so the test has to wait here first.
    QVERIFY(QTest::qWaitForWindowActive(&r.view));
    QTreeWidget* table = r.table();
    QTreeWidgetItem* item = table->topLevelItem(1);
    // visualRect works in the coordinates of the viewport, which is why the clicks go to the
    // viewport and not to the tree itself.
    const QPoint cell = table->visualRect(table->model()->index(1, 2)).center();
    if (double_click) {
        // A double-click as the window system delivers it: a click, then a
        // press that comes with the double-click, then its release.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
        QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
        QTest::mouseRelease(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    } else {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
        QTest::mouseClick(r.view.findChild<QPushButton*>("edit_button"), Qt::LeftButton);
    }
    QWidget* editor = table->itemWidget(item, 2);
    QVERIFY(editor);
    QCOMPARE(QApplication::focusWidget(), editor);
    QTest::keyClicks(QApplication::focusWidget(), "777");
    // The old delay of 100 has to be replaced on the first key; typing added to it would leave a
    // text such as 100777.
    QCOMPARE(qobject_cast<QLineEdit*>(editor)->text(), QStringLiteral("777"));
    // The typed delay shows: light text on a field that is not the table's black.
    const QImage typed = editor->grab().toImage();
    // Counts pixels brighter than 150 of 255 as parts of the digits; more than 10 means that the
    // text can be seen. The single pixel checked afterwards lies near the top edge, where it
    // samples the field's background.
    int light = 0;
    for (int y = 0; y < typed.height(); ++y)
        for (int x = 0; x < typed.width(); ++x)
            light += qGray(typed.pixel(x, y)) > 150 ? 1 : 0;
    QVERIFY(light > 10);
    QVERIFY(typed.pixelColor(typed.width() / 2, 2) != QColor(Qt::black));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // 777 is rounded to 780, stored as 3 * 256 + 12 in the second event.
    QCOMPARE(item->text(2), QStringLiteral("780"));
    QCOMPARE(table->itemWidget(item, 2), nullptr);
    QCOMPARE(r.saved().value("macro_key_delaytime"), QStringLiteral("100,780,100,100"));
    QCOMPARE(r.saved().value("macro_cmd_str").split(',').mid(4, 4), (QStringList { "92", "3", "12", "4" }));
}

void tst_macro_recorder::delay_cells_follow_the_mode()
{
    recorder r;
    r.load_taps("a", 1, 40);
    // Mode 1 shows the macro's default delay in every row and mode 2 shows 0, while the loaded
    // events hold 100 in both cases.
    QCOMPARE(r.rows(), (QStringList { "a down 40", "a up 40" }));
    r.load_taps("a", 2, 40);
    QCOMPARE(r.rows(), (QStringList { "a down 0", "a up 0" }));
    // The events keep their own delays, and the next save keeps the mode
    // and the default delay.
    r.click_row(0);
    r.view.macro_r_del_function();
    // The delete above removed both rows of a, so a fresh macro is needed. Deleting row 3 takes
    // row 2 along and leaves the tap of a, whose saved delays are the events' 100 and not the 0 on
    // show.
    r.load_taps("ab", 2, 40);
    r.click_row(3);
    r.view.macro_r_del_function();
    QCOMPARE(r.saved().value("macro_key_delaytime"), QStringLiteral("100,100"));
    QCOMPARE(r.saved().value("macro_del_type"), QStringLiteral("2"));
    QCOMPARE(r.saved().value("macro_user_del_time"), QStringLiteral("40"));
}

void tst_macro_recorder::buttons_act_only_when_shown_so()
{
    recorder r;
    r.load_taps("ab");
    // Nothing selected yet: DELETE, EDIT and INSERT do nothing.
    r.table()->setCurrentItem(r.table()->topLevelItem(1));
    r.view.macro_r_del_function();
    r.view.macro_r_insert_function();
    r.view.macro_r_edit_function();
    QVERIFY(r.saves.isEmpty());
    QVERIFY(!r.view.findChild<QCheckBox*>("after_box")->isVisible());
    // STOP acts only during a take.
    r.view.macro_r_stop_function();
    QVERIFY(r.saves.isEmpty());
    // RECORD does not act twice.
    r.view.macro_r_record_function();
    r.view.macro_r_record_function();
    // A second start would have sent false again; a single entry shows that the running take was
    // left alone.
    QCOMPARE(r.file_enables, QVector<bool> { false });
    // Ends the take so that the keyboard grab does not outlast this test.
    r.view.macro_r_stop_function();
}

// Supplies a main with the application object that widgets need. The moc include has to follow the
// class, because a class with Q_OBJECT defined in a .cpp file gets its meta-object code from
// there.
QTEST_MAIN(tst_macro_recorder)
#include "tst_macro_recorder.moc"
