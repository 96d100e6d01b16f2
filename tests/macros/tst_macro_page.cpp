// The macro page on a temporary data folder: listing, opening, the file
// buttons, import and export, the delay settings and the editors' saves, as
// the macro files hold them afterwards.
#include "tests/support/bare_letter_probe.h"
#include "tests/storage/storage_fixture.h"

#include "app/globals.h"
#include "macros/macro_content.h"
#include "macros/macro_control_view.h"
#include "macros/macro_file_view.h"
#include "macros/macro_folder.h"
#include "macros/macro_record_view.h"
#include "macros/macro_rename.h"
#include "macros/macro_style.h"
#include "storage/macro_names.h"
#include "macros/macro_text_view.h"
#include "platform/message_box.h"
#include "storage/file_dialog.h"
#include "storage/macro_reader.h"
#include "storage/readini.h"
#include "tests/support/main_window_background.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

// Turns the fixed array into a list so that mid() can cut it and QCOMPARE can show which entry
// differs. The order depends on the kind. A key macro gives count, names, states, delays, event
// bytes, type, delay mode and default delay. A text macro gives text, codes, count, start key, end
// key, type, start code and end code.
QStringList values_of(const QString& name)
{
    const std::array<QString, 8> values = readini::readini_file(name);
    return QStringList(values.cbegin(), values.cend());
}

// Every file under the macro folder with its content.
QMap<QString, QByteArray> macro_files()
{
    QMap<QString, QByteArray> files;
    const QString folder = data_folder + "/macrofile";
    // Hidden and system entries are included, so a temporary file or a dangling link left behind
    // by a save also shows up when two of these maps are compared.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // The key is the path below the folder, without the slash. A file that cannot be opened is
        // still entered, with empty content, so it counts as present.
        files.insert(path.mid(folder.size() + 1), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return files;
}

// A profile's key-assignment file in which key 13 is bound to the macro.
QByteArray key_13_bound_to(const QString& macro)
{
    // Positions in the list are key numbers. Thirteen empty names fill 0 to 12, which puts the
    // macro at 13.
    QStringList bound;
    for (int key = 0; key < 13; ++key)
        bound.append(QString());
    return macro_bindings(bound << macro);
}

// A key file as another writer may leave it: 110 keys, key 13 bound to `bound`
// played three times, key 20 a Default key still naming "Macro 1", key 30
// bound to "Macro 10", and a value of another writer.
QByteArray key_file_binding(const QString& bound)
{
    QStringList kinds;
    QStringList names;
    QStringList onces;
    QStringList counts;
    for (int key = 0; key < 110; ++key) {
        kinds.append(QStringLiteral("0"));
        names.append(QString());
        onces.append(QString());
        counts.append(QString());
    }
    // Type 2 marks a key as bound to a macro. The name alone does not bind it, which is what key
    // 20 below is there to show.
    kinds[13] = "2";
    names[13] = bound;
    onces[13] = "1";
    counts[13] = "3";
    // The type of this key stays 0, so it does not play the macro it names. A rename that replaced
    // names without looking at the types would change it and fail the byte comparison.
    names[20] = "Macro 1";
    kinds[30] = "2";
    // "Macro 10" begins with "Macro 1", so a rename that matched the start of a name, or replaced
    // text in the file, would damage this key.
    names[30] = "Macro 10";
    onces[30] = "0";
    // The lists are written in quotes because they contain commas, which Qt's ini reader would
    // otherwise take as separators of a string list.
    const auto list = [](const QStringList& items) { return '"' + items.join(',').toUtf8() + '"'; };
    // In the order Qt's writer puts the keys.
    return "[Setting]\ncount=" + list(counts) + "\nfile=" + list(names) + "\nnote=@ByteArray(kept)\nonce="
           + list(onces) + "\ntype=" + list(kinds) + "\n";
}

QString key_file_of(const QString& profile)
{
    // The leading slash matters: the same text is appended to the data folder when a file is
    // written and serves as its key in the snapshots of that folder.
    return "/PROFILE/" + profile + "/macro/macro_file.ini";
}

// A key macro of one tap of A, 300 ms from press to release, default delay 10.
void write_tap_macro(const QString& name)
{
    // The macrofile folder has to exist, so a page_fixture must be made first. A failed QVERIFY
    // leaves only this helper; the calling test is marked as failed but runs on.
    QFile file(data_folder + "/macrofile/" + name + ".ini");
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The delay stands in two places that must agree: as text, 300, and in the bytes of the first
    // event, 60,1,44,4, where 1 × 256 + 44 = 300. The second event, 92,0,0,4, is the release
    // without a delay.
    file.write("[Setting]\nmacro_type=0\nmacro_key=\"a,a\"\nmacro_key_state=\"down,up\"\n"
               "macro_key_delaytime=\"300,0\"\nmacro_cmd_str=\"60,1,44,4,92,0,0,4\"\nmacro_key_count=2\n"
               "macro_del_type=0\nmacro_user_del_time=10\n");
}

struct page_fixture
{
    storage_fixture fx;
    QTemporaryDir outside;
    // Declared after the two folders and therefore destroyed before them: a page that closes
    // during a take still writes the macro's file.
    std::unique_ptr<macro_control_view> page;
    QString chosen_path;
    QStringList dialog_titles;
    // The texts of the message boxes shown, answered with `answer` when they
    // ask and with OK when they tell.
    QStringList boxes;
    QMessageBox::StandardButton answer = QMessageBox::Yes;

    page_fixture()
    {
        QDir().mkpath(fx.path("/macrofile"));
        // The handler is shared by the whole program. It records the caption of each request
        // before it answers, so an empty dialog_titles proves that no dialog was asked for.
        file_dialog::set_handler([this](const file_dialog::request& request) {
            dialog_titles.append(request.caption);
            return chosen_path;
        });
        message_box::set_handler([this](const message_box::request& box) {
            boxes.append(box.text);
            // A box that offers Yes counts as a question and gets the answer the test has set. Any
            // other box gets OK.
            return box.buttons.testFlag(QMessageBox::Yes) ? answer : QMessageBox::Ok;
        });
    }

    // Both handlers point into this object and would outlive it, so they are taken out here,
    // before the members go.
    ~page_fixture()
    {
        file_dialog::set_handler({});
        message_box::set_handler({});
    }

    void build()
    {
        page = std::make_unique<macro_control_view>(nullptr);
        // A child widget counts as visible only when its parents are shown too. Without this call
        // the isVisible() checks on the two editors would fail for either kind of macro.
        page->show();
    }

    macro_file_view* files() const { return page->file_view(); }
    // The controls are found by object name, so these names are part of what the page promises the
    // tests. A renamed control gives a null pointer here and not a compile error.
    QComboBox* list() const { return page->findChild<QComboBox*>("macro_list"); }
    QLineEdit* name_edit() const { return page->findChild<QLineEdit*>("macro_name_edit"); }
    QTreeWidget* table() const { return page->findChild<QTreeWidget*>("event_table"); }
    QLabel* cover() const { return page->findChild<QLabel*>("delay_cover"); }

    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < list()->count(); ++i)
            names.append(list()->itemText(i));
        return names;
    }

    // A name that is not listed gives -1 and leaves nothing selected. Selecting the current entry
    // again sends no change signal, so it does not open the macro a second time.
    void select(const QString& name) const { list()->setCurrentIndex(list()->findText(name)); }

    // Sets the field and calls the page's rename function itself, without keys or focus. Tests
    // about typing use type_new_name instead.
    void rename_to(const QString& name) const
    {
        name_edit()->setText(name);
        files()->macro_name_edit_function();
    }

    // As the user does: all of MACRO NAME selected, the new name typed, Enter.
    void type_new_name(const QString& name) const
    {
        // Ctrl+A comes first because the field holds the old name, to which the typed letters
        // would otherwise be added.
        QTest::keyClick(name_edit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name_edit(), name);
        QTest::keyClick(name_edit(), Qt::Key_Return);
    }

    // "Macro 1" bound in PROFILE 1 and PROFILE 2, "Macro 10" in PROFILE 3.
    void bind_in_profiles() const
    {
        // The two names share their beginning, so a test that renames "Macro 1" also shows that
        // the macro, the keys and the profile of "Macro 10" are left alone.
        write_tap_macro("Macro 1");
        write_tap_macro("Macro 10");
        for (const QString profile : { "PROFILE 1", "PROFILE 2" })
            fx.put(key_file_of(profile), key_file_binding("Macro 1"));
        fx.put(key_file_of("PROFILE 3"), key_file_binding("Macro 10"));
    }

    QStringList delay_cells() const
    {
        QStringList cells;
        // Column 2 shows the delay the current mode gives each event, which need not be the
        // recorded one: in mode 1 it is the default delay.
        for (int i = 0; i < table()->topLevelItemCount(); ++i)
            cells.append(table()->topLevelItem(i)->text(2));
        return cells;
    }

    QString outside_file(const QString& name, const QByteArray& content) const
    {
        // The path is returned so that it can go straight into chosen_path. When the file cannot
        // be opened nothing is reported here, and the test sees a missing file.
        const QString path = outside.path() + '/' + name;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
        return path;
    }
};

// Translates every text of the macro page's views by putting it in brackets.
class bracket_translator : public QTranslator
{
public:
    // Only contexts beginning with "macro_" are answered. The null string for the others tells Qt
    // that this translator has no text, and the source text stays.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context).startsWith("macro_"))
            return '[' + QString::fromUtf8(source) + ']';
        return QString();
    }
    // A QTranslator that has loaded no file counts as empty, and Qt does not announce a language
    // change for an empty one. This one makes its texts on request, so it has to deny being empty.
    bool isEmpty() const override { return false; }
};

} // namespace

