/*
 * Tests the macro, launch and single-key panels without the page around them, by driving their
 * widgets and recording their signals with QSignalSpy. Where macro files matter, a storage_fixture
 * is made before the panel, so that the panel lists a temporary folder. The file dialog handler,
 * the installed translator and the keyboard grab are shared by the whole program, so the tests
 * also see to it that they are put back or released.
 */
#include "app/globals.h"
#include "keys/home_launch_application_view.h"
#include "keys/home_macro_view.h"
#include "keys/home_signle_view.h"
#include "storage/file_dialog.h"
#include "tests/storage/storage_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

// Qt Test runs the private slots in the order declared, and a slot ending in _data supplies the
// rows for the one it is named after.
class tst_home_panels : public QObject
{
    Q_OBJECT

private slots:
    void macro_list_lists_only_macro_files();
    void no_macro_hint_fits_in_every_language_data();
    void no_macro_hint_fits_in_every_language();
    void repeat_choice_and_count();
    void launch_web_address_reports_every_change();
    void launch_file_choice_ends_with_the_full_path();
    void clicking_into_assign_captures_the_next_key();
};

void tst_home_panels::macro_list_lists_only_macro_files()
{
    storage_fixture storage;
    storage.put(QStringLiteral("/macrofile/Macro 1.ini"), "[Setting]\n");
    storage.put(QStringLiteral("/macrofile/abc.ini"), "[Setting]\n");
    // A folder among the macro files, which must not be listed.
    QVERIFY(QDir().mkpath(storage.path(QStringLiteral("/macrofile/old"))));
    home_macro_view panel;
    QSignalSpy names(&panel, &home_macro_view::home_macro_macro_combo_count);
    panel.home_macro_set_def();
    QStringList listed;
    for (int i = 0; i < panel.macro_list()->count(); ++i)
        listed << panel.macro_list()->itemText(i);
    // "Macro 1" comes before "abc"; an order that ignores case would turn them round.
    QCOMPARE(listed, (QStringList{ "Macro 1", "abc" }));
    QCOMPARE(names.last().at(0).toString(), QStringLiteral("Macro 1"));

    // With the folder gone, a refill has to empty the list and report an empty name, or a listener
    // would go on holding "Macro 1".
    QVERIFY(QDir(storage.path(QStringLiteral("/macrofile"))).removeRecursively());
    panel.home_macro_set_def();
    QCOMPARE(panel.macro_list()->count(), 0);
    QCOMPARE(names.last().at(0).toString(), QString());
}

void tst_home_panels::no_macro_hint_fits_in_every_language_data()
{
    QTest::addColumn<QString>("language");
    // Each code is both the row's name and the base name of its translation: "ge" loads ge.qm.
    for (const char* language : { "en", "tc", "cn", "ge", "fr", "it", "jp", "kr", "prt", "es" })
        QTest::newRow(language) << QString::fromLatin1(language);
}

// With the macro folder empty the panel says so in the language shown,
// names the macro page by its tab's caption, and the whole hint fits its
// place.
void tst_home_panels::no_macro_hint_fits_in_every_language()
{
    QFETCH(QString, language);
    storage_fixture storage;
    QTranslator translator;
    // Z9_PROGRAM_DIR must be set to the folder that holds Language, or no translation loads.
    QVERIFY(translator.load(qEnvironmentVariable("Z9_PROGRAM_DIR") + QStringLiteral("/Language/") + language
                            + QStringLiteral(".qm")));
    QCoreApplication::installTranslator(&translator);
    // Runs on a failed check too, since QVERIFY returns early. The panel is declared later and so
    // is gone before the translator is removed.
    auto removal = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    home_macro_view panel;
    panel.retranslate_view();
    panel.home_macro_set_def();
    const QLabel* hint = panel.no_macro_hint();
    QVERIFY2(!hint->isHidden(), "the empty folder is not told");
    // The caption is looked up in the tab's own context, so a tab and a hint translated
    // differently fail here.
    QVERIFY2(hint->text().contains(QCoreApplication::translate("main_menu", "MACROS")),
             qPrintable(hint->text()));
    // A text without a translation falls back to its English source, which this start gives away.
    if (language != QLatin1String("en"))
        QVERIFY2(!hint->text().startsWith(QLatin1String("There is no macro")), "the hint is not translated");
    // heightForWidth() is the height the wrapped text needs at the label's width: 60 needed in a
    // label 48 high would fail.
    QVERIFY2(hint->heightForWidth(hint->width()) <= hint->height(),
             qPrintable(QStringLiteral("%1 pixels high in %2: %3")
                            .arg(hint->heightForWidth(hint->width()))
                            .arg(hint->height())
                            .arg(hint->text())));
}

