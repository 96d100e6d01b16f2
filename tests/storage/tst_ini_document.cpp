#include "storage/ini_access.h"
#include "storage/ini_document.h"
#include "storage_fixture.h"
#include "tests/support/heap_reading.h"
#include "tests/support/ini_shapes.h"
#include "tests/support/qt_ini_reference.h"

#include <QtTest>

#include <functional>

namespace {

const QByteArray mark = "\xEF\xBB\xBF";

// What the shape reads as at the size bound, from what its small version
// reads as.
ini_map full_size_values(const ini_shape& shape)
{
    ini_map values = read_ini(small_ini_shape_text(shape));
    const QString unit = QString::fromUtf8(shape.unit_text);
    const QString small = unit.repeated(8);
    const QString full = unit.repeated(ini_shape_units(shape, int(max_ini_file_size)));
    const QString key = QString::fromUtf8(shape.key);
    if (shape.in_key) {
        values.insert(key + full, values.take(key + small));
    } else if (!key.isEmpty()) {
        const QString value = values.value(key).toString();
        if (value.endsWith(small))
            values.insert(key, value.chopped(small.size()) + full);
    }
    return values;
}

} // namespace

// What is compared with Qt: QSettings on the same bytes lists its keys with
// allKeys(), which parses every section, and each key's value(); the keys
// must be the same as ours and every value Qt finds the same (a list Qt
// reads as a QStringList). Rows hold no typed form, which Qt would decode.
class tst_ini_document : public QObject
{
    Q_OBJECT

private slots:
    void reader_equals_qt_reader_data();
    void reader_equals_qt_reader();
    void shapes_read_in_linear_time_data();
    void shapes_read_in_linear_time();
    void save_keeps_other_values_data();
    void save_keeps_other_values();
    void typed_forms_stay_text_data();
    void typed_forms_stay_text();
    void save_keeps_typed_forms_data();
    void save_keeps_typed_forms();
    void writer_equals_qt_writer_data();
    void writer_equals_qt_writer();
    void qt_reference_keeps_nothing();
};

void tst_ini_document::reader_equals_qt_reader_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("plain") << QByteArray("[Setting]\nlanguage=7\npassword=0420\n");
    QTest::newRow("mark before the first section") << mark + "[Setting]\nlanguage=" + mark + "7\n";
    QTest::newRow("mark before a key of General") << mark + "a=1\n[s]\nb=2\n";
    QTest::newRow("mark before spaces") << mark + "  a=1\n";
    QTest::newRow("mark starting a value") << mark + "[s]\na=" + mark + "x" + mark + "y\n";
    QTest::newRow("mark after a quote") << mark + "[s]\na=\"" + mark + "x\"\n";
    QTest::newRow("mark after an escape") << mark + "[s]\na=x\\\\" + mark + "y\\t" + mark + "z\n";
    QTest::newRow("mark in list items") << mark + "[s]\na=" + mark + "x, " + mark + "y," + mark + "\n";
    QTest::newRow("mark and doubled at") << mark + "[s]\na=" + mark + "@@x\n";
    QTest::newRow("mark not at the start") << "[s]\na=" + mark + "x\n";
    QTest::newRow("mark in a key") << mark + "[s]\n" + mark + "a=1\n";
    QTest::newRow("UTF-8 with mark") << mark + "[s]\na=Gr\xC3\xBC\xC3\x9F" "e \xE4\xB8\xAD\n";
    QTest::newRow("bad UTF-8 with mark") << mark + "[s]\na=\xC3, \xFF\xC3\xA4, \xE4\xB8\n";
    QTest::newRow("bytes without mark") << QByteArray("[s]\na=Gr\xC3\xBC\xFF\n");
    QTest::newRow("quotes") << QByteArray("[s]\na=\"x, y\"\nb=\"x\" y \nc= \" p \" \nd=x \"y\" z\n");
    QTest::newRow("quotes spanning lines") << QByteArray("[s]\na=\"x\ny\";z\nb=\"1\r\n2\"\n");
    QTest::newRow("unclosed quote") << QByteArray("[s]\na=\"x\nb=1\n[t]\nc=2\n");
    QTest::newRow("escapes") << QByteArray(R"([s]
a=\a\b\f\n\r\t\v\"\?\'\\
b=\x41\x10041\x4g\xz
c=\101\400101\8\9
d=\z\q\ x
e=a  \
f=a  \x
g=a  \x20
h=a \t
)");
    QTest::newRow("line joins") << QByteArray("[s]\na=1\\\n2\nb=1\\\r\n2\nc=1\\\n\r2\nd=1\\\r2\ne=1\\\n\n2\n");
    QTest::newRow("CR and CR LF line ends") << QByteArray("[s]\ra=1\rb=2\r\nc=3\n\rd=4");
    QTest::newRow("lists") << QByteArray("[s]\na=1, 2 ,3\nb=,\nc=\"1\",\"2\"\nd=1,\ne= x , y \nf=\"a\" , b\n");
    QTest::newRow("doubled at and strings") << QByteArray("[s]\na=@@x\nb=@String(y)\nc=1, @@z\nd=@String(1), 2\n");
    QTest::newRow("escaped keys") << QByteArray("[s]\n%41b=1\n%U00e9=2\n%4=3\n%zz=4\na\\b=5\n%U12=6\nk%=7\n");
    QTest::newRow("escaped sections") << QByteArray("[sec%20x]\nk=1\n[a\\b]\nc=2\n[%U4e2d]\nd=3\n");
    QTest::newRow("General and %General")
        << QByteArray("[General]\na=1\n[general]\nb=2\n[%General]\nc=3\n[%general]\nd=4\ne=0\n");
    QTest::newRow("keys before a section") << QByteArray("a=1\n[s]\nb=2\n");
    QTest::newRow("comments") << QByteArray(";c\n[s]\n; c=1\na=1 ;x\nb=\";\"\nc=x;y\n  ;d=1\n");
    QTest::newRow("sections") << QByteArray("[  s  ]\nk=1\n[abc\nk=2\n[a=b]\nk=3\n[x]y\nk=4\n[]\nk=5\n");
    QTest::newRow("duplicates") << QByteArray("[s]\na=1\na=2\n[t]\nb=1\n[s]\na=3\nc=4\n");
    QTest::newRow("spaces around keys") << QByteArray("[s]\n  a b \t=  c\n\t d=e\n");
    QTest::newRow("lines without equals") << QByteArray("[s]\nnothing\na=1\n=2\nb==3\n");
    QTest::newRow("equals in a key") << QByteArray("[s]\nk\\=a=1\n\"k=b\"=2\n");
    for (const ini_shape& shape : ini_shapes())
        QTest::addRow("small: %s", shape.name) << small_ini_shape_text(shape);
}

