/*
 * Checks the values the program starts from: the language table, the global folder and profile
 * names, and the main window's form. The language rows go one at a time from the data slot to
 * language_table(), which compares the entry found for an index. The folder and form tests each
 * build their own NIMBProRGB. QtTest runs the slots in the order they are declared, and the folder
 * test depends on that because it reads globals that building a window changes.
 */
#include "app/NIMBProRGB.h"
#include "app/globals.h"
#include "app/language_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QtTest>

class tst_program_values : public QObject
{
    Q_OBJECT
private slots:
    void language_table_data();
    void language_table();
    void folders_after_window_construction();
    void window_form();
};

void tst_program_values::language_table_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("picture");

    QTest::newRow("English") << 0 << "Language/en.qm" << "Arial Unicode MS" << 0;
    // Both Chinese rows expect picture -1 although their entries exist, so -1 in this column does
    // not by itself mean that the index was refused.
    QTest::newRow("traditional Chinese") << 1 << "Language/tc.qm" << QString::fromUtf8("微軟正黑體") << -1;
    QTest::newRow("simplified Chinese") << 2 << "Language/cn.qm" << QString::fromUtf8("微軟正黑體") << -1;
    QTest::newRow("German") << 3 << "Language/ge.qm" << "Arial Unicode MS" << 3;
    QTest::newRow("British English") << 4 << "Language/en.qm" << "Arial Unicode MS" << 4;
    QTest::newRow("French") << 5 << "Language/fr.qm" << "Arial Unicode MS" << 5;
    QTest::newRow("Italian") << 6 << "Language/it.qm" << "Arial Unicode MS" << 6;
    QTest::newRow("Japanese") << 7 << "Language/jp.qm" << "MS Mincho" << 7;
    QTest::newRow("Korean") << 8 << "Language/kr.qm" << "MS Mincho" << 8;
    QTest::newRow("Portuguese") << 9 << "Language/prt.qm" << "Arial Unicode MS" << 9;
    QTest::newRow("Spanish") << 10 << "Language/es.qm" << "Arial Unicode MS" << 10;
    QTest::newRow("past the end") << 11 << QString() << QString() << -1;
    QTest::newRow("negative") << -1 << QString() << QString() << -1;
}

void tst_program_values::language_table()
{
    QFETCH(int, index);
    QFETCH(QString, file);
    QFETCH(QString, font);
    QFETCH(int, picture);

    const language_entry* entry = language_for_index(index);
    // An empty file name marks the rows outside 0 to 10. They must give a null entry, so the test
    // returns before dereferencing it.
    if (file.isEmpty()) {
        QVERIFY(entry == nullptr);
        return;
    }
    QVERIFY(entry != nullptr);
    QCOMPARE(entry->translation_file, file);
    QCOMPARE(entry->font_family, font);
    QCOMPARE(entry->picture_language, picture);
}

void tst_program_values::folders_after_window_construction()
{
    // Holds only while no window has been built in this process: the constructor turns the bare
    // name into an absolute path. A slot that builds a window must therefore be declared after
    // this one.
    QCOMPARE(data_folder, QStringLiteral("ZQ_VOLMIRA_J9"));
    QCOMPARE(current_profile_name, QStringLiteral("PROFILE 1"));

    NIMBProRGB window;
    const QString config = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    QVERIFY(!config.isEmpty());
    // With XDG_CONFIG_HOME set to /tmp/c, the expected folder is /tmp/c/Zq/ZQ_VOLMIRA_J9.
    // cleanPath() removes a trailing slash from the variable, which would otherwise double the
    // separator.
    QCOMPARE(data_folder, QDir::cleanPath(config) + QStringLiteral("/Zq/ZQ_VOLMIRA_J9"));
    QVERIFY(QDir::isAbsolutePath(data_folder));
    QVERIFY(!data_folder.endsWith(QLatin1Char('/')));
    // Unlike data_folder, application_folder ends in a slash.
    QCOMPARE(application_folder, QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

void tst_program_values::window_form()
{
    NIMBProRGB window;
    QCOMPARE(window.objectName(), QStringLiteral("NIMBProRGBClass"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Z9 ORE"));
    QCOMPARE(window.size(), QSize(1200, 800));
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(window.centralWidget()->objectName(), QStringLiteral("centralWidget"));
}

QTEST_MAIN(tst_program_values)
#include "tst_program_values.moc"
