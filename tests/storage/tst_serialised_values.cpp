/*
 * Checks a filter over INI text, without_serialised_values, against QSettings itself, which serves
 * as the reference reader. The first data-driven test feeds spellings that Qt turns into a date
 * and expects one removal. The second feeds lines that only look similar and expects the text back
 * unchanged. The last lets QSettings write strings that resemble the markers and runs the filter
 * over the resulting file. The first two tests put the tested lines between two plain settings,
 * and read files through a temporary-file wrapper.
 */
#include "storage/serialised_values.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A harmless serialised value (a QDate) and a serialised date-time: they
// show whether Qt's reader decodes a line without asking for gigabytes.
const QByteArray date = R"(\0\0\0\xe\0%\x84\xe3)";
// The raw string keeps the backslashes as text, so the INI reader turns the escapes into bytes,
// not the C++ compiler.
const QByteArray date_time = R"(\0\0\0\x10\0\0\0\0\0\0%\x84\xe3\0\x38\xce\xf8\0)";

// Opens the section, so keys on the following lines are read as Setting/<key>. The closing newline
// lets a row's text start on a line of its own.
const QByteArray before = "[Setting]\nbefore=1\n";
const QByteArray after = "after=2\n";

class ini_file
{
public:
    explicit ini_file(const QByteArray& content)
        : settings_(write(content), QSettings::IniFormat)
    {
    }

    // Whether any value of the file comes out of QDataStream.
    bool decodes_a_value()
    {
        for (const QString& key : settings_.allKeys()) {
            const QVariant value = settings_.value(key);
            // Qt splits a value at unquoted commas, so "1, @Variant(...),3" arrives as a list
            // whose second item is the date. A single value is wrapped in a list to share the loop
            // below.
            const QVariantList items = value.type() == QVariant::List ? value.toList() : QVariantList { value };
            for (const QVariant& item : items) {
                if (item.type() == QVariant::Date || item.type() == QVariant::DateTime)
                    return true;
            }
        }
        return false;
    }

    QVariant value(const QString& key) { return settings_.value(key); }

private:
    // Runs while settings_ is being constructed, so it may use dir_ but not settings_. The local
    // QFile closes on return, which puts the content on disk before QSettings opens the path.
    QString write(const QByteArray& content)
    {
        const QString path = dir_.filePath(QStringLiteral("file.ini"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
        return path;
    }

    // Must stay declared before settings_: members are initialised in this order, and write()
    // needs the directory. Destruction runs in reverse, so settings_ is gone before the directory
    // is deleted.
    QTemporaryDir dir_;
    QSettings settings_;
};

} // namespace

class tst_serialised_values : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot with the _data suffix first, then runs the matching test once per row
    // of its table.
    void lines_the_reader_decodes_are_taken_out_data();
    void lines_the_reader_decodes_are_taken_out();
    void text_lines_stay_data();
    void text_lines_stay();
    void files_of_the_writer_stay_byte_for_byte();
};

void tst_serialised_values::lines_the_reader_decodes_are_taken_out_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::newRow("value") << "a=@Variant(" + date + ")\n";
    QTest::newRow("date-time") << "a=@DateTime(" + date_time + ")\n";
    QTest::newRow("quoted") << "a=\"@Variant(" + date + ")\"\n";
    QTest::newRow("quotes inside") << "a=\"@Var\"iant(" + date + ")\n";
    QTest::newRow("empty quotes before") << "a=\"\" @Variant(" + date + ")\n";
    QTest::newRow("spaces and tabs") << "a \t= \t@Variant(" + date + ")\t \n";
    QTest::newRow("list item") << "a=1, @Variant(" + date + "),3\n";
    QTest::newRow("comment after") << "a=@Variant(" + date + ");note\n";
    // The raw string ends at the first )" and so yields a=\x40Variant( with its open bracket; 0x40
    // is the at sign.
    QTest::newRow("hex escape") << R"(a=\x40Variant()" + date + ")\n";
    // The reader keeps 16 bits of an escape: 0x10040 becomes 0x0040, the at sign again. Octal
    // 200100 below is the same number.
    QTest::newRow("hex escape wrapping") << R"(a=\x10040Variant()" + date + ")\n";
    QTest::newRow("octal escape") << R"(a=\100Variant()" + date + ")\n";
    QTest::newRow("octal escape wrapping") << R"(a=\200100Variant()" + date + ")\n";
    QTest::newRow("escaped letter") << R"(a=@Varian\x74()" + date + ")\n";
    QTest::newRow("dropped escape") << R"(a=@\zVariant()" + date + ")\n";
    QTest::newRow("empty hex escape") << R"(a=@\xVariant()" + date + ")\n";
    // A backslash before a line break continues the line, so both physical lines form one setting
    // and count as one removal.
    QTest::newRow("joined line") << "a=@Var\\\niant(" + date + ")\n";
    QTest::newRow("joined at CR LF") << "a=@Var\\\r\niant(" + date + ")\r\n";
    QTest::newRow("joined at LF CR") << "a=@Var\\\n\riant(" + date + ")\n";
    QTest::newRow("joined at CR") << "a=@Var\\\riant(" + date + ")\n";
    QTest::newRow("joined inside quotes") << "a=\"\\\n@Variant(" + date + ")\"\n";
    QTest::newRow("after CR") << "x=1\ra=@Variant(" + date + ")\n";
    QTest::newRow("key with escape") << "k\\=a=@Variant(" + date + ")\n";
    QTest::newRow("quoted key") << "\"k=a\"=@Variant(" + date + ")\n";
}

