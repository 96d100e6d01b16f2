/*
 * Clicks the tabs of a main_menu and checks which page or profile it reports and which tabs then
 * show, hide or look selected. init() builds a new menu for each test, starting in the KEYBOARD
 * section with CUSTOMIZE and profile 1 chosen. The menu's memory of section and profile decides
 * what a click reports: CUSTOMIZE and LIGHTING are silent in MACROS, and a profile is reported
 * when it changes. Tests find tabs through tab(), and connect a report_log after any preparing
 * clicks so that those are not counted.
 */
#include "app/globals.h"
#include "app/main_menu.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// Relative, because application_folder is not set until init() runs, long after this constant is
// created. The two are joined where they are compared.
const QString section_picture = QStringLiteral("Image/UI-Design-2017_ZQ-Volmira-Tamsel-RGB_on_32.32.png");

// What the tab bar reported, in order: "page N" and "profile N".
class report_log : public QObject
{
public:
    // Profiles are reported from 1 up, whereas hot_key_change_profile_number() takes an index from
    // 0.
    explicit report_log(main_menu* menu)
    {
        connect(menu, &main_menu::msg_to_nimb_set_view, this, [this](int page) { lines << QStringLiteral("page %1").arg(page); });
        connect(menu, &main_menu::main_menu_sat_use_file_name, this,
                [this](int profile) { lines << QStringLiteral("profile %1").arg(profile); });
    }
    // Both signals share the list, so a comparison also checks the order between pages and
    // profiles.
    QStringList lines;
};

} // namespace

// The tab bar: which page and profile each tab reports, and what shows as
// selected, hidden and greyed afterwards.
class tst_tab_menu : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void layout_at_start_data();
    void layout_at_start();
    void tab_releases_report_data();
    void tab_releases_report();
    void sections_show_and_select_tabs();
    void hot_key_selects_a_profile_data();
    void hot_key_selects_a_profile();
    void settings_page_greys_the_bar();
    void retranslation();

private:
    QPushButton* tab(const QString& name) const;
    // isHidden() tells whether the tab itself was hidden, whatever the state of the window around
    // it.
    bool shown(const QString& name) const { return !tab(name)->isHidden(); }
    bool looks_selected(const QString& name) const;

    // Owns the tabs, so a pointer from tab() is good until the next init() replaces the menu.
    std::unique_ptr<main_menu> menu_;
};

// The folder and the font are set before the menu is built, because its style sheets contain both.
// Replacing the menu deletes the old one, so no profile or section carries over from the previous
// row.
void tst_tab_menu::init()
{
    application_folder = qEnvironmentVariable("Z9_PROGRAM_DIR") + QLatin1Char('/');
    ui_font_family = QStringLiteral("Arial Unicode MS");
    menu_ = std::make_unique<main_menu>();
    menu_->show();
}

// Profile tabs by their number "1".."6", the others by their text.
QPushButton* tst_tab_menu::tab(const QString& name) const
{
    for (QPushButton* candidate : menu_->findChildren<QPushButton*>()) {
        // The text counts just for buttons without an object name. A profile tab keeps its number
        // in any language, but after a language change the others must be asked for by their
        // translated text.
        if (candidate->objectName() == name || (candidate->objectName().isEmpty() && candidate->text() == name))
            return candidate;
    }
    // Ends the whole test program instead of failing one test, so callers can use the result
    // without a null check.
    qFatal("no tab %s", qPrintable(name));
}

// A section tab shows the red picture of its own style; the checkable style
// shows it only when checked.
bool tst_tab_menu::looks_selected(const QString& name) const
{
    const QPushButton* found = tab(name);
    // A chosen section tab has a style sheet that begins with the picture. The checkable style
    // names it inside a QPushButton:checked rule, so there the checked state has to decide.
    return found->styleSheet().startsWith(QStringLiteral("border-image:"))
           || (found->isChecked() && found->styleSheet().contains(QStringLiteral("QPushButton:checked")));
}

void tst_tab_menu::layout_at_start_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    QTest::newRow("keyboard") << "KEYBOARD" << QRect(32, 5, 103, 24) << "KEYBOARD";
    QTest::newRow("macros") << "MACROS" << QRect(144, 5, 103, 24) << "MACROS";
    // The tabs stand 112 pixels apart: 103 for the tab and 9 for the gap, so the sixth starts at
    // 32 + 5 * 112 = 592.
    const int xs[] = {32, 144, 256, 368, 480, 592};
    for (int i = 0; i < 6; ++i) {
        QTest::addRow("profile %d", i + 1)
            << QString::number(i + 1) << QRect(xs[i], 40, 103, 24) << QStringLiteral("PROFILE %1").arg(i + 1);
    }
    QTest::newRow("customize") << "CUSTOMIZE" << QRect(32, 77, 103, 24) << "CUSTOMIZE";
    QTest::newRow("lighting") << "LIGHTING" << QRect(144, 77, 103, 24) << "LIGHTING";
}