// Each test makes its own page_fixture, lays out macro and key files, builds the page, and acts
// through its slots, clicks or keys. The result is then read back from the files as well as from
// the widgets, since a page that looks right may have stored something else. Comparing whole
// folders before and after shows that a refused action left nothing behind. Tests that click or
// type through windowHandle() need the window to be active first, because there the focus decides
// where a key goes.
class tst_macro_page : public QObject
{
    Q_OBJECT

private slots:
    void lists_the_folder();
    void opens_key_and_text_macros();
    void new_macro_takes_the_first_free_number();
    void new_text_macro();
    void new_macro_never_overwrites();
    void copy_counts_on_from_the_base();
    void copy_needs_room_in_the_folder();
    void new_names_are_never_bound_to_keys_data();
    void new_names_are_never_bound_to_keys();
    void rename_refusals_data();
    void rename_refusals();
    void rename_moves_the_file();
    void rename_renames_its_keys_in_every_profile();
    void refused_rename_is_undone_data();
    void refused_rename_is_undone();
    void failed_put_back_loses_nothing_data();
    void failed_put_back_loses_nothing();
    void delete_selects_the_entry_before();
    void delete_asks_first_data();
    void delete_asks_first();
    void delete_question_takes_no_letter();
    void export_writes_the_export_file();
    void export_and_import_read_back_data();
    void export_and_import_read_back();
    void one_rule_for_the_macro_kind_data();
    void one_rule_for_the_macro_kind();
    void hostile_imports_data();
    void hostile_imports();
    void junk_import_opens_bounded();
    void no_delay_keeps_the_default_delay();
    void a_macro_save_that_cannot_be_made_is_told_data();
    void a_macro_save_that_cannot_be_made_is_told();
    void default_delay_is_rounded_and_stored();
    void default_delay_waits_while_the_window_is_away();
    void delay_cell_waits_while_the_window_is_away();
    void take_locks_the_files_panel();
    void text_save_writes_the_text_macro();
    void text_macro_saved_unchanged_keeps_its_keys();
    void empty_folder_opens_nothing();
    void deleting_the_last_macro_hands_the_focus_to_the_panel();
    void a_long_name_is_renamed_only_when_changed_data();
    void a_long_name_is_renamed_only_when_changed();
    void a_long_name_shows_its_beginning_data();
    void a_long_name_shows_its_beginning();
    void a_macro_folder_change_that_cannot_be_made_is_told_data();
    void a_macro_folder_change_that_cannot_be_made_is_told();
    void record_looks_as_it_acts_data();
    void record_looks_as_it_acts();
    void retranslation();
    void german_texts();
    void closing_the_page_keeps_a_running_take();
    void page_ends_above_the_footer_line();
};

void tst_macro_page::lists_the_folder()
{
    // Only regular "*.ini" files are macros: what a killed write, an editor
    // or the user left beside them is not listed.
    page_fixture f;
    QDir().mkpath(f.fx.path("/macrofile/folder"));
    // A folder with the right ending: the name alone does not make an entry a macro.
    QDir().mkpath(f.fx.path("/macrofile/Sub.ini"));
    // ".ini" has no name before its ending, and "c.INI" shows that the ending is compared with its
    // case. The lock, backup and swap names each contain a valid macro name and differ in what
    // surrounds it.
    for (const char* name : { "b.ini", "A.ini", ".ini", "x.y.ini", "b.ini.lock", "A.ini~", ".A.ini.swp", "c.INI",
                              "notes.txt" })
        f.fx.put(QStringLiteral("/macrofile/") + name, "[Setting]\nmacro_type=1\n");
    QVERIFY(QFile::link(f.fx.path("/macrofile/missing"), f.fx.path("/macrofile/Dangling.ini")));
    f.fx.put("/outside.ini", "[Setting]\nmacro_type=1\n");
    // The target of this link is a complete macro, so it is left out for being a link and not for
    // its content.
    QVERIFY(QFile::link(f.fx.path("/outside.ini"), f.fx.path("/macrofile/Linked.ini")));
    // Reading /dev/zero never ends, so following this link while the folder is listed would hang
    // the page.
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), f.fx.path("/macrofile/Zero.ini")));
    f.build();
    QCOMPARE(f.listed(), (QStringList { "A", "b", "x.y" }));
    // Nor does a link open by its name.
    for (const char* name : { "Linked", "Zero" }) {
        // Both functions take a name and could be called past the list, so they have to refuse
        // links on their own. A refused copy reports itself by an empty name.
        QVERIFY(!export_macro(name, f.outside.path() + "/exported.ini"));
        QCOMPARE(copy_macro(name).name, QString());
    }
    QVERIFY(!QFileInfo::exists(f.outside.path() + "/exported.ini"));
    QCOMPARE(f.list()->currentIndex(), 0);
    QCOMPARE(f.page->open_macro(), QStringLiteral("A"));
    QCOMPARE(f.name_edit()->text(), QStringLiteral("A"));
    // A listed name opens its own file.
    f.select("x.y");
    QVERIFY(f.page->text_view()->isVisible());
}

void tst_macro_page::opens_key_and_text_macros()
{
    page_fixture f;
    write_tap_macro("Macro 1");
    QVERIFY(readini::newini_text_file(1));
    f.build();
    f.select("Macro 1");
    QVERIFY(f.page->record_view()->isVisible());
    QVERIFY(!f.page->text_view()->isVisible());
    // The cover lies over the delay settings while the open macro has no use for them: a text
    // macro, or no macro at all. A key macro takes it away.
    QVERIFY(!f.cover()->isVisible());
    QCOMPARE(f.delay_cells(), (QStringList { "300", "0" }));

    f.select("Text 1");
    QCOMPARE(f.page->open_macro(), QStringLiteral("Text 1"));
    QVERIFY(!f.page->record_view()->isVisible());
    QVERIFY(f.page->text_view()->isVisible());
    QVERIFY(f.cover()->isVisible());
}

// Numbers 1 and 3 are taken, so the new macro fills the gap as number 2 instead of going on at 4.
// It is selected and opened at once, which lets the user record without another click.
void tst_macro_page::new_macro_takes_the_first_free_number()
{
    page_fixture f;
    QVERIFY(readini::newini_file(1));
    QVERIFY(readini::newini_file(3));
    f.build();
    f.files()->macro_name_btn_new_function();
    QCOMPARE(f.listed(), (QStringList { "Macro 1", "Macro 2", "Macro 3" }));
    QCOMPARE(f.list()->currentText(), QStringLiteral("Macro 2"));
    QCOMPARE(f.page->open_macro(), QStringLiteral("Macro 2"));
    // A fresh key macro has no events, 64 zeros in place of event bytes, delay mode 0 and a
    // default delay of 10.
    QCOMPARE(values_of("Macro 2"), (QStringList { "0", "0", "0", "0", QVector<QString>(64, "0").toList().join(','),
                                                  "0", "0", "10" }));
}

void tst_macro_page::new_text_macro()
{
    page_fixture f;
    QVERIFY(readini::newini_file(1));
    f.build();
    f.files()->macro_name_btn_new_text_function();
    QCOMPARE(f.page->open_macro(), QStringLiteral("Text 1"));
    // A fresh text macro has an empty text and no codes, and "null" stands for the start and end
    // key until the user sets them.
    QCOMPARE(values_of("Text 1"), (QStringList { "", "0", "0", "null", "null", "1", "0", "0" }));
    QVERIFY(f.page->text_view()->isVisible());
    QVERIFY(f.cover()->isVisible());
}

void tst_macro_page::new_macro_never_overwrites()
{
    // "Macro 1" is taken by a folder: the new macro is Macro 2, the folder stays.
    page_fixture f;
    // The page lists regular files only, so this folder is not in its list. The search for a free
    // number must therefore look at the folder itself and not at what is listed.
    QDir().mkpath(f.fx.path("/macrofile/Macro 1.ini"));
    f.build();
    f.files()->macro_name_btn_new_function();
    QVERIFY(QFileInfo(f.fx.path("/macrofile/Macro 1.ini")).isDir());
    QVERIFY(QFileInfo(f.fx.path("/macrofile/Macro 2.ini")).isFile());
}

void tst_macro_page::copy_counts_on_from_the_base()
{
    page_fixture f;
    write_tap_macro("Macro 1");
    f.build();
    f.select("Macro 1");
    f.files()->macro_name_btn_copy_function();
    QCOMPARE(f.list()->currentText(), QStringLiteral("Macro 1_01"));
    // The first copy is selected now, so this copies a copy. Its base is again "Macro 1", and the
    // next free ending is _02.
    f.files()->macro_name_btn_copy_function();
    QCOMPARE(f.list()->currentText(), QStringLiteral("Macro 1_02"));
    QCOMPARE(f.listed(), (QStringList { "Macro 1", "Macro 1_01", "Macro 1_02" }));
    // The copy is the same byte for byte, not a macro read in and written out again.
    QCOMPARE(f.fx.file("/macrofile/Macro 1_02.ini"), f.fx.file("/macrofile/Macro 1.ini"));
}

// COPY stops earlier than NEW: at 13 files a copy is refused while a new macro is still made. NEW
// goes on to 15 files in all, text and key macros counted together, and then does nothing.
void tst_macro_page::copy_needs_room_in_the_folder()
{
    page_fixture f;
    for (int n = 1; n <= 13; ++n)
        QVERIFY(readini::newini_text_file(n));
    f.build();
    const auto before = macro_files();
    f.files()->macro_name_btn_copy_function();
    QCOMPARE(macro_files(), before);
    f.files()->macro_name_btn_new_function();
    QCOMPARE(macro_files().size(), 14);
    QCOMPARE(f.page->open_macro(), QStringLiteral("Macro 1"));
    f.files()->macro_name_btn_new_function();
    // One of these two calls is still carried out and the other is refused: from 14 files the
    // folder goes to 15 and no further.
    f.files()->macro_name_btn_new_text_function();
    QCOMPARE(macro_files().size(), 15);
    f.files()->macro_name_btn_new_function();
    QCOMPARE(macro_files().size(), 15);
}

// In each row the number of the deleted macro is the lowest free one in the folder, and only the
// key binding in Work keeps it from being used. The created name is therefore one number higher:
// Macro 3 in place of Macro 2.
void tst_macro_page::new_names_are_never_bound_to_keys_data()
{
    QTest::addColumn<QString>("bound");     // deleted through the page while a key of Work is bound to it
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("created");
    QTest::newRow("NEW MACRO") << "Macro 2" << "new_macro_button" << "Macro 3";
    QTest::newRow("NEW TEXT") << "Text 1" << "new_text_button" << "Text 2";
    QTest::newRow("COPY") << "Macro 1_01" << "copy_macro_button" << "Macro 1_02";
}

// A key bound to a deleted macro shows it missing. A macro the page makes
// never takes that name, so the key never claims a macro it does not play.
void tst_macro_page::new_names_are_never_bound_to_keys()
{
    QFETCH(QString, bound);
    QFETCH(QString, button);
    QFETCH(QString, created);
    page_fixture f;
    write_tap_macro("Macro 1");
    write_tap_macro(bound);
    f.fx.put("/PROFILE/Work/macro/macro_file.ini", key_13_bound_to(bound));
    f.build();
    f.select(bound);
    // The question is answered with Yes by the fixture. The key file in Work is left as it is, so
    // its key now names a macro that is gone.
    f.files()->findChild<QPushButton*>("delete_macro_button")->click();
    QVERIFY(!QFile::exists(f.fx.path("/macrofile/" + bound + ".ini")));

    // COPY works on the selected macro, so "Macro 1" is selected to give the base that leads to
    // the ending _01.
    f.select("Macro 1");
    f.files()->findChild<QPushButton*>(button)->click();
    QCOMPARE(f.list()->currentText(), created);
    QVERIFY(QFile::exists(f.fx.path("/macrofile/" + created + ".ini")));
    QVERIFY(!QFile::exists(f.fx.path("/macrofile/" + bound + ".ini")));
    QVERIFY(!f.listed().contains(bound));
}

