#include "tests/shelllogic/profile_agreement.h"

#include "app/globals.h"
#include "app/main_control_view.h"
#include "storage/breadcrumbs.h"
#include "storage/data_paths.h"
#include "storage/first_run_data.h"
#include "storage/profile_folders.h"
#include "storage/readini.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using profile_agreement::page_ready;
using profile_agreement::put_profile;
using profile_agreement::stored_kind;

namespace {

constexpr int key_a = 0x04, key_b = 0x05, key_c = 0x06, key_e = 0x08, key_j = 0x0D;
constexpr int disable = key_assign_table::kind_disable;
const QString work_folder = QStringLiteral("Work");
const QString play = QStringLiteral("Play");
const QString refused_text = QStringLiteral("did not take the key assignment");
const QString moved_text = QStringLiteral("Nothing was applied: the profile changed");

using folders = QMap<QString, QMap<QString, QByteArray>>;

// Every file of every folder in PROFILE, by folder and path inside it.
folders all_folders()
{
    folders all;
    const QStringList names =
        QDir(data_folder + QStringLiteral("/PROFILE")).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names)
        all.insert(name, folder_bytes(name));
    return all;
}

bool on_disk(const QString& folder)
{
    return QFileInfo::exists(data_folder + QStringLiteral("/PROFILE/") + folder);
}

// The first folder that differs from what it should hold, or "".
QString folders_against(const folders& expected, const folders& now = all_folders())
{
    for (auto f = expected.cbegin(); f != expected.cend(); ++f) {
        if (!now.contains(f.key()))
            return f.key() + QStringLiteral(" is missing");
        if (now.value(f.key()) != f.value())
            return f.key() + QStringLiteral(" holds other files or bytes");
    }
    for (auto f = now.cbegin(); f != now.cend(); ++f)
        if (!expected.contains(f.key()))
            return f.key() + QStringLiteral(" is on disk");
    return {};
}

keyboard_keys no_keys()
{
    keyboard_keys keys;
    keys.remap.fill(0xFF);
    return keys;
}

} // namespace

// Work the key page recorded for a profile folder and does later (a
// put-back being retried, an APPLY waiting, retried or in its hold, the
// title-bar Reset, the start-up put-back) follows what became of the folder
// meanwhile: after a rename it is done and stored under the new name; after
// a DELETE nothing of it is stored anywhere, no deleted folder comes back,
// and the keyboard's profile gets the folder its slot links now. Through
// the real window on the emulated keyboard, on short times.
class tst_profile_work_follows : public shell_window_fixture
{
    Q_OBJECT
public:
    tst_profile_work_follows()
        : shell_window_fixture(short_keyboard_times())
    {
    }

private slots:
    void work_follows_the_profile_folder_data();
    void work_follows_the_profile_folder();

private:
    // Slot 1 links Work (A disabled); `freed` (E disabled) is the only
    // default folder no slot links, so a DELETE gives it to slot 1; for
    // PROFILE 2, slot 2 links PROFILE 1. The keyboard holds the same.
    void prepare(const QString& freed);
    // The work under way, told in the notices the user saw.
    void start_work(const QString& what, QStringList& notices);
    void change_folder(const QString& change);
    // The window agrees with the files: the page holds `folder`, its slot's,
    // and the keyboard's `which` copies hold every slot's folder.
    void wait_for_agreement(const QString& folder, copies which = copies::both);
    void check_agreement(const QString& folder, const folders& expected);
};

void tst_profile_work_follows::prepare(const QString& freed)
{
    data_folder = default_data_folder();
    QVERIFY(prepare_data_folder());
    QVERIFY(copy_directory(data_file_path(QStringLiteral("/system/DEF PROFILE")), profile_folder(work_folder)));
    readini_map links;
    for (int slot = 0; slot < profile_slot_count; ++slot)
        links[QStringLiteral("profile_file")][QString::number(slot + 1)] = default_profile_name(slot);
    links[QStringLiteral("profile_file")][QStringLiteral("1")] = work_folder;
    if (freed == QLatin1String("PROFILE 2"))
        links[QStringLiteral("profile_file")][QStringLiteral("2")] = QStringLiteral("PROFILE 1");
    QVERIFY(readini::write_profile_connect(links));
    // The keyboard's profile 2 holds its folder's keys (none), not E.
    put_profile(freed, 1, { { key_e, disable } });
    keyboard().with_firmware([](KeyboardFirmware& firmware) { firmware.profiles[1] = firmware.flash[1] = {}; });
    put_profile(work_folder, 0, { { key_a, disable } });
    QCOMPARE(keyboard_against_files(), QString());
}

