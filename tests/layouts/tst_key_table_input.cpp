// Typed keys and characters to keyboard codes: the macro recorder's Qt::Key
// conversion and step labels, and the text macro's character conversion.

#include "layouts/key_table.h"

#include <QtTest>

namespace {
// Qt numbers its non-character keys upwards from Escape, so the rows below write them as offsets:
// B + 0x30 is F1 and B + 0x3B is F12.
constexpr int B = Qt::Key_Escape;
}

// Covers three conversions that report unknown input in different ways: char_key() gives 0,
// key_press_to_string() gives an empty string and key_string_to_fw_code() gives 255. Code that
// switches from one to another has to change its check as well.
class tst_key_table_input : public QObject {
    Q_OBJECT

private slots:
    void char_key_data();
    void char_key();
    void letters_and_digits();
    void key_press_to_string_data();
    void key_press_to_string();
    void key_string_to_fw_code_data();
    void key_string_to_fw_code();
};

void tst_key_table_input::char_key_data()
{
    QTest::addColumn<int>("qt_key");
    QTest::addColumn<int>("code");
    QTest::newRow("Space") << 0x20 << 44;
    QTest::newRow("apostrophe") << 0x27 << 52;
    // A Qt key value does not say whether the key was on the keypad. The signs * + - / are given
    // their keypad codes, while the period goes to the main block.
    QTest::newRow("asterisk keypad") << 0x2A << 85;
    QTest::newRow("plus keypad") << 0x2B << 87;
    QTest::newRow("comma") << 0x2C << 54;
    QTest::newRow("minus keypad") << 0x2D << 86;
    QTest::newRow("period main block") << 0x2E << 55;
    QTest::newRow("slash keypad") << 0x2F << 84;
    QTest::newRow("semicolon") << 0x3B << 51;
    QTest::newRow("equal") << 0x3D << 46;
    QTest::newRow("left bracket") << 0x5B << 47;
    QTest::newRow("backslash") << 0x5C << 49;
    QTest::newRow("right bracket") << 0x5D << 48;
    QTest::newRow("grave") << 0x60 << 53;
    QTest::newRow("Escape") << B << 41;
    QTest::newRow("Tab") << B + 1 << 43;
    QTest::newRow("Backtab (Shift+Tab) records Tab") << B + 2 << 43;
    QTest::newRow("Backspace") << B + 3 << 42;
    // Return and Enter both become 88, the keypad Enter, so the two keys cannot be told apart
    // afterwards.
    QTest::newRow("Return keypad Enter") << B + 4 << 88;
    QTest::newRow("Enter") << B + 5 << 88;
    QTest::newRow("Insert") << B + 6 << 73;
    QTest::newRow("Delete") << B + 7 << 76;
    QTest::newRow("Pause") << B + 8 << 72;
    QTest::newRow("Print unknown") << B + 9 << 0;
    QTest::newRow("Home") << B + 0x10 << 74;
    QTest::newRow("End") << B + 0x11 << 77;
    QTest::newRow("Left plain") << B + 0x12 << 80;
    QTest::newRow("Up") << B + 0x13 << 82;
    QTest::newRow("Right plain") << B + 0x14 << 79;
    QTest::newRow("Down") << B + 0x15 << 81;
    QTest::newRow("Page Up") << B + 0x16 << 75;
    QTest::newRow("Page Down") << B + 0x17 << 78;
    // The Qt key carries no side, so Shift, Control and Alt get the codes of the left keys. Right
    // Alt is reached only as AltGr, further down.
    QTest::newRow("Shift plain") << B + 0x20 << 225;
    QTest::newRow("Control plain") << B + 0x21 << 224;
    QTest::newRow("Meta") << B + 0x22 << 227;
    QTest::newRow("Alt plain") << B + 0x23 << 226;
    QTest::newRow("Caps Lock") << B + 0x24 << 57;
    QTest::newRow("Num Lock") << B + 0x25 << 83;
    QTest::newRow("Scroll Lock") << B + 0x26 << 71;
    QTest::newRow("F1") << B + 0x30 << 58;
    QTest::newRow("F12") << B + 0x3B << 69;
    QTest::newRow("F13 unknown") << B + 0x3C << 0;
    QTest::newRow("Super left is Win") << int(Qt::Key_Super_L) << 227;
    QTest::newRow("Super right is Win") << int(Qt::Key_Super_R) << 227;
    QTest::newRow("AltGr is right Alt") << int(Qt::Key_AltGr) << 230;
    // A shifted symbol gives the code of the key it is typed on, without any note of Shift. It may
    // differ from its unshifted partner: _ gives 45 on the main block, but - gives the keypad's
    // 86.
    QTest::newRow("! types on 1") << 0x21 << 30;
    QTest::newRow("@ types on 2") << 0x40 << 31;
    QTest::newRow(") types on 0") << 0x29 << 39;
    QTest::newRow("_ types on minus") << 0x5F << 45;
    QTest::newRow("? types on slash") << 0x3F << 56;
    QTest::newRow("\" types on apostrophe") << 0x22 << 52;
    QTest::newRow("| types on backslash") << 0x7C << 49;
    QTest::newRow("~ types on grave") << 0x7E << 53;
    // Qt's letter keys have the upper-case values 0x41 to 0x5A, so 0x61 matches none of them.
    QTest::newRow("lower-case a is no Qt key") << 0x61 << 0;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("negative") << -1 << 0;
    QTest::newRow("unknown") << int(Qt::Key_unknown) << 0;
}

void tst_key_table_input::char_key()
{
    QFETCH(int, qt_key);
    QFETCH(int, code);
    QCOMPARE(int(key_table::char_key(qt_key)), code);
}

