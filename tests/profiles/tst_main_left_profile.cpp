/*
 * Drives the profile panel through its own buttons, list and name field, then checks what changed
 * on disk, in the saved links, in the global current_profile_name and in the signals sent. A
 * panel_fixture builds the data folder first, writes the links that join six slots to profile
 * folders, and opens the panel last, because the panel reads both. Handlers set for message boxes
 * and file dialogs answer in the user's place and record what was shown. Many tests take a
 * snapshot of the folder before an action and compare it afterwards, so that a refused action is
 * shown to have left every file as it was. Handlers are global state, and cleanup() clears them
 * between tests.
 */
#include "tests/support/bare_letter_probe.h"
#include "tests/storage/storage_fixture.h"

#include "app/globals.h"
#include "platform/message_box.h"
#include "storage/file_dialog.h"
#include "storage/first_run_data.h"
#include "storage/main_left_profile.h"
#include "storage/profile_export_file.h"
#include "storage/profile_folders.h"
#include "storage/readini.h"

#include <QComboBox>
#include <QLabel>
#include <QTranslator>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <linux/fs.h>
#include <memory>

namespace {

// Index 0 of the result belongs to the first slot, so a test reads the link of slot 0 with at(0).
QStringList current_links()
{
    const auto links = readini::readini_profile_connect();
    return QStringList(links.cbegin(), links.cend());
}

// Saves the links under keys that count from 1 while the list counts from 0: links.at(0) goes to
// key "1", links.at(5) to key "6". An empty string is written as a link with no name.
void write_links(const QStringList& links)
{
    QMap<QString, QString> inner;
    for (int i = 0; i < links.size(); ++i)
        inner.insert(QString::number(i + 1), links.at(i));
    // A failed QVERIFY returns from this helper and not from the test that called it; the test is
    // still marked as failed.
    QVERIFY(readini::write_profile_connect({ { "profile_file", inner } }));
}

// Slot i has "PROFILE i+1" as its default folder, so slot 2 goes with "PROFILE 3". Tests compare
// with this list to show that links are untouched or back at their defaults.
const QStringList default_links { "PROFILE 1", "PROFILE 2", "PROFILE 3", "PROFILE 4", "PROFILE 5", "PROFILE 6" };

// A first-run data folder, extra folders, and the panel on it with its
// signals recorded in order ("change:<name>", and "set:<current profile>").
struct panel_fixture
{
    // Declared before the page and so destroyed after it: members go in reverse order, and the
    // panel is gone before the fixture it works on.
    storage_fixture fx;
    // Left null until open_page(), since folders and links have to be in place before the panel is
    // built.
    std::unique_ptr<main_left_profile> page;
    QStringList events;
    // The texts of the message boxes shown, answered with `answer` when they
    // ask and with OK when they tell.
    QStringList boxes;
    // Yes by default, so that a delete goes through its question unless a test sets No first.
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QString protected_folder;   // given its write bit back at the end

    // The order matters: the handler comes first so that no real box can stop the run, and the
    // links are written after the data folder is prepared and before the panel opens. Tests that
    // choose no slot work on slot 0, the one the panel opens with.
    explicit panel_fixture(const QStringList& folders = {}, const QStringList& links = default_links)
    {
        answer_boxes();
        prepare_data_folder();
        for (const QString& folder : folders)
            make_folder_with_file(fx.path("/PROFILE/" + folder));
        write_links(links);
        open_page();
    }

    // The data folder could not be made, as the first start left it: a file
    // stands where it would be.
    struct without_data_folder {};
    // The empty tag type serves only to pick this overload. No folders or links are written here,
    // because a plain file at the data folder's path leaves no directory to hold them.
    explicit panel_fixture(without_data_folder)
    {
        answer_boxes();
        QFile in_the_way(fx.path(""));
        QVERIFY(in_the_way.open(QIODevice::WriteOnly));
        open_page();
    }

    ~panel_fixture()
    {
        // Adds the owner's write bit to the permissions already there. This body runs before the
        // members are destroyed, so the folder is writable again by the time fx goes.
        if (!protected_folder.isEmpty())
            QFile::setPermissions(protected_folder, QFile::permissions(protected_folder) | QFile::WriteOwner);
    }

    void answer_boxes()
    {
        // The handler keeps a pointer to this fixture, so it must not run after the fixture is
        // gone; cleanup() drops it after the test. A box that offers Yes counts as a question and
        // gets `answer`, any other gets OK.
        message_box::set_handler([this](const message_box::request& box) {
            boxes.append(box.text);
            return box.buttons.testFlag(QMessageBox::Yes) ? answer : QMessageBox::Ok;
        });
    }

    void open_page()
    {
        // The signals are connected after the panel is built, so events holds nothing the
        // constructor may have sent.
        page = std::make_unique<main_left_profile>(nullptr);
        QObject::connect(page.get(), &main_left_profile::left_profile_change_profile,
                         [this](const QString& name) { events.append("change:" + name); });
        // The global is read at the moment the signal arrives. An entry "set:Work" therefore also
        // proves that current_profile_name was changed before the signal went out, not after.
        QObject::connect(page.get(), &main_left_profile::left_profile_profile_set,
                         [this] { events.append("set:" + current_profile_name); });
    }

    QComboBox* list() const { return page->findChild<QComboBox*>("profile_list"); }
    QLineEdit* name_edit() const { return page->findChild<QLineEdit*>("profile_name_edit"); }
    // click() runs the connected slots before it returns, so a test can check the outcome on the
    // next line without waiting for the event loop.
    void press(const char* button) const { page->findChild<QPushButton*>(button)->click(); }

    QStringList items() const
    {
        QStringList texts;
        for (int i = 0; i < list()->count(); ++i)
            texts.append(list()->itemText(i));
        return texts;
    }