void tst_tab_menu::layout_at_start()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    QCOMPARE(menu_->size(), QSize(1200, 110));
    QCOMPARE(tab(name)->geometry(), geometry);
    QCOMPARE(tab(name)->text(), text);
    QVERIFY(shown(name));

    // KEYBOARD section, CUSTOMIZE and PROFILE 1 chosen.
    QVERIFY(looks_selected(QStringLiteral("KEYBOARD")));
    // Compares the complete text, so the picture, the red colour and the font are all covered.
    // MACROS below has no picture, which is what makes it look unselected.
    QCOMPARE(tab(QStringLiteral("KEYBOARD"))->styleSheet(),
             QStringLiteral("border-image: url(\"") + application_folder + section_picture
                 + QStringLiteral("\"); color:red; font-family:Arial Unicode MS"));
    QCOMPARE(tab(QStringLiteral("MACROS"))->styleSheet(),
             QStringLiteral("color:rgba(100,100,100,255); background:transparent; font-family:Arial Unicode MS"));
    QVERIFY(tab(QStringLiteral("1"))->isChecked());
    QVERIFY(tab(QStringLiteral("CUSTOMIZE"))->isChecked());

    auto* logo = menu_->findChild<QLabel*>();
    QCOMPARE(logo->geometry(), QRect(727, 26, 75, 75));
    QCOMPARE(logo->styleSheet(),
             QStringLiteral("border-image: url(\"") + application_folder + QStringLiteral("Image/UI-Design-2016_Keyboard_out_458on_26.709.png\");"));
}

void tst_tab_menu::tab_releases_report_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("reports");

    // KEYBOARD is already chosen at the start and still reports, as does CUSTOMIZE below. Unlike
    // the profiles, these tabs do not need a change to speak up.
    QTest::newRow("keyboard") << QStringList{"KEYBOARD"} << QStringList{"page 0"};
    QTest::newRow("lighting") << QStringList{"LIGHTING"} << QStringList{"page 1"};
    QTest::newRow("macros") << QStringList{"MACROS"} << QStringList{"page 2"};
    QTest::newRow("customize") << QStringList{"CUSTOMIZE"} << QStringList{"page 3"};
    // MACROS gives page 2, then LIGHTING and CUSTOMIZE are ignored. KEYBOARD gives page 0 and
    // makes the page tabs work again, so the last LIGHTING gives page 1.
    QTest::newRow("page tabs say nothing in MACROS")
        << QStringList{"MACROS", "LIGHTING", "CUSTOMIZE", "KEYBOARD", "LIGHTING"}
        << QStringList{"page 2", "page 0", "page 1"};
    QTest::newRow("another profile") << QStringList{"3"} << QStringList{"profile 3"};
    QTest::newRow("the current profile says nothing") << QStringList{"1"} << QStringList();
    // The second 6 is no change and adds nothing, while going back to 1 is a change and is
    // reported.
    QTest::newRow("profile again and back") << QStringList{"6", "6", "1"} << QStringList{"profile 6", "profile 1"};
    QTest::newRow("profiles in MACROS") << QStringList{"MACROS", "2"} << QStringList{"page 2", "profile 2"};
}

void tst_tab_menu::tab_releases_report()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, reports);

    report_log log(menu_.get());
    // Hidden tabs cannot be clicked by the user; their slots still run here,
    // to show that they report nothing outside their section.
    for (const QString& name : clicks)
        tab(name)->click();
    QCOMPARE(log.lines, reports);
}

void tst_tab_menu::sections_show_and_select_tabs()
{
    // Moves away from CUSTOMIZE first. Otherwise the last checks could not tell a reset to
    // CUSTOMIZE from a choice that was simply left alone.
    tab(QStringLiteral("LIGHTING"))->click();
    QVERIFY(tab(QStringLiteral("LIGHTING"))->isChecked());
    QVERIFY(!tab(QStringLiteral("CUSTOMIZE"))->isChecked());

    tab(QStringLiteral("MACROS"))->click();
    QVERIFY(looks_selected(QStringLiteral("MACROS")));
    QVERIFY(!looks_selected(QStringLiteral("KEYBOARD")));
    QVERIFY(!shown(QStringLiteral("CUSTOMIZE")));
    QVERIFY(!shown(QStringLiteral("LIGHTING")));
    // The profile tabs belong to both sections, so they stay while the page tabs go.
    for (int i = 1; i <= 6; ++i)
        QVERIFY(shown(QString::number(i)));

    tab(QStringLiteral("KEYBOARD"))->click();
    QVERIFY(looks_selected(QStringLiteral("KEYBOARD")));
    QVERIFY(!looks_selected(QStringLiteral("MACROS")));
    QVERIFY(shown(QStringLiteral("CUSTOMIZE")));
    QVERIFY(shown(QStringLiteral("LIGHTING")));
    // Back in the KEYBOARD section the key-assignment page shows: CUSTOMIZE.
    QVERIFY(tab(QStringLiteral("CUSTOMIZE"))->isChecked());
    QVERIFY(!tab(QStringLiteral("LIGHTING"))->isChecked());
}

