/*
 * Checks the pure functions of update_protocol against tables of rows. Each _data() slot fills
 * named columns, and Qt Test runs the matching slot once per row, fetching the columns by those
 * names and types. request_body() has no table and compares one exact byte sequence.
 */
#include "update/update_protocol.h"

#include <QtTest>

class tst_update_protocol : public QObject
{
    Q_OBJECT
private slots:
    void compare_versions_data();
    void compare_versions();
    void client_id_form_data();
    void client_id_form();
    void installer_language_code_data();
    void installer_language_code();
    void request_body();
};

void tst_update_protocol::compare_versions_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("local");
    QTest::addColumn<bool>("newer");

    QTest::newRow("same") << "V1.9.0" << "1.9.0" << false;
    QTest::newRow("patch newer") << "V1.9.1" << "1.9.0" << true;
    QTest::newRow("patch older") << "V1.9.0" << "1.9.1" << false;
    // Parts compare as numbers: as text, "10" would sort before "9" and this update would be
    // missed.
    QTest::newRow("minor 10 after 9") << "V1.10.0" << "1.9.0" << true;
    // The minor part settles it, 8 against 9, so the larger patch must not count.
    QTest::newRow("minor older, patch larger") << "V1.8.9" << "1.9.0" << false;
    QTest::newRow("major newer") << "V2.0.0" << "1.9.9" << true;
    QTest::newRow("major older") << "V0.9.9" << "1.0.0" << false;
    QTest::newRow("installed since") << "V1.9.0" << "1.8.2" << true;
    // The service side is read only after a "V"; without one it becomes 0.0.0, which can never be
    // newer.
    QTest::newRow("no V reads 0.0.0") << "1.9.1" << "1.9.0" << false;
    QTest::newRow("no V against zero") << "9.9.9" << "0.0.0" << false;
    QTest::newRow("text before the V") << "xV2.0.0" << "1.9.0" << true;
    QTest::newRow("missing patch") << "V1.9" << "1.8.5" << true;
    QTest::newRow("non-number part reads 0") << "V1.9.x" << "1.9.0" << false;
    QTest::newRow("non-number minor") << "V1.x.5" << "1.0.4" << true;
    QTest::newRow("fourth part ignored") << "V1.9.0.7" << "1.9.0" << false;
    QTest::newRow("overflow reads 0") << "V99999999999.0.0" << "1.0.0" << false;
    // A sign makes the part a non-number, so the local side is 1.0.0 and equal; read as -1 it
    // would make the service newer.
    QTest::newRow("negative reads 0") << "V1.0.0" << "1.-1.0" << false;
    QTest::newRow("empty local") << "V0.0.1" << "" << true;
    QTest::newRow("both empty") << "" << "" << false;
}

void tst_update_protocol::compare_versions()
{
    QFETCH(QString, service);
    QFETCH(QString, local);
    QFETCH(bool, newer);
    QCOMPARE(update_protocol::version_is_newer(service, local), newer);
}

void tst_update_protocol::client_id_form_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("form");

    QTest::newRow("braces") << "{0b6e-41f7}" << "%7B0b6e-41f7%7D";
    QTest::newRow("text after the brace") << "{abc}tail" << "%7Babc%7D";
    QTest::newRow("no closing brace") << "{abc" << "%7Babc%7D";
    // Ids are stored in converted form and converted again when read, so a second pass must change
    // nothing.
    QTest::newRow("already converted") << "%7Babc%7D" << "%7Babc%7D";
    QTest::newRow("plain") << "abc" << "abc";
    QTest::newRow("empty") << "" << "";
}

void tst_update_protocol::client_id_form()
{
    QFETCH(QString, text);
    QFETCH(QString, form);
    QCOMPARE(update_protocol::client_id_form(text), form);
}

void tst_update_protocol::installer_language_code_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("code");

    // The array index is the language number; 11 and -1 below lie just outside it.
    const char* codes[] = {";en;", ";tc;", ";CN;", ";DE;", ";en;", ";FR;", ";EN;", ";JP;", ";EN;", ";EN;", ";EN;"};
    for (int i = 0; i < 11; ++i)
        QTest::addRow("language %d", i) << i << codes[i];
    QTest::newRow("past the end") << 11 << ";EN;";
    QTest::newRow("negative") << -1 << ";EN;";
}

void tst_update_protocol::installer_language_code()
{
    QFETCH(int, language);
    QFETCH(QString, code);
    QCOMPARE(update_protocol::installer_language_code(language), code);
}

void tst_update_protocol::request_body()
{
    const QByteArray body = update_protocol::request_body(
        QJsonObject{{"getUrl", 1}, {"command_type", "Zq018"}});
    // QJsonObject sorts its keys, so command_type comes first although getUrl was inserted first;
    // the indent and the final newline are part of the encoded bytes.
    const QByteArray json = "{\n    \"command_type\": \"Zq018\",\n    \"getUrl\": 1\n}\n";
    QCOMPARE(body, "ActiveData=" + json.toBase64());
}

QTEST_APPLESS_MAIN(tst_update_protocol)
#include "tst_update_protocol.moc"