// Each row gives a name that must be refused and a part of the warning that explains it. Only that
// part is compared, so the rest of the sentence may change.
void tst_macro_page::rename_refusals_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("new_name");
    QTest::addColumn<QString>("told");   // what the warning says
    const QString characters = "cannot contain any of these characters: [*] [|] [\\] [:] [\"] [<] [>] [?] [/] [,] [.]";
    QTest::newRow("slash") << "Macro 1" << "a/b" << characters;
    QTest::newRow("backslash") << "Macro 1" << "a\\b" << characters;
    QTest::newRow("question mark") << "Macro 1" << "why?" << characters;
    QTest::newRow("existing name") << "Macro 1" << "Macro 2" << "\"Macro 2\" exists already";
    QTest::newRow("Default Text") << "Macro 1" << "Default Text" << "\"Default Text\" is kept for the program's own use";
    QTest::newRow("empty") << "Macro 1" << "" << "cannot be empty";
    QTest::newRow("comma") << "Macro 1" << "a,b" << characters;
    QTest::newRow("period") << "Macro 1" << "v1.2" << characters;
    // Two dots are answered like an empty name and not with the list of characters, although the
    // dot is on that list.
    QTest::newRow("dot dot") << "Macro 1" << ".." << "cannot be empty";
    QTest::newRow("protected macro") << "Default Macro" << "Mine" << "\"Default Macro\" cannot be renamed";
    // No file has this name, yet it is refused: keys in PROFILE 3 still name it and would start to
    // play the renamed macro. The profile's name is shown with a no-break space, so a line of the
    // box cannot break inside it.
    QTest::newRow("name keys hold for a deleted macro")
        << "Macro 1" << "Gone" << "Keys in \"PROFILE\u00a03\" still name the missing macro \"Gone\"";
}

void tst_macro_page::rename_refusals()
{
    QFETCH(QString, selected);
    QFETCH(QString, new_name);
    QFETCH(QString, told);
    page_fixture f;
    write_tap_macro("Macro 1");
    QVERIFY(readini::newini_file(2));
    write_tap_macro("Default Macro");
    // This binding is present in every row but matters only when the new name is "Gone". The other
    // rows show that it does not get in the way of their own reasons.
    f.fx.put(key_file_of("PROFILE 3"), key_13_bound_to("Gone"));
    f.build();
    f.select(selected);
    const auto before = macro_files();
    f.rename_to(new_name);
    // After the refusal the field shows the old name again. If the refused text stayed there, the
    // next Enter would try it once more.
    QCOMPARE(f.name_edit()->text(), selected);
    QCOMPARE(macro_files(), before);
    QCOMPARE(f.page->open_macro(), selected);
    QCOMPARE(f.boxes.size(), 1);
    QVERIFY2(f.boxes.first().contains(told), qPrintable(f.boxes.first()));
}

// The file keeps its content to the byte and only its name changes. The ü shows that a name
// outside ASCII reaches both the list and the file system unharmed.
void tst_macro_page::rename_moves_the_file()
{
    page_fixture f;
    write_tap_macro("Macro 1");
    QVERIFY(readini::newini_file(2));
    f.build();
    f.select("Macro 1");
    const QByteArray content = f.fx.file("/macrofile/Macro 1.ini");
    f.rename_to(QString::fromUtf8("Zürich run"));
    QCOMPARE(f.listed(), (QStringList { "Macro 2", QString::fromUtf8("Zürich run") }));
    QCOMPARE(f.page->open_macro(), QString::fromUtf8("Zürich run"));
    QCOMPARE(f.fx.file(QString::fromUtf8("/macrofile/Zürich run.ini")), content);
    QVERIFY(!QFile::exists(f.fx.path("/macrofile/Macro 1.ini")));
}

// A renamed macro is the same macro: each key bound to it, in every profile
// and in a hidden folder a hardware profile is linked to, names it by its
// new name. Nothing else of the key files changes, not even the name a
// Default key still holds, and nothing is asked.
void tst_macro_page::rename_renames_its_keys_in_every_profile()
{
    page_fixture f;
    f.bind_in_profiles();
    // Entry 6 links a hardware profile to ".mine". A leading dot hides the folder from a plain
    // listing, so the rename has to find it through this file.
    f.fx.put("/system/profile_connect.ini", "[Setting]\n1=PROFILE 1\n2=PROFILE 2\n3=PROFILE 3\n4=PROFILE 4\n"
                                            "5=PROFILE 5\n6=.mine\n");
    f.fx.put(key_file_of(".mine"), key_file_binding("Macro 1"));
    f.build();
    f.select("Macro 1");
    QSignalSpy renamed(f.files(), &macro_file_view::macro_file_renamed);
    // The expected state is built from the state before, so every file not named below must come
    // out unchanged, including PROFILE 3 and the connect file.
    QMap<QString, QByteArray> expected = snapshot(data_folder);

    f.type_new_name("Build and run");

    // take() removes the old entry and hands over its content, which states the move in one step:
    // the old file is gone and the new one has the same bytes.
    expected.insert("/macrofile/Build and run.ini", expected.take("/macrofile/Macro 1.ini"));
    for (const QString profile : { "PROFILE 1", "PROFILE 2", ".mine" })
        expected[key_file_of(profile)] = key_file_binding("Build and run");
    const QMap<QString, QByteArray> after = snapshot(data_folder);
    // The file names are compared before the contents. A missing or extra file then fails here,
    // and the loop only has to find a changed one.
    QCOMPARE(after.keys(), expected.keys());
    for (const QString& file : after.keys())
        QCOMPARE(after.value(file), expected.value(file));
    QCOMPARE(f.boxes, QStringList());
    QCOMPARE(renamed.size(), 1);
    // The signal carries the old name first and then the new one, once for the whole rename and
    // not once for each profile.
    QCOMPARE(renamed.first(), (QVariantList { "Macro 1", "Build and run" }));
    QCOMPARE(f.list()->currentText(), QStringLiteral("Build and run"));
    QCOMPARE(f.page->open_macro(), QStringLiteral("Build and run"));
}

// The rows fail at three different moments: when the macro is moved, when the first key file is
// saved, and when the second is saved and the first already holds the new name. The last of these
// needs the most undoing.
void tst_macro_page::refused_rename_is_undone_data()
{
    QTest::addColumn<QString>("protect");   // made write-protected
    QTest::addColumn<QString>("told");
    QTest::newRow("first key file") << key_file_of("PROFILE 1")
                                    << "The macro \"Macro 1\" was not renamed: the key assignments of the profile "
                                       "\"PROFILE 1\" could not be saved. Nothing was changed.";
    QTest::newRow("second key file, after the first was saved")
        << key_file_of("PROFILE 2")
        << "The macro \"Macro 1\" was not renamed: the key assignments of the profile \"PROFILE 2\" could not be "
           "saved. Nothing was changed.";
    QTest::newRow("macro folder") << "/macrofile"
                                  << "Not renamed: the macro \"Macro 1\". Its file in the macrofile folder cannot be "
                                     "renamed (the folder is write-protected).";
}

// A save refused anywhere leaves every file as it was, byte for byte, and
// the user is told; the page shows the macro under its old name, and the
// keys are not told of a rename.
void tst_macro_page::refused_rename_is_undone()
{
    QFETCH(QString, protect);
    QFETCH(QString, told);
    page_fixture f;
    f.bind_in_profiles();
    f.build();
    f.select("Macro 1");
    QSignalSpy renamed(f.files(), &macro_file_view::macro_file_renamed);
    const QString protected_path = f.fx.path(protect);
    const QFile::Permissions permissions = QFile::permissions(protected_path);
    // Every write bit goes, not only the owner's. For the folder row this stops files from being
    // moved in or out, while they can still be read.
    QVERIFY(QFile::setPermissions(protected_path, permissions & ~(QFile::WriteOwner | QFile::WriteUser
                                                                  | QFile::WriteGroup | QFile::WriteOther)));
    const QMap<QString, QByteArray> before = snapshot(data_folder);

    f.type_new_name("Build and run");
    const QMap<QString, QByteArray> after = snapshot(data_folder);
    // The permissions are put back before the first comparison. A failing QCOMPARE leaves the
    // function at once, and the temporary folder could not be cleared while it is protected.
    QVERIFY(QFile::setPermissions(protected_path, permissions));

    QCOMPARE(after, before);
    QCOMPARE(f.boxes, QStringList { told });
    // No signal may go out for a rename that was undone, or whoever listens would show keys under
    // a name that does not exist.
    QCOMPARE(renamed.size(), 0);
    QCOMPARE(f.listed(), (QStringList { "Macro 1", "Macro 10" }));
    QCOMPARE(f.list()->currentText(), QStringLiteral("Macro 1"));
    QCOMPARE(f.name_edit()->text(), QStringLiteral("Macro 1"));
    QCOMPARE(f.page->open_macro(), QStringLiteral("Macro 1"));
}

void tst_macro_page::failed_put_back_loses_nothing_data()
{
    QTest::addColumn<bool>("moves_back");
    QTest::addColumn<bool>("puts_back");
    QTest::addColumn<bool>("copies");
    QTest::addColumn<QStringList>("macros");   // the macro files afterwards
    QTest::addColumn<QStringList>("names");    // the names PROFILE 1 and PROFILE 2 bind
    QTest::addColumn<QStringList>("stranded");
    QTest::addColumn<bool>("moved");
    const QString old_name = "Macro 1";
    const QString new_name = "Build and run";
    // The macro cannot be moved back, so it stays under the new name, and PROFILE 1 keeps that
    // name although its file could have been put back. The copy under the old name serves PROFILE
    // 2, and no key is stranded.
    QTest::newRow("not renamed back, kept under both names")
        << false << true << true << QStringList { new_name, old_name, "Macro 10" } << QStringList { new_name, old_name }
        << QStringList() << false;
    // Without the copy only the new name exists. PROFILE 2 still asks for the old one and is
    // reported, and moved is true because the macro did end up under its new name.
    QTest::newRow("not renamed back, no copy")
        << false << true << false << QStringList { new_name, "Macro 10" } << QStringList { new_name, old_name }
        << QStringList { "PROFILE 2" } << true;
    // Here the macro is back under its old name but PROFILE 1 still asks for the new one. This
    // time the copy is made under the new name.
    QTest::newRow("key file not put back, kept under both names")
        << true << false << true << QStringList { new_name, old_name, "Macro 10" } << QStringList { new_name, old_name }
        << QStringList() << false;
    // The macro is back under its old name and there is no copy, so PROFILE 1, which still binds
    // the new name, is the one reported.
    QTest::newRow("key file not put back, no copy")
        << true << false << false << QStringList { old_name, "Macro 10" } << QStringList { new_name, old_name }
        << QStringList { "PROFILE 1" } << false;
}