void tst_tab_menu::hot_key_selects_a_profile_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<QString>("checked");

    // Key index 2 is profile 3, because the index starts at 0 and the tabs at 1.
    QTest::newRow("profile 3") << QList<int>{2} << QStringList{"profile 3"} << "3";
    QTest::newRow("current profile") << QList<int>{0} << QStringList() << "1";
    QTest::newRow("same key twice") << QList<int>{5, 5} << QStringList{"profile 6"} << "6";
    // One step beyond either end of the valid range 0 to 5. Both are ignored and profile 1 stays
    // chosen.
    QTest::newRow("outside the six") << QList<int>{-1, 6} << QStringList() << "1";
}

void tst_tab_menu::hot_key_selects_a_profile()
{
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, reports);
    QFETCH(QString, checked);

    report_log log(menu_.get());
    for (int index : keys)
        menu_->hot_key_change_profile_number(index);
    QCOMPARE(log.lines, reports);
    // Goes through all six tabs, so that the old profile is seen to be unchecked and not just the
    // new one checked.
    for (int i = 1; i <= 6; ++i)
        QCOMPARE(tab(QString::number(i))->isChecked(), QString::number(i) == checked);
    // A click on the tab the key chose is no change either.
    tab(checked)->click();
    // The log is the same as before the click: keys and clicks share one idea of the current
    // profile.
    QCOMPARE(log.lines, reports);
}

void tst_tab_menu::settings_page_greys_the_bar()
{
    // Copied before the style sheets change, to compare with afterwards.
    const QFont tab_font = tab(QStringLiteral("KEYBOARD"))->font();
    tab(QStringLiteral("LIGHTING"))->click();
    menu_->main_menu_set_all_close();
    // New style texts keep the tabs' small font, so long names still fit.
    QCOMPARE(tab(QStringLiteral("KEYBOARD"))->font(), tab_font);
    QVERIFY(!looks_selected(QStringLiteral("KEYBOARD")));
    QVERIFY(!looks_selected(QStringLiteral("MACROS")));
    QVERIFY(shown(QStringLiteral("KEYBOARD")));
    QVERIFY(shown(QStringLiteral("MACROS")));
    // What remains is KEYBOARD and MACROS, the two ways back from the settings page.
    for (const char* hidden : {"CUSTOMIZE", "LIGHTING", "1", "2", "3", "4", "5", "6"})
        QVERIFY2(!shown(QLatin1String(hidden)), hidden);

    // Connected after the LIGHTING click, so that its page report does not appear in the list.
    report_log log(menu_.get());
    tab(QStringLiteral("KEYBOARD"))->click();
    QCOMPARE(log.lines, QStringList{"page 0"});
    for (const char* back : {"CUSTOMIZE", "LIGHTING", "1", "2", "3", "4", "5", "6"})
        QVERIFY2(shown(QLatin1String(back)), back);
    QVERIFY(looks_selected(QStringLiteral("KEYBOARD")));

    menu_->main_menu_set_all_close();
    tab(QStringLiteral("MACROS"))->click();
    // The log has run since before the second closing, and it holds the two clicks alone: closing
    // the bar reports no page.
    QCOMPARE(log.lines, (QStringList{"page 0", "page 2"}));
    QVERIFY(looks_selected(QStringLiteral("MACROS")));
    QVERIFY(shown(QStringLiteral("1")));
    QVERIFY(!shown(QStringLiteral("CUSTOMIZE")));
}

void tst_tab_menu::retranslation()
{
    QTranslator german;
    QVERIFY(german.load(qEnvironmentVariable("Z9_PROGRAM_DIR") + QStringLiteral("/Language/ge.qm")));
    QCoreApplication::installTranslator(&german);
    // The tabs take their texts during this call and keep them, so the translator is needed no
    // longer than that.
    menu_->change_language_main_menu();
    QCoreApplication::removeTranslator(&german);

    // Still found as "3", since the lookup goes by object name while the visible text is now
    // German.
    QCOMPARE(tab(QStringLiteral("3"))->text(), QStringLiteral("PROFIL 3"));
    // The settings page is open while the language changes: neither section
    // looks chosen until one is released again.
    QVERIFY(!looks_selected(QStringLiteral("TASTATUR")));
    QVERIFY(!looks_selected(QStringLiteral("MAKROS")));
    // Profile and page tabs keep their choice through the language change; the section tabs are
    // the ones that lose their selected look.
    QVERIFY(looks_selected(QStringLiteral("1")));
    QVERIFY(looks_selected(QStringLiteral("ANPASSEN")));
    QVERIFY(!looks_selected(QStringLiteral("BELEUCHTUNG")));

    report_log log(menu_.get());
    // A click under the new name still reports page 2, so what a tab does cannot depend on its
    // text.
    tab(QStringLiteral("MAKROS"))->click();
    QCOMPARE(log.lines, QStringList{"page 2"});
    QVERIFY(looks_selected(QStringLiteral("MAKROS")));
}

QTEST_MAIN(tst_tab_menu)
#include "tst_tab_menu.moc"