    // findText gives -1 for a name not in the list, which would clear the selection instead of
    // choosing a folder.
    void choose(const QString& name) const { list()->setCurrentIndex(list()->findText(name)); }

    // setText only fills the field; the Return key is what enters the name, as when a user types
    // it.
    void rename_to(const QString& name) const
    {
        name_edit()->setText(name);
        QTest::keyClick(name_edit(), Qt::Key_Return);
    }

    // Keys are paths below the profile's own folder, such as "/keep.txt", so a copy and its source
    // compare equal although their folders differ in name. Directories without files leave no
    // trace in the map.
    QMap<QString, QByteArray> folder(const QString& name) const { return snapshot(fx.path("/PROFILE/" + name)); }
};

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data fills the
// table for the slot of the same name without that ending, which then runs once for each row.
class tst_main_left_profile : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void list_shows_the_slot_folder_then_unlinked_entries();
    void choosing_a_folder_links_it();
    void add_links_a_copy_of_the_template();
    void add_without_template_links_nothing();
    void add_links_a_slot_linked_to_none();
    void add_and_copy_limits();
    void copy_links_the_copy();
    void copy_leaves_out_what_a_cut_short_write_left();
    void empty_or_unsafe_link_touches_nothing_data();
    void empty_or_unsafe_link_touches_nothing();
    void copy_never_follows_a_linked_folder();
    void delete_relinks_the_slot_default();
    void delete_takes_free_defaults_in_turn();
    void delete_never_leaves_the_deleted_folder_current();
    void delete_of_a_default_folder_says_why_data();
    void delete_of_a_default_folder_says_why();
    void delete_removes_a_link_not_its_target();
    void delete_asks_first();
    void delete_question_takes_no_letter();
    void rename_refusals_data();
    void rename_refusals();
    void rename_moves_and_relinks();
    void rename_refused_by_the_file_system_is_not_linked_data();
    void rename_refused_by_the_file_system_is_not_linked();
    void without_a_data_folder_the_panel_tells_why_data();
    void without_a_data_folder_the_panel_tells_why();
    void links_that_cannot_be_saved_keep_every_folder_data();
    void links_that_cannot_be_saved_keep_every_folder();
    void links_refused_after_the_check_keep_every_folder_data();
    void links_refused_after_the_check_keep_every_folder();
    void delete_of_a_folder_removable_in_part_data();
    void delete_of_a_folder_removable_in_part();
    void export_through_the_dialog();
    void import_through_the_dialog();
    void link_name_comes_from_memory();
    void texts_follow_the_language();
};

// Qt Test calls this after each test function and each data row, also when one fails. The handlers
// hold references to locals of the test that has just ended, so they must go before the next one
// starts.
void tst_main_left_profile::cleanup()
{
    file_dialog::set_handler({});
    message_box::set_handler({});
}

void tst_main_left_profile::list_shows_the_slot_folder_then_unlinked_entries()
{
    panel_fixture p({ "Work", "game", "Zed" });
    // A plain file in the PROFILE folder is listed like a folder, so "notes" is expected among the
    // entries.
    p.fx.put("/PROFILE/notes", "a file");
    p.page->set_inster_left_profile_number(0);
    // The slot's own folder comes first, and the rest is sorted without regard to case: in byte
    // order "Work" would stand before "game". PROFILE 2 to 6 are missing because other slots link
    // them.
    QCOMPARE(p.items(), QStringList({ "PROFILE 1", "game", "notes", "Work", "Zed" }));
    QCOMPARE(p.name_edit()->text(), QString("PROFILE 1"));
    QCOMPARE(current_profile_name, QString("PROFILE 1"));

    // Slot 2 now links Work in place of its default. Work therefore leaves the list and PROFILE 3,
    // linked by no slot, appears in it, sorted between "notes" and "Zed".
    write_links({ "PROFILE 1", "PROFILE 2", "Work", "PROFILE 4", "PROFILE 5", "PROFILE 6" });
    p.page->set_inster_left_profile_number(3);
    QCOMPARE(p.items(), QStringList({ "PROFILE 4", "game", "notes", "PROFILE 3", "Zed" }));
    QCOMPARE(current_profile_name, QString("PROFILE 4"));
    // Switching slots is asked for from outside the panel, and neither signal is sent for it.
    QVERIFY(p.events.isEmpty());
}

void tst_main_left_profile::choosing_a_folder_links_it()
{
    panel_fixture p({ "Work" });
    p.choose("Work");
    // The new name is announced first, then that it is set; by then the global already holds it.
    QCOMPARE(p.events, QStringList({ "change:Work", "set:Work" }));
    QCOMPARE(current_links().at(0), QString("Work"));
    // The chosen folder moves to the top, and PROFILE 1, which the slot has let go, joins the
    // unlinked entries at index 1.
    QCOMPARE(p.items(), QStringList({ "Work", "PROFILE 1" }));
    QCOMPARE(current_profile_name, QString("Work"));

    // Item 0 is the slot's own folder: choosing it again does nothing.
    p.list()->setCurrentIndex(1);
    // Choosing index 1 above linked PROFILE 1 again and sent signals of its own. They are cleared
    // so that the check below sees only what index 0 does.
    p.events.clear();
    p.list()->setCurrentIndex(0);
    QVERIFY(p.events.isEmpty());
}

void tst_main_left_profile::add_links_a_copy_of_the_template()
{
    // PROFILE 7 is taken beforehand, so the new folder has to get the next free number, 8.
    panel_fixture p({ "PROFILE 7" });
    p.press("new_button");
    // New sends the second signal twice, while choosing a folder or copying one sends it once. The
    // list is compared exactly, so a change in the number of signals fails here.
    QCOMPARE(p.events, QStringList({ "change:PROFILE 8", "set:PROFILE 8", "set:PROFILE 8" }));
    QCOMPARE(current_links().at(0), QString("PROFILE 8"));
    QCOMPARE(p.folder("PROFILE 8"), snapshot(p.fx.path("/system/DEF PROFILE")));
}

