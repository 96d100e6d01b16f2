// The text macro editor: key capture into the start and end fields, the text
// limit, what SAVE hands over and what a load shows.
#include "macros/macro_text_lineedit.h"
#include "macros/macro_text_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QtTest>

namespace {

// The codes are the key usages a save hands back after a load; 0 with the name "null" stands for a
// key that was never chosen.
text_macro_content text_macro(const QString& text, quint8 start_code, quint8 end_code, const QString& start_name,
                              const QString& end_name)
{
    text_macro_content macro;
    macro.text = text;
    macro.start_code = start_code;
    macro.end_code = end_code;
    macro.start_name = start_name;
    macro.end_name = end_name;
    return macro;
}

// One emission of the view's save signal. The usages are held as int and start at -1, a value
// quint8 cannot carry, so a save that emitted nothing differs from one that reported usage 0 for
// no key.
struct saved_text
{
    QString text;
    QByteArray codes;
    QString start_name;
    QString end_name;
    int start_usage = -1;
    int end_usage = -1;
};

// The view together with a record of what it emits. The connected lambda keeps a pointer to this
// object, so the record belongs to this instance and fills up for as long as the view lives.
struct text_editor
{
    macro_text_view view;
    QVector<saved_text> saves;

    text_editor()
    {
        // The connection is direct, so an emitted save is already in the list when the call that
        // caused it returns.
        QObject::connect(&view, &macro_text_view::macro_text_save_text_file,
                         [this](const QString& text, const QByteArray& codes, const QString& start_name,
                                const QString& end_name, quint8 start_usage, quint8 end_usage) {
                             saves.append({ text, codes, start_name, end_name, start_usage, end_usage });
                         });
        // Focus changes and grabs in the tests need a visible widget, so the view is shown from
        // the start.
        view.show();
    }

    // The fields are found by object name, because the test has no other access to the view's
    // children. A renamed field would make findChild return null.
    macro_text_lineedit* start_field() const { return view.findChild<macro_text_lineedit*>("start_key_field"); }
    macro_text_lineedit* end_field() const { return view.findChild<macro_text_lineedit*>("end_key_field"); }
    QLineEdit* text_field() const { return view.findChild<QLineEdit*>("text_field"); }