// PROFILE 2's key file refuses the save, and the undo is refused too. No
// key is left asking for a macro without saying so: the macro is kept under
// both names, or the outcome names the keys that ask for a missing one.
void tst_macro_page::failed_put_back_loses_nothing()
{
    QFETCH(bool, moves_back);
    QFETCH(bool, puts_back);
    QFETCH(bool, copies);
    QFETCH(QStringList, macros);
    QFETCH(QStringList, names);
    QFETCH(QStringList, stranded);
    QFETCH(bool, moved);
    page_fixture f;
    f.bind_in_profiles();
    const QByteArray content = f.fx.file("/macrofile/Macro 1.ini");
    // The rename reaches the disk through this set of functions. The test replaces four of them
    // with versions that can refuse and then call the real ones, so whatever is not refused
    // happens to real files.
    macro_rename_files files = stored_macro_rename_files();
    const auto real = files;
    int moves = 0;
    files.move_macro = [&](const QString& path, const QString& new_path) {
        // The first move is the rename itself and has to succeed, or there would be nothing to
        // undo. From the second call on, the row decides. The counter is raised first, so it
        // counts refused moves too.
        return (++moves == 1 || moves_back) && real.move_macro(path, new_path);
    };
    files.copy_macro = [&](const QString& path, const QString& new_path) {
        return copies && real.copy_macro(path, new_path);
    };
    files.write_bindings = [&](const QString& profile, const QString& bound) {
        // PROFILE 1 is saved and PROFILE 2 is not, which starts the undo in every row.
        return profile != "PROFILE 2" && real.write_bindings(profile, bound);
    };
    files.put_back_bindings = [&](const QString& profile, const QByteArray& bytes) {
        return puts_back && real.put_back_bindings(profile, bytes);
    };

    // The rename is called directly and no page is built, because the outcome holds more than a
    // message box could show.
    const macro_rename_outcome outcome = rename_macro("Macro 1", "Build and run", files);

    QCOMPARE(outcome.why, name_refusal::failed);
    QCOMPARE(outcome.refused_profile, QStringLiteral("PROFILE 2"));
    QCOMPARE(outcome.kept_both, copies);
    QCOMPARE(outcome.stranded, stranded);
    QCOMPARE(outcome.moved, moved);
    QCOMPARE(macro_entry_names(), macros);
    for (const QString& name : macros)
        QCOMPARE(f.fx.file("/macrofile/" + name + ".ini"), name == "Macro 10" ? f.fx.file("/macrofile/Macro 10.ini") : content);
    QCOMPARE(f.fx.file(key_file_of("PROFILE 1")), key_file_binding(names.at(0)));
    QCOMPARE(f.fx.file(key_file_of("PROFILE 2")), key_file_binding(names.at(1)));
    // The name reported as missing must really be missing: the old one when the macro moved, the
    // new one when it did not.
    if (!stranded.isEmpty())
        QVERIFY(!macros.contains(outcome.missing_name));
}

// After a deletion the entry before it is opened, so the user stays near the place in the list.
// The first and second deletion go through the fixture's Yes.
void tst_macro_page::delete_selects_the_entry_before()
{
    page_fixture f;
    write_tap_macro("Default Macro");
    for (int n = 1; n <= 3; ++n)
        QVERIFY(readini::newini_file(n));
    f.build();
    QCOMPARE(f.listed(), (QStringList { "Default Macro", "Macro 1", "Macro 2", "Macro 3" }));
    f.select("Macro 2");
    f.files()->macro_name_btn_del_function();
    QCOMPARE(f.listed(), (QStringList { "Default Macro", "Macro 1", "Macro 3" }));
    QCOMPARE(f.page->open_macro(), QStringLiteral("Macro 1"));

    f.select("Default Macro");
    // "Default Macro" is protected: deleting it has no effect and its file stays.
    f.files()->macro_name_btn_del_function();
    QVERIFY(QFile::exists(f.fx.path("/macrofile/Default Macro.ini")));

    f.select("Macro 1");
    f.files()->macro_name_btn_del_function();
    f.select("Default Macro");
    QCOMPARE(f.listed(), (QStringList { "Default Macro", "Macro 3" }));
}

// The question names the profiles with the no-break space in "PROFILE 1", so the expected text
// must contain that character and not an ordinary space.
void tst_macro_page::delete_asks_first_data()
{
    QTest::addColumn<QStringList>("binding");   // profiles with a key bound to Macro 2
    QTest::addColumn<QString>("question");
    QTest::newRow("no key uses it") << QStringList() << "Delete the macro \"Macro 2\"?";
    QTest::newRow("keys use it") << QStringList { "PROFILE 1", "Work" }
                                 << "Delete the macro \"Macro 2\"? Keys use it in: \"PROFILE\u00a01\", \"Work\". They will "
                                    "show it as missing until they are assigned again.";
}

// DELETE asks first, naming the macro and the profiles whose keys use it;
// No keeps the file.
void tst_macro_page::delete_asks_first()
{
    QFETCH(QStringList, binding);
    QFETCH(QString, question);
    page_fixture f;
    for (int n = 1; n <= 3; ++n)
        QVERIFY(readini::newini_file(n));
    // Key 13 of PROFILE 3 holds Macro 1: only keys bound to Macro 2 count.
    f.fx.put("/PROFILE/PROFILE 3/macro/macro_file.ini", key_13_bound_to("Macro 1"));
    for (const QString& profile : binding)
        f.fx.put("/PROFILE/" + profile + "/macro/macro_file.ini", key_13_bound_to("Macro 2"));
    f.build();
    f.select("Macro 2");

    // No comes first, on the same page. The second click then also shows that a refused question
    // leaves the button working and the macro selected.
    f.answer = QMessageBox::No;
    f.files()->findChild<QPushButton*>("delete_macro_button")->click();
    QCOMPARE(f.boxes, QStringList { question });
    QVERIFY(QFile::exists(f.fx.path("/macrofile/Macro 2.ini")));
    QCOMPARE(f.page->open_macro(), QStringLiteral("Macro 2"));

    f.answer = QMessageBox::Yes;
    f.files()->findChild<QPushButton*>("delete_macro_button")->click();
    QVERIFY(!QFile::exists(f.fx.path("/macrofile/Macro 2.ini")));
    QCOMPARE(f.listed(), (QStringList { "Macro 1", "Macro 3" }));
}

void tst_macro_page::export_writes_the_export_file()
{
    page_fixture f;
    QVERIFY(readini::newini_file(1));
    f.build();
    // The path lies outside the data folder, so a later look at the macro folder is not disturbed
    // by the exported file.
    f.chosen_path = f.outside.path() + "/out.ini";
    f.files()->macro_name_btn_export_function();
    QCOMPARE(f.dialog_titles, QStringList { "Save As" });
    const QByteArray expected = "[Setting]\nmacro_type=\"0\"\nmacro_key_count=\"0\"\nmacro_key=\"0\"\n"
                                "macro_key_state=\"0\"\nmacro_key_delaytime=\"0\"\nmacro_cmd_str=\""
                                + QVector<QString>(64, "0").toList().join(',').toLatin1()
                                + "\"\nmacro_del_type=\"0\"\nmacro_user_del_time=\"10\"\n";
    QFile file(f.chosen_path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected);
    file.close();

    // Exporting onto a file the user chose to replace replaces it whole.
    f.outside_file("out.ini", "[Setting]\nmacro_type=\"1\"\nmacro_key=\"older and longer text\"\n");
    f.files()->macro_name_btn_export_function();
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected);
    file.close();
    // The listing includes hidden files, so a temporary file left next to the export would be
    // found.
    QCOMPARE(QDir(f.outside.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "out.ini" });

    // A cancelled dialog writes nothing.
    f.chosen_path.clear();
    const auto before = macro_files();
    f.files()->macro_name_btn_export_function();
    f.files()->macro_name_btn_import_function();
    QCOMPARE(macro_files(), before);
}

void tst_macro_page::export_and_import_read_back_data()
{
    QTest::addColumn<bool>("text_macro");
    QTest::addColumn<QString>("text");
    QTest::newRow("key macro") << false << QString();
    QTest::newRow("plain text") << true << "hello world";
    // These characters have a meaning in an ini file: the quote and the backslash need escaping,
    // the comma separates list entries and the semicolon begins a comment. The space at the end
    // would be lost without quotes.
    QTest::newRow("quotes, backslash, comma, unicode")
        << true << QString::fromUtf8("say \"hi\", C:\\temp\\ é;x=1 ");
}

void tst_macro_page::export_and_import_read_back()
{
    QFETCH(bool, text_macro);
    QFETCH(QString, text);
    page_fixture f;
    if (text_macro) {
        QVERIFY(readini::newini_text_file(1));
        // The arguments after the name are the codes, their count, the start and end key by name,
        // and then their codes. -32 stands for Ctrl and 40 for Enter.
        QVERIFY(readini::write_text_ini_file(text, "Text 1", "11,8,15", 3, "Ctrl", "Enter", "-32", "40"));
    } else {
        write_tap_macro("Macro 1");
    }
    const QString source = text_macro ? "Text 1" : "Macro 1";
    f.build();
    f.select(source);
    // The macro's name is taken up to the first dot, so "Shared.macro.ini" arrives as "Shared". A
    // name with a dot would not be acceptable.
    f.chosen_path = f.outside.path() + "/Shared.macro.ini";
    f.files()->macro_name_btn_export_function();

    f.files()->macro_name_btn_import_function();
    QCOMPARE(f.dialog_titles.last(), QStringLiteral("Open file"));
    QVERIFY(f.listed().contains("Shared"));
    // The values are compared and not the bytes, since an export puts quotes around every value
    // while the macro files here leave plain numbers bare.
    QCOMPARE(values_of("Shared"), values_of(source));
}

// The type counts as a number: 0, 00, an empty value and a missing line all mean a key macro, and
// any other number means a text macro. Comparing with the text "0" would get 00 and the missing
// line wrong.
void tst_macro_page::one_rule_for_the_macro_kind_data()
{
    QTest::addColumn<QByteArray>("type_line");
    QTest::addColumn<bool>("key_macro");
    QTest::newRow("0") << QByteArray("macro_type=0\n") << true;
    QTest::newRow("00") << QByteArray("macro_type=00\n") << true;
    QTest::newRow("empty") << QByteArray("macro_type=\n") << true;
    QTest::newRow("missing") << QByteArray() << true;
    QTest::newRow("1") << QByteArray("macro_type=1\n") << false;
    QTest::newRow("01") << QByteArray("macro_type=01\n") << false;
    QTest::newRow("2") << QByteArray("macro_type=2\n") << false;
}

