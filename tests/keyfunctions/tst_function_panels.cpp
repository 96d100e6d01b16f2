/*
 * Drives the game, media and key function panels by setting combo box indexes, and compares the
 * texts shown and the codes signalled with the function tables. In the two-list panels a change in
 * the first list refills the second; emptying it signals one number and selecting its first entry
 * another, so a refill shows up as a pair. Exact lists of codes therefore depend on where a spy is
 * created or cleared. The translation tests check texts by context, and the last test sets the
 * global font and folder before it builds its panels.
 */
#include "app/globals.h"
#include "keys/function_tables.h"
#include "keys/game_tables.h"
#include "keys/home_gameing_view.h"
#include "keys/home_media_view.h"
#include "keys/home_os_hotkey_view.h"
#include "keys/set_panel_style.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {

// Marks every text it is asked for with its context, so a test sees which
// texts went through the translator, and in which context.
class marking_translator : public QTranslator
{
public:
    // "GAME FUNCTION" in home_gameing_view becomes "home_gameing_view|GAME FUNCTION", so a text
    // asked for in another context, or not translated at all, fails to match.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QLatin1String(context) + QLatin1Char('|') + QString::fromUtf8(source);
    }
    // Nothing is loaded into this translator, so the base class would call it empty, and
    // installTranslator() reports failure for an empty one.
    bool isEmpty() const override { return false; }
};

// The object names are part of what these tests rely on. The name must exist in the panel:
// findChild() returns null otherwise, and callers use the result directly.
QComboBox* list(QWidget* panel, const char* name)
{
    return panel->findChild<QComboBox*>(QLatin1String(name));
}

QString caption(QWidget* panel, const char* name)
{
    return panel->findChild<QLabel*>(QLatin1String(name))->text();
}

QStringList items(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Builds the texts a combo box should show for a list, in table order. With a mark such as
// "home_media_view|" the same list gives what marking_translator returns.
QStringList captions(const function_list& entries, const QString& mark = QString())
{
    QStringList texts;
    for (const function_entry& entry : entries.entries)
        texts << mark + QString::fromUtf8(entry.caption);
    return texts;
}

// Takes the first signal argument of each emission, oldest first, so last() is the code in force
// after a series of changes.
QList<int> codes(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& arguments : spy)
        values << arguments.at(0).toInt();
    return values;
}

} // namespace

class tst_function_panels : public QObject
{
    Q_OBJECT

private slots:
    void gaming_lists_follow_the_game();
    void gaming_action_reports_its_code();
    void gaming_set_def_refills_the_first_game();
    void media_reports_index_plus_one();
    void media_set_def_reports_only_a_change();
    void key_function_groups();
    void key_function_never_reports_unlisted_codes();
    void key_function_set_def();
    void retranslation();
    void shipped_translations_data();
    void shipped_translations();
    void styles_and_sizes();
};

void tst_function_panels::gaming_lists_follow_the_game()
{
    home_gameing_view panel;
    QComboBox* games = list(&panel, "main_combo");
    QComboBox* actions = list(&panel, "item_combo");
    const auto& table = game_tables::games();
    QCOMPARE(games->count(), int(table.size()));
    QCOMPARE(items(actions), captions(table[0].actions));

    QSignalSpy spy(&panel, &home_gameing_view::home_gameing_combo_count);
    // Starts at 1 because index 0 is already selected, and setting a QComboBox to its current
    // index signals no change.
    for (int game = 1; game < int(table.size()); ++game) {
        spy.clear();
        games->setCurrentIndex(game);
        QCOMPARE(games->itemText(game), QString::fromUtf8(table[game].caption));
        QCOMPARE(items(actions), captions(table[game].actions));
        // Clearing reports one below the game's range, the first action its first code.
        QCOMPARE(codes(spy), QList<int>({(game + 1) * 100 - 1, (game + 1) * 100}));
    }
}