void tst_profile_work_follows::start_work(const QString& what, QStringList& notices)
{
    if (what == QLatin1String("start-up put-back")) {
        // The program ended before slot 1 was put back; its keyboard waits
        // on the put-back's profile long enough for the user's click.
        QVERIFY(readini::write_log_int(QLatin1String(breadcrumb::put_back_key), QStringLiteral("1")));
        keyboard_times slow = short_keyboard_times();
        slow.reset_pause = std::chrono::milliseconds(2000);
        keyboard_times::set_for_tests(slow);
        window_ = std::make_unique<NIMBProRGB>(nullptr, 0);
        // The handshake selects profile 1 once; the put-back selects it
        // again and waits there before it clears it.
        QTRY_VERIFY2_WITH_TIMEOUT(profile_commands(since_last_hello()).count("51 00 00") >= 2
                                      && keyboard().count_commands(0x50, 0x10) == 0,
                                  "the start-up put-back did not begin", 10000);
        keyboard_times::set_for_tests(short_keyboard_times());
        return;
    }
    build_window();
    home_view* keys = page<home_view>();
    QTRY_VERIFY_WITH_TIMEOUT(page_ready(*keys), 10000);
    if (what == QLatin1String("Reset")) {
        // The Reset runs up to its first pause at once.
        emit page<main_control_view>()->main_control_re_btn();
        return;
    }
    if (what == QLatin1String("APPLY in its hold")) {
        profile_agreement::apply_to_key(*keys, key_b, key_assign_table::kind_key_function);
        return;
    }
    keyboard().set_writes_stalled(true);
    if (what == QLatin1String("APPLY retried")) {
        profile_agreement::apply_to_key(*keys, key_b, disable);
        QTRY_VERIFY_WITH_TIMEOUT(keyboard().timed_out_writes() > 0, 10000);
        return;
    }
    // J -> Disable is refused: slot 1 is owed its folder, whose put-back is
    // tried while the keyboard stalls.
    profile_agreement::apply_to_key(*keys, key_j, disable);
    QTRY_COMPARE_WITH_TIMEOUT(notices.size(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(keys->sending(), 10000);
    if (what == QLatin1String("APPLY waiting")) {
        profile_agreement::apply_to_key(*keys, key_b, disable);
        QVERIFY2(!keys->apply_button()->isEnabled(), "the APPLY does not wait");
    }
}

void tst_profile_work_follows::change_folder(const QString& change)
{
    auto* panel = page<main_left_profile>();
    if (change == QLatin1String("rename")) {
        auto* name = panel->findChild<QLineEdit*>(QStringLiteral("profile_name_edit"));
        name->setText(play);
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY2(on_disk(play), "the profile was not renamed");
    } else {
        panel->findChild<QPushButton*>(QStringLiteral("delete_button"))->click();
    }
    QVERIFY2(!on_disk(work_folder), "Work is still there");
}

void tst_profile_work_follows::wait_for_agreement(const QString& folder, copies which)
{
    home_view* keys = page<home_view>();
    QTRY_VERIFY2_WITH_TIMEOUT(page_ready(*keys) && page_against_file(*keys, folder).isEmpty()
                                  && keyboard_against_files(which).isEmpty(),
                              qPrintable(QStringLiteral("no agreement on %1: page %2, keyboard %3, APPLY %4")
                                             .arg(folder, page_against_file(*keys, folder),
                                                  keyboard_against_files(which))
                                             .arg(keys->apply_button()->isEnabled() ? "offered" : "not offered")),
                              20000);
}

void tst_profile_work_follows::check_agreement(const QString& folder, const folders& expected)
{
    QCOMPARE(readini::readini_profile_connect()[0], folder);
    QCOMPARE(current_profile_name, folder);
    QCOMPARE(profile_panel_folder(), folder);
    QCOMPARE(keyboard().firmware().profile, 0);
    QCOMPARE(page_against_file(*page<home_view>(), folder), QString());
    QCOMPARE(keyboard_against_files(), QString());
    QCOMPARE(folders_against(expected), QString());
    QVERIFY2(!on_disk(work_folder), "the deleted or renamed folder Work is back");
}

void tst_profile_work_follows::work_follows_the_profile_folder_data()
{
    QTest::addColumn<QString>("change");   // delete or rename, of Work
    QTest::addColumn<QString>("freed");    // the folder a DELETE gives slot 1
    QTest::addColumn<QString>("work");     // what is under way for Work
    // Each executable takes two kinds of work, so each stays short.
    const QStringList works { QStringLiteral("put-back retried"), QStringLiteral("APPLY waiting"),
                              QStringLiteral("APPLY retried"), QStringLiteral("APPLY in its hold"),
                              QStringLiteral("Reset"), QStringLiteral("start-up put-back") };
    for (const QString& w : works.mid(2 * WORK_GROUP, 2)) {
        QTest::addRow("DELETE, another default, %s", qPrintable(w)) << "delete" << "PROFILE 2" << w;
        QTest::addRow("DELETE, own default, %s", qPrintable(w)) << "delete" << "PROFILE 1" << w;
        QTest::addRow("rename, %s", qPrintable(w)) << "rename" << "PROFILE 1" << w;
    }
}

// Work for Work is under way; Work is deleted (Yes) or renamed to Play, and
// the keyboard takes output again. Every folder holds what it should (the
// work stored in Play, or nowhere), the page shows its folder's file, the
// keyboard's RAM and flash hold the folders the slots link, Work is not back
// on disk; an APPLY not made is told. So again after one more APPLY and a
// restart of the window.
void tst_profile_work_follows::work_follows_the_profile_folder()
{
    QFETCH(QString, change);
    QFETCH(QString, freed);
    QFETCH(QString, work);

    QStringList notices;
    answer_yes_noting_notices(notices);
    prepare(freed);
    if (QTest::currentTestFailed())
        return;
    const folders before = all_folders();
    start_work(work, notices);
    if (QTest::currentTestFailed())
        return;
    home_view* keys = page<home_view>();
    QVERIFY2(keys->sending(), "the work was not under way when the folder changed");
    change_folder(change);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(keys->sending(), "the work was no longer under way when the folder changed");
    // A put-back is tried once more after the change; the APPLY retried
    // gets the keyboard back before its last attempt.
    if (work == QLatin1String("put-back retried") || work == QLatin1String("APPLY waiting")) {
        const int timeouts = keyboard().timed_out_writes();
        QTRY_VERIFY_WITH_TIMEOUT(keyboard().timed_out_writes() > timeouts, 10000);
    }
    keyboard().set_writes_stalled(false);
    const bool renamed = change == QLatin1String("rename");
    const QString folder = renamed ? play : freed;
    // The Reset saves nothing to flash, which keeps the keys until the next
    // APPLY saves it.
    const bool reset = work == QLatin1String("Reset");
    wait_for_agreement(folder, reset ? copies::working : copies::both);
    if (QTest::currentTestFailed())
        return;

    // What the folders should hold: Play is Work renamed, with the work
    // stored in it; nothing is stored for a deleted folder. The files the
    // work rewrites are compared by the keys they hold.
    const bool applied_to_play = renamed && work.startsWith(QLatin1String("APPLY"));
    const auto compared = [&](folders all) {
        for (auto f = all.begin(); f != all.end(); ++f) {
            if (reset && f.key() != freed)
                f.value().clear();
            else if (applied_to_play && f.key() == play)
                f.value().remove(QStringLiteral("macro/macro_file.ini"));
        }
        return all;
    };
    folders expected = before;
    expected.remove(work_folder);
    if (renamed)
        expected.insert(play, before.value(work_folder));
    QCOMPARE(folders_against(compared(expected), compared(all_folders())), QString());
    if (reset) {
        // Every folder linked at the click has its keys cleared.
        const std::array<QString, profile_slot_count> links = readini::readini_profile_connect();
        for (const QString& linked : links)
            if (linked != freed)
                QVERIFY2(keys_of(linked) == no_keys(), qPrintable(linked + QStringLiteral(" keeps keys")));
    }
    if (applied_to_play) {
        QCOMPARE(stored_kind(play, key_a), QStringLiteral("7"));
        QCOMPARE(stored_kind(play, key_b), work == QLatin1String("APPLY in its hold") ? QStringLiteral("4")
                                                                                       : QStringLiteral("7"));
    } else {
        QCOMPARE(stored_kind(folder, key_b), QStringLiteral("0"));
    }
    QCOMPARE(readini::readini_profile_connect()[0], folder);
    QCOMPARE(current_profile_name, folder);
    QCOMPARE(profile_panel_folder(), folder);
    QCOMPARE(keyboard().firmware().profile, 0);

    // The user's APPLY not made is told; work the program does by itself is
    // not told as the user's.
    QStringList told;
    if (work == QLatin1String("put-back retried") || work == QLatin1String("APPLY waiting"))
        told << refused_text;
    if (work == QLatin1String("APPLY waiting") && !renamed)
        told << moved_text;
    QTRY_VERIFY2(notices.size() == told.size(), qPrintable(notices.join(QStringLiteral(" / "))));
    for (int n = 0; n < told.size(); ++n)
        QVERIFY2(notices.at(n).contains(told.at(n)), qPrintable(notices.at(n)));

    // One more APPLY lands in the slot's folder; after a restart the window,
    // the keyboard and the files still agree.
    profile_agreement::apply_and_wait(*keys, key_c, disable);
    wait_for_agreement(folder);
    QCOMPARE(stored_kind(folder, key_c), QStringLiteral("7"));
    const folders applied_once_more = all_folders();
    start_again_on_the_same_keyboard();
    wait_for_agreement(folder);
    if (QTest::currentTestFailed())
        return;
    check_agreement(folder, applied_once_more);
    QTRY_VERIFY2(notices.size() == told.size(), qPrintable(notices.join(QStringLiteral(" / "))));
}

QTEST_MAIN(tst_profile_work_follows)
#include "tst_profile_work_follows.moc"