// The page opens a macro as the kind the upload and playback send it as, and
// an export imported again is the same macro.
void tst_macro_page::one_rule_for_the_macro_kind()
{
    QFETCH(QByteArray, type_line);
    QFETCH(bool, key_macro);
    page_fixture f;
    // The content fits the kind the row expects. Opening it as the other kind would show in the
    // delay cells or the text field, not just in which editor is visible.
    const QByteArray content = key_macro ? QByteArray("macro_key=\"a,a\"\nmacro_key_state=\"down,up\"\n"
                                                      "macro_key_delaytime=\"300,0\"\n"
                                                      "macro_cmd_str=\"60,1,44,4,92,0,0,4\"\nmacro_key_count=2\n")
                                         : QByteArray("macro_key=hey\nmacro_key_cmd=\"11,8,28\"\nmacro_key_count=3\n"
                                                      "macro_staet_key=Ctrl\nmacro_staet_key_cmd=-32\n");
    f.fx.put("/macrofile/Odd.ini", "[Setting]\n" + type_line + content);
    f.build();
    f.select("Odd");
    QCOMPARE(f.page->record_view()->isVisible(), key_macro);
    QCOMPARE(f.page->text_view()->isVisible(), !key_macro);
    QCOMPARE(is_key_macro("Odd"), key_macro);
    if (key_macro)
        QCOMPARE(f.delay_cells(), (QStringList { "300", "0" }));
    else
        QCOMPARE(f.page->findChild<QLineEdit*>("text_field")->text(), QStringLiteral("hey"));

    f.chosen_path = f.outside.path() + "/Again.ini";
    f.files()->macro_name_btn_export_function();
    f.files()->macro_name_btn_import_function();
    QVERIFY(f.listed().contains("Again"));
    QCOMPARE(is_key_macro("Again"), key_macro);
    QCOMPARE(values_of("Again"), values_of("Odd"));
    if (key_macro) {
        QCOMPARE(read_key_macro("Again").events.size(), 2);
        // The decoded events are compared as well as the raw values, because the events depend on
        // the type being read the same way after the import.
        QCOMPARE(read_key_macro("Again").events, read_key_macro("Odd").events);
    } else {
        QCOMPARE(read_text_macro("Again").codes, (QVector<quint8> { 11, 8, 28 }));
        // The stored -32 is read back as an unsigned byte: -32 + 256 = 224, which is 0xE0.
        QCOMPARE(read_text_macro("Again").start_code, quint8(0xE0));
    }
}

void tst_macro_page::hostile_imports_data()
{
    QTest::addColumn<QString>("file_name");
    QTest::addColumn<QByteArray>("content");
    // The content is a valid text macro, so the rows that use it are refused for the file's name
    // or size and not for what it says.
    const QByteArray text_macro = "[Setting]\nmacro_type=\"1\"\nmacro_key=\"evil\"\n";
    QTest::newRow("name of an existing macro") << "Macro 1.ini" << text_macro;
    QTest::newRow("protected name") << "Default Text.ini" << text_macro;
    QTest::newRow("comma in the name") << "a,b.ini" << text_macro;
    QTest::newRow("no name before the dot") << ".ini" << text_macro;
    // The size limit is passed by the length of the macro's own lines: 1 MiB of spaces comes on
    // top of them.
    QTest::newRow("larger than 1 MiB") << "Big.ini" << text_macro + QByteArray(1024 * 1024, ' ');
    // The content of this row and the next is not used. The test makes a folder for the one and no
    // file at all for the other.
    QTest::newRow("a folder") << "Folder.ini" << QByteArray();
    QTest::newRow("missing file") << "Missing.ini" << QByteArray();
}

void tst_macro_page::hostile_imports()
{
    QFETCH(QString, file_name);
    QFETCH(QByteArray, content);
    page_fixture f;
    write_tap_macro("Macro 1");
    write_tap_macro("Default Text");
    f.build();
    if (file_name == "Folder.ini")
        QDir().mkpath(f.outside.path() + "/Folder.ini");
    else if (file_name != "Missing.ini")
        f.outside_file(file_name, content);
    f.chosen_path = f.outside.path() + '/' + file_name;
    const auto before = macro_files();
    f.files()->macro_name_btn_import_function();
    // The refused import must change no existing macro, above all not "Macro 1", whose name the
    // first row's file shares.
    QCOMPARE(macro_files(), before);
    QCOMPARE(f.listed(), (QStringList { "Default Text", "Macro 1" }));
}

void tst_macro_page::junk_import_opens_bounded()
{
    // Values are copied as they are; opening the macro reads them bounded.
    page_fixture f;
    f.build();
    // The count claims 99999 events, but the bytes hold five entries and so only one whole group
    // of four. One row is therefore shown, and the left-over -5 makes no second one. The delay
    // mode and default delay are out of range as well.
    f.chosen_path = f.outside_file("Junk.ini", "[Setting]\nmacro_type=0\nmacro_key_count=99999\n"
                                               "macro_key=\"a\"\nmacro_cmd_str=\"60,999,x,4,-5\"\n"
                                               "macro_del_type=7\nmacro_user_del_time=-3\n");
    f.files()->macro_name_btn_import_function();
    QCOMPARE(f.listed(), QStringList { "Junk" });
    f.select("Junk");
    QCOMPARE(f.page->open_macro(), QStringLiteral("Junk"));
    QCOMPARE(f.table()->topLevelItemCount(), 1);
    QVERIFY(f.page->record_view()->isVisible());
}

// Both actions write a single file but in different places: a change of delay mode goes to the
// macro's own file, an export to the chosen one. %1 is filled with the path once the test knows
// it.
void tst_macro_page::a_macro_save_that_cannot_be_made_is_told_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("notice");
    QTest::newRow("delay mode") << "mode"
                                << "Not saved: the macro \"Macro 1\". Its file in the macrofile folder cannot be "
                                   "written (write-protected, or the disk is full). The page shows the macro as it "
                                   "was saved before.";
    QTest::newRow("export") << "export" << "Not exported: %1 cannot be written (write-protected, or the disk is full).";
}

// A write-protected macro file or export target (root included): the file
// stays as it is, the user is told, and the page shows the file again.
void tst_macro_page::a_macro_save_that_cannot_be_made_is_told()
{
    QFETCH(QString, action);
    QFETCH(QString, notice);
    page_fixture f;
    write_tap_macro("Macro 1");
    f.build();
    f.select("Macro 1");
    QString protected_file = f.fx.path("/macrofile/Macro 1.ini");
    if (action == QLatin1String("export")) {
        f.outside_file("out.ini", "[Setting]\nkept=1\n");
        // From here on the protected file is the export target and no longer the macro. It has
        // content of its own, so an export that emptied it before failing would be noticed.
        protected_file = f.chosen_path = f.outside.path() + "/out.ini";
        notice = notice.arg(protected_file);
    }
    QVERIFY(write_protect(protected_file));
    // The whole folder is recorded and not just the file, to catch a temporary file left behind by
    // the failed save.
    const auto before = snapshot(QFileInfo(protected_file).path());
    if (action == QLatin1String("export"))
        f.files()->macro_name_btn_export_function();
    else
        f.files()->macro_time_lgn_btn_function();
    // The comparison is tried again for a while, because the box need not have appeared by the
    // time the slot returns.
    QTRY_COMPARE(f.boxes, QStringList{ notice });
    QCOMPARE(snapshot(QFileInfo(protected_file).path()), before);
    // The mode is still 0 in the file, and the cells below show the recorded delays again instead
    // of the zeros of mode 2. The page must not keep a state it could not store.
    QCOMPARE(readini::read_macro_file_del_type("Macro 1"), QStringLiteral("0"));
    QCOMPARE(f.delay_cells(), (QStringList{ "300", "0" }));
}

void tst_macro_page::no_delay_keeps_the_default_delay()
{
    page_fixture f;
    write_tap_macro("Macro 1");
    QVERIFY(readini::write_macro_user_del_time("Macro 1", 70));
    f.build();
    f.select("Macro 1");
    // This switches to mode 2, where each event shows 0. The default delay of 70 belongs to mode 1
    // and must survive the switch, so that it is there again later.
    f.files()->macro_time_lgn_btn_function();
    QCOMPARE(readini::read_macro_file_del_type("Macro 1"), QStringLiteral("2"));
    QCOMPARE(f.delay_cells(), (QStringList { "0", "0" }));

    // The recorder's next save keeps the recorded delays and the default delay.
    f.table()->setCurrentItem(f.table()->topLevelItem(0));
    f.page->record_view()->compute_keycount();
    f.page->record_view()->macro_r_edit_function();
    f.table()->clearSelection();
    // The recorder's save writes the default delay along with the events. It has to pass on the
    // stored 70, since mode 2 does not show it.
    QCOMPARE(readini::read_macro_file_del_time("Macro 1"), QStringLiteral("70"));
    QCOMPARE(readini::read_macro_file_del_type("Macro 1"), QStringLiteral("2"));

    f.files()->macro_time_auto_btn_function();
    QCOMPARE(readini::read_macro_file_del_type("Macro 1"), QStringLiteral("0"));
    QCOMPARE(f.delay_cells(), (QStringList { "0", "0" }));
    // Mode 1 shows the default delay for every event, and the 70 set before the first switch comes
    // back.
    f.files()->macro_time_edit_btn_function();
    QCOMPARE(f.delay_cells(), (QStringList { "70", "70" }));
}

void tst_macro_page::default_delay_is_rounded_and_stored()
{
    page_fixture f;
    write_tap_macro("Macro 1");
    f.build();
    f.select("Macro 1");
    auto* box = f.page->findChild<QLineEdit*>("default_delay_edit");
    // The box takes input only in mode 1, because the default delay has no effect in the other
    // modes.
    QVERIFY(!box->isEnabled());
    f.files()->macro_time_edit_btn_function();
    QVERIFY(box->isEnabled());
    QCOMPARE(readini::read_macro_file_del_type("Macro 1"), QStringLiteral("1"));

    box->setText("240");
    f.files()->macro_time_edit_edit_function();
    // 240 is already a multiple of 10 and is stored as typed. Both cells follow at once, including
    // the release, whose recorded delay is 0.
    QCOMPARE(readini::read_macro_file_del_time("Macro 1"), QStringLiteral("240"));
    QCOMPARE(f.delay_cells(), (QStringList { "240", "240" }));

    box->setText("27");
    f.files()->macro_time_edit_edit_function();
    // 27 becomes 30, and the box has to show the stored value. Otherwise the user would see a
    // delay the macro does not use.
    QCOMPARE(box->text(), QStringLiteral("30"));
    QCOMPARE(readini::read_macro_file_del_time("Macro 1"), QStringLiteral("30"));
    // The recorded delays stay.
    QCOMPARE(readini::read_macro_key_dle_time("Macro 1"), QStringLiteral("300,0"));
}