void tst_main_left_profile::add_without_template_links_nothing()
{
    panel_fixture p;
    // With its source gone the copy cannot be made. No folder and no new link may remain from the
    // attempt.
    QVERIFY(QDir(p.fx.path("/system/DEF PROFILE")).removeRecursively());
    p.press("new_button");
    QVERIFY(!QFileInfo::exists(p.fx.path("/PROFILE/PROFILE 7")));
    QCOMPARE(current_links(), default_links);
    // The panel still reports the current profile once, but sends no change, since the slot keeps
    // PROFILE 1.
    QCOMPARE(p.events, QStringList({ "set:PROFILE 1" }));
}

// A slot linked to no folder in a data folder that takes changes (a links
// file edited by hand) gets the new folder: only a missing data folder
// stops New.
void tst_main_left_profile::add_links_a_slot_linked_to_none()
{
    QStringList links = default_links;
    // The key stays in the links file with an empty value. The number given is 7, because the six
    // default folders exist.
    links[0].clear();
    panel_fixture p({}, links);
    p.press("new_button");
    QVERIFY(p.boxes.isEmpty());
    links[0] = "PROFILE 7";
    QCOMPARE(current_links(), links);
    QCOMPARE(p.events, QStringList({ "change:PROFILE 7", "set:PROFILE 7", "set:PROFILE 7" }));
}

void tst_main_left_profile::add_and_copy_limits()
{
    // 6 default folders and 7 more: 13 entries, New works, Copy does not.
    panel_fixture p({ "A", "B", "C", "D", "E", "F", "G" });
    // The copy would be named "PROFILE 1_01", so that name must be absent from the disk after the
    // refusal.
    p.press("copy_button");
    QVERIFY(!QFileInfo::exists(p.fx.path("/PROFILE/PROFILE 1_01")));
    QVERIFY(p.events.isEmpty());
    // Two more folders bring the 13 entries to 15, and the third press must then add nothing.
    p.press("new_button");
    p.press("new_button");
    QCOMPARE(profile_entries().size(), 15);
    // The two presses that worked left signals behind; without this the refused one could not be
    // told apart.
    p.events.clear();
    p.press("new_button");
    QCOMPARE(profile_entries().size(), 15);
    QVERIFY(p.events.isEmpty());
}

void tst_main_left_profile::copy_links_the_copy()
{
    panel_fixture p({ "Work" }, { "Work", "PROFILE 2", "PROFILE 3", "PROFILE 4", "PROFILE 5", "PROFILE 6" });
    p.press("copy_button");
    QCOMPARE(p.events, QStringList({ "change:Work_01", "set:Work_01" }));
    QCOMPARE(current_links().at(0), QString("Work_01"));
    QCOMPARE(p.folder("Work_01"), p.folder("Work"));

    // The slot links Work_01 by now, so this press copies Work_01. The number is counted up to
    // Work_02 and no second ending is added, as in "Work_01_01".
    p.press("copy_button");
    QCOMPARE(current_links().at(0), QString("Work_02"));
    QCOMPARE(p.folder("Work_02"), p.folder("Work"));
}

// A temporary that a kill during a save left in the profile, by this writer
// or the earlier one, is no data of it: the copy is made without it.
void tst_main_left_profile::copy_leaves_out_what_a_cut_short_write_left()
{
    panel_fixture p({ "Work" }, { "Work", "PROFILE 2", "PROFILE 3", "PROFILE 4", "PROFILE 5", "PROFILE 6" });
    // The two names differ in form: a hidden file that begins with a dot, and a settings file's
    // name with an ending added. snapshot() lists hidden files too, so neither could slip into the
    // copy unseen.
    const QStringList leftovers { QStringLiteral("/lightfile/pattern/.z9-ore-write-AbCdEf"),
                                  QStringLiteral("/lightfile/light_apply.ini.Xy12Zw") };
    for (const QString& leftover : leftovers)
        p.fx.put("/PROFILE/Work" + leftover, "[Setting]\n");
    p.press("copy_button");
    QCOMPARE(current_links().at(0), QString("Work_01"));
    QMap<QString, QByteArray> without_leftovers = p.folder("Work");
    // remove() returns how many keys it took out. A result of 1 proves that the leftover was
    // really in Work, and still is; otherwise the comparison below would show nothing.
    for (const QString& leftover : leftovers)
        QVERIFY(without_leftovers.remove(leftover) == 1);
    QCOMPARE(p.folder("Work_01"), without_leftovers);
}

void tst_main_left_profile::empty_or_unsafe_link_touches_nothing_data()
{
    // Each row is the raw text for key 1, put into the links file as it stands. Joined to the
    // PROFILE folder, "." names that folder itself, ".." the data folder, and "../system" the
    // folder with the links file.
    QTest::addColumn<QByteArray>("link");
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("empty") << QByteArray("1=\n");
    QTest::newRow("dot") << QByteArray("1=.\n");
    QTest::newRow("dot dot") << QByteArray("1=..\n");
    QTest::newRow("separator") << QByteArray("1=../system\n");
}

void tst_main_left_profile::empty_or_unsafe_link_touches_nothing()
{
    QFETCH(QByteArray, link);
    panel_fixture p({ "Work" });
    // The text is written directly, not through write_links, so that key 1 can be left out
    // altogether. The panel is already open, and selecting the slot again makes it take up the new
    // content.
    p.fx.put("/system/profile_connect.ini", "[Setting]\n" + link + "2=PROFILE 2\n");
    p.page->set_inster_left_profile_number(0);
    // Whatever the row holds, the slot shows an empty name. The three actions below then have no
    // folder to work on.
    QCOMPARE(p.items().first(), QString());
    const auto before = snapshot(data_folder);
    p.press("copy_button");
    p.press("delete_button");
    p.rename_to("Renamed");
    QCOMPARE(snapshot(data_folder), before);
    QVERIFY(p.events.isEmpty());
}