// Every row is checked against Qt's reader first: it decodes the line. The
// scan takes out that line (with the lines joined to it) and nothing else.
void tst_serialised_values::lines_the_reader_decodes_are_taken_out()
{
    QFETCH(QByteArray, lines);
    const QByteArray content = before + lines + after;
    // Guards the row itself: if Qt did not decode this spelling, the checks below would prove
    // nothing.
    QVERIFY(ini_file(content).decodes_a_value());

    int removed = 0;
    const QByteArray kept = without_serialised_values(content, &removed);
    QCOMPARE(removed, 1);
    ini_file read(kept);
    QVERIFY(!read.decodes_a_value());
    QCOMPARE(read.value(QStringLiteral("Setting/before")), QVariant(QStringLiteral("1")));
    QCOMPARE(read.value(QStringLiteral("Setting/after")), QVariant(QStringLiteral("2")));
}

void tst_serialised_values::text_lines_stay_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QVariant>("value");
    // A leading double at sign is the escape for a literal one, so the reader drops one and
    // returns plain text.
    QTest::newRow("doubled at") << QByteArray("a=@@Variant(x)\n") << QVariant(QStringLiteral("@Variant(x)"));
    QTest::newRow("inside a text") << QByteArray("a=x @Variant(y)\n") << QVariant(QStringLiteral("x @Variant(y)"));
    QTest::newRow("byte array") << QByteArray("a=@ByteArray(3)\n") << QVariant(QByteArray("3"));
    QTest::newRow("lower case") << QByteArray("a=@variant(x)\n") << QVariant(QStringLiteral("@variant(x)"));
    QTest::newRow("invalid") << QByteArray("a=@Invalid()\n") << QVariant();
    QTest::newRow("list") << QByteArray("a=1, 2\n") << QVariant(QStringList { "1", "2" });
    QTest::newRow("quoted list") << QByteArray("a=\"1,2\"\n") << QVariant(QStringLiteral("1,2"));
    QTest::newRow("at in text") << QByteArray("a=me@example.com\n") << QVariant(QStringLiteral("me@example.com"));
    QTest::newRow("CR LF") << QByteArray("a=\"3\"\r\n") << QVariant(QStringLiteral("3"));
}

void tst_serialised_values::text_lines_stay()
{
    QFETCH(QByteArray, lines);
    QFETCH(QVariant, value);
    const QByteArray content = before + lines + after;
    // Starts at -1 so that the comparison with 0 also shows that the function sets the count when
    // nothing is removed.
    int removed = -1;
    QCOMPARE(without_serialised_values(content, &removed), content);
    QCOMPARE(removed, 0);
    ini_file read(content);
    QCOMPARE(read.value(QStringLiteral("Setting/a")), value);
}

void tst_serialised_values::files_of_the_writer_stay_byte_for_byte()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("written.ini"));
    {
        // The inner scope matters: the QSettings destructor writes pending changes to disk, so the
        // file is complete before it is read below.
        QSettings settings(path, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("Setting"));
        const QStringList texts { QStringLiteral("@Variant(\\0\\0\\0\\xb\\x7f)"), QStringLiteral("@DateTime(1)"),
                                  QStringLiteral("1,2,3"), QStringLiteral(" a\"b\\c;d=e "),
                                  QString::fromUtf8("Grüße @Variant("), QString(QChar(0)) + "@Variant(x)" };
        for (int i = 0; i < texts.size(); ++i)
            settings.setValue(QStringLiteral("key%1").arg(i), texts.at(i));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QCOMPARE(without_serialised_values(content), content);
}

QTEST_GUILESS_MAIN(tst_serialised_values)
#include "tst_serialised_values.moc"