void tst_ini_document::reader_equals_qt_reader()
{
    QFETCH(QByteArray, content);
    bool verbatim_forms = true;
    const ini_map ours = read_ini(content, &verbatim_forms);
    QVERIFY(!verbatim_forms);
    const QStringList differences = ini_read_differences(ours, qt_read_ini(content));
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
}

void tst_ini_document::shapes_read_in_linear_time_data()
{
    QTest::addColumn<int>("shape");
    for (int i = 0; i < ini_shapes().size(); ++i)
        QTest::addRow("%s", ini_shapes().at(i).name) << i;
}

// Each shape at the size bound reads as its small version does (which reads
// as Qt reads it, above), in time of the order of a plain file; Qt itself
// takes minutes over some of them.
void tst_ini_document::shapes_read_in_linear_time()
{
    QFETCH(int, shape);
    const ini_shape& tested = ini_shapes().at(shape);
    const ini_document document = parsed_ini(ini_shape_text(tested, int(max_ini_file_size)));
    QCOMPARE(document.over_bound, tested.over_bound);
    QCOMPARE(document.values, tested.over_bound ? ini_map() : full_size_values(tested));
}

void tst_ini_document::save_keeps_other_values_data()
{
    QTest::addColumn<QByteArray>("content");
    const QVector<QPair<const char*, QByteArray>> line_ends {
        { "LF", "\n" }, { "CR", "\r" }, { "CR LF", "\r\n" }, { "LF CR", "\n\r" }
    };
    // Values ending in every way a line can end, joined or not.
    const QVector<QPair<const char*, QByteArray>> values {
        { "plain", "x" },
        { "trailing spaces", "x  " },
        { "line join", "x\\<end>y" },
        { "backslash and lone CR", "x\\\r" },
        { "backslash and lone LF", "x\\\n" },
        { "backslash and CR LF", "x\\\r\n" },
        { "backslash and LF CR", "x\\\n\r" },
        { "backslash, lone CR and a comment", "x\\\r;c" },
        { "backslash, lone CR and spaces", "x\\\r  " },
        { "escaped backslash", "x\\\\" },
        { "escaped quote", "x\\\"" },
        { "hex escape", "\\x41" },
        { "octal escape", "\\101" },
        { "quotes over a line end", "\"x<end>y\"" },
        { "quotes and backslash and lone CR", "\"x\\\r\"" },
        { "comment", "x ;c" },
        { "list", "x, y\\\r" },
    };
    for (const auto& end : line_ends) {
        for (const auto& value : values) {
            QByteArray written = value.second;
            written.replace("<end>", end.second);
            const QByteArray lines = "a=" + written + end.second + "b=keep" + end.second;
            QTest::addRow("%s, %s", end.first, value.first) << "[Setting]" + end.second + lines;
            QTest::addRow("%s, %s, at the end", end.first, value.first)
                << "[Setting]" + end.second + "b=keep" + end.second + "a=" + written;
        }
    }
}

