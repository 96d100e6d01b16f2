/*
 * Feeds hand-written keyboard reports to keyboard_report::parse and compares what it finds, put
 * into words, with an expected text. A row of parse_data holds the received bytes as hex and that
 * text; parse() decodes the hex, fills the rest of a full-size buffer with 0xC0, parses only the
 * received length and passes the result through describe(). An empty expected text means that the
 * report must yield no signal. The rows share no state, so their order does not matter.
 */
#include "link/keyboard_report.h"

#include <QtTest>

// The reader's view of every input report kind, including reports that are
// short, unknown or malformed.
class tst_keyboard_report : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
};

namespace {

// Signals are joined in the order found, so one string comparison checks their order and number as
// well as their values.
QString describe(const QVector<report_signal>& found)
{
    QStringList parts;
    for (const report_signal& item : found) {
        switch (item.what) {
        case report_signal::kind::key_code: parts << QStringLiteral("key %1").arg(item.value); break;
        case report_signal::kind::fn_state: parts << QStringLiteral("fn %1").arg(item.value); break;
        case report_signal::kind::macro_array:
            // Only the first 8 bytes are spelled out; the size beside them shows that the whole
            // report was carried along.
            parts << QStringLiteral("macro %1 (%2 bytes)").arg(QString::fromLatin1(item.report.left(8).toHex(' ')))
                         .arg(item.report.size());
            break;
        case report_signal::kind::fw_version: parts << QStringLiteral("version %1").arg(item.value); break;
        case report_signal::kind::game_type: parts << QStringLiteral("game %1").arg(item.value); break;
        case report_signal::kind::win_lock_type: parts << QStringLiteral("win lock %1").arg(item.value); break;
        }
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

void tst_keyboard_report::parse_data()
{
    QTest::addColumn<QByteArray>("hex");      // the bytes that arrived
    QTest::addColumn<QString>("expected");

    // The key number is bits 3 to 6 of the key byte times ten, plus bits 0 to 2. 0x23 splits into
    // 4 and 3, giving 43; 0x5f splits into 11 and 7, giving 117, and also carries the Fn state.
    QTest::newRow("Fn and a key pressed") << QByteArray("43 01 00 00 5f c0 23 c0 00 00") << "key 117, fn 1, key 43";
    QTest::newRow("Fn released") << QByteArray("43 01 00 00 5f 80") << "fn 0";
    QTest::newRow("bit 7 of the key byte ignored") << QByteArray("43 01 00 00 a3 c0") << "key 43";
    // State 0x80 means not pressed but lets the list go on, unlike a zero state, which ends it.
    QTest::newRow("other key not pressed") << QByteArray("43 01 00 00 23 80 24 c0") << "key 44";
    QTest::newRow("first key byte 0x76") << QByteArray("43 01 00 00 76 c0 23 c0") << "";
    QTest::newRow("first key byte 0x73") << QByteArray("43 01 00 00 73 c0 23 c0") << "";
    QTest::newRow("first state zero") << QByteArray("43 01 00 00 23 00 24 c0") << "";
    QTest::newRow("list ends at a zero state") << QByteArray("43 01 00 00 23 c0 24 00 25 c0") << "key 43";
    QTest::newRow("highest row and column") << QByteArray("43 01 00 00 7f c0") << "key 157";

    // Four leading bytes and thirty pairs make 64 bytes: the last pair sits in bytes 62 and 63,
    // and no zero state ends the list.
    QByteArray full("43 01 00 00");
    QStringList thirty;
    for (int i = 0; i < 30; ++i) {
        full += " 08 c0";
        thirty << QStringLiteral("key 10");
    }
    QTest::newRow("thirty entries, none past byte 63") << full << thirty.join(QStringLiteral(", "));

    QTest::newRow("macro-slot array") << QByteArray("40 61 00 00 04 05 ff 00")
                                      << "macro 40 61 00 00 04 05 ff 00 (64 bytes)";
    QTest::newRow("firmware version 29") << QByteArray("12 22 00 00 00 00 00 00 1d") << "version 29";
    QTest::newRow("firmware version unsigned") << QByteArray("12 22 00 00 00 00 00 00 ff") << "version 255";
    QTest::newRow("game mode") << QByteArray("52 92 00 00 01") << "game 1";
    QTest::newRow("Windows-key lock") << QByteArray("52 10 00 00 02") << "win lock 2";
    QTest::newRow("class 0x52, other kind") << QByteArray("52 11 00 00 01") << "";
    QTest::newRow("class 0x43, other kind") << QByteArray("43 02 00 00 23 c0") << "";
    QTest::newRow("unknown class") << QByteArray("99 99 00 00 23 c0") << "";
    QTest::newRow("empty") << QByteArray("") << "";
    QTest::newRow("one byte") << QByteArray("43") << "";
    QTest::newRow("short firmware version") << QByteArray("12 22 00 00 00 00 00 00") << "";
    QTest::newRow("short game mode") << QByteArray("52 92 00 00") << "";
    QTest::newRow("key report without an entry") << QByteArray("43 01 00 00 23") << "";
}

void tst_keyboard_report::parse()
{
    QFETCH(QByteArray, hex);
    QFETCH(QString, expected);

    const QByteArray received = QByteArray::fromHex(hex);
    // Bytes after the received ones are garbage a parser must not read.
    QByteArray buffer = received + QByteArray(keyboard_report::size - received.size(), char(0xC0));
    const auto* data = reinterpret_cast<const unsigned char*>(buffer.constData());
    QCOMPARE(describe(keyboard_report::parse(data, received.size())), expected);
}

QTEST_APPLESS_MAIN(tst_keyboard_report)
#include "tst_keyboard_report.moc"