void tst_home_panels::repeat_choice_and_count()
{
    home_macro_view panel;
    QSignalSpy modes(&panel, &home_macro_view::home_macro_repeat_combo_count);
    // The name belongs both to a signal with an int and to the method without arguments called
    // below; qOverload picks the signal.
    QSignalSpy counts(&panel, qOverload<int>(&home_macro_view::read_mult_time_count));
    panel.repeat_list()->setCurrentIndex(1);
    // The panel is never shown, so isVisible() would be false for every field; isHidden() tells
    // whether the field itself was hidden.
    QVERIFY(!panel.count_field()->isHidden());
    QCOMPARE(modes.last().at(0).toInt(), 1);
    panel.count_field()->setText(QStringLiteral("12"));
    panel.read_mult_time_count();
    QCOMPARE(counts.last().at(0).toInt(), 12);
    panel.count_field()->clear();
    // An empty field must report 0, not leave the 12 standing.
    panel.read_mult_time_count();
    QCOMPARE(counts.last().at(0).toInt(), 0);
    panel.repeat_list()->setCurrentIndex(3);
    QVERIFY(panel.count_field()->isHidden());
    QCOMPARE(modes.last().at(0).toInt(), 3);
}

void tst_home_panels::launch_web_address_reports_every_change()
{
    home_launch_application_view panel;
    QSignalSpy targets(&panel, &home_launch_application_view::home_launch_application_file_string);
    QSignalSpy kinds(&panel, &home_launch_application_view::home_launch_application_combox);
    panel.kind_list()->setCurrentIndex(1);
    QCOMPARE(kinds.last().at(0).toInt(), 1);
    QVERIFY(panel.address_field()->isEnabled());
    QVERIFY(panel.select_button()->isHidden());
    QTest::keyClicks(panel.address_field(), QStringLiteral("ab"));
    QTest::keyClick(panel.address_field(), Qt::Key_Backspace);
    QTest::keyClick(panel.address_field(), Qt::Key_Backspace);
    QStringList reported;
    for (const QList<QVariant>& call : targets)
        reported << call.at(0).toString();
    // The last, empty report matters: without it a listener would keep "a". The spy was there
    // before the switch to index 1, so the exact list also shows that the switch reports no
    // target.
    QCOMPARE(reported, (QStringList{ "a", "ab", "a", "" }));

    // Called directly, this must also bring the panel back from the web address to the file
    // choice.
    panel.home_application_macro_select_btn();
    QCOMPARE(panel.kind_list()->currentIndex(), 0);
    QVERIFY(!panel.address_field()->isEnabled());
    QVERIFY(!panel.select_button()->isHidden());
    QCOMPARE(kinds.last().at(0).toInt(), 0);
}

void tst_home_panels::launch_file_choice_ends_with_the_full_path()
{
    home_launch_application_view panel;
    QSignalSpy targets(&panel, &home_launch_application_view::home_launch_application_file_string);
    QString caption;
    // Stands in for the real dialog; the empty string it returns is a choice called off.
    file_dialog::set_handler([&caption](const file_dialog::request& request) {
        caption = request.caption;
        return QString();
    });
    panel.select_button()->released();
    QCOMPARE(targets.count(), 0);
    // Proves that the dialog was asked for, so the zero count above is not just a button that did
    // nothing.
    QCOMPARE(caption, QStringLiteral("Open File"));
    file_dialog::set_handler([](const file_dialog::request&) { return QStringLiteral("/home/u/Tools/app.sh"); });
    panel.select_button()->released();
    // Taken out before the checks, so a failing one does not leave the handler to later tests.
    file_dialog::set_handler({});
    QCOMPARE(panel.address_field()->text(), QStringLiteral("app.sh"));
    // Only the last report counts: the field shows the bare file name, and the full path must be
    // what a listener ends up with.
    QCOMPARE(targets.last().at(0).toString(), QStringLiteral("/home/u/Tools/app.sh"));
}

void tst_home_panels::clicking_into_assign_captures_the_next_key()
{
    QWidget window;
    auto* panel = new home_signle_view(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 200);
    window.show();
    QApplication::setActiveWindow(&window);
    // Focus reaches a field only in the active window, so the steps below depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy usages(panel, &home_signle_view::home_signle_cmd);
    QSignalSpy names(panel, &home_signle_view::home_signle_text);

    auto* assign = panel->findChildren<QLineEdit*>().value(0);
    QVERIFY(assign);
    assign->setFocus();
    // QTRY_VERIFY runs the event loop until the capture has started.
    QTRY_VERIFY(panel->capturing());
    QCOMPARE(QWidget::keyboardGrabber(), panel);
    // A release alone is enough for the panel to take the key.
    QTest::keyRelease(panel, Qt::Key_F5);
    QCOMPARE(usages.count(), 1);
    // The signal carries a char; the cast to quint8 keeps the comparison unsigned.
    QCOMPARE(quint8(usages.at(0).at(0).value<char>()), quint8(0x3E));
    QCOMPARE(names.at(0).at(0).toString(), QStringLiteral("F5"));
    QCOMPARE(panel->assign_text(), QStringLiteral("F5"));
    QVERIFY(!panel->capturing());
    // A grab left behind would keep sending every key press to the panel.
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);

    // Into the field again and out to another field: no capture, no grab.
    assign->setFocus();
    QTRY_VERIFY(panel->capturing());
    // A new capture clears the F5 taken before.
    QCOMPARE(panel->assign_text(), QString());
    other->setFocus();
    QTRY_VERIFY(!panel->capturing());
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
}

QTEST_MAIN(tst_home_panels)
#include "tst_home_panels.moc"