void tst_main_left_profile::copy_never_follows_a_linked_folder()
{
    panel_fixture p({}, { "Linked", "PROFILE 2", "PROFILE 3", "PROFILE 4", "PROFILE 5", "PROFILE 6" });
    make_folder_with_file(p.fx.path("/outside"));
    // The link is made after the panel opened, so the slot is selected again below. Its target
    // lies outside the PROFILE folder, where a copy that followed it would read.
    QVERIFY(QFile::link(p.fx.path("/outside"), p.fx.path("/PROFILE/Linked")));
    p.page->set_inster_left_profile_number(0);
    p.press("copy_button");
    QVERIFY(!QFileInfo::exists(p.fx.path("/PROFILE/Linked_01")));
    QCOMPARE(current_links().at(0), QString("Linked"));
    QVERIFY(p.events.isEmpty());
}

void tst_main_left_profile::delete_relinks_the_slot_default()
{
    panel_fixture p({ "Work" }, { "PROFILE 1", "PROFILE 2", "Work", "PROFILE 4", "PROFILE 5", "PROFILE 6" });
    p.page->set_inster_left_profile_number(2);
    p.press("delete_button");
    QVERIFY(!QFileInfo::exists(p.fx.path("/PROFILE/Work")));
    // Slot 2 gets PROFILE 3 back, which no other slot links, and that restores the default list as
    // a whole.
    QCOMPARE(current_links(), default_links);
    QCOMPARE(p.events, QStringList({ "change:PROFILE 3", "set:PROFILE 3" }));
    QCOMPARE(current_profile_name, QString("PROFILE 3"));
}

void tst_main_left_profile::delete_takes_free_defaults_in_turn()
{
    // Slot 1 holds PROFILE 1, the default of slot 0, so slot 0 must take another. PROFILE 2 and
    // PROFILE 3 are both linked by no slot, and PROFILE 3 is the one expected: the choice is not
    // simply the lowest free number.
    panel_fixture p({ "Work", "Other" }, { "Work", "PROFILE 1", "PROFILE 4", "PROFILE 5", "PROFILE 6", "Other" });
    p.press("delete_button");
    QVERIFY(!QFileInfo::exists(p.fx.path("/PROFILE/Work")));
    QCOMPARE(current_links().at(0), QString("PROFILE 3"));
    // The window is told of the folder taken, as when the slot takes its
    // own default.
    QCOMPARE(p.events, QStringList({ "change:PROFILE 3", "set:PROFILE 3" }));
    QCOMPARE(current_profile_name, QString("PROFILE 3"));
}

void tst_main_left_profile::delete_never_leaves_the_deleted_folder_current()
{
    // The slot's own default folder is gone from disk: the slot still takes
    // it, and the program stops using the deleted folder.
    panel_fixture p({ "Work" }, { "Work", "PROFILE 2", "PROFILE 3", "PROFILE 4", "PROFILE 5", "PROFILE 6" });
    // Its folder is missing on disk, yet no slot links the name PROFILE 1, so it still counts as
    // free for slot 0.
    QVERIFY(QDir(p.fx.path("/PROFILE/PROFILE 1")).removeRecursively());
    p.press("delete_button");
    QVERIFY(!QFileInfo::exists(p.fx.path("/PROFILE/Work")));
    QCOMPARE(current_links(), default_links);
    QCOMPARE(current_profile_name, QString("PROFILE 1"));
    QCOMPARE(p.events, QStringList({ "change:PROFILE 1", "set:PROFILE 1" }));
}

void tst_main_left_profile::delete_of_a_default_folder_says_why_data()
{
    QTest::addColumn<int>("slot");
    QTest::newRow("PROFILE 1") << 0;
    QTest::newRow("PROFILE 3") << 2;
    QTest::newRow("PROFILE 6") << 5;
}

// The trash icon on a built-in folder deletes nothing and says why.
void tst_main_left_profile::delete_of_a_default_folder_says_why()
{
    QFETCH(int, slot);
    panel_fixture p;
    p.page->set_inster_left_profile_number(slot);
    // Taken after the slot is selected, so that the comparison covers the press alone.
    const auto before = snapshot(data_folder);
    p.press("delete_button");
    QCOMPARE(snapshot(data_folder), before);
    QVERIFY(p.events.isEmpty());
    // The exact list also shows that no question came first, since a question would have been
    // recorded too. Slots count from 0 and names from 1: slot 2 gives "PROFILE 3".
    QCOMPARE(p.boxes, QStringList{ QStringLiteral("\"PROFILE %1\" is one of the six built-in profiles and cannot be "
                                                  "deleted.").arg(slot + 1) });
}

void tst_main_left_profile::delete_removes_a_link_not_its_target()
{
    panel_fixture p({}, { "Linked", "PROFILE 2", "PROFILE 3", "PROFILE 4", "PROFILE 5", "PROFILE 6" });
    make_folder_with_file(p.fx.path("/outside"));
    QVERIFY(QFile::link(p.fx.path("/outside"), p.fx.path("/PROFILE/Linked")));
    p.page->set_inster_left_profile_number(0);
    p.press("delete_button");
    // isSymLink looks at the link itself. exists() follows it, and would also be false for a link
    // left behind whose target had been deleted.
    QVERIFY(!QFileInfo(p.fx.path("/PROFILE/Linked")).isSymLink());
    QCOMPARE(snapshot(p.fx.path("/outside")).keys(), QStringList({ "/keep.txt" }));
    QCOMPARE(current_links().at(0), QString("PROFILE 1"));
}