void tst_key_table_input::letters_and_digits()
{
    for (int i = 0; i < 26; ++i)
        QCOMPARE(int(key_table::char_key(Qt::Key_A + i)), 4 + i);
    // The digit codes run from 1 to 9 and then 0. That is why 0 is tested apart: 29 + 0 would be
    // the code of Z, but the right one is 39.
    for (int i = 1; i <= 9; ++i)
        QCOMPARE(int(key_table::char_key(Qt::Key_0 + i)), 29 + i);
    QCOMPARE(int(key_table::char_key(Qt::Key_0)), 39);
    // The recorder labels letters and digits with the event's own text.
    QVERIFY(key_table::key_press_to_string(Qt::Key_A).isEmpty());
    QVERIFY(key_table::key_press_to_string(Qt::Key_5).isEmpty());
}

void tst_key_table_input::key_press_to_string_data()
{
    QTest::addColumn<int>("qt_key");
    QTest::addColumn<QString>("name");
    QTest::newRow("Space") << 0x20 << "Space";
    QTest::newRow("apostrophe") << 0x27 << "'";
    QTest::newRow("period") << 0x2E << ".";
    // The label is the upper legend of the key, although char_key() gives 49 for both the
    // backslash and the bar.
    QTest::newRow("backslash shows its shifted legend") << 0x5C << "|";
    QTest::newRow("grave shows its shifted legend") << 0x60 << "~";
    QTest::newRow("Escape") << B << "Esc";
    QTest::newRow("Backtab") << B + 2 << "Tab";
    QTest::newRow("Return") << B + 4 << "Enter";
    QTest::newRow("Enter") << B + 5 << "Enter";
    QTest::newRow("Delete") << B + 7 << "Del";
    QTest::newRow("Left") << B + 0x12 << "Left";
    QTest::newRow("Down") << B + 0x15 << "Down";
    QTest::newRow("Page Up") << B + 0x16 << "PageUp";
    QTest::newRow("Page Down") << B + 0x17 << "PageDown";
    QTest::newRow("Meta") << B + 0x22 << "Win";
    QTest::newRow("Super") << int(Qt::Key_Super_L) << "Win";
    QTest::newRow("Caps") << B + 0x24 << "Caps";
    QTest::newRow("F1") << B + 0x30 << "F1";
    QTest::newRow("F12") << B + 0x3B << "F12";
    QTest::newRow("shifted symbol") << 0x21 << "!";
    // An empty label does not prove that a key has no code: Key_A has an empty label too, yet
    // char_key() gives 4 for it.
    QTest::newRow("Print") << B + 9 << "";
    QTest::newRow("unknown") << 0x1F << "";
}

void tst_key_table_input::key_press_to_string()
{
    QFETCH(int, qt_key);
    QFETCH(QString, name);
    QCOMPARE(key_table::key_press_to_string(qt_key), name);
}

void tst_key_table_input::key_string_to_fw_code_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    // The code names only the key, so the Shift flag is needed to tell characters on one key
    // apart: a and A are both 4.
    QTest::addColumn<bool>("shift");
    QTest::newRow("a") << "a" << 4 << false;
    QTest::newRow("z") << "z" << 29 << false;
    QTest::newRow("1") << "1" << 30 << false;
    QTest::newRow("9") << "9" << 38 << false;
    QTest::newRow("0") << "0" << 39 << false;
    QTest::newRow("slash") << "/" << 84 << false;
    // On the keypad, * and + are typed without Shift, so the flag stays false for them.
    QTest::newRow("asterisk") << "*" << 85 << false;
    QTest::newRow("minus") << "-" << 86 << false;
    QTest::newRow("plus") << "+" << 87 << false;
    QTest::newRow("period main block") << "." << 55 << false;
    QTest::newRow("grave") << "`" << 53 << false;
    QTest::newRow("left bracket") << "[" << 47 << false;
    QTest::newRow("right bracket") << "]" << 48 << false;
    QTest::newRow("backslash") << "\\" << 49 << false;
    QTest::newRow("semicolon") << ";" << 51 << false;
    QTest::newRow("apostrophe") << "'" << 52 << false;
    QTest::newRow("comma") << "," << 54 << false;
    // The question mark takes the main block's slash key, 56, because it needs Shift there. The
    // plain slash goes to the keypad's 84.
    QTest::newRow("question mark") << "?" << 56 << true;
    QTest::newRow("double quote") << "\"" << 52 << true;
    QTest::newRow("upper case") << "A" << 4 << true;
    QTest::newRow("space") << " " << 44 << false;
    QTest::newRow("equal") << "=" << 46 << false;
    QTest::newRow("exclamation mark") << "!" << 30 << true;
    QTest::newRow("tilde") << "~" << 53 << true;
    // A character without a key gives 255 and no Shift.
    QTest::newRow("non-Latin") << QString(QChar(0x00E9)) << 255 << false;
    QTest::newRow("empty") << "" << 255 << false;
    // Only a single character is converted. A longer text is refused as a whole, not cut to its
    // first character.
    QTest::newRow("two characters") << "ab" << 255 << false;
}

void tst_key_table_input::key_string_to_fw_code()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(bool, shift);
    // The code and the flag come from two separate calls on the same text, so both are checked in
    // each row to keep them in step.
    QCOMPARE(int(key_table::key_string_to_fw_code(text)), code);
    QCOMPARE(key_table::key_string_needs_shift(text), shift);
}

QTEST_APPLESS_MAIN(tst_key_table_input)
#include "tst_key_table_input.moc"