// A save of one key keeps every other value as Qt reads the file, whatever
// ends the lines: none is taken into its neighbour.
void tst_ini_document::save_keeps_other_values()
{
    QFETCH(QByteArray, content);
    ini_document document = parsed_ini(content, ini_written_forms::kept);
    set_ini_text(document, QStringLiteral("Setting/c"), QStringLiteral("1"));
    ini_map saved = read_ini(written_ini(document.values, document.written_forms));
    QCOMPARE(saved.take(QStringLiteral("Setting/c")), QVariant(QStringLiteral("1")));
    const QStringList differences = ini_read_differences(saved, qt_read_ini(content));
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
}

void tst_ini_document::typed_forms_stay_text_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QVariant>("value");
    const QString huge = huge_list_text();
    QTest::newRow("serialised list") << "[s]\na=" + huge_list + "\n" << QVariant(huge);
    QTest::newRow("mark before it") << mark + "[s]\na=" + mark + huge_list + "\n" << QVariant(huge);
    QTest::newRow("minimised")
        << mark + "[s\n=" + mark + "@Variant(\\0\\0\\0\\xbut8)\n"
        << QVariant(QStringLiteral("@Variant(") + QString(3, QChar(0)) + QChar(0xb) + QStringLiteral("ut8)"));
    QTest::newRow("mark after a quote") << mark + "[s]\na=\"" + mark + "@Variant(x)\"\n" << QVariant("@Variant(x)");
    QTest::newRow("escaped at") << QByteArray("[s]\na=\\100DateTime(x)\n") << QVariant("@DateTime(x)");
    QTest::newRow("list item") << QByteArray("[s]\na=1, @Variant(x)\n") << QVariant(QStringList { "1", "@Variant(x)" });
    QTest::newRow("byte array") << QByteArray("[s]\na=@ByteArray(3)\n") << QVariant("@ByteArray(3)");
    QTest::newRow("rectangle") << QByteArray("[s]\na=@Rect(1 2 3 4)\n") << QVariant("@Rect(1 2 3 4)");
    QTest::newRow("invalid") << QByteArray("[s]\na=@Invalid()\n") << QVariant("@Invalid()");
}

// Qt would decode these (the first ones through QDataStream, asking for
// gigabytes); the program reads the text written.
void tst_ini_document::typed_forms_stay_text()
{
    QFETCH(QByteArray, content);
    QFETCH(QVariant, value);
    bool verbatim_forms = false;
    const ini_map values = read_ini(content, &verbatim_forms);
    QVERIFY(verbatim_forms);
    QCOMPARE(values.value(values.firstKey()), value);
    // Written again they stay the same text.
    QCOMPARE(read_ini(written_ini(values)), values);
}

void tst_ini_document::save_keeps_typed_forms_data()
{
    QTest::addColumn<QByteArray>("content");
    // Typed values Qt decodes harmlessly, on lines that end in an escape the
    // next line break written would complete.
    QTest::newRow("escaped lone CR") << QByteArray("[s]\ra=@ByteArray(x)\\\r\rb=1\r");
    QTest::newRow("escaped lone CR at the end") << QByteArray("[s]\na=@ByteArray(x)\\\r");
    QTest::newRow("escaped lone CR before a comment") << QByteArray("[s]\na=@ByteArray(x)\\\r;c\nb=1\n");
    QTest::newRow("escaped lone CR after spaces") << QByteArray("[s]\na=@ByteArray(x)  \\\r");
    QTest::newRow("backslash at the end") << QByteArray("[s]\na=@ByteArray(x)\\");
    QTest::newRow("hex escape at the end") << QByteArray("[s]\na=@Rect(1 2 3 4\\x29");
}