void tst_main_left_profile::rename_refusals_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("wanted");
    // Only a part of the text is given, as the test looks for it inside the box's message.
    QTest::addColumn<QString>("told");   // what the warning says; "" no warning
    QTest::newRow("colon") << "Work" << "a:b"
                           << "cannot contain any of these characters: [*] [|] [\\] [:] [<] [>] [?] [/] [\"]";
    QTest::newRow("default name") << "Work" << "PROFILE 2" << "\"PROFILE 2\" is kept for the program's own use";
    QTest::newRow("empty") << "Work" << "" << "cannot be empty";
    QTest::newRow("other folder") << "Work" << "Game" << "\"Game\" exists already";
    QTest::newRow("unchanged") << "Work" << "Work" << "";
    // Two dots get the message for an empty name, while "../Work" in the next row is refused for
    // its separator.
    QTest::newRow("dot dot") << "Work" << ".." << "cannot be empty";
    QTest::newRow("separator") << "Work" << "../Work" << "cannot contain";
    QTest::newRow("default folder") << "PROFILE 4" << "Office" << "\"PROFILE 4\" cannot be renamed";
}

void tst_main_left_profile::rename_refusals()
{
    QFETCH(QString, current);
    QFETCH(QString, wanted);
    QFETCH(QString, told);
    // PROFILE 4 is left out of the other five links, because the last row makes it the current
    // folder; listed there too, it would be linked by two slots.
    panel_fixture p({ "Work", "Game" }, { current, "PROFILE 2", "PROFILE 3", "PROFILE 5", "PROFILE 6", "PROFILE 1" });
    const auto before = snapshot(data_folder);
    p.rename_to(wanted);
    // The field goes back to the folder's real name, also where no box is shown.
    QCOMPARE(p.name_edit()->text(), current);
    QCOMPARE(snapshot(data_folder), before);
    QVERIFY(p.events.isEmpty());
    if (told.isEmpty()) {
        QVERIFY(p.boxes.isEmpty());
    } else {
        QCOMPARE(p.boxes.size(), 1);
        QVERIFY2(p.boxes.first().contains(told), qPrintable(p.boxes.first()));
    }
}

// Delete asks first, naming the folder; No keeps everything as it was.
void tst_main_left_profile::delete_asks_first()
{
    panel_fixture p({ "Work" }, { "Work", "PROFILE 2", "PROFILE 3", "PROFILE 4", "PROFILE 5", "PROFILE 6" });
    // The handler reads `answer` when a box appears, so setting it after the fixture is built is
    // in time.
    p.answer = QMessageBox::No;
    const auto before = snapshot(data_folder);
    p.press("delete_button");
    QCOMPARE(p.boxes.size(), 1);
    QVERIFY2(p.boxes.first().startsWith(QStringLiteral("Delete the profile \"Work\"?")), qPrintable(p.boxes.first()));
    QCOMPARE(snapshot(data_folder), before);
    QVERIFY(p.events.isEmpty());
    QCOMPARE(p.name_edit()->text(), QString("Work"));

    // The keyboard switches to profile 2 while the question is open: the
    // answer was about Work in profile 1, so nothing is deleted.
    message_box::set_handler([&p](const message_box::request& box) {
        p.boxes.append(box.text);
        // Switches the slot from inside the question, while the delete is still waiting for its
        // answer. Yes is returned, so nothing but the panel's own check after the question can
        // keep Work.
        p.page->set_inster_left_profile_number(1);
        return QMessageBox::Yes;
    });
    p.press("delete_button");
    QCOMPARE(p.boxes.size(), 2);
    QCOMPARE(snapshot(data_folder), before);
    QVERIFY(p.events.isEmpty());

    p.answer = QMessageBox::Yes;
    // With slot 0 selected again and a plain Yes, the same press deletes Work. This shows that the
    // two refusals came from the answer and the switch, not from the folder.
    message_box::set_handler([&p](const message_box::request&) { return p.answer; });
    p.page->set_inster_left_profile_number(0);
    p.press("delete_button");
    QVERIFY(!QFileInfo::exists(p.fx.path("/PROFILE/Work")));
}

void tst_main_left_profile::rename_moves_and_relinks()
{
    panel_fixture p({ "Work", "Game" }, { "Work", "PROFILE 2", "PROFILE 3", "PROFILE 4", "PROFILE 5", "PROFILE 6" });
    const auto content = p.folder("Work");
    p.rename_to("Office");
    QVERIFY(!QFileInfo::exists(p.fx.path("/PROFILE/Work")));
    QCOMPARE(p.folder("Office"), content);
    QCOMPARE(current_links().at(0), QString("Office"));
    QCOMPARE(current_profile_name, QString("Office"));
    QCOMPARE(p.name_edit()->text(), QString("Office"));
    // A rename changes the link and the global name but sends neither signal, unlike choosing,
    // copying or deleting.
    QVERIFY(p.events.isEmpty());

    // The list reacts again after a rename.
    p.choose("Game");
    QCOMPARE(p.events, QStringList({ "change:Game", "set:Game" }));
}

void tst_main_left_profile::rename_refused_by_the_file_system_is_not_linked_data()
{
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("told");
    const QString protected_folder = "Not renamed: the profile \"Work\". Its folder cannot be renamed in the PROFILE "
                                     "folder of the program's data folder (write-protected).";
    QTest::newRow("PROFILE write-protected") << "protected" << protected_folder;
    QTest::newRow("the profile's folder immutable") << "immutable" << protected_folder;
    // The name used is 300 characters long, while common Linux file systems take at most 255 bytes
    // in a name.
    QTest::newRow("a name too long for the file system")
        << "long" << "Not renamed: the profile \"Work\". The new name is too long for the file system.";
}