void tst_function_panels::gaming_action_reports_its_code()
{
    home_gameing_view panel;
    QSignalSpy spy(&panel, &home_gameing_view::home_gameing_combo_count);
    // The game at index 6 starts at 700, so action index 3 gives 703.
    list(&panel, "main_combo")->setCurrentIndex(6);   // Overwatch
    list(&panel, "item_combo")->setCurrentIndex(3);
    QCOMPARE(list(&panel, "item_combo")->currentText(), QStringLiteral("Back"));
    QCOMPARE(codes(spy).last(), 703);

    list(&panel, "main_combo")->setCurrentIndex(10);  // Starcraft
    QCOMPARE(codes(spy).last(), 1100);
    list(&panel, "item_combo")->setCurrentIndex(31);
    QCOMPARE(codes(spy).last(), 1131);
}

void tst_function_panels::gaming_set_def_refills_the_first_game()
{
    home_gameing_view panel;
    QComboBox* actions = list(&panel, "item_combo");
    QSignalSpy spy(&panel, &home_gameing_view::home_gameing_combo_count);

    actions->setCurrentIndex(5);
    QCOMPARE(codes(spy).last(), 105);
    panel.home_gameing_set_def();   // game 0 already chosen: still refilled
    // Without a refill, choosing the already current game 0 would signal nothing and the last code
    // would still be 105.
    QCOMPARE(codes(spy).last(), 100);
    QCOMPARE(actions->currentIndex(), 0);

    list(&panel, "main_combo")->setCurrentIndex(8);
    panel.home_gameing_set_def();
    QCOMPARE(list(&panel, "main_combo")->currentIndex(), 0);
    QCOMPARE(items(actions), captions(game_tables::games()[0].actions));
    QCOMPARE(codes(spy).last(), 100);
}

void tst_function_panels::media_reports_index_plus_one()
{
    home_media_view panel;
    QComboBox* media = list(&panel, "main_combo");
    QCOMPARE(items(media), captions(function_tables::media_functions()));
    QSignalSpy spy(&panel, &home_media_view::home_media_combo_count);
    // The panel starts at index 0, so 0 comes last: each step then changes the index and yields
    // one code.
    for (int index : {6, 1, 4, 0})
        media->setCurrentIndex(index);
    QCOMPARE(codes(spy), QList<int>({7, 2, 5, 1}));
    QCOMPARE(media->itemText(6), QStringLiteral("Mute Mic"));
}

void tst_function_panels::media_set_def_reports_only_a_change()
{
    home_media_view panel;
    QSignalSpy spy(&panel, &home_media_view::home_media_combo_count);
    panel.home_media_set_def();
    // Unlike home_gameing_set_def(), this call is silent when index 0 is already chosen. From
    // index 3 it adds a 1 after the 4.
    QVERIFY(spy.isEmpty());
    list(&panel, "main_combo")->setCurrentIndex(3);
    panel.home_media_set_def();
    QCOMPARE(codes(spy), QList<int>({4, 1}));
}

void tst_function_panels::key_function_groups()
{
    home_os_hotkey_view panel;
    QComboBox* groups = list(&panel, "main_combo");
    QComboBox* shortcuts = list(&panel, "item_combo");
    QCOMPARE(items(groups), QStringList({"Windows Shortcuts", "Common Shortcuts"}));
    QCOMPARE(groups->currentIndex(), 0);
    QCOMPARE(items(shortcuts), captions(function_tables::windows_shortcuts()));

    QSignalSpy spy(&panel, &home_os_hotkey_view::home_os_combo_count);
    groups->setCurrentIndex(1);
    QCOMPARE(items(shortcuts), captions(function_tables::common_shortcuts()));
    // Emptying the list reports 299 and filling it 300. The first number is 300 - 1, not 200 - 1,
    // so the new group already counts when the old shortcuts are removed.
    QCOMPARE(codes(spy), QList<int>({299, 300}));
    shortcuts->setCurrentIndex(11);
    QCOMPARE(shortcuts->currentText(), QStringLiteral("Ctrl + Tab"));
    QCOMPARE(codes(spy).last(), 311);
}

void tst_function_panels::key_function_never_reports_unlisted_codes()
{
    home_os_hotkey_view panel;
    QSignalSpy spy(&panel, &home_os_hotkey_view::home_os_combo_count);
    // Group 0 is current at the start, so beginning with 1 forces a refill at each step.
    for (int group : {1, 0, 1}) {
        list(&panel, "main_combo")->setCurrentIndex(group);
        QComboBox* shortcuts = list(&panel, "item_combo");
        // A refill leaves index 0 selected. Walking down from the end changes the index at each
        // step and comes back through 0, so the whole list gets reported.
        for (int i = shortcuts->count() - 1; i >= 0; --i)
            shortcuts->setCurrentIndex(i);
    }
    panel.home_os_hotkey_set_def();
    panel.retranslate_view();
    // 100 to 104 are the unlisted entries, which the panel does not offer. The 99 that
    // retranslate_view() reports falls just below the range and passes.
    for (int code : codes(spy))
        QVERIFY2(code < 100 || code > 104, qPrintable(QString::number(code)));
}