// The user types a default delay, looks at another window and comes back:
// the box still has the focus and what was typed, and nothing is stored
// until the user is done with it.
void tst_macro_page::default_delay_waits_while_the_window_is_away()
{
    page_fixture f;
    write_tap_macro("Macro 1");
    f.build();
    // Focus and activation are only dependable once the window system has made the window active,
    // so each change of window below is waited for too.
    QVERIFY(QTest::qWaitForWindowActive(f.page.get()));
    f.select("Macro 1");
    f.files()->macro_time_edit_btn_function();
    auto* box = f.page->findChild<QLineEdit*>("default_delay_edit");
    QTest::mouseClick(box, Qt::LeftButton);
    QTRY_VERIFY(box->hasFocus());
    // The keys go to the window and not to the box, so they arrive where the focus is, as with a
    // real keyboard. Sent to the box itself, they would hide a lost focus.
    QTest::keyClick(f.page->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    for (char digit : { '2', '7' })
        QTest::keyClick(f.page->windowHandle(), digit);

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(box->text(), QStringLiteral("27"));
    // The stored value is still the 10 the macro was written with. Losing the focus to another
    // window must not count as the end of the input.
    QCOMPARE(readini::read_macro_file_del_time("Macro 1"), QStringLiteral("10"));
    QApplication::setActiveWindow(f.page.get());
    QVERIFY(QTest::qWaitForWindowActive(f.page.get()));
    QTRY_VERIFY2(box->hasFocus(), "the delay box lost the focus");

    // The 4 is added to the kept 27 and makes 274, which Tab stores as 270. If coming back had
    // selected the text, the 4 would have replaced it and the result would be 10.
    QTest::keyClick(f.page->windowHandle(), '4');
    QTest::keyClick(f.page->windowHandle(), Qt::Key_Tab);
    QCOMPARE(box->text(), QString::number(rounded_default_delay(274)));
    QCOMPARE(readini::read_macro_file_del_time("Macro 1"), QString::number(rounded_default_delay(274)));
}

// The user edits a recorded delay, looks at another window and comes back:
// the cell's editor still has the focus and what was typed, and the typing
// goes on in it.
void tst_macro_page::delay_cell_waits_while_the_window_is_away()
{
    page_fixture f;
    write_tap_macro("Macro 1");
    f.build();
    QVERIFY(QTest::qWaitForWindowActive(f.page.get()));
    f.select("Macro 1");
    QTreeWidget* table = f.table();
    const QRect cell = table->visualRect(table->model()->index(0, 2));
    // The cell's rectangle is in the table's viewport, while the clicks go to the page's window,
    // so the centre is mapped to the page.
    const QPoint at = table->viewport()->mapTo(f.page.get(), cell.center());
    QTest::mouseClick(f.page->windowHandle(), Qt::LeftButton, {}, at);
    // A double click opens the cell for editing. The single click before it selects the row, just
    // as it would under the user's hand.
    QTest::mouseDClick(f.page->windowHandle(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    // The pointer is kept so that the later check asks for this very editor. A new one opened on
    // return would have lost the 4 already typed.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QTest::keyClick(f.page->windowHandle(), '4');

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(f.page.get());
    QVERIFY(QTest::qWaitForWindowActive(f.page.get()));
    QTRY_VERIFY2(editor->hasFocus(), "the delay cell lost the focus");

    QTest::keyClick(f.page->windowHandle(), '5');
    QTest::keyClick(f.page->windowHandle(), Qt::Key_Return);
    // The 5 is added to the 4, and 45 rounds up to 50. Only the edited event changes, so the file
    // holds "50,0".
    QCOMPARE(f.delay_cells().value(0), QString::number(edited_delay(QStringLiteral("45"))));
    QCOMPARE(readini::read_macro_key_dle_time("Macro 1"), QString::number(edited_delay(QStringLiteral("45"))) + ",0");
}

// While a take runs, the list, the name and the file and delay buttons are locked, because
// changing the macro or its file then would make the take end up in the wrong place.
void tst_macro_page::take_locks_the_files_panel()
{
    page_fixture f;
    write_tap_macro("Macro 1");
    QVERIFY(readini::newini_file(2));
    f.build();
    f.select("Macro 1");
    auto* recorder = f.page->record_view();
    recorder->macro_r_record_function();
    for (const char* name : { "macro_list", "macro_name_edit", "new_macro_button", "delete_macro_button",
                              "copy_macro_button", "new_text_button", "import_macro_button", "export_macro_button",
                              "delay_mode_0", "delay_mode_1", "delay_mode_2", "default_delay_edit" })
        QVERIFY2(!f.page->findChild<QWidget*>(name)->isEnabled(), name);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, "q");
    // The events are sent straight to the recorder, so the test depends neither on the keyboard
    // grab nor on which window is active.
    QApplication::sendEvent(recorder, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Q, Qt::NoModifier, "q");
    QApplication::sendEvent(recorder, &release);
    recorder->macro_r_stop_function();
    QVERIFY(f.list()->isEnabled());
    QVERIFY(f.page->findChild<QWidget*>("delay_mode_2")->isEnabled());
    // The default delay counts only in mode 1, so it stays locked in mode 0.
    QVERIFY(!f.page->findChild<QWidget*>("default_delay_edit")->isEnabled());
    // The take replaces the old events instead of following them: the count is 2 and no "a" is
    // left.
    QCOMPARE(values_of("Macro 1").mid(0, 3), (QStringList { "2", "q,q", "down,up" }));
    // The other macro still has a count of 0, so the take went into the one that was open when it
    // started.
    QCOMPARE(values_of("Macro 2").at(0), QStringLiteral("0"));
}

void tst_macro_page::text_save_writes_the_text_macro()
{
    page_fixture f;
    QVERIFY(readini::newini_text_file(1));
    f.build();
    QCOMPARE(f.page->open_macro(), QStringLiteral("Text 1"));
    auto* editor = f.page->text_view();
    editor->findChild<QLineEdit*>("text_field")->setText("Hi there");
    // Passing true makes the editor wait for a key, and the release of Ctrl then supplies it. The
    // macro gets it as a name, "Ctrl", and as a code, -32.
    editor->macro_text_start_key_edit_function(true);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    QApplication::sendEvent(editor, &release);
    editor->macro_text_save_function();
    // Eight characters give nine codes, because H takes Shift, 225, and then 11. The end key was
    // not set and is stored as an empty name with code 0.
    QCOMPARE(values_of("Text 1"),
             (QStringList { "Hi there", "225,11,12,44,23,11,8,21,8", "9", "Ctrl", "", "1", "-32", "0" }));
    auto* refusal = editor->findChild<QLabel*>("text_refusal");
    QCOMPARE(refusal->text(), QString());

    // Capitals are typed with Shift.
    editor->findChild<QLineEdit*>("text_field")->setText("ABC");
    editor->macro_text_save_function();
    QCOMPARE(values_of("Text 1").mid(0, 3), (QStringList { "ABC", "225,4,225,5,225,6", "6" }));

    // What no key types is named, and nothing is stored.
    const QStringList before = values_of("Text 1");
    editor->findChild<QLineEdit*>("text_field")->setText(QString::fromUtf8("Grüße, Zoë"));
    // The refusal appears as soon as the text changes, so the user need not press SAVE to learn of
    // it. The characters that can be typed, such as the comma, are not named.
    QVERIFY(refusal->isVisible());
    QCOMPARE(refusal->text(), QString::fromUtf8("The keyboard cannot type: ü ß ë"));
    editor->macro_text_save_function();
    // SAVE with a refused text changes nothing. Storing only the characters that can be typed
    // would play a different text from the one shown.
    QCOMPARE(values_of("Text 1"), before);

    // Neither is a text that takes more keystrokes than a macro holds.
    editor->findChild<QLineEdit*>("text_field")->setText(QString(46, 'A'));
    QCOMPARE(refusal->text(),
             QStringLiteral("Too long: 92 keystrokes, at most 90 (a capital or shifted symbol takes two)"));
    editor->macro_text_save_function();
    QCOMPARE(values_of("Text 1"), before);
    // 45 capitals make exactly 90, which is still allowed. The refusal has to vanish by itself
    // once the text is short enough.
    editor->findChild<QLineEdit*>("text_field")->setText(QString(45, 'A'));
    QCOMPARE(refusal->text(), QString());
    editor->macro_text_save_function();
    QCOMPARE(values_of("Text 1").at(2), QStringLiteral("90"));
}

// The macro is saved without touching a field. Text, codes and both special keys have to come from
// what was read from the file, since no key was captured on this page.
void tst_macro_page::text_macro_saved_unchanged_keeps_its_keys()
{
    page_fixture f;
    f.fx.put("/macrofile/Greeting.ini", "[Setting]\nmacro_type=1\nmacro_key=hey\nmacro_key_cmd=\"11,8,28\"\n"
                                        "macro_key_count=3\nmacro_staet_key=Ctrl\nmacro_end_key=Enter\n"
                                        "macro_staet_key_cmd=-32\nmacro_end_key_cmd=40\n");
    const QStringList before = values_of("Greeting");
    f.build();
    f.page->text_view()->macro_text_save_function();
    QCOMPARE(values_of("Greeting"), before);
}

void tst_macro_page::empty_folder_opens_nothing()
{
    page_fixture f;
    f.build();
    QCOMPARE(f.listed(), QStringList());
    QCOMPARE(f.page->open_macro(), QString());
    QVERIFY(!f.page->record_view()->isEnabled());
    QVERIFY(!f.page->text_view()->isEnabled());
    // Both editors would write their macro now, but none is open. A write with an empty name could
    // create a file called ".ini", so the two calls must end without one.
    f.page->text_view()->macro_text_save_function();
    f.page->macro_control_macro_r_write_macro_file({ { "macro", { { "macro_key_count", "0" } } } });
    QCOMPARE(macro_files(), (QMap<QString, QByteArray>()));

    // What acts on a macro looks and acts disabled; a click or Enter on it
    // asks nothing and tells nothing.
    const QStringList on_a_macro { "macro_name_edit", "delete_macro_button", "copy_macro_button",
                                   "export_macro_button", "delay_mode_0", "delay_mode_1", "delay_mode_2",
                                   "default_delay_edit" };
    // Returns the names that are enabled and not a count, so a failed comparison shows which
    // control is wrong.
    const auto enabled = [&f](const QStringList& names) {
        QStringList on;
        for (const QString& name : names)
            if (f.page->findChild<QWidget*>(name)->isEnabled())
                on << name;
        return on;
    };
    QCOMPARE(enabled(on_a_macro), QStringList());
    QVERIFY(f.cover()->isVisible());
    // The name field is left out of the clicks and gets Enter instead, the key that would start a
    // rename there.
    for (const QString& name : on_a_macro.mid(1))
        QTest::mouseClick(f.page->findChild<QWidget*>(name), Qt::LeftButton);
    QTest::keyClick(f.name_edit(), Qt::Key_Return);
    QCOMPARE(f.dialog_titles, QStringList());
    QCOMPARE(f.boxes, QStringList());
    QCOMPARE(macro_files(), (QMap<QString, QByteArray>()));

    // NEW is not in the list above, because it needs no macro. It is the way out of the empty
    // state, and the controls that act on a macro wake up with it.
    f.files()->macro_name_btn_new_function();
    QVERIFY(f.page->record_view()->isEnabled());
    // Mode 0: the default delay counts only in mode 1.
    QCOMPARE(enabled(on_a_macro), on_a_macro.mid(0, 7));
    QVERIFY(!f.cover()->isVisible());

    // Deleting the only macro has to lead back to the same state as the start with an empty
    // folder.
    f.files()->macro_name_btn_del_function();
    QCOMPARE(f.listed(), QStringList());
    QCOMPARE(enabled(on_a_macro), QStringList());
}

// DELETE of the last macro disables it. The window gives the focus back to
// it once the question has closed, which happens after the macro is gone:
// the focus goes to the panel then, not on to a button a Space meant for
// DELETE would press (NEW TEXT).
void tst_macro_page::deleting_the_last_macro_hands_the_focus_to_the_panel()
{
    page_fixture f;
    write_tap_macro("Macro 1");
    f.build();
    QVERIFY(QTest::qWaitForWindowActive(f.page.get()));
    // Stands for the question, which the window manager activates.
    QWidget question;
    // This takes the place of the fixture's handler, so nothing is added to boxes here. The
    // fixture's destructor removes it like the other.
    message_box::set_handler([&question](const message_box::request&) {
        question.show();
        question.activateWindow();
        // QVERIFY contains a plain return, which does not compile in a lambda that returns a
        // button. The inner lambda returns nothing and takes it in.
        [&question] { QVERIFY(QTest::qWaitForWindowActive(&question)); }();
        return QMessageBox::Yes;
    });
    auto* remove = f.page->findChild<QPushButton*>("delete_macro_button");
    QTest::mouseClick(remove, Qt::LeftButton);
    // The click has run the question and the deletion by now, so the button is already disabled
    // while the question's window is still the active one.
    QCOMPARE(f.listed(), QStringList());
    question.hide();
    f.page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.page.get()));

    QCOMPARE(QApplication::focusWidget(), f.files());
    // Space presses a focused button. With the focus on the panel itself it does nothing, and the
    // folder stays empty.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(macro_files(), (QMap<QString, QByteArray>()));
}