// The file system refuses a name the panel allows: the folder keeps its
// name and its link, and one box says what was not renamed and why.
void tst_main_left_profile::rename_refused_by_the_file_system_is_not_linked()
{
    QFETCH(QString, refusal);
    QFETCH(QString, told);
    panel_fixture p({ "Work" }, { "Work", "PROFILE 2", "PROFILE 3", "PROFILE 4", "PROFILE 5", "PROFILE 6" });
    const QString root = p.fx.path("/PROFILE");
    const QString work = p.fx.path("/PROFILE/Work");
    QString wanted = "Office";
    if (refusal == QLatin1String("protected")) {
        QVERIFY(write_protect(root));
        // Recorded at once, so that the destructor gives the write bit back even if a check below
        // ends the test early.
        p.protected_folder = root;
    } else if (refusal == QLatin1String("long")) {
        wanted = QString(300, QLatin1Char('x'));
    } else if (!set_inode_flag(work, FS_IMMUTABLE_FL, true)) {
        QSKIP("inode flags need root and a file system that keeps them");
    }
    // Declared after p and so run before p is destroyed, also when a failed check returns early.
    // An immutable folder could not be removed or changed until the flag is off.
    const auto unflag = qScopeGuard([&] {
        if (refusal == QLatin1String("immutable"))
            set_inode_flag(work, FS_IMMUTABLE_FL, false);
    });
    // Taken once the refusal is set up. A snapshot holds paths and contents, not permissions or
    // flags, so these cannot disturb the comparison.
    const auto before = snapshot(p.fx.path(""));
    p.rename_to(wanted);
    QCOMPARE(p.boxes, QStringList { told });
    QCOMPARE(snapshot(p.fx.path("")), before);
    QCOMPARE(current_links().at(0), QString("Work"));
    QCOMPARE(p.name_edit()->text(), QString("Work"));
    QVERIFY(p.events.isEmpty());
}

void tst_main_left_profile::without_a_data_folder_the_panel_tells_why_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("told");
    // The cause is the same for every action, so the rows differ only in their first sentence.
    const QString why = " No profile folder is linked to this profile (the program's data folder is missing or "
                        "cannot be written).";
    QTest::newRow("copy") << "copy" << "Nothing was copied." + why;
    QTest::newRow("delete") << "delete" << "Nothing was deleted." + why;
    QTest::newRow("rename") << "rename" << "Nothing was renamed." + why;
    QTest::newRow("export") << "export" << "Nothing was exported." + why;
    QTest::newRow("add") << "add" << "Nothing was added." + why;
    QTest::newRow("import") << "import" << "Nothing was imported." + why;
}

// With no data folder the slot links no folder: whatever the user presses
// does nothing, and one box says why.
void tst_main_left_profile::without_a_data_folder_the_panel_tells_why()
{
    QFETCH(QString, action);
    QFETCH(QString, told);
    panel_fixture p(panel_fixture::without_data_folder {});
    QCOMPARE(p.items(), QStringList { QString() });
    // The data folder's path is a file here and cannot be listed, so its parent is compared. That
    // also catches anything written beside it.
    const QString outer = QFileInfo(p.fx.path("")).absolutePath();
    const auto before = snapshot(outer);
    bool asked = false;
    file_dialog::set_handler([&](const file_dialog::request&) {
        asked = true;
        // A usable path is returned, so that export or import would go on if the dialog opened;
        // `asked` then shows that the panel stopped before that.
        return outer + "/Night.ini";
    });
    // Rename goes through the name field. The others press a button named after the action, as in
    // "copy_button", except that "add" belongs to "new_button".
    if (action == QLatin1String("rename"))
        p.rename_to("Work");
    else
        p.press(qPrintable((action == QLatin1String("add") ? QStringLiteral("new") : action) + "_button"));

    QCOMPARE(p.boxes, QStringList { told });
    QVERIFY(!asked);
    QCOMPARE(snapshot(outer), before);
    QCOMPARE(current_profile_name, QString());
    QVERIFY(p.events.isEmpty());
}

void tst_main_left_profile::links_that_cannot_be_saved_keep_every_folder_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("rename") << "rename";
    QTest::newRow("delete") << "delete";
    QTest::newRow("choose") << "choose";
    QTest::newRow("add") << "add";
    QTest::newRow("copy") << "copy";
}

// A write-protected profile_connect.ini (root included): a rename or delete
// would leave the slot naming a folder that is gone, so the folder stays as
// it is; a folder chosen is not linked, and none is made for a link (add,
// copy). The user is told each time.
void tst_main_left_profile::links_that_cannot_be_saved_keep_every_folder()
{
    QFETCH(QString, action);
    const QStringList links{ "Work", "PROFILE 2", "PROFILE 3", "PROFILE 4", "PROFILE 5", "PROFILE 6" };
    panel_fixture p({ "Work", "Game" }, links);
    // Taken before the file is protected, which is all the same to a snapshot, as the content does
    // not change.
    const auto before = snapshot(p.fx.path(""));
    QVERIFY(write_protect(p.fx.path("/system/profile_connect.ini")));
    if (action == QLatin1String("rename"))
        p.rename_to("Office");
    else if (action == QLatin1String("delete"))
        p.press("delete_button");
    else if (action == QLatin1String("add"))
        p.press("new_button");
    else if (action == QLatin1String("copy"))
        p.press("copy_button");
    else
        p.choose("Game");

    // One box is expected for delete as well, though its question would be recorded too: the links
    // file has to be found unwritable before the user is asked.
    QCOMPARE(p.boxes, QStringList{ "Not saved: the profile links. The file system/profile_connect.ini in the "
                                   "program's data folder cannot be written (write-protected, or the disk is full). "
                                   "The profiles stay as they were." });
    QCOMPARE(snapshot(p.fx.path("")), before);
    QCOMPARE(current_links(), links);
    QCOMPARE(current_profile_name, QString("Work"));
    QCOMPARE(p.name_edit()->text(), QString("Work"));
    QVERIFY(p.events.isEmpty());
}

void tst_main_left_profile::links_refused_after_the_check_keep_every_folder_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("delete, links protected while the question is open") << "delete";
    QTest::newRow("copy, disk full once the copy is made") << "copy";
    QTest::newRow("rename, disk full once the folder is renamed") << "rename";
}