// Saving another key writes these values back as the file had them, so a
// reader that decodes typed values (Qt's, the Windows program's) reads what
// it read before.
void tst_ini_document::save_keeps_typed_forms()
{
    QFETCH(QByteArray, content);
    ini_document document = parsed_ini(content, ini_written_forms::kept);
    set_ini_text(document, QStringLiteral("s/c"), QStringLiteral("1"));
    const QByteArray saved = written_ini(document.values, document.written_forms);
    const QString key = QStringLiteral("s/a");
    QCOMPARE(read_ini(saved).value(key), read_ini(content).value(key));
    QCOMPARE(qt_read_ini(saved).value(key), qt_read_ini(content).value(key));
    QCOMPARE(qt_read_ini(saved).value(QStringLiteral("s/b")), qt_read_ini(content).value(QStringLiteral("s/b")));
}

void tst_ini_document::writer_equals_qt_writer_data()
{
    QTest::addColumn<QVariantMap>("values");
    const QStringList texts {
        "PROFILE 1", "", "1,2,3", "a;b=c", "say \"hi\" C:\\x", " padded ", "tab\there\nline\r\a\b\f\v",
        QString::fromUtf16(u"a\u00001", 3), QString::fromUtf8("é1 中文a ü"), QString::fromUtf8("ég"),
        "@ByteArray(x)", "@Variant(\\0\\0\\0\\xb\\x7f)", "@@x", QString::fromUtf8("😀,x"),
        QString(QChar(0x7F)) + "7", QString(QChar(0)) + "@Variant(x)", "a,@Variant(b)", "?q=@Variant(x)",
        "\t", "x\t", "\x01" "f", QString::fromUtf8("\xEF\xBB\xBF@Variant(x)"),
    };
    for (int i = 0; i < texts.size(); ++i)
        QTest::addRow("text %d", i) << QVariantMap { { "Setting/v", texts.at(i) } };
    QTest::newRow("every text in one section") << [&] {
        QVariantMap values;
        for (int i = 0; i < texts.size(); ++i)
            values.insert(QStringLiteral("Setting/k%1").arg(i), texts.at(i));
        return values;
    }();
    QTest::newRow("lists") << QVariantMap { { "s/a", QStringList { "a", "b" } },
                                            { "s/b", QStringList() },
                                            { "s/c", QStringList { "@x", " y ", "a,b", "" } },
                                            { "s/d", QStringList { QString::fromUtf8("é\x01" "1") } },
                                            { "s/e", QStringList { QString(QChar(0)) } } };
    QTest::newRow("sections") << QVariantMap { { "b/x", "1" },         { "a/y", "2" },   { "x", "3" },
                                               { "General/g", "4" },   { "general/h", "5" },
                                               { "A/z", "6" },         { "a/b/c", "7" } };
    QTest::newRow("escaped keys") << QVariantMap { { QString::fromUtf8("s p/k ey%é中"), "1" },
                                                   { "s/a.b-c_d", "2" },
                                                   { "s/;=\"[]", "3" } };
}

// Qt's writer on a new file and ours give the same bytes, which our reader
// reads back as the values written.
void tst_ini_document::writer_equals_qt_writer()
{
    QFETCH(QVariantMap, values);
    const QByteArray written = written_ini(values);
    QCOMPARE(written, qt_written_ini(values));
    const ini_map read = read_ini(written);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.value().type() == QVariant::String && !it.key().startsWith(QLatin1String("general/")))
            QCOMPARE(read.value(it.key()), it.value());
    }
}

// The differential fuzz target calls Qt's reader and writer once per input
// under a leak check that wants every input to free all it allocated, and a
// file Qt parsed once must never stand in for another: after small files, a
// large one read or written leaves the heap as it was.
void tst_ini_document::qt_reference_keeps_nothing()
{
    const auto large = [] {
        ini_map values;
        for (int i = 0; i < 300; ++i)
            values.insert(QStringLiteral("s/k%1").arg(i), QString(1000, QLatin1Char('x')));
        return values;
    };
    const auto kept_by = [](const std::function<void()>& call) {
        const ini_map small { { "s/a", "1" } };
        qt_read_ini(written_ini(small));
        qt_written_ini(small);
        const long long before = heap_in_use_bytes();
        call();
        return heap_in_use_bytes() - before;
    };
    const long long kept_by_reader = kept_by([&] { qt_read_ini(written_ini(large())); });
    QVERIFY2(kept_by_reader < 64 * 1024, qPrintable(QStringLiteral("the reader kept %1 bytes").arg(kept_by_reader)));
    const long long kept_by_writer = kept_by([&] { qt_written_ini(large()); });
    QVERIFY2(kept_by_writer < 64 * 1024, qPrintable(QStringLiteral("the writer kept %1 bytes").arg(kept_by_writer)));
}

QTEST_GUILESS_MAIN(tst_ini_document)
#include "tst_ini_document.moc"
