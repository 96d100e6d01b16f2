/*
 * Feeds single key presses to capture_key() and checks the keyboard usage code and display name
 * that come back, and that a press without a code gives an empty optional. A press is described by
 * its Qt key, a keypad flag, a modifier side and the event's text. The _data slots fill the tables
 * that Qt Test runs the matching test slot over, row by row. The last slot checks
 * side_from_keysym(), which supplies the side that a plain Qt::Key_Shift lacks. The slots share no
 * state and can run in any order.
 */
#include "keys/single_key_capture.h"

#include <QtTest>

class tst_single_key_capture : public QObject
{
    Q_OBJECT

private slots:
    void captures_data();
    void captures();
    void unknown_keys_are_not_captured_data();
    void unknown_keys_are_not_captured();
    void modifier_side_from_keysym();
};

void tst_single_key_capture::captures_data()
{
    QTest::addColumn<int>("qt_key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("usage");
    QTest::addColumn<QString>("name");
    // The side travels through the table as an int and captures() casts it back, so key_side needs
    // no meta-type registration.
    const int unknown = int(key_side::unknown);
    const int left = int(key_side::left);
    const int right = int(key_side::right);
    QTest::newRow("right shift") << int(Qt::Key_Shift) << false << right << "" << 0xE5 << "R Shift";
    QTest::newRow("left shift") << int(Qt::Key_Shift) << false << left << "" << 0xE1 << "L Shift";
    // Without a side the code falls back to the left key, 0xE1, but the name claims no side.
    QTest::newRow("shift, side unknown") << int(Qt::Key_Shift) << false << unknown << "" << 0xE1 << "Shift";
    QTest::newRow("left ctrl") << int(Qt::Key_Control) << false << left << "" << 0xE0 << "L Ctrl";
    QTest::newRow("right ctrl") << int(Qt::Key_Control) << false << right << "" << 0xE4 << "R Ctrl";
    QTest::newRow("right alt") << int(Qt::Key_Alt) << false << right << "" << 0xE6 << "R Alt";
    QTest::newRow("AltGr") << int(Qt::Key_AltGr) << false << unknown << "" << 0xE6 << "R Alt";
    // Keypad 7 and digit 7 have the same Qt key and text. The flag alone separates 0x5F from 0x24.
    QTest::newRow("keypad 7") << int(Qt::Key_7) << true << unknown << "7" << 0x5F << "num_7";
    QTest::newRow("keypad 0") << int(Qt::Key_0) << true << unknown << "0" << 0x62 << "num_0";
    QTest::newRow("digit 7") << int(Qt::Key_7) << false << unknown << "7" << 0x24 << "7";
    QTest::newRow("digit 0") << int(Qt::Key_0) << false << unknown << "0" << 0x27 << "0";
    QTest::newRow("digit 1") << int(Qt::Key_1) << false << unknown << "1" << 0x1E << "1";
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << true << unknown << "\r" << 0x58 << "Enter";
    QTest::newRow("main enter") << int(Qt::Key_Return) << false << unknown << "\r" << 0x28 << "Enter";
    QTest::newRow("apostrophe") << int(Qt::Key_Apostrophe) << false << unknown << "'" << 0x34 << "'";
    QTest::newRow("F5") << int(Qt::Key_F5) << false << unknown << "" << 0x3E << "F5";
    QTest::newRow("F12") << int(Qt::Key_F12) << false << unknown << "" << 0x45 << "F12";
    QTest::newRow("grave") << int(Qt::Key_QuoteLeft) << false << unknown << "`" << 0x35 << "`";
    QTest::newRow("keypad asterisk") << int(Qt::Key_Asterisk) << true << unknown << "*" << 0x55 << "*";
    QTest::newRow("print") << int(Qt::Key_Print) << false << unknown << "" << 0x46 << "PrtScr";
    QTest::newRow("letter a") << int(Qt::Key_A) << false << unknown << "a" << 0x04 << "a";
    // The name keeps the case of the text, while the code ignores it: Z is 0x04 + 25 = 0x1D.
    QTest::newRow("letter Z") << int(Qt::Key_Z) << false << unknown << "Z" << 0x1D << "Z";
    QTest::newRow("Super as Win") << int(Qt::Key_Super_L) << false << unknown << "" << 0xE3 << "Win";
}

void tst_single_key_capture::captures()
{
    QFETCH(int, qt_key);
    QFETCH(bool, keypad);
    QFETCH(int, side);
    QFETCH(QString, text);
    QFETCH(int, usage);
    QFETCH(QString, name);
    const std::optional<captured_key> captured = capture_key({ qt_key, keypad, key_side(side), text });
    // QVERIFY leaves the slot on failure, so the lines below never read an empty optional.
    QVERIFY(captured);
    QCOMPARE(int(captured->usage), usage);
    QCOMPARE(captured->name, name);
}

void tst_single_key_capture::unknown_keys_are_not_captured_data()
{
    QTest::addColumn<int>("qt_key");
    QTest::newRow("F13") << int(Qt::Key_F13);
    QTest::newRow("volume up") << int(Qt::Key_VolumeUp);
    QTest::newRow("no key") << int(Qt::Key_unknown);
    QTest::newRow("euro sign") << 0x20AC;
}

void tst_single_key_capture::unknown_keys_are_not_captured()
{
    QFETCH(int, qt_key);
    QVERIFY(!capture_key({ qt_key, false, key_side::unknown, QString() }));
}

void tst_single_key_capture::modifier_side_from_keysym()
{
    // These are X11 keysyms: right Shift, left Control, right Alt, and the letter a, which has no
    // side.
    QCOMPARE(side_from_keysym(0xFFE2), key_side::right);
    QCOMPARE(side_from_keysym(0xFFE3), key_side::left);
    QCOMPARE(side_from_keysym(0xFFEA), key_side::right);
    QCOMPARE(side_from_keysym(0x61), key_side::unknown);
}

QTEST_APPLESS_MAIN(tst_single_key_capture)
#include "tst_single_key_capture.moc"