// The links file could be written when asked, but not when written: the
// folder to delete stays whole, the copy made for the link goes again, the
// renamed folder takes its name back, and the notice saying that the
// profiles stay as they were is true.
void tst_main_left_profile::links_refused_after_the_check_keep_every_folder()
{
    QFETCH(QString, action);
    const QStringList links{ "Work", "PROFILE 2", "PROFILE 3", "PROFILE 4", "PROFILE 5", "PROFILE 6" };
    panel_fixture p({ "Work" }, links);
    const auto before = snapshot(p.fx.path(""));
    const QString links_file = p.fx.path("/system/profile_connect.ini");
    if (action == QLatin1String("delete")) {
        // Replaces the fixture's handler to protect the links file while the question is open. The
        // check made before asking has passed by then, so only the write itself can fail.
        message_box::set_handler([&](const message_box::request& box) {
            p.boxes.append(box.text);
            if (!box.buttons.testFlag(QMessageBox::Yes))
                return QMessageBox::Ok;
            write_protect(links_file);
            return QMessageBox::Yes;
        });
        p.press("delete_button");
    } else {
        // Room for the copied file, not for the links.
        const file_size_limit full_disk(40);
        // Under the limit of 40 the four bytes of keep.txt fit, but the links do not: five lines
        // such as "2=PROFILE 2" take 60 with their line ends. The limit object lives to the end of
        // this block, so the checks below run without it.
        if (action == QLatin1String("copy"))
            p.press("copy_button");
        else
            p.rename_to("Office");
    }

    // One box for the one cause, after the question where there was one.
    QCOMPARE(p.boxes.size(), action == QLatin1String("delete") ? 2 : 1);
    QCOMPARE(p.boxes.last(), QString("Not saved: the profile links. The file system/profile_connect.ini in the "
                                     "program's data folder cannot be written (write-protected, or the disk is "
                                     "full). The profiles stay as they were."));
    // Shows that the step already taken was undone: no Work_01 remains after the copy, and the
    // folder is called Work again, not Office, after the rename.
    QCOMPARE(snapshot(p.fx.path("")), before);
    QCOMPARE(current_links(), links);
    QCOMPARE(current_profile_name, QString("Work"));
    QCOMPARE(p.items().first(), QString("Work"));
    QVERIFY(p.events.isEmpty());
}

void tst_main_left_profile::delete_of_a_folder_removable_in_part_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("flag");
    // Tells whether the obstacle can be found before anything is removed, which decides between
    // the two outcomes checked in the test.
    QTest::addColumn<bool>("seen_before");
    QTest::newRow("immutable file") << "/macro/macro_file.ini" << int(FS_IMMUTABLE_FL) << true;
    QTest::newRow("immutable folder") << "/lightfile/pattern" << int(FS_IMMUTABLE_FL) << true;
    // Only the removal tells an append-only file.
    QTest::newRow("append-only file") << "/macro/macro_file.ini" << int(FS_APPEND_FL) << false;
}

// A folder that can be removed only in part is left whole, and told, where
// that shows beforehand; otherwise the slot is relinked as after a whole
// delete, and the user learns what is left and that no profile names it.
void tst_main_left_profile::delete_of_a_folder_removable_in_part()
{
    QFETCH(QString, entry);
    QFETCH(int, flag);
    QFETCH(bool, seen_before);
    const QStringList links{ "Work", "PROFILE 2", "PROFILE 3", "PROFILE 4", "PROFILE 5", "PROFILE 6" };
    panel_fixture p({}, links);
    // Work is a full copy of a default profile, because the entries to be flagged must exist in
    // it. The fixture's own folders hold nothing but keep.txt.
    QVERIFY(copy_directory(p.fx.path("/PROFILE/PROFILE 1"), p.fx.path("/PROFILE/Work")));
    const QString flagged = p.fx.path("/PROFILE/Work" + entry);
    if (!set_inode_flag(flagged, flag, true))
        QSKIP("inode flags need root and a file system that keeps them");
    // Takes the flag off before p is destroyed, on every way out of the test. A flagged entry
    // would otherwise resist removal.
    const auto unflag = qScopeGuard([&] { set_inode_flag(flagged, flag, false); });
    const auto before = snapshot(p.fx.path(""));
    p.press("delete_button");

    if (seen_before) {
        // The exact list holds no question, so the obstacle was found before the user was asked.
        QCOMPARE(p.boxes, QStringList{ "Not deleted: the profile \"Work\". Some of its files or folders cannot be "
                                       "removed (write-protected). The profiles stay as they were." });
        QCOMPARE(snapshot(p.fx.path("")), before);
        QCOMPARE(current_links(), links);
        QCOMPARE(current_profile_name, QString("Work"));
        QVERIFY(p.events.isEmpty());
    } else {
        // The question comes first, then the notice about what could not be removed.
        QCOMPARE(p.boxes.size(), 2);
        QCOMPARE(p.boxes.last(), QString("The profile \"Work\" was deleted only in part: some of its files or "
                                         "folders could not be removed. What is left of it stays in the PROFILE "
                                         "folder of the program's data folder, linked to no profile."));
        QVERIFY(QFileInfo::exists(flagged));
        QCOMPARE(current_links(), default_links);
        QCOMPARE(current_profile_name, QString("PROFILE 1"));
        QCOMPARE(p.events, QStringList({ "change:PROFILE 1", "set:PROFILE 1" }));
        // What is left of Work is still in the PROFILE folder, so it shows up as an unlinked entry
        // below the slot's new folder.
        QCOMPARE(p.items(), QStringList({ "PROFILE 1", "Work" }));
    }
}