    // A key pressed and released while the field has the focus; the release
    // reaches the editor through the field.
    void type_key(QWidget* field, int key, const QString& text = {})
    {
        // sendEvent delivers at once and straight to the given widget, whether or not it has the
        // focus. It takes no ownership, so the events can live on the stack. An empty text, as for
        // F5, gives the line edit nothing to insert.
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(field, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(field, &up);
    }

    // Calls the save slot directly instead of pressing a button, then returns the newest record.
    // With no record at all the result has both usages at -1.
    saved_text save()
    {
        view.macro_text_save_function();
        return saves.isEmpty() ? saved_text() : saves.last();
    }
};

} // namespace

// QtTest runs the private slots in the order of their declaration. Each test builds its own
// widgets, so no captured key or text passes from one to the next.
class tst_macro_text_view : public QObject
{
    Q_OBJECT

private slots:
    void start_key_captured_from_its_field();
    void end_key_ctrl();
    void leaving_a_field_keeps_the_chosen_key();
    void key_outside_the_table_captures_nothing();
    void field_left_for_the_text_captures_nothing();
    void save_hands_over_the_codes_of_the_text();
    void text_holds_at_most_90_characters();
    void clear_then_save();
    void load_shows_the_file();
    void focus_signal_of_a_key_field();
    void text_field_shows_its_frame_before_a_click();
};

// Starting a capture empties the field, so "old" must be gone before a key arrives. F5 has the USB
// HID usage 0x3E, four after F1 at 0x3A. The end key was never touched and stays 0.
void tst_macro_text_view::start_key_captured_from_its_field()
{
    text_editor e;
    e.start_field()->setText("old");
    e.view.macro_text_start_key_edit_function(true);
    QCOMPARE(e.start_field()->text(), QString());
    e.type_key(e.start_field(), Qt::Key_F5);
    QCOMPARE(e.start_field()->text(), QStringLiteral("F5"));
    QVERIFY(!e.start_field()->hasFocus());
    const saved_text saved = e.save();
    QCOMPARE(saved.start_name, QStringLiteral("F5"));
    QCOMPARE(saved.start_usage, 0x3E);
    QCOMPARE(saved.end_usage, 0);
}

// A modifier pressed alone counts as a key of its own. Qt::Key_Control does not tell left from
// right; the usage expected for it is 0xE0, the left Ctrl in the HID table.
void tst_macro_text_view::end_key_ctrl()
{
    text_editor e;
    e.view.macro_text_end_key_edit_function(true);
    e.type_key(e.end_field(), Qt::Key_Control);
    const saved_text saved = e.save();
    QCOMPARE(saved.end_name, QStringLiteral("Ctrl"));
    QCOMPARE(saved.end_usage, 0xE0);
    // Only one key per capture: the next key goes nowhere.
    e.type_key(e.end_field(), Qt::Key_F1);
    QCOMPARE(e.end_field()->text(), QStringLiteral("Ctrl"));
}

// Starting a capture clears the shown name but not the stored usage. Here Escape is captured as
// 0x29, then a second capture ends without a key: the save reports an empty name and still 0x29.
void tst_macro_text_view::leaving_a_field_keeps_the_chosen_key()
{
    text_editor e;
    e.view.macro_text_start_key_edit_function(true);
    e.type_key(e.start_field(), Qt::Key_Escape);
    e.view.macro_text_start_key_edit_function(true);
    e.view.macro_text_start_key_edit_function(false);
    const saved_text saved = e.save();
    QCOMPARE(saved.start_name, QString());
    QCOMPARE(saved.start_usage, 0x29);
}

// The "+" in the field is put there by the line edit itself from the press event. It does not end
// the capture, so the following Tab replaces it with its own name instead of being appended as
// "+Tab".
void tst_macro_text_view::key_outside_the_table_captures_nothing()
{
    text_editor e;
    e.view.macro_text_start_key_edit_function(true);
    e.type_key(e.start_field(), Qt::Key_Plus, "+");
    QCOMPARE(e.start_field()->text(), QStringLiteral("+"));
    // The capture is still waiting for a key of the table.
    e.type_key(e.start_field(), Qt::Key_Tab);
    QCOMPARE(e.start_field()->text(), QStringLiteral("Tab"));
    QCOMPARE(e.save().start_usage, 0x2B);
}

// Takes the real route, where mouse clicks move the focus and the focus starts and ends the
// capture. The window has to be active first, since hasFocus stays false in an inactive one.
void tst_macro_text_view::field_left_for_the_text_captures_nothing()
{
    text_editor e;
    e.view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&e.view));
    QTest::mouseClick(e.start_field(), Qt::LeftButton);
    QTRY_VERIFY(e.start_field()->hasFocus());
    QTest::mouseClick(e.text_field(), Qt::LeftButton);
    QTRY_VERIFY(e.text_field()->hasFocus());
    QTest::keyClicks(e.text_field(), "hi");
    QCOMPARE(e.text_field()->text(), QStringLiteral("hi"));
    QCOMPARE(e.start_field()->text(), QString());
    const saved_text saved = e.save();
    // Usage 0 and an empty name show that neither "h" nor "i" was taken as the start key.
    QCOMPARE(saved.start_usage, 0);
    QCOMPARE(saved.start_name, QString());
}

// Eight characters give nine codes, because the capital H is preceded by 0xE1, the left Shift.
// Letters count up from a = 0x04, so h is 0x04 + 7 = 0x0B; the space is 0x2C.
void tst_macro_text_view::save_hands_over_the_codes_of_the_text()
{
    text_editor e;
    e.text_field()->setText("Hi there");
    const saved_text saved = e.save();
    QCOMPARE(saved.text, QStringLiteral("Hi there"));
    QCOMPARE(saved.codes, QByteArray("\xE1\x0B\x0C\x2C\x17\x0B\x08\x15\x08"));
}

// The limit holds for typing and for loading alike: 100 typed characters and 120 loaded ones both
// end at 90. Lower-case letters take one code each, so the code array has 90 entries as well.
void tst_macro_text_view::text_holds_at_most_90_characters()
{
    text_editor e;
    e.text_field()->setFocus();
    QTest::keyClicks(e.text_field(), QString(100, 'q'));
    QCOMPARE(e.text_field()->text().size(), 90);
    QCOMPARE(e.save().codes.size(), 90);
    e.view.laod_macro_text_file(text_macro(QString(120, 'w'), 0, 0, "null", "null"));
    QCOMPARE(e.text_field()->text().size(), 90);
}