void tst_function_panels::key_function_set_def()
{
    home_os_hotkey_view panel;
    list(&panel, "main_combo")->setCurrentIndex(1);
    list(&panel, "item_combo")->setCurrentIndex(7);
    QSignalSpy spy(&panel, &home_os_hotkey_view::home_os_combo_count);
    panel.home_os_hotkey_set_def();
    QCOMPARE(codes(spy).last(), 200);
    QCOMPARE(list(&panel, "main_combo")->currentIndex(), 0);
    QCOMPARE(items(list(&panel, "item_combo")), captions(function_tables::windows_shortcuts()));
}

void tst_function_panels::retranslation()
{
    home_gameing_view gaming;
    home_media_view media;
    home_os_hotkey_view hotkeys;
    const QStringList game_names = items(list(&gaming, "main_combo"));
    const QStringList first_actions = items(list(&gaming, "item_combo"));

    marking_translator translator;
    QCoreApplication::installTranslator(&translator);
    QSignalSpy media_spy(&media, &home_media_view::home_media_combo_count);
    QSignalSpy hotkey_spy(&hotkeys, &home_os_hotkey_view::home_os_combo_count);
    gaming.retranslate_view();
    media.retranslate_view();
    hotkeys.retranslate_view();

    QCOMPARE(caption(&gaming, "main_label"), QStringLiteral("home_gameing_view|SELECT GAME "));
    QCOMPARE(caption(&gaming, "item_label"), QStringLiteral("home_gameing_view|GAME FUNCTION"));
    // The game list keeps its start-up texts; the actions change at their next refill.
    QCOMPARE(items(list(&gaming, "main_combo")), game_names);
    QCOMPARE(items(list(&gaming, "item_combo")), first_actions);
    // Choosing another game refills the actions, and this refill asks the translator.
    list(&gaming, "main_combo")->setCurrentIndex(2);
    QCOMPARE(items(list(&gaming, "item_combo")),
             captions(game_tables::games()[2].actions, QStringLiteral("home_gameing_view|")));

    QCOMPARE(caption(&media, "main_label"), QStringLiteral("home_media_view|Media Key Function"));
    QCOMPARE(items(list(&media, "main_combo")),
             captions(function_tables::media_functions(), QStringLiteral("home_media_view|")));
    // The media code is index + 1: the emptied list gives -1 + 1 = 0, and the refilled one 0 + 1 =
    // 1.
    QCOMPARE(codes(media_spy), QList<int>({0, 1}));

    QCOMPARE(caption(&hotkeys, "main_label"),
             QStringLiteral("home_os_hotkey_view|SELECT FUNCTION"));
    QCOMPARE(caption(&hotkeys, "item_label"), QStringLiteral("home_os_hotkey_view|KEY FUNCTION"));
    QCOMPARE(items(list(&hotkeys, "main_combo")),
             QStringList({"home_os_hotkey_view|Windows Shortcuts",
                          "home_os_hotkey_view|Common Shortcuts"}));
    QCOMPARE(items(list(&hotkeys, "item_combo")),
             captions(function_tables::windows_shortcuts(),
                      QStringLiteral("home_os_hotkey_view|")));
    // Retranslating refills the groups as well, and the first number is 99 where a switch to group
    // 1 starts with 299. No entry has the code 99; the 200 after it is the first Windows shortcut.
    QCOMPARE(codes(hotkey_spy), QList<int>({99, 200}));

    QCoreApplication::removeTranslator(&translator);
}

