/*
 * Checks the helpers that turn stored text into bounded numbers, padded lists and accepted names.
 * The number and path name tests are data driven: Qt Test runs the slot ending in _data to fill a
 * table, then runs the slot of the same base name once per row, which fetches its columns by name.
 * The list test compares directly. The tests share no state and touch no file.
 */
#include "storage/ini_values.h"

#include <QtTest>

#include <limits>

class tst_ini_values : public QObject
{
    Q_OBJECT

private slots:
    void number_from_text_data();
    void number_from_text();
    void lists_padded_and_clamped();
    void path_names_data();
    void path_names();
};

void tst_ini_values::number_from_text_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("decimal") << "42" << 42;
    QTest::newRow("negative") << "-32" << -32;
    QTest::newRow("plus") << "+7" << 7;
    QTest::newRow("spaces") << " 5 " << 5;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("word") << "abc" << 0;
    // Text that is not wholly a decimal integer gives 0, not its leading digits: 12px does not
    // read as 12.
    QTest::newRow("trailing text") << "12px" << 0;
    QTest::newRow("hex") << "0x10" << 0;
    QTest::newRow("fraction") << "1.5" << 0;
    QTest::newRow("sign only") << "-" << 0;
    // Too large a number saturates instead of wrapping. 4294967296 is 2 to the power 32, which cut
    // to 32 bits would be 0.
    QTest::newRow("beyond int") << "4294967296" << std::numeric_limits<int>::max();
    QTest::newRow("beyond 64 bits") << "123456789012345678901234567890" << std::numeric_limits<int>::max();
    QTest::newRow("beyond 64 bits, negative") << "-123456789012345678901234567890" << std::numeric_limits<int>::min();
}

void tst_ini_values::number_from_text()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    // The leading :: is needed: inside the class the plain name finds this slot, which takes no
    // argument.
    QCOMPARE(::number_from_text(text), number);
}

void tst_ini_values::lists_padded_and_clamped()
{
    QCOMPARE(split_padded("", 3), QStringList({ "", "", "" }));
    QCOMPARE(split_padded("a,b,c,d", 2), QStringList({ "a", "b" }));
    QCOMPARE(split_padded("a", 3, "0"), QStringList({ "a", "0", "0" }));
    QCOMPARE(split_at_least("a,b,c", 2), QStringList({ "a", "b", "c" }));
    // 300 clamps to 255, -4 to 0, x and the empty item read as 0, 12 stays, and the missing sixth
    // item is padded with 0.
    QCOMPARE(clamped_number_list("300,-4,x,,12", 6, 0, 255), QStringLiteral("255,0,0,0,12,0"));
    // With true as last argument empty text stays empty; without it, as on the next line, it
    // becomes a number within the limits.
    QCOMPARE(clamped_text("", 0, 3, true), QString());
    QCOMPARE(clamped_text("", 1, 3), QStringLiteral("1"));
    QVERIFY(is_safe_list_item("Macro 1"));
    QVERIFY(!is_safe_list_item("http://a/b,c"));
}

void tst_ini_values::path_names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("profile") << "PROFILE 1" << true;
    QTest::newRow("dots inside") << "my..profile" << true;
    QTest::newRow("hidden") << ".night" << true;
    QTest::newRow("unicode") << QString::fromUtf8("Spiel ü") << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    // The explicit length 2 keeps the NUL in the string; without it the text would end after the
    // a.
    QTest::newRow("nul") << QString::fromUtf16(u"a\u0000", 2) << false;
}

void tst_ini_values::path_names()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(is_safe_path_name(name), safe);
}

QTEST_GUILESS_MAIN(tst_ini_values)
#include "tst_ini_values.moc"