// Loads both keys first so that clearing has something to undo. Unlike a capture left without a
// key, clearing also puts the stored usages back to 0.
void tst_macro_text_view::clear_then_save()
{
    text_editor e;
    e.view.laod_macro_text_file(text_macro("abc", 0xE0, 0x28, "Ctrl", "Enter"));
    e.view.macro_text_clear_function();
    const saved_text saved = e.save();
    QCOMPARE(saved.text, QString());
    QCOMPARE(saved.codes, QByteArray());
    QCOMPARE(saved.start_name, QString());
    QCOMPARE(saved.end_name, QString());
    QCOMPARE(saved.start_usage, 0);
    QCOMPARE(saved.end_usage, 0);
}

// The loaded usages come back unchanged from a save although no key was pressed. The second load
// runs on the same editor, so it must also remove the names left by the first.
void tst_macro_text_view::load_shows_the_file()
{
    text_editor e;
    e.view.laod_macro_text_file(text_macro("hello", 0xE0, 0x28, "Ctrl", "Enter"));
    QCOMPARE(e.text_field()->text(), QStringLiteral("hello"));
    QCOMPARE(e.start_field()->text(), QStringLiteral("Ctrl"));
    QCOMPARE(e.end_field()->text(), QStringLiteral("Enter"));
    const saved_text saved = e.save();
    QCOMPARE(saved.start_usage, 0xE0);
    QCOMPARE(saved.end_usage, 0x28);

    // A new text macro names its keys "null": the fields stay empty.
    e.view.laod_macro_text_file(text_macro(QString(), 0, 0, "null", "null"));
    QCOMPARE(e.start_field()->text(), QString());
    QCOMPARE(e.end_field()->text(), QString());
}

// Uses the field alone in a plain window, with a second line edit to take the focus away.
// Comparing the whole list makes a repeated report for one focus change fail as well.
void tst_macro_text_view::focus_signal_of_a_key_field()
{
    QWidget window;
    auto* field = new macro_text_lineedit(&window);
    auto* other = new QLineEdit(&window);
    QList<bool> reports;
    connect(field, &macro_text_lineedit::focussed, [&reports](bool focus) { reports.append(focus); });
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QTRY_COMPARE(reports, QList<bool> { true });
    other->setFocus();
    QTRY_COMPARE(reports, (QList<bool> { true, false }));
    // The field names itself on construction, so the names looked up in the editor have to be set
    // after it. With input methods off, keys arrive as plain key events and not as composed text.
    QCOMPARE(field->objectName(), QStringLiteral("labelFanName"));
    QVERIFY(!field->testAttribute(Qt::WA_InputMethodEnabled));
}

// A new user sees where to type: the text field's edges stand out from the
// black page while the focus is elsewhere, and brighten when it takes it.
void tst_macro_text_view::text_field_shows_its_frame_before_a_click()
{
    text_editor e;
    e.view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&e.view));
    // Parks the focus in another field, so the first grab shows the text field at rest and without
    // a cursor.
    e.start_field()->setFocus();
    QTRY_VERIFY(e.start_field()->hasFocus());
    // The geometry is relative to the field's parent and is used below as pixel positions in a
    // grab of the view. That works while the field is a direct child of the view.
    const QRect field = e.text_field()->geometry();
    // The middle of each side; right() and bottom() are the last pixels inside the rectangle. The
    // left edge comes first and is looked at again after the click.
    const QPoint edges[] = { { field.left(), field.center().y() }, { field.right(), field.center().y() },
                             { field.center().x(), field.top() }, { field.center().x(), field.bottom() } };
    const QImage before = e.view.grab().toImage();
    for (const QPoint& edge : edges)
        QVERIFY2(qGray(before.pixel(edge)) >= 100, qPrintable(QStringLiteral("%1,%2").arg(edge.x()).arg(edge.y())));
    QCOMPARE(before.pixelColor(field.center()), QColor(Qt::black));
    QTest::mouseClick(e.text_field(), Qt::LeftButton);
    QTRY_VERIFY(e.text_field()->hasFocus());
    const QImage focused = e.view.grab().toImage();
    QCOMPARE(focused.pixelColor(edges[0]), QColor(Qt::white));
}

// The class with Q_OBJECT lives in a source file, so its moc output has to be included here for
// the slots to be found.
QTEST_MAIN(tst_macro_text_view)
#include "tst_macro_text_view.moc"