void tst_main_left_profile::export_through_the_dialog()
{
    panel_fixture p;
    file_dialog::request asked;
    QString answer;
    // Both variables are captured by reference, so the test can set another answer between two
    // presses. The first press finds it empty, as when the user cancels.
    file_dialog::set_handler([&](const file_dialog::request& r) {
        asked = r;
        return answer;
    });
    p.press("export_button");
    QVERIFY(asked.kind == file_dialog::purpose::save);
    QCOMPARE(asked.parent, p.page.get());
    QCOMPARE(asked.caption, QString("Save As"));
    QCOMPARE(asked.filter, QString("Comma Separated Values (*.ini)"));
    // The folder does not exist yet, and snapshot() gives an empty map for that. It is made only
    // below, for the export that succeeds.
    QVERIFY(snapshot(p.fx.path("/out")).isEmpty());

    QDir().mkpath(p.fx.path("/out"));
    answer = p.fx.path("/out/Night.ini");
    p.press("export_button");
    QCOMPARE(p.fx.file("/out/Night.ini"), profile_export_text("PROFILE 1"));
    QVERIFY(p.events.isEmpty());
}

void tst_main_left_profile::import_through_the_dialog()
{
    panel_fixture p;
    QDir().mkpath(p.fx.path("/in"));
    // Exported under another name than its profile, to show that the imported profile is named
    // after the file: Night.ini becomes "Night".
    QVERIFY(export_profile_file("PROFILE 2", p.fx.path("/in/Night.ini")));
    file_dialog::request asked;
    QString answer;
    file_dialog::set_handler([&](const file_dialog::request& r) {
        asked = r;
        return answer;
    });
    p.press("import_button");
    QVERIFY(asked.kind == file_dialog::purpose::open);
    QCOMPARE(asked.caption, QString("Open file"));
    QCOMPARE(asked.filter, QString("Zq Files(*.ini)"));
    QVERIFY(p.events.isEmpty());

    answer = p.fx.path("/in/Night.ini");
    p.press("import_button");
    QCOMPARE(profile_export_text("Night"), profile_export_text("PROFILE 2"));
    // An import links nothing. Night is listed as an unlinked entry, and the slot keeps PROFILE 1,
    // so no change is sent.
    QCOMPARE(current_links(), default_links);
    QCOMPARE(p.items(), QStringList({ "PROFILE 1", "Night" }));
    QCOMPARE(p.events, QStringList({ "set:PROFILE 1" }));

    // A second import of the same name changes nothing but still refreshes.
    const auto before = snapshot(data_folder);
    // The name is taken now, so the existing folder must keep its content, while the signal still
    // comes a second time.
    p.press("import_button");
    QCOMPARE(snapshot(data_folder), before);
    QCOMPARE(p.events, QStringList({ "set:PROFILE 1", "set:PROFILE 1" }));
}

void tst_main_left_profile::link_name_comes_from_memory()
{
    panel_fixture p;
    // Written behind the open panel's back: slot 1 is "Other" on disk, but the call below must
    // still give PROFILE 2, as read when the panel opened.
    write_links({ "PROFILE 1", "Other" });
    p.page->set_profile_link_file_name(1);
    QCOMPARE(current_profile_name, QString("PROFILE 2"));
    // An index past the end takes the last slot: 9 is treated as 5, which gives PROFILE 6.
    p.page->set_profile_link_file_name(9);
    QCOMPARE(current_profile_name, QString("PROFILE 6"));
}

void tst_main_left_profile::texts_follow_the_language()
{
    panel_fixture p;
    const auto label_texts = [&p] {
        QStringList texts;
        for (const QLabel* label : p.page->findChildren<QLabel*>())
            texts.append(label->text());
        return texts;
    };
    QCOMPARE(label_texts(), QStringList({ "SELECT PROFILE", "PROFILE NAME" }));
    QTranslator german;
    // The translation is looked up below the folder named by this environment variable, so the
    // test needs it set to a folder that holds Language/ge.qm.
    QVERIFY(german.load(qEnvironmentVariable("Z9_PROGRAM_DIR") + "/Language/ge.qm"));
    QCoreApplication::installTranslator(&german);
    p.page->change_language_left_profile();
    // Removed before the checks, since a failed one returns at once and must not leave German on
    // for later tests. The labels keep the texts they were given.
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(label_texts(), QStringList({ "PROFIL WÄHLEN", "PROFILNAME" }));
    // The line fits its row (give or take the pixel of leading): the dots over Ä show.
    for (const QLabel* label : p.page->findChildren<QLabel*>())
        QVERIFY2(QFontMetrics(label->font()).height() <= label->height() + 1, qPrintable(label->text()));
    QCOMPARE(p.page->findChild<QPushButton*>("delete_button")->toolTip(), QString("Löschen"));
}

// The real question: a "y" typed for another window deletes nothing, and
// Escape keeps the profile.
void tst_main_left_profile::delete_question_takes_no_letter()
{
    panel_fixture p({ "Work" }, { "Work", "PROFILE 2", "PROFILE 3", "PROFILE 4", "PROFILE 5", "PROFILE 6" });
    // Takes away the fixture's handler so that the real question appears; `boxes` therefore stays
    // empty in this test.
    message_box::set_handler({});
    p.page->show();
    const auto before = snapshot(data_folder);
    // Has to exist before the press, which does not come back until the question is closed. What
    // it saw is read afterwards.
    bare_letter_probe user;
    p.press("delete_button");
    QVERIFY(user.typed());
    QVERIFY(user.text().startsWith(QStringLiteral("Delete the profile \"Work\"?")));
    QVERIFY(user.held());
    QCOMPARE(snapshot(data_folder), before);
    QVERIFY(p.events.isEmpty());
}

// Supplies main() with the application object that widgets need. The .moc file is included below
// because the class with Q_OBJECT is declared in a .cpp file and not in a header.
QTEST_MAIN(tst_main_left_profile)
#include "tst_main_left_profile.moc"