void tst_function_panels::shipped_translations_data()
{
    QTest::addColumn<QString>("language");
    for (const char* code : {"tc", "cn", "ge", "fr", "it", "jp", "kr", "prt", "es"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void tst_function_panels::shipped_translations()
{
    QFETCH(QString, language);
    QTranslator translator;
    // Needs Z9_PROGRAM_DIR to name the folder that holds Language; if the file cannot be loaded,
    // the row ends here.
    QVERIFY(translator.load(qEnvironmentVariable("Z9_PROGRAM_DIR") + "/Language/" + language + ".qm"));

    struct texts {
        const char* context;
        QStringList sources;
    };
    // Texts are looked up by context and exact source, so the trailing space in "SELECT GAME "
    // matters. The table captions are appended, so a new shortcut or media function needs an entry
    // in each of the nine languages.
    const std::vector<texts> panels = {
        {"home_gameing_view", {"SELECT GAME ", "GAME FUNCTION"}},
        {"home_media_view",
         QStringList{"Media Key Function"} + captions(function_tables::media_functions())},
        {"home_os_hotkey_view",
         QStringList{"SELECT FUNCTION", "KEY FUNCTION", "Windows Shortcuts", "Common Shortcuts"}
             + captions(function_tables::windows_shortcuts())
             + captions(function_tables::common_shortcuts())},
    };
    for (const texts& panel : panels) {
        for (const QString& source : panel.sources) {
            const QByteArray utf8 = source.toUtf8();
            // The translator is asked directly, without being installed. It returns an empty
            // string when it has no entry, while a translation equal to the source passes.
            QVERIFY2(!translator.translate(panel.context, utf8.constData()).isEmpty(),
                     utf8.constData());
        }
    }
}

void tst_function_panels::styles_and_sizes()
{
    // Set before the panels exist, because captions take their font at construction. The folder
    // ends in a slash since "Image/" is appended straight to it.
    ui_font_family = QStringLiteral("Start Font");
    application_folder = QStringLiteral("/opt/z9/");
    QString label_style;
    QString button_style;
    set_panel_style(label_style, button_style);
    QCOMPARE(label_style, QStringLiteral("color:white;  font-family:Start Font"));
    QCOMPARE(button_style,
             QStringLiteral(
                 "QPushButton{border-image: "
                 "url(\"/opt/z9/Image/UI-Design-2016_Keyboard_out_204_910.472.png\")"
                 ";font-family:Start Font;color:white;}QPushButton:pressed{border-image: "
                 "url(\"/opt/z9/Image/UI-Design-2017_ZQ-Volmira-Tamsel-RGB_on_144.104.png\")"
                 ";font-family:Start Font;color:white;}"
                 "QPushButton:hover:!pressed{color:red;background - color:#00BB9E;}"));

    home_gameing_view gaming;
    home_media_view media;
    home_os_hotkey_view hotkeys;
    QCOMPARE(gaming.size(), QSize(475, 220));
    QCOMPARE(media.size(), QSize(475, 220));
    QCOMPARE(hotkeys.size(), QSize(340, 235));
    // The key-function panel's rows sit 30 px lower than its captions' own offsets.
    QCOMPARE(hotkeys.findChild<QLabel*>("main_label")->geometry(), QRect(10, 40, 150, 15));
    QCOMPARE(list(&hotkeys, "item_combo")->geometry(), QRect(10, 125, 176, 24));

    // Captions keep the font of their construction; lists use a fixed family.
    ui_font_family = QStringLiteral("Later Font");
    media.retranslate_view();
    QCOMPARE(media.findChild<QLabel*>("main_label")->styleSheet(),
             QStringLiteral("color:white;  font-family:Start Font"));
    QVERIFY(list(&media, "main_combo")->styleSheet().endsWith("font-family: Arial Unicode MS"));
    QVERIFY(!list(&gaming, "item_combo")->isEditable());

    // A caption's line fits its row (give or take the pixel of leading), so
    // the accents over capitals show.
    for (const QWidget* panel : {static_cast<QWidget*>(&gaming), static_cast<QWidget*>(&media),
                                 static_cast<QWidget*>(&hotkeys)}) {
        // A caption 15 px high, like the one checked above, may hold a font line of up to 16 px.
        // The object name in the message tells which caption is too low.
        for (const QLabel* caption : panel->findChildren<QLabel*>())
            QVERIFY2(QFontMetrics(caption->font()).height() <= caption->height() + 1,
                     qPrintable(caption->objectName()));
    }
}

QTEST_MAIN(tst_function_panels)
#include "tst_function_panels.moc"