void tst_macro_page::a_long_name_is_renamed_only_when_changed_data()
{
    // The keys are given as a list so that "unchanged" can be an empty one: the same steps then
    // run with nothing between End and Enter.
    QTest::addColumn<QList<int>>("keys");   // typed at the end of MACRO NAME before Enter
    QTest::addColumn<QString>("renamed");   // "" when nothing may change
    QTest::newRow("unchanged") << QList<int>() << "";
    QTest::newRow("last letter removed") << QList<int> { Qt::Key_Backspace }
                                         << "Build and deploy the whole project to staging no";
}

// A name longer than a typed one may be (an imported macro's) shows whole in
// MACRO NAME: Enter on it unchanged renames nothing, in no profile either,
// and an edit keeps everything the user did not remove.
void tst_macro_page::a_long_name_is_renamed_only_when_changed()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, renamed);
    const QString name = QStringLiteral("Build and deploy the whole project to staging now");
    page_fixture f;
    write_tap_macro(name);
    // Both profiles are bound to the long name, so a rename to a shortened one would show up in
    // their files as well as in the folder.
    for (const QString profile : { "PROFILE 1", "PROFILE 2" })
        f.fx.put(key_file_of(profile), key_file_binding(name));
    f.build();
    f.select(name);
    QCOMPARE(f.name_edit()->text(), name);
    // The tooltip holds the whole name too, since the field may be too narrow to show it.
    QCOMPARE(f.name_edit()->toolTip(), name);
    const QMap<QString, QByteArray> before = snapshot(data_folder);

    QTest::mouseClick(f.name_edit(), Qt::LeftButton);
    QTest::keyClick(f.name_edit(), Qt::Key_End);
    for (int key : keys)
        QTest::keyClick(f.name_edit(), Qt::Key(key));
    QTest::keyClick(f.name_edit(), Qt::Key_Return);

    QCOMPARE(f.boxes, QStringList());
    if (renamed.isEmpty()) {
        // The whole data folder is compared, because a rename to the same name could also have
        // rewritten the key files.
        QCOMPARE(snapshot(data_folder), before);
        QCOMPARE(f.listed(), QStringList { name });
        QCOMPARE(f.name_edit()->text(), name);
        return;
    }
    // Exactly the last letter is gone. If the field had cut the name to the length allowed for
    // typing, more would be missing at the end.
    QCOMPARE(f.listed(), QStringList { renamed });
    QCOMPARE(f.fx.file("/macrofile/" + renamed + ".ini"), before.value("/macrofile/" + name + ".ini"));
    for (const QString profile : { "PROFILE 1", "PROFILE 2" })
        QCOMPARE(f.fx.file(key_file_of(profile)), key_file_binding(renamed));
}

void tst_macro_page::a_long_name_shows_its_beginning_data()
{
    // The empty value only selects the macro. The others first click into the field and move to
    // its end, and then finish in their own way, or, in the last row, do not finish.
    QTest::addColumn<QString>("after");   // what the user did in MACRO NAME
    QTest::newRow("selected") << "";
    QTest::newRow("left after moving to its end") << "leave";
    QTest::newRow("Enter at its end") << "enter";
    QTest::newRow("refused rename") << "refused";
    QTest::newRow("Tab") << "tab";
    QTest::newRow("a click on the page's background") << "page click";
    QTest::newRow("a click between the panel's controls") << "panel click";
    QTest::newRow("the click on the background that brings the window back") << "back click";
}

// A name wider than MACRO NAME shows its beginning, not its end cut
// mid-word: when the macro is selected, and whenever the user is done in
// the field. The click that brings the window back is no such end: the
// user types on where they were.
void tst_macro_page::a_long_name_shows_its_beginning()
{
    QFETCH(QString, after);
    const QString name = QStringLiteral("Build and deploy the whole project to staging now");
    page_fixture f;
    write_tap_macro(QStringLiteral("Macro 1"));
    write_tap_macro(name);
    f.build();
    QVERIFY(QTest::qWaitForWindowActive(f.page.get()));
    f.select(name);
    QLineEdit* field = f.name_edit();
    // Without a name wider than the field the test would prove nothing, so it fails here if the
    // font or the layout changes that.
    QVERIFY2(field->fontMetrics().horizontalAdvance(name) > field->width(), "the name fits the field whole");
    if (!after.isEmpty()) {
        // Through the window, as every click of the user comes.
        QTest::mouseClick(f.page->windowHandle(), Qt::LeftButton, {}, field->mapTo(f.page.get(), field->rect().center()));
        QTRY_VERIFY2(field->hasFocus(), "MACRO NAME did not take the focus");
        QTest::keyClick(field, Qt::Key_End);
        // This makes sure the field really was scrolled to its end, so the cursor at 0 afterwards
        // is the page's doing.
        QCOMPARE(field->cursorPosition(), name.size());
        if (after == QLatin1String("refused")) {
            // The field is as long as the name: its last letter makes room.
            QTest::keyClick(field, Qt::Key_Backspace);
            // The comma makes the name unacceptable, so the Enter further down brings the refusal
            // and the old name back.
            QTest::keyClick(field, Qt::Key_Comma);
        }
        if (after == QLatin1String("leave")) {
            f.list()->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY2(!field->hasFocus(), "MACRO NAME kept the focus");
        } else if (after == QLatin1String("tab")) {
            QTest::keyClick(f.page->windowHandle(), Qt::Key_Tab);
            QTRY_VERIFY2(!field->hasFocus(), "MACRO NAME kept the focus");
        } else if (after.endsWith(QLatin1String("click"))) {
            // Where nothing is: left of the panel, or below its file buttons.
            const QPoint at = after == QLatin1String("panel click") ? f.files()->mapTo(f.page.get(), QPoint(200, 148))
                                                                    : QPoint(20, 400);
            // The point must hit the bare page or the panel. If a control were moved there, the
            // click would act on it and the row would test something else.
            QCOMPARE(f.page->childAt(at) == nullptr || f.page->childAt(at) == f.files(), true);
            QWidget other;
            if (after == QLatin1String("back click")) {
                other.show();
                QApplication::setActiveWindow(&other);
                QVERIFY(QTest::qWaitForWindowActive(&other));
                // The window manager activates the window, then hands it the click.
                QApplication::setActiveWindow(f.page.get());
                QVERIFY(QTest::qWaitForWindowActive(f.page.get()));
                QTRY_VERIFY(field->hasFocus());
            }
            QTest::mouseClick(f.page->windowHandle(), Qt::LeftButton, {}, at);
            if (after == QLatin1String("back click")) {
                // The field keeps the focus and the cursor keeps its place at the end. This row
                // returns here, because the checks below expect the opposite.
                QVERIFY2(field->hasFocus(), "MACRO NAME lost the focus");
                QCOMPARE(field->cursorPosition(), name.size());
                return;
            }
            QTRY_VERIFY2(!field->hasFocus(), "MACRO NAME kept the focus");
        } else {
            QTest::keyClick(field, Qt::Key_Return);
        }
        // Only the refused name may bring a box. In the other rows the name is unchanged, and
        // leaving the field must not be taken for a rename.
        QCOMPARE(f.boxes.size(), after == QLatin1String("refused") ? 1 : 0);
    }
    QCOMPARE(field->text(), name);
    // A line edit scrolls to keep its cursor in view, so a cursor at 0 means that the beginning is
    // showing.
    QVERIFY2(field->cursorPosition() == 0,
             qPrintable(QStringLiteral("MACRO NAME's cursor stands at character %1, where the field scrolls to")
                                  .arg(field->cursorPosition())));
}

void tst_macro_page::a_macro_folder_change_that_cannot_be_made_is_told_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("refusal");   // "folder": nobody may write the macro folder; "disk": writes fail
    QTest::addColumn<QString>("told");
    const QString not_made = "Not saved: the new macro. Its file cannot be written in the macrofile folder of the "
                             "program's data folder (write-protected, or the disk is full).";
    const QString not_copied = "Not copied: the macro \"Macro 1\". Its copy cannot be written in the macrofile "
                               "folder (write-protected, or the disk is full).";
    QTest::newRow("new macro, protected folder") << "new" << "folder" << not_made;
    QTest::newRow("new text, protected folder") << "new text" << "folder" << not_made;
    QTest::newRow("copy, protected folder") << "copy" << "folder" << not_copied;
    // In this row the folder may be written, so the copy's file can be created and the failure
    // comes only with its content. The unfinished file must not stay behind.
    QTest::newRow("copy, full disk") << "copy" << "disk" << not_copied;
    QTest::newRow("delete, protected folder")
        << "delete" << "folder"
        << "Not deleted: the macro \"Macro 1\". Its file in the macrofile folder cannot be removed (the folder is "
           "write-protected).";
    QTest::newRow("import, protected folder")
        << "import" << "folder"
        << "Not imported: %1. A macro of that name exists, the name or the file cannot be used, or the macro's "
           "file cannot be written in the program's data folder.";
}

// A macro folder the user protected (root included) keeps its macros as they
// are, as does a disk that takes no more; the user is told, and the list
// shows the folder as it is.
void tst_macro_page::a_macro_folder_change_that_cannot_be_made_is_told()
{
    QFETCH(QString, action);
    QFETCH(QString, refusal);
    QFETCH(QString, told);
    page_fixture f;
    write_tap_macro("Macro 1");
    f.build();
    f.select("Macro 1");
    // The file is chosen in every row although only the import uses it. It is a valid macro, so
    // the folder is the only thing that can refuse it.
    f.chosen_path = f.outside_file("Shared.ini", "[Setting]\nmacro_type=0\nmacro_key_count=0\n");
    const QString folder = f.fx.path("/macrofile");
    const QFile::Permissions permissions = QFile::permissions(folder);
    // A file may grow to no byte: every write fails, as on a full disk.
    struct rlimit size_limit {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &size_limit), 0);
    // Only the soft limit goes to 0. The hard one stays, because a process without special rights
    // could not raise it again afterwards.
    const struct rlimit no_room { 0, size_limit.rlim_max };
    // Writing past the limit sends SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with an error instead, and the page can deal with it.
    const auto signal_before = std::signal(SIGXFSZ, SIG_IGN);
    if (refusal == "folder")
        QVERIFY(write_protect(folder));
    else
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &no_room), 0);
    const QMap<QString, QByteArray> before = macro_files();

    if (action == "new")
        QTest::mouseClick(f.page->findChild<QPushButton*>("new_macro_button"), Qt::LeftButton);
    else if (action == "new text")
        QTest::mouseClick(f.page->findChild<QPushButton*>("new_text_button"), Qt::LeftButton);
    else if (action == "copy")
        QTest::mouseClick(f.page->findChild<QPushButton*>("copy_macro_button"), Qt::LeftButton);
    else if (action == "delete")
        QTest::mouseClick(f.page->findChild<QPushButton*>("delete_macro_button"), Qt::LeftButton);
    else
        QTest::mouseClick(f.page->findChild<QPushButton*>("import_macro_button"), Qt::LeftButton);
    // The result is read first, and then limit, signal and permissions are put back before any
    // comparison. A comparison that failed earlier would leave the limit in force for the tests
    // that follow.
    const QMap<QString, QByteArray> after = macro_files();
    ::setrlimit(RLIMIT_FSIZE, &size_limit);
    std::signal(SIGXFSZ, signal_before);
    QFile::setPermissions(folder, permissions);

    QCOMPARE(after, before);
    // Deleting asks its question first and tells of the failure afterwards, which makes two boxes.
    // The other actions only tell.
    QCOMPARE(f.boxes.size(), action == "delete" ? 2 : 1);
    QCOMPARE(f.boxes.last(), action == "import" ? told.arg(f.chosen_path) : told);
    QCOMPARE(f.listed(), QStringList { "Macro 1" });
    // After a failed deletion the macro must still be open, and after a failed copy or import no
    // new entry may be selected.
    QCOMPARE(f.page->open_macro(), QStringLiteral("Macro 1"));
}

void tst_macro_page::record_looks_as_it_acts_data()
{
    QTest::addColumn<QString>("first");   // how the folder gets its first macro
    QTest::newRow("NEW") << "new";
    QTest::newRow("import") << "import";
}

// On a first start there is no macro to record into: RECORD takes no click
// and looks it, as a dimmed button does. The first macro (made or imported)
// makes it look and act as a button that records; deleting the last one
// dims it again. Every step is a click on the page's own buttons.
void tst_macro_page::record_looks_as_it_acts()
{
    QFETCH(QString, first);
    page_fixture f;
    f.build();
    QVERIFY(QTest::qWaitForWindowExposed(f.page.get()));
    auto* record = f.page->findChild<QPushButton*>("record_button");
    // A button beside RECORD with its caption in a given look, to compare with.
    QPushButton sample(record->text(), record->parentWidget());
    sample.setGeometry(record->geometry().translated(0, 400));
    sample.show();
    const auto looks = [&](button_look look) {
        sample.setStyleSheet(macro_button_style(look));
        // The drawn pixels are compared and not the style sheets, so this checks what the user
        // sees.
        return record->grab().toImage() == sample.grab().toImage();
    };
    const auto click = [&f](const char* button) {
        QTest::mouseClick(f.page->findChild<QPushButton*>(button), Qt::LeftButton);
    };

    QVERIFY(looks(button_look::dimmed));
    QTest::mouseClick(record, Qt::LeftButton);
    QTest::keyClick(record, Qt::Key_A);
    // A recorder that takes keys grabs the keyboard, so no grabber means that neither the click
    // nor the key started a take.
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
    QCOMPARE(macro_files(), (QMap<QString, QByteArray>()));

    if (first == "new") {
        click("new_macro_button");
    } else {
        f.chosen_path = f.outside_file("Shared.ini", "[Setting]\nmacro_type=0\nmacro_key_count=0\n");
        click("import_macro_button");
    }
    QCOMPARE(f.listed().size(), 1);
    // Both looks are checked, since a sample that came out the same for each of them would pass
    // the second check alone.
    QVERIFY(!looks(button_look::dimmed));
    QVERIFY(looks(button_look::acts));
    QTest::mouseClick(record, Qt::LeftButton);
    QCOMPARE(QWidget::keyboardGrabber(), f.page->record_view());
    // The take has to end before the deletion, because DELETE is locked while one is running.
    QTest::mouseClick(f.page->findChild<QPushButton*>("stop_button"), Qt::LeftButton);

    click("delete_macro_button");
    QCOMPARE(f.listed(), QStringList());
    QVERIFY(looks(button_look::dimmed));
}

void tst_macro_page::retranslation()
{
    page_fixture f;
    QVERIFY(readini::newini_file(1));
    f.build();
    auto* record = f.page->findChild<QPushButton*>("record_button");
    auto* new_macro = f.page->findChild<QPushButton*>("new_macro_button");
    auto* save = f.page->findChild<QPushButton*>("save_button");
    QCOMPARE(record->text(), QStringLiteral("RECORD"));
    bracket_translator translator;
    QCoreApplication::installTranslator(&translator);
    // The page fetches its texts during this call. They stay in brackets after the translator is
    // removed, so the order of install, call and remove is enough to set a language.
    f.page->change_language_macro_ctrl();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(record->text(), QStringLiteral("[RECORD]"));
    QCOMPARE(new_macro->text(), QStringLiteral("[NEW MACRO]"));
    QCOMPARE(save->text(), QStringLiteral("[SAVE]"));
    QCOMPARE(f.table()->headerItem()->text(2), QStringLiteral("[Delay Time]"));
    // No name is given, so this takes the first label found on the page. The bracket shows that
    // labels are translated as well as buttons.
    QCOMPARE(f.page->findChild<QLabel*>()->text().startsWith('['), true);
}

void tst_macro_page::german_texts()
{
    // The shipped translation holds the page's texts.
    page_fixture f;
    QVERIFY(readini::newini_file(1));
    f.build();
    QTranslator translator;
    // The variable has to name the program's folder with its Language folder inside. Without it,
    // loading fails here, before any text is compared.
    QVERIFY(translator.load(qEnvironmentVariable("Z9_PROGRAM_DIR") + "/Language/ge.qm"));
    QCoreApplication::installTranslator(&translator);
    f.page->change_language_macro_ctrl();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(f.page->findChild<QPushButton*>("record_button")->text(), QStringLiteral("AUFNEHMEN"));
    QCOMPARE(f.page->findChild<QPushButton*>("new_text_button")->text(), QStringLiteral("NEUER TEXT"));
    QCOMPARE(f.page->findChild<QPushButton*>("clear_button")->text(), QStringLiteral("LEEREN"));
    // A caption's line fits its row (give or take the pixel of leading), so
    // the dots of VERZÖGERUNG show.
    for (const QLabel* label : f.files()->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            QVERIFY2(QFontMetrics(label->font()).height() <= label->height() + 1, qPrintable(label->text()));
    }
    // Called again without a translator, the page returns to the source texts, so it must take
    // them from there and not from what its buttons show.
    f.page->change_language_macro_ctrl();
    QCOMPARE(f.page->findChild<QPushButton*>("record_button")->text(), QStringLiteral("RECORD"));
}

void tst_macro_page::closing_the_page_keeps_a_running_take()
{
    page_fixture f;
    QVERIFY(readini::newini_file(1));
    f.build();
    f.page->record_view()->macro_r_record_function();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_W, Qt::NoModifier, "w");
    // The key goes down and does not come up again, so the take is left in the middle of a press.
    QApplication::sendEvent(f.page->record_view(), &press);
    // Destroying the page stands for closing the program during a take. The page has to give the
    // keyboard back and store what it has so far, here one event without its release.
    f.page.reset();
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
    QCOMPARE(values_of("Macro 1").mid(0, 3), (QStringList { "1", "w", "down" }));
}

// The real question: a "y" typed for another window deletes nothing, and
// Escape keeps the macro.
void tst_macro_page::delete_question_takes_no_letter()
{
    page_fixture f;
    for (int n = 1; n <= 2; ++n)
        QVERIFY(readini::newini_file(n));
    f.build();
    f.select("Macro 2");
    // Without a handler the program's own message box opens, which is what this test is about. The
    // other deletions are answered by the fixture and never show one.
    message_box::set_handler({});
    // Created before the click, because the click does not return until the question is answered.
    bare_letter_probe user;
    f.files()->findChild<QPushButton*>("delete_macro_button")->click();
    QVERIFY(user.typed());
    QCOMPARE(user.text(), QStringLiteral("Delete the macro \"Macro 2\"?"));
    QVERIFY(user.held());
    QVERIFY(QFile::exists(f.fx.path("/macrofile/Macro 2.ini")));
    QCOMPARE(f.page->open_macro(), QStringLiteral("Macro 2"));
}

// Widgets need the QApplication this main creates. The test defined below still runs, since QtTest
// goes by the slots declared in the class and not by where they are defined.
QTEST_MAIN(tst_macro_page)
// The page paints a background of its own: placed where the main window puts
// it, it leaves the window's footer line (window row 740) in sight.
void tst_macro_page::page_ends_above_the_footer_line()
{
    page_fixture f;
    f.build();
    const QImage background = main_window_background::picture();
    QVERIFY(!background.isNull());
    QWidget window;
    main_window_background::paint_behind(window, background);
    // The page is put into the window before the window is shown, so that showing the window shows
    // both together.
    f.page->setParent(&window);
    f.page->move(230, 140);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Both pictures are read pixel by pixel, so the grabbed one is brought to a format without
    // transparency first.
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The window now owns the page as its child and is destroyed before the fixture. It would
    // delete the page, and the fixture's pointer would then delete it again, so the page is taken
    // out here, before a check can leave the function.
    f.page->setParent(nullptr);
    const int line = main_window_background::footer_line_row;
    // Every tenth pixel of the line is compared, from 10 to 1180. A failing check prints the
    // column, which tells whether the page or something beside it covers the line.
    for (int x = 10; x < 1190; x += 10)
        QVERIFY2(shown.pixel(x, line) == background.pixel(x, line), qPrintable(QString::number(x)));
}

#include "tst_macro_page.moc"
