#include "app/globals.h"
#include "keys/home_gameing_view.h"
#include "keys/home_launch_application_view.h"
#include "keys/home_media_view.h"
#include "keys/home_macro_view.h"
#include "keys/home_signle_view.h"
#include "layouts/key_show_img.h"
#include "layouts/key_table.h"
#include "layouts/keyboard_key_view.h"
#include "layouts/keyboard_view.h"
#include "link/keyboard_times.h"
#include "platform/desktop_launcher.h"
#include "platform/message_box.h"
#include "storage/breadcrumbs.h"
#include "storage/data_paths.h"
#include "storage/file_dialog.h"
#include "storage/readini.h"
#include "tests/keys/home_fixture.h"
#include "tests/support/bare_letter_probe.h"
#include "tests/support/notice_log.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QScopeGuard>
#include <QTranslator>
#include <QStyleOptionComboBox>
#include <QStyle>
#include <QtTest>

#include <algorithm>
#include <utility>

namespace {

using key_entries = QList<QPair<int, QString>>;

enum kind { def, single, macro, media, key_function, launch, gaming, disable };

const QByteArray three_events = "53 00 03 00 04 3c 2c 01 05 3c 2c 01 06 3c 2c 01";

// The panel values an assignment of the kind needs, then APPLY.
struct assignment
{
    int kind = def;
    int repeat = 0;
    QString count = QStringLiteral("1");
    QString macro_name = QStringLiteral("Keys");
};

// Returns how long the page went on after the last command (a pause the
// keyboard needs before the next one).
qint64 fill_and_apply(home_fixture& f, int usage, const assignment& a)
{
    f.select(usage);
    f.choose_kind(a.kind);
    home_view& page = f.page();
    if (a.kind == single)
        f.capture(Qt::Key_Control);
    if (a.kind == macro) {
        page.macro_panel()->macro_list()->setCurrentText(a.macro_name);
        page.macro_panel()->repeat_list()->setCurrentIndex(a.repeat);
        page.macro_panel()->count_field()->setText(a.count);
    }
    if (a.kind == launch) {
        file_dialog::set_handler([](const file_dialog::request&) { return QStringLiteral("/opt/tools/run"); });
        page.launch_panel()->select_button()->released();
        file_dialog::set_handler({});
    }
    page.custumize_apply_function();
    return f.settle();
}

void put_text_macro(home_fixture& f)
{
    f.put_macro(QStringLiteral("Text"), { { "macro_type", "1" }, { "macro_key", "ab" }, { "macro_key_cmd", "4,5" },
                                          { "macro_key_count", "2" }, { "macro_staet_key_cmd", "0" },
                                          { "macro_end_key_cmd", "0" } });
}

// What the macro page leaves after a rename: the macro's file and the
// profile's key file name the macro anew, and the page is told.
void rename_macro_files(home_fixture& f, const QString& name, const QString& new_name)
{
    QVERIFY(QFile::rename(macro_file_path(name), macro_file_path(new_name)));
    const std::optional<QString> names = readini::readini_renamed_macro_bindings(current_profile_name, name, new_name);
    if (names)
        QVERIFY(readini::writeini_macro_binding_names(current_profile_name, *names));
    f.page().macro_renamed(name, new_name);
}

QList<QByteArray> with_key(QList<QByteArray> lines, int usage)
{
    const QByteArray code = QByteArray::number(usage, 16).rightJustified(2, '0');
    for (QByteArray& line : lines)
        line.replace("kk", code);
    return lines;
}

} // namespace

Q_DECLARE_METATYPE(assignment)

class tst_home_view : public QObject
{
    Q_OBJECT

private slots:
    void apply_sends_the_kind_commands_data();
    void apply_sends_the_kind_commands();
    void apply_stores_the_table();
    void apply_needs_a_selected_key_and_a_ready_panel();
    void single_key_apply_shows_the_key_as_current();
    void values_holding_a_comma_are_refused();
    void macro_panel_shows_the_key_macro_data();
    void macro_panel_shows_the_key_macro();
    void the_macro_kind_needs_a_macro_data();
    void the_macro_kind_needs_a_macro();
    void selected_key_follows_a_profile_change();
    void slots_are_handed_out_reused_and_freed();
    void a_full_slot_table_takes_only_default();
    void macro_upload_is_bounded_data();
    void macro_upload_is_bounded();
    void key_reset_clears_the_profile();
    void key_reset_asks_first_data();
    void key_reset_asks_first();
    void key_reset_question_keeps_the_keys_on_enter();
    void profile_resend_data();
    void profile_resend();
    void profile_resend_keeps_to_twenty_slots();
    void profile_switch_and_reset();
    void repeat_count_stays_with_the_key();
    void stored_repeat_count_is_bounded_data();
    void stored_repeat_count_is_bounded();
    void pauses_keep_the_window_running();
    void a_cut_off_sequence_is_sent_again_whole();
    void an_assignment_the_keyboard_refuses_is_not_stored();
    void a_key_file_that_cannot_be_saved_sends_nothing_data();
    void a_key_file_that_cannot_be_saved_sends_nothing();
    void a_key_file_refused_after_sending_puts_the_keyboard_back();
    void other_commands_keep_their_place();
    void waiting_commands_are_bounded();
    void a_keyboard_that_goes_takes_nothing_more();
    void work_no_keyboard_was_there_for_is_not_made_data();
    void work_no_keyboard_was_there_for_is_not_made();
    void a_profile_switch_not_taken_data();
    void a_profile_switch_not_taken();
    void slot_array_rebuilds_the_table();
    void unanswered_slot_array_read_is_asked_again_data();
    void unanswered_slot_array_read_is_asked_again();
    void firmware_state_follows_the_page();
    void launch_on_key_data();
    void launch_on_key();
    void launch_target_belongs_to_its_key();
    void capture_refuses_unknown_keys_and_releases_the_grab();
    void selecting_a_key_shows_its_kind();
    void the_selected_key_shows_what_the_table_holds_data();
    void the_selected_key_shows_what_the_table_holds();
    void the_callout_shows_what_the_table_holds_data();
    void the_callout_shows_what_the_table_holds();
    void the_callout_names_the_picked_key_data();
    void the_callout_names_the_picked_key();
    void the_callout_names_a_missing_macro_as_the_panel();
    void long_missing_names_keep_their_mark_data();
    void long_missing_names_keep_their_mark();
    void a_renamed_macro_keeps_its_keys();
    void a_rename_holds_over_a_refused_assignment();
    void key_file_holds_only_its_profile_data();
    void key_file_holds_only_its_profile();
    void stray_name_in_a_stored_key_file();
    void retranslation_shows_default();
};

void tst_home_view::apply_sends_the_kind_commands_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("usage");
    QTest::addColumn<int>("before");
    QTest::addColumn<assignment>("change");
    QTest::addColumn<QList<QByteArray>>("expected");
    QTest::addColumn<int>("hold");   // ms the keyboard needs after the last command

    const auto a = [](int kind, int repeat = 0, const QString& count = QStringLiteral("1"),
                      const QString& name = QStringLiteral("Keys")) {
        assignment result;
        result.kind = kind;
        result.repeat = repeat;
        result.count = count;
        result.macro_name = name;
        return result;
    };
    const QByteArray bind_once = "51 18 00 00 kk 3c";
    QTest::newRow("US single key L Ctrl") << 0 << 0x04 << int(def) << a(single)
                                          << QList<QByteArray>{ "51 20 kk 00 e0", "50 55" } << 0;
    QTest::newRow("ISO macro once on a disabled key") << 1 << 0x1E << int(disable) << a(macro)
        << QList<QByteArray>{ "51 20 kk 00 ff", bind_once, three_events, "50 55" } << 0;
    QTest::newRow("JP macro 12 times") << 2 << 0x05 << int(def) << a(macro, 1, "12")
                                       << QList<QByteArray>{ "51 18 00 00 kk 9c 0c", three_events, "50 55" } << 0;
    QTest::newRow("KR macro, count empty") << 3 << 0x06 << int(def) << a(macro, 1, "")
                                           << QList<QByteArray>{ "51 18 00 00 kk 9c", three_events, "50 55" } << 0;
    QTest::newRow("US macro while held") << 0 << 0x07 << int(def) << a(macro, 2)
                                         << QList<QByteArray>{ "51 18 00 00 kk 5c", three_events, "50 55" } << 0;
    QTest::newRow("US macro until next press") << 0 << 0x07 << int(def) << a(macro, 3)
                                               << QList<QByteArray>{ "51 18 00 00 kk 7c", three_events, "50 55" } << 0;
    QTest::newRow("US text macro until next press plays once") << 0 << 0x08 << int(def) << a(macro, 3, "1", "Text")
        << QList<QByteArray>{ bind_once, "53 00 04 00 04 3c 03 00 04 5c 03 00 05 3c 03 00 05 5c 03", "50 55" } << 0;
    QTest::newRow("US macro again on its own slot") << 0 << 0x09 << int(macro) << a(macro, 2)
        << QList<QByteArray>{ "51 18 00 00 kk 5c", three_events, "50 55" } << 0;
    QTest::newRow("US media on a disabled key") << 0 << 0x0A << int(disable) << a(media)
        << QList<QByteArray>{ "51 20 kk 00 ff", bind_once, "53 00 02 00 f0 3c 03 00 f0 5c 03", "50 55" } << 0;
    QTest::newRow("ISO key function pauses") << 1 << 0x0B << int(def) << a(key_function)
        << QList<QByteArray>{ bind_once, "53 00 02 00 ed 3c 03 00 ed 5c 03", "50 55" } << 1000;
    QTest::newRow("JP gaming pauses") << 2 << 0x0C << int(def) << a(gaming)
        << QList<QByteArray>{ bind_once, "53 00 02 00 e0 3c 03 00 e0 5c 03", "50 55" } << 1000;
    QTest::newRow("KR launch on a macro key frees its slot") << 3 << 0x0D << int(macro) << a(launch)
        << QList<QByteArray>{ "51 18 00 00 ff ff", "51 20 kk", "50 55" } << 0;
    QTest::newRow("US disable a macro key") << 0 << 0x0E << int(macro) << a(disable)
                                            << QList<QByteArray>{ "51 18 00 00 ff ff", "51 20 kk", "50 55" } << 0;
    QTest::newRow("US default on a disabled key") << 0 << 0x0F << int(disable) << a(def)
                                                  << QList<QByteArray>{ "51 20 kk 00 ff", "50 55" } << 0;
    QTest::newRow("ISO default on a macro key") << 1 << 0x10 << int(macro) << a(def)
                                                << QList<QByteArray>{ "51 18 00 00 ff ff", "50 55" } << 0;
    QTest::newRow("US Menu key disabled") << 0 << 0x65 << int(def) << a(disable)
                                          << QList<QByteArray>{ "51 20 kk", "50 55" } << 0;
    QTest::newRow("ISO right Shift disabled") << 1 << 0xE5 << int(def) << a(disable)
                                              << QList<QByteArray>{ "51 20 kk", "50 55" } << 0;
}

void tst_home_view::apply_sends_the_kind_commands()
{
    QFETCH(int, layout);
    QFETCH(int, usage);
    QFETCH(int, before);
    QFETCH(assignment, change);
    QFETCH(QList<QByteArray>, expected);
    QFETCH(int, hold);

    home_fixture f(layout);
    QVERIFY(f.key(usage) != 300);
    f.put_key_macro(QStringLiteral("Keys"), 3);
    put_text_macro(f);
    if (before != def)
        fill_and_apply(f, usage, assignment{ before, 0, QStringLiteral("1"), QStringLiteral("Keys") });
    f.clear_log();
    const qint64 held = fill_and_apply(f, usage, change);
    QCOMPARE(f.log, with_key(expected, usage));
    if (hold > 0)
        QVERIFY2(held >= hold, qPrintable(QString::number(held)));
    else
        QCOMPARE(held, 0);
    QCOMPARE(f.page().assignments().kind_of(f.key(usage)), change.kind);
}

void tst_home_view::apply_stores_the_table()
{
    home_fixture f;
    f.put_key_macro(QStringLiteral("Keys"), 3);
    fill_and_apply(f, 0x04, assignment{ single, 0, "1", "Keys" });
    fill_and_apply(f, 0x05, assignment{ macro, 3, "1", "Keys" });
    fill_and_apply(f, 0x06, assignment{ gaming, 0, "1", "Keys" });
    fill_and_apply(f, 0x07, assignment{ launch, 0, "1", "Keys" });
    const int a = f.key(0x04);
    const int b = f.key(0x05);
    const int c = f.key(0x06);
    const int d = f.key(0x07);
    QCOMPARE(f.stored_list("type"), entries(108, "0", { { a, "1" }, { b, "2" }, { c, "6" }, { d, "5" } }));
    QCOMPARE(f.stored_list("file"), entries(108, "", { { a, "Ctrl" }, { b, "Keys" }, { c, "100" }, { d, "/opt/tools/run" } }));
    QCOMPARE(f.stored_list("once"), entries(108, "", { { a, "-32" }, { b, "3" }, { d, "0" } }));
    QCOMPARE(f.page().signle_panel()->current_text(), QString());   // the CURRENT of key A moved on

    // JP has assignable keys up to number 108: its lists hold 109 entries.
    home_fixture jp(2);
    fill_and_apply(jp, 0x63, assignment{ disable, 0, "1", "Keys" });
    QCOMPARE(jp.stored_list("type").size(), 109);
    QCOMPARE(jp.stored_list("type").at(108), QStringLiteral("7"));
}

void tst_home_view::apply_needs_a_selected_key_and_a_ready_panel()
{
    home_fixture f;
    f.choose_kind(disable);
    f.page().custumize_apply_function();   // no key yet
    f.select(0x04);
    emit f.page().keyboard()->keyboard_can_not_touch();
    f.page().custumize_apply_function();   // clicked beside the keys
    f.select(0x04);
    f.choose_kind(single);
    f.page().custumize_apply_function();   // nothing captured
    QVERIFY(f.log.isEmpty());

    f.capture(Qt::Key_F5);
    f.page().custumize_apply_function();
    f.page().custumize_apply_function();   // a second APPLY needs a new capture
    QCOMPARE(f.log, (QList<QByteArray>{ "51 20 04 00 3e", "50 55" }));
    QCOMPARE(f.page().signle_panel()->current_text(), QStringLiteral("F5"));
    QCOMPARE(f.page().signle_panel()->assign_text(), QString());
}

void tst_home_view::values_holding_a_comma_are_refused()
{
    home_fixture f;
    f.select(0x04);
    f.choose_kind(single);
    f.capture(Qt::Key_Comma);
    f.page().custumize_apply_function();

    f.choose_kind(launch);
    f.page().launch_panel()->kind_list()->setCurrentIndex(1);
    f.page().launch_panel()->address_field()->setText(QStringLiteral("http://a.example/x,y"));
    f.page().custumize_apply_function();

    f.page().launch_panel()->address_field()->clear();   // nothing to launch
    f.page().custumize_apply_function();
    QVERIFY(f.log.isEmpty());
    QCOMPARE(f.page().assignments().kind_of(f.key(0x04)), int(def));
}

void tst_home_view::slots_are_handed_out_reused_and_freed()
{
    home_fixture f;
    f.put_key_macro(QStringLiteral("Keys"), 1);
    const assignment m{ macro, 0, "1", "Keys" };
    for (int usage = 0x04; usage <= 0x07; ++usage)
        fill_and_apply(f, usage, m);
    QCOMPARE(f.page().slot_book().macro_slot_count, 4);

    fill_and_apply(f, 0x05, m);   // the same key keeps slot 1
    QCOMPARE(f.page().slot_book().macro_slot_count, 4);
    QCOMPARE(f.page().slot_book().macro_slot_owners[1], 0x05);

    fill_and_apply(f, 0x05, assignment{ disable, 0, "1", "Keys" });   // Disable frees slot 1
    QCOMPARE(f.page().slot_book().macro_slot_count, 3);
    QCOMPARE(f.page().slot_book().macro_slot_owners[1], 0);

    f.clear_log();
    fill_and_apply(f, 0x08, assignment{ media, 0, "1", "Keys" });   // takes the freed slot
    QCOMPARE(f.log.first(), QByteArray("51 18 01 00 08 3c"));
    fill_and_apply(f, 0x06, assignment{ def, 0, "1", "Keys" });
    QCOMPARE(f.page().slot_book().macro_slot_owners[2], 0);
    QCOMPARE(f.page().slot_book().macro_slot_count, 3);
    f.clear_log();
    fill_and_apply(f, 0x05, m);   // the Disabled key comes back on slot 2
    QCOMPARE(f.log.first(), QByteArray("51 20 05 00 ff"));
    QCOMPARE(f.log.at(1), QByteArray("51 18 02 00 05 3c"));
}

void tst_home_view::a_full_slot_table_takes_only_default()
{
    home_fixture f;
    f.put_key_macro(QStringLiteral("Keys"), 1);
    for (int usage = 0x04; usage < 0x04 + 20; ++usage)
        fill_and_apply(f, usage, assignment{ media, 0, "1", "Keys" });
    QVERIFY(f.page().slot_book().full());
    QCOMPARE(f.page().slot_book().macro_slot_owners[19], 0x04 + 19);

    f.clear_log();
    fill_and_apply(f, 0x30, assignment{ macro, 0, "1", "Keys" });
    fill_and_apply(f, 0x31, assignment{ disable, 0, "1", "Keys" });
    QVERIFY(f.log.isEmpty());

    // Default needs no ready panel and frees the key's slot.
    f.select(0x07);
    f.choose_kind(def);
    emit f.page().keyboard()->keyboard_can_not_touch();
    f.page().custumize_apply_function();
    QCOMPARE(f.log, (QList<QByteArray>{ "51 18 03 00 ff ff", "50 55" }));
    QCOMPARE(f.page().slot_book().macro_slot_count, 19);
    f.clear_log();
    fill_and_apply(f, 0x30, assignment{ macro, 0, "1", "Keys" });
    QCOMPARE(f.log.first(), QByteArray("51 18 03 00 30 3c"));
}

void tst_home_view::macro_upload_is_bounded_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("events_held");
    QTest::addColumn<int>("del_type");
    QTest::addColumn<int>("user_delay");
    QTest::addColumn<QList<int>>("packet_counts");
    QTest::addColumn<QByteArray>("delay_bytes");
    QTest::newRow("150 events clamp to 100") << "150" << 150 << 0 << 10 << QList<int>{ 15, 15, 15, 15, 15, 15, 10 }
                                             << QByteArray("2c01");
    QTest::newRow("count beyond the list") << "40" << 2 << 0 << 10 << QList<int>{ 2 } << QByteArray("2c01");
    QTest::newRow("15 events end with an empty packet") << "15" << 15 << 0 << 10 << QList<int>{ 15, 0 }
                                                        << QByteArray("2c01");
    QTest::newRow("user delay 300 + 10") << "3" << 3 << 1 << 300 << QList<int>{ 3 } << QByteArray("3601");
    QTest::newRow("no delay: 10") << "3" << 3 << 2 << 300 << QList<int>{ 3 } << QByteArray("0a00");
    QTest::newRow("user delay beyond two bytes") << "1" << 1 << 1 << 70000 << QList<int>{ 1 } << QByteArray("ffff");
}

void tst_home_view::macro_upload_is_bounded()
{
    QFETCH(QString, count);
    QFETCH(int, events_held);
    QFETCH(int, del_type);
    QFETCH(int, user_delay);
    QFETCH(QList<int>, packet_counts);
    QFETCH(QByteArray, delay_bytes);

    home_fixture f;
    f.put_key_macro(QStringLiteral("Big"), events_held, del_type, user_delay);
    f.put_macro(QStringLiteral("Big"), { { "macro_key_count", count } });
    fill_and_apply(f, 0x04, assignment{ macro, 0, "1", "Big" });
    QCOMPARE(f.log.size(), packet_counts.size() + 2);
    for (int p = 0; p < packet_counts.size(); ++p) {
        const QByteArray packet = QByteArray::fromHex(f.log.at(p + 1)).leftJustified(64, '\0');
        QCOMPARE(quint8(packet[0]), quint8(0x53));
        QCOMPARE(int(packet[2]), packet_counts.at(p));
        if (packet_counts.at(p) > 0)
            QCOMPARE(packet.mid(6, 2).toHex(), delay_bytes);
    }
}

void tst_home_view::key_reset_clears_the_profile()
{
    home_fixture f;
    fill_and_apply(f, 0x04, assignment{ disable, 0, "1", "Keys" });
    fill_and_apply(f, 0x05, assignment{ media, 0, "1", "Keys" });
    f.clear_log();
    message_box::set_handler([](const message_box::request&) { return QMessageBox::Yes; });
    f.page().reset_button()->released();
    message_box::set_handler({});
    QCOMPARE(f.log, QList<QByteArray>{ "50 10" });
    QCOMPARE(f.stored_list("type"), entries(108, "0", {}));
    QCOMPARE(f.page().slot_book().macro_slot_count, 0);
    QCOMPARE(f.firmware.active().remap[0x04], 0xFF);
}

void tst_home_view::key_reset_asks_first_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("switched");   // the keyboard went to PROFILE 2 while the question was open
    QTest::addColumn<bool>("reset");
    QTest::newRow("No") << int(QMessageBox::No) << false << false;
    QTest::newRow("Yes") << int(QMessageBox::Yes) << false << true;
    QTest::newRow("Yes, after a profile switch") << int(QMessageBox::Yes) << true << false;
}

// KEY RESET, beside APPLY, clears every key of the profile: it asks first,
// naming the profile; only Yes about the profile still shown sends or
// stores anything.
void tst_home_view::key_reset_asks_first()
{
    QFETCH(int, answer);
    QFETCH(bool, switched);
    QFETCH(bool, reset);
    home_fixture f;
    fill_and_apply(f, 0x04, assignment{ disable, 0, "1", "Keys" });
    fill_and_apply(f, 0x05, assignment{ media, 0, "1", "Keys" });
    f.clear_log();
    const QStringList types = f.stored_list("type");
    const auto remap = f.firmware.active().remap;
    QStringList boxes;
    message_box::set_handler([&](const message_box::request& box) {
        boxes.append(box.text);
        if (box.buttons != (QMessageBox::Yes | QMessageBox::No))
            return QMessageBox::Ok;
        if (switched)
            current_profile_name = QStringLiteral("PROFILE 2");
        return QMessageBox::StandardButton(answer);
    });
    f.page().show();
    QTest::mouseClick(f.page().reset_button(), Qt::LeftButton);
    f.settle();
    message_box::set_handler({});

    const QString question = QStringLiteral(
        "Reset every key of the profile \"PROFILE 1\" to Default? All its key assignments will be lost.");
    QCOMPARE(boxes.value(0), question);
    if (switched)
        QCOMPARE(boxes, (QStringList{ question, "The profile changed while the question was open. No key was reset." }));
    else
        QCOMPARE(boxes.size(), 1);
    QCOMPARE(f.log, reset ? QList<QByteArray>{ "50 10" } : QList<QByteArray>{});
    QCOMPARE(f.stored_list("type"), reset ? entries(108, "0", {}) : types);
    QCOMPARE(f.firmware.active().remap == remap, !reset);
    QCOMPARE(f.page().assignments().kind_of(f.key(0x04)), reset ? int(def) : int(disable));
    QCOMPARE(f.page().keyboard()->function_text_of(f.key(0x05)), reset ? QString() : QStringLiteral("media"));
}

// The question on the real box: Enter keeps every key, a click on Yes
// resets them.
void tst_home_view::key_reset_question_keeps_the_keys_on_enter()
{
    home_fixture f;
    fill_and_apply(f, 0x04, assignment{ disable, 0, "1", "Keys" });
    f.clear_log();
    f.page().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.page()));
    QStringList asked;
    bool click_yes = false;
    QTimer look;
    connect(&look, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        asked.append(box->text());
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
        if (click_yes)
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        else
            QTest::keyClick(box, Qt::Key_Return);
    });
    look.start(20);
    QTest::mouseClick(f.page().reset_button(), Qt::LeftButton);
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().startsWith(QStringLiteral("Reset every key of the profile \"PROFILE 1\"")));
    f.settle();
    QVERIFY(f.log.isEmpty());
    QCOMPARE(f.page().assignments().kind_of(f.key(0x04)), int(disable));

    // A "y" typed for another window answers nothing either.
    look.stop();
    {
        bare_letter_probe user;
        QTest::mouseClick(f.page().reset_button(), Qt::LeftButton);
        QVERIFY(user.typed());
        QVERIFY(user.held());
    }
    f.settle();
    QVERIFY(f.log.isEmpty());
    QCOMPARE(f.page().assignments().kind_of(f.key(0x04)), int(disable));

    look.start(20);
    click_yes = true;
    QTest::mouseClick(f.page().reset_button(), Qt::LeftButton);
    f.settle();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(f.log, QList<QByteArray>{ "50 10" });
    QCOMPARE(f.stored_list("type"), entries(108, "0", {}));
}

void tst_home_view::profile_resend_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<key_entries>("types");
    QTest::addColumn<key_entries>("files");
    QTest::addColumn<key_entries>("onces");
    QTest::addColumn<QList<QByteArray>>("expected");

    using list = key_entries;
    const int us_a = 42;   // A on US
    QTest::newRow("single key as signed option") << 0 << list{ { 5, "1" } } << list{ { 5, "Ctrl" } }
                                                 << list{ { 5, "-32" } }
                                                 << QList<QByteArray>{ "50 10", "51 20 3e 00 e0", "50 55" };
    QTest::newRow("launch takes no slot") << 0 << list{ { 5, "5" } } << list{ { 5, "/bin/x" } } << list{ { 5, "0" } }
                                          << QList<QByteArray>{ "50 10", "51 20 3e", "50 55" };
    QTest::newRow("macro keys in key order") << 0 << list{ { 10, "3" }, { 3, "4" }, { 40, "6" } }
                                             << list{ { 10, "1" }, { 3, "300" }, { 40, "100" } } << list{}
        << QList<QByteArray>{ "50 10",
                              "51 18 00 00 3c 3c", "53 00 04 00 e0 3c 03 00 06 3c 03 00 06 5c 03 00 e0 5c 03",
                              "51 18 01 00 43 3c", "53 00 02 00 f0 3c 03 00 f0 5c 03",
                              "51 18 02 00 31 3c", "53 00 02 00 e0 3c 03 00 e0 5c 03", "50 55" };
    QTest::newRow("no name sends nothing") << 0 << list{ { us_a, "2" } } << list{ { us_a, "no name" } }
                                           << list{ { us_a, "1" } } << QList<QByteArray>{ "50 10", "50 55" };
    QTest::newRow("stored repeat modes") << 0 << list{ { 1, "2" }, { 2, "2" } } << list{ { 1, "Keys" }, { 2, "Keys" } }
                                         << list{ { 1, "2" }, { 2, "3" } }
        << QList<QByteArray>{ "50 10", "51 18 00 00 3a 5c", three_events, "51 18 01 00 3b 7c", three_events, "50 55" };
    QTest::newRow("JP key 108 is sent") << 2 << list{ { 108, "7" } } << list{} << list{}
                                        << QList<QByteArray>{ "50 10", "51 20 63", "50 55" };
    const int han_yeong = key_table::key_from_fw_code(3, 144);
    QTest::newRow("KR Han/Yeong") << 3 << list{ { han_yeong, "7" } } << list{} << list{}
                                  << QList<QByteArray>{ "50 10", "51 20 90", "50 55" };
}

void tst_home_view::profile_resend()
{
    QFETCH(int, layout);
    QFETCH(key_entries, types);
    QFETCH(key_entries, files);
    QFETCH(key_entries, onces);
    QFETCH(QList<QByteArray>, expected);

    home_fixture f(layout);
    f.put_key_macro(QStringLiteral("Keys"), 3);
    f.put_assignments(entries(110, "0", types), entries(110, "", files), entries(110, "", onces));
    f.page().change_profile();
    QCOMPARE(f.log, expected);
    QCOMPARE(f.firmware.flash[0], f.firmware.active());
}

void tst_home_view::profile_resend_keeps_to_twenty_slots()
{
    home_fixture f;
    QList<QPair<int, QString>> media_keys;
    for (int k = 0; k < 25; ++k)
        media_keys.append({ k, "3" });
    f.put_assignments(entries(108, "0", media_keys), entries(108, "1", {}), entries(108, "", {}));
    f.page().change_profile();
    QCOMPARE(f.page().slot_book().macro_slot_count, 20);
    int binds = 0;
    for (const QByteArray& line : f.log)
        binds += line.startsWith("51 18");
    QCOMPARE(binds, 20);
    // The picture shows what the keyboard got: the keys left without a slot are not assigned.
    for (int k = 0; k < 25; ++k) {
        QCOMPARE(f.page().keyboard()->function_text_of(k), k < 20 ? QStringLiteral("media") : QString());
        QCOMPARE(f.page().assignments().kind_of(k), k < 20 ? int(media) : int(def));
    }
}

void tst_home_view::profile_switch_and_reset()
{
    home_fixture f;
    f.page().change_fw_profile(2);
    QCOMPARE(f.log, (QList<QByteArray>{ "51 00 00 00 02", "50" }));
    QCOMPARE(f.firmware.profile, 2);

    fill_and_apply(f, 0x04, assignment{ disable, 0, "1", "Keys" });
    f.clear_log();
    f.page().set_fw_all_reset(4);
    f.settle();
    QCOMPARE(f.log, (QList<QByteArray>{ "51 00 00 00 04", "50", "50 10" }));
    QVERIFY(f.sent_at.at(2) - f.sent_at.at(1) >= 500);
    QCOMPARE(f.stored_list("type"), entries(108, "0", {}));
    QCOMPARE(f.page().assignments().kind_of(f.key(0x04)), int(def));
}

// The count of a "Multiple Times" macro is stored with the key and binds it
// on every re-send, whatever the macro panel shows, after a switch of the
// hardware profile and after a restart.
void tst_home_view::repeat_count_stays_with_the_key()
{
    home_fixture f;
    f.put_key_macro(QStringLiteral("Keys"), 3);
    const int a = f.key(0x04);
    fill_and_apply(f, 0x04, assignment{ macro, 1, "12", "Keys" });
    QCOMPARE(f.stored_list("count"), entries(108, "", { { a, "12" } }));

    const QByteArray bind_twelve = "51 18 00 00 04 9c 0c";
    f.page().macro_panel()->count_field()->setText(QStringLiteral("3"));
    f.clear_log();
    f.page().change_profile();
    QCOMPARE(f.log.at(1), bind_twelve);

    f.page().read_fw_macro_and_set_array();
    f.answer_slot_array();
    fill_and_apply(f, 0x05, assignment{ disable, 0, "1", "Keys" });
    QCOMPARE(f.stored_list("count"), entries(108, "", { { a, "12" } }));

    f.restart();
    f.clear_log();
    f.page().change_profile();
    QCOMPARE(f.log.at(1), bind_twelve);

    // A file from before counts were kept plays such a key once per press.
    f.put_assignments(entries(108, "0", { { a, "2" } }), entries(108, "", { { a, "Keys" } }),
                      entries(108, "", { { a, "1" } }), entries(108, "", {}));
    f.clear_log();
    f.page().change_profile();
    QCOMPARE(f.log.at(1), QByteArray("51 18 00 00 04 9c 01"));
}

void tst_home_view::stored_repeat_count_is_bounded_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QByteArray>("bind");   // the bind command, its count last
    QTest::newRow("in range") << "12" << QByteArray("51 18 00 00 04 9c 0c");
    QTest::newRow("zero") << "0" << QByteArray("51 18 00 00 04 9c");
    QTest::newRow("beyond the count field") << "99" << QByteArray("51 18 00 00 04 9c 32");
    QTest::newRow("beyond a byte") << "300" << QByteArray("51 18 00 00 04 9c 32");
    QTest::newRow("no number") << "x" << QByteArray("51 18 00 00 04 9c 01");
    QTest::newRow("negative") << "-3" << QByteArray("51 18 00 00 04 9c 01");
}

// A count read from the profile's file is bounded as an imported one is:
// 0..50, and anything that is no number plays once.
void tst_home_view::stored_repeat_count_is_bounded()
{
    QFETCH(QString, stored);
    QFETCH(QByteArray, bind);
    home_fixture f;
    f.put_key_macro(QStringLiteral("Keys"), 3);
    const int a = f.key(0x04);
    f.put_assignments(entries(108, "0", { { a, "2" } }), entries(108, "", { { a, "Keys" } }),
                      entries(108, "", { { a, "1" } }), entries(108, "", { { a, stored } }));
    f.page().change_profile();
    QCOMPARE(f.log.at(1), bind);
}

// A pause the keyboard needs is waited out by a timer: the window runs on,
// APPLY and KEY RESET are refused (disabled) meanwhile, and work asked for
// meanwhile follows in its turn.
void tst_home_view::pauses_keep_the_window_running()
{
    home_fixture f;
    bool window_ran = false;
    f.page().set_fw_all_reset(4);
    QTimer::singleShot(0, [&window_ran] { window_ran = true; });
    QVERIFY(f.page().sending());
    QVERIFY(!f.page().apply_button()->isEnabled());
    QVERIFY(!f.page().reset_button()->isEnabled());
    QTRY_VERIFY(window_ran);
    QCOMPARE(f.log, (QList<QByteArray>{ "51 00 00 00 04", "50" }));

    f.select(0x04);
    f.choose_kind(disable);
    f.page().custumize_apply_function();
    f.page().custumize_reset_function();
    f.page().change_fw_profile(2);
    QCOMPARE(f.log.size(), 2);

    f.settle();
    QCOMPARE(f.log, (QList<QByteArray>{ "51 00 00 00 04", "50", "50 10", "51 00 00 00 02", "50" }));
    QVERIFY(f.sent_at.at(2) - f.sent_at.at(1) >= 500);
    // The page offers them again once it holds profile 2's table.
    QVERIFY(!f.page().apply_button()->isEnabled());
    f.page().read_fw_macro_and_set_array();
    f.answer_slot_array();
    QVERIFY(f.page().apply_button()->isEnabled());
    QVERIFY(f.page().reset_button()->isEnabled());
    QCOMPARE(f.page().assignments().kind_of(f.key(0x04)), int(def));
}

// The link drops writes for a while after a stalled one: the sequence is
// sent again from its start once the link has recovered, and stored then.
void tst_home_view::a_cut_off_sequence_is_sent_again_whole()
{
    home_fixture f;
    f.put_key_macro(QStringLiteral("Keys"), 20);
    int refused = 0;
    f.refuses = [&refused](const QByteArray& line) { return line.startsWith("53 01") && refused++ == 0; };
    fill_and_apply(f, 0x04, assignment{ macro, 0, "1", "Keys" });

    // Bind and first data packet, cut off; then the whole sequence.
    QCOMPARE(f.log.size(), 6);
    QCOMPARE(f.log.at(0), QByteArray("51 18 00 00 04 3c"));
    QVERIFY(f.log.at(1).startsWith("53 00"));
    QCOMPARE(f.log.mid(2, 2), f.log.mid(0, 2));
    QVERIFY(f.log.at(4).startsWith("53 01"));
    QCOMPARE(f.log.at(5), QByteArray("50 55"));
    QVERIFY(f.sent_at.at(2) - f.sent_at.at(1) >= keyboard_times::in_use().recovery.count());
    QCOMPARE(f.firmware.active().slot_entries[0].events.size(), 20 * 4);
    QCOMPARE(f.firmware.flash[0], f.firmware.active());
    QCOMPARE(f.stored_list("type").at(f.key(0x04)), QStringLiteral("2"));
}

// A keyboard that never takes the sequence: the user is told, and neither
// the file nor the picture claims the assignment.
void tst_home_view::an_assignment_the_keyboard_refuses_is_not_stored()
{
    home_fixture f;
    const int a = f.key(0x04);
    const int b = f.key(0x05);
    fill_and_apply(f, 0x04, assignment{ disable, 0, "1", "Keys" });
    QStringList told;
    message_box::set_handler([&told](const message_box::request& box) {
        told << box.text;
        return QMessageBox::Ok;
    });
    f.refuses = [](const QByteArray& line) { return line == "50 55"; };
    f.clear_log();
    fill_and_apply(f, 0x05, assignment{ media, 0, "1", "Keys" });
    message_box::set_handler({});

    QCOMPARE(told.size(), 1);
    QCOMPARE(f.log.count("51 18 00 00 05 3c"), key_command_queue::attempts);
    QCOMPARE(f.stored_list("type"), entries(108, "0", { { a, "7" } }));
    QCOMPARE(f.page().assignments().kind_of(b), int(def));
    QCOMPARE(f.page().keyboard()->function_text_of(b), QString());
    QCOMPARE(f.page().keyboard()->function_text_of(a), QStringLiteral("disable"));
    QCOMPARE(f.page().slot_book().macro_slot_count, 0);
}

void tst_home_view::a_key_file_that_cannot_be_saved_sends_nothing_data()
{
    QTest::addColumn<bool>("reset");    // KEY RESET instead of APPLY
    QTest::addColumn<bool>("linked");   // a protected file instead of no folder at all
    QTest::addColumn<QString>("notice");
    const QString protected_file = "Not saved: the key assignments of \"PROFILE\u00a01\". The file macro/macro_file.ini in "
                                   "the profile's folder cannot be written (it is write-protected, or the disk is "
                                   "full). Nothing was sent to the keyboard.";
    const QString no_folder = "Not saved: the key assignments. No profile folder is linked to this profile (the "
                              "program's data folder is missing or cannot be written). Nothing was sent to the "
                              "keyboard.";
    QTest::newRow("APPLY") << false << true << protected_file;
    QTest::newRow("KEY RESET") << true << true << protected_file;
    QTest::newRow("APPLY, no data folder") << false << false << no_folder;
    QTest::newRow("KEY RESET, no data folder") << true << false << no_folder;
}

// A key file the user write-protected (for root too: no write bit), or no
// folder linked at all (the data folder could not be made): the keyboard
// gets nothing it could not record, the page keeps what the file holds, and
// the notice names the profile whose keys were not saved.
void tst_home_view::a_key_file_that_cannot_be_saved_sends_nothing()
{
    QFETCH(bool, reset);
    QFETCH(bool, linked);
    QFETCH(QString, notice);
    home_fixture f;
    const int a = f.key(0x04);
    const int b = f.key(0x05);
    fill_and_apply(f, 0x05, assignment{ disable, 0, "1", "Keys" });
    const QString file = f.path("/PROFILE/PROFILE 1/macro/macro_file.ini");
    if (linked)
        QVERIFY(write_protect(file));
    else
        current_profile_name.clear();
    const QStringList types = f.stored_list("type");
    const auto remap = f.firmware.active().remap;
    f.clear_log();
    notice_log told;
    if (reset) {
        f.page().show();
        QTest::mouseClick(f.page().reset_button(), Qt::LeftButton);
        f.settle();
    } else {
        fill_and_apply(f, 0x04, assignment{ disable, 0, "1", "Keys" });
    }

    QCOMPARE(told.texts, QStringList{ notice });
    QCOMPARE(f.log, QList<QByteArray>{});
    QVERIFY(f.firmware.active().remap == remap);
    QCOMPARE(f.stored_list("type"), types);
    QCOMPARE(f.page().assignments().kind_of(a), int(def));
    QCOMPARE(f.page().assignments().kind_of(b), int(disable));
    QCOMPARE(f.page().keyboard()->function_text_of(a), QString());
}

// The file cannot take what the keyboard already took (as when the disk
// fills meanwhile): the keyboard is put back from the file, the page shows
// the file again, and the user is told, once the stream's step is over.
void tst_home_view::a_key_file_refused_after_sending_puts_the_keyboard_back()
{
    home_fixture f;
    const int a = f.key(0x04);
    const int b = f.key(0x05);
    // The keyboard's profile 1 is put back from the folder linked to it.
    QVERIFY(readini::write_profile_connect(
        { { QStringLiteral("profile_file"), { { QStringLiteral("1"), QStringLiteral("PROFILE 1") } } } }));
    fill_and_apply(f, 0x05, assignment{ disable, 0, "1", "Keys" });
    const QStringList types = f.stored_list("type");
    const auto before = f.firmware.active();
    notice_log told;
    // A key function: the keyboard takes it, then the page waits a while.
    f.select(0x04);
    f.choose_kind(key_function);
    f.page().custumize_apply_function();
    QVERIFY(f.page().sending());
    QCOMPARE(f.firmware.active().slot_entries[0].events.isEmpty(), false);
    QVERIFY(write_protect(f.path("/PROFILE/PROFILE 1/macro/macro_file.ini")));
    f.settle();
    QTRY_COMPARE(told.texts.size(), 1);
    f.settle();

    QCOMPARE(told.texts.first(), QStringLiteral("Not saved: the key assignments of \"PROFILE\u00a01\". The file "
                                          "macro/macro_file.ini in the profile's folder cannot be written (it is "
                                          "write-protected, or the disk is full). The keyboard gets back the key "
                                          "assignments the files hold."));
    QCOMPARE(f.stored_list("type"), types);
    QVERIFY(f.firmware.active() == before);
    QCOMPARE(f.firmware.flash[0], f.firmware.active());
    QCOMPARE(f.page().assignments().kind_of(a), int(def));
    QCOMPARE(f.page().assignments().kind_of(b), int(disable));
    QCOMPARE(f.page().keyboard()->function_text_of(a), QString());
}

// A command from elsewhere issued while a sequence pauses goes out right
// after that sequence, before work asked for after it; it is a copy of the
// caller's buffer; once nothing waits it is written at once.
void tst_home_view::other_commands_keep_their_place()
{
    home_fixture f;
    f.page().set_fw_all_reset(4);
    keyboard_command light = make_keyboard_command(0xC0, 0x01);
    f.page().send_in_order(light.data());
    light[1] = 0x02;
    f.page().change_fw_profile(2);
    const keyboard_command key_event = make_keyboard_command(0x44, 0x00);
    f.page().send_in_order(key_event.data());
    QCOMPARE(f.log, (QList<QByteArray>{ "51 00 00 00 04", "50" }));

    f.settle();
    QCOMPARE(f.log, (QList<QByteArray>{ "51 00 00 00 04", "50", "50 10", "other c0 01", "51 00 00 00 02", "50",
                                        "other 44" }));
    f.clear_log();
    f.page().send_in_order(light.data());
    QVERIFY(!f.page().sending());
    QCOMPARE(f.log, (QList<QByteArray>{ "other c0 02" }));
}

// A keyboard that stalls keeps commands waiting long: beyond the bound the
// oldest lighting packets go; a key event keeps its place.
void tst_home_view::waiting_commands_are_bounded()
{
    home_fixture f;
    f.page().set_fw_all_reset(4);
    const keyboard_command key_event = make_keyboard_command(0x44, 0x00);
    f.page().send_in_order(key_event.data());
    const auto light = [](int n) {
        keyboard_command packet = make_keyboard_command(0xC0, 0x01);
        packet[4] = std::uint8_t(n & 0xFF);
        packet[5] = std::uint8_t(n >> 8);
        return packet;
    };
    const int sent = key_command_queue::max_waiting_commands + 10;
    for (int n = 0; n < sent; ++n)
        f.page().send_in_order(light(n).data());

    f.settle();
    QList<QByteArray> expected{ "51 00 00 00 04", "50", "50 10", "other 44" };
    for (int n = 11; n < sent; ++n) {
        const keyboard_command packet = light(n);
        expected << "other " + QByteArray(reinterpret_cast<const char*>(packet.data()), 6).toHex(' ');
    }
    for (QByteArray& line : expected)
        while (line.endsWith(" 00"))
            line.chop(3);
    QCOMPARE(f.log, expected);
}

// The keyboard goes in the pause after a key function: the page shows what
// it held before, the file stays as it was, the user is told once, and
// nothing that waited is written, to this keyboard or the next.
void tst_home_view::a_keyboard_that_goes_takes_nothing_more()
{
    home_fixture f;
    const int a = f.key(0x04);
    const int b = f.key(0x05);
    fill_and_apply(f, 0x05, assignment{ disable, 0, "1", "Keys" });
    QStringList told;
    message_box::set_handler([&told](const message_box::request& box) {
        told << box.text;
        return QMessageBox::Ok;
    });
    f.select(0x04);
    f.choose_kind(key_function);
    f.page().custumize_apply_function();
    const keyboard_command light = make_keyboard_command(0xC0, 0x01);
    f.page().send_in_order(light.data());
    f.page().change_fw_profile(2);
    QCOMPARE(f.log.last(), QByteArray("50 55"));
    QVERIFY(f.page().sending());

    f.clear_log();
    f.page().keyboard_gone();
    QVERIFY(!f.page().sending());
    // Told once the keyboard's going has been handled, not from inside it.
    QCOMPARE(told.size(), 0);
    QTRY_COMPARE(told.size(), 1);
    QCOMPARE(f.stored_list("type"), entries(108, "0", { { b, "7" } }));
    QCOMPARE(f.page().assignments().kind_of(a), int(def));
    QCOMPARE(f.page().keyboard()->function_text_of(a), QString());
    QCOMPARE(f.page().slot_book().macro_slot_count, 0);
    // Not before the next keyboard's slot array.
    QVERIFY(!f.page().apply_button()->isEnabled());

    f.page().send_in_order(light.data());
    QCOMPARE(f.log, (QList<QByteArray>{ "other c0 01" }));
    QTRY_VERIFY(told.size() == 1 && !f.page().sending());
    message_box::set_handler({});
}

void tst_home_view::work_no_keyboard_was_there_for_is_not_made_data()
{
    QTest::addColumn<QString>("work");
    QTest::addColumn<QString>("told");
    QTest::newRow("APPLY") << "APPLY" << "did not take the key assignment";
    QTest::newRow("KEY RESET") << "KEY RESET" << "did not take the key assignment";
    QTest::newRow("profile re-send") << "re-send" << "did not take the key assignment";
}

// A is disabled. With no keyboard to write to, an APPLY (B disabled), a KEY
// RESET or the re-send of the linked folder is refused at its first packet,
// without the attempts a stalled keyboard gets: nothing is stored, the page
// shows the table it held, the user is told once, and a re-send stays owed
// (also to the next start).
void tst_home_view::work_no_keyboard_was_there_for_is_not_made()
{
    QFETCH(QString, work);
    QFETCH(QString, told);
    home_fixture f;
    const int a = f.key(0x04);
    const int b = f.key(0x05);
    fill_and_apply(f, 0x04, assignment{ disable, 0, "1", "Keys" });
    QStringList notices;
    message_box::set_handler([&notices](const message_box::request& box) {
        if (box.buttons.testFlag(QMessageBox::Yes))
            return QMessageBox::Yes;
        notices << box.text;
        return QMessageBox::Ok;
    });
    const auto no_handler = qScopeGuard([] { message_box::set_handler({}); });
    f.clear_log();
    f.absent = true;
    if (work == QLatin1String("APPLY"))
        fill_and_apply(f, 0x05, assignment{ disable, 0, "1", "Keys" });
    else if (work == QLatin1String("KEY RESET"))
        f.page().reset_button()->released();
    else
        f.page().change_profile();

    QVERIFY(!f.page().sending());
    QCOMPARE(f.unwritten, 1);
    QTRY_COMPARE(notices.size(), 1);
    QVERIFY2(notices.at(0).contains(told), qPrintable(notices.at(0)));
    QCOMPARE(f.stored_list("type"), entries(108, "0", { { a, "7" } }));
    QCOMPARE(f.page().assignments().kind_of(a), int(disable));
    QCOMPARE(f.page().assignments().kind_of(b), int(def));
    QCOMPARE(readini::read_log_text(QLatin1String(breadcrumb::put_back_key)),
             work == QLatin1String("re-send") ? QStringLiteral("1") : QString());
    QCOMPARE(f.log, QList<QByteArray>{});
}

void tst_home_view::a_profile_switch_not_taken_data()
{
    QTest::addColumn<QString>("then");          // what the page is asked next, after being on profile 3
    QTest::addColumn<QList<int>>("kept");       // the profiles the window is sent back to
    QTest::addColumn<QList<QByteArray>>("next");   // what a lighting packet brings along afterwards
    const QList<QByteArray> back_on_3{ "51 00 00 00 02", "50", "other c0 01" };
    QTest::newRow("select refused") << "select 5" << QList<int>{ 2 } << back_on_3;
    QTest::newRow("reset refused") << "reset" << QList<int>{ 2 } << back_on_3;
    QTest::newRow("select refused, a later one taken")
        << "select 5, select 2" << QList<int>{} << QList<QByteArray>{ "other c0 01" };
    QTest::newRow("select refused, a later one refused too")
        << "select 5, select 6" << QList<int>{ 2 } << back_on_3;
    QTest::newRow("keyboard gone during the select") << "select 5, gone" << QList<int>{ 2 }
                                                     << QList<QByteArray>{ "other c0 01" };
    QTest::newRow("select refused, the keyboard takes nothing more for a while")
        << "select 5, stall" << QList<int>{ 2 } << back_on_3;
}

// A switch the keyboard does not take, or that its going cuts short, sends
// the window back to the profile the keyboard last took, unless a later
// switch is on its way; the keyboard is put back there before the next
// thing it gets, and only once.
void tst_home_view::a_profile_switch_not_taken()
{
    QFETCH(QString, then);
    QFETCH(QList<int>, kept);
    QFETCH(QList<QByteArray>, next);

    home_fixture f;
    message_box::set_handler([](const message_box::request&) { return QMessageBox::Ok; });
    f.page().change_fw_profile(2);
    f.settle();
    QList<int> sent_back;
    connect(&f.page(), &home_view::home_view_profile_kept, [&sent_back](int slot) { sent_back << slot; });
    f.refuses = [](const QByteArray& command) {
        return command == "51 00 00 00 04" || command == "51 00 00 00 05" || command == "51";
    };

    if (then == "reset") {
        f.page().set_fw_all_reset_profiles({ "PROFILE 1", "PROFILE 2" }, {});
    } else {
        f.page().change_fw_profile(4);
        if (then == "select 5, select 2")
            f.page().change_fw_profile(1);
        else if (then == "select 5, select 6")
            f.page().change_fw_profile(5);
        else if (then == "select 5, gone")
            f.page().keyboard_gone();
    }
    f.settle();
    QCOMPARE(sent_back, kept);

    f.clear_log();
    const keyboard_command light = make_keyboard_command(0xC0, 0x01);
    if (then == "select 5, stall") {
        // What waits for the keyboard to be put back goes when it takes
        // nothing: the stream does not stay held.
        const auto refuses = std::exchange(f.refuses, [](const QByteArray&) { return true; });
        f.page().send_in_order(make_keyboard_command(0xC0, 0x02).data());
        f.settle();
        QVERIFY(f.log.isEmpty());
        f.refuses = refuses;
    }
    f.page().send_in_order(light.data());
    f.settle();
    f.page().send_in_order(light.data());
    f.settle();
    QCOMPARE(f.log, next + QList<QByteArray>{ "other c0 01" });
    message_box::set_handler({});
}

void tst_home_view::slot_array_rebuilds_the_table()
{
    home_fixture f;
    const int a = f.key(0x04);
    const int b = f.key(0x05);
    const int c = f.key(0x06);
    // The file knows a macro on A, a single key on B and a macro on C; the
    // keyboard has slots for A and B only.
    f.put_assignments(entries(108, "0", { { a, "2" }, { b, "1" }, { c, "2" } }),
                      entries(108, "", { { a, "Keys" }, { b, "Ctrl" }, { c, "Gone" } }),
                      entries(108, "", { { a, "0" }, { b, "-32" }, { c, "0" } }));
    f.page().home_macro_array_cmd_read_function(QByteArray::fromHex("40610000" "04000000" "ff000000" "05000000" "00"));
    const key_assign_table& table = f.page().assignments();
    QCOMPARE(table.kind[a], QStringLiteral("2"));
    QCOMPARE(table.value[a], QStringLiteral("Keys"));
    QCOMPARE(table.kind[b], QStringLiteral("2"));
    QCOMPARE(table.value[b], QStringLiteral("no name"));
    QCOMPARE(table.option[b], QStringLiteral("1"));
    QCOMPARE(table.kind[c], QStringLiteral("0"));
    QCOMPARE(f.page().slot_book().macro_slot_owners[0], 0x04);
    QCOMPARE(f.page().slot_book().macro_slot_owners[2], 0x05);
    QCOMPARE(f.page().slot_book().macro_slot_count, 2);
    QVERIFY(f.log.isEmpty());

    QCOMPARE(f.page().keyboard()->key_view(a)->color(), QColor(255, 0, 0));

    // A key the keyboard no longer has a slot for is shown unassigned.
    f.page().read_fw_macro_and_set_array();
    f.page().home_macro_array_cmd_read_function(QByteArray::fromHex("40610000" "00000000" "04"));
    QCOMPARE(f.page().slot_book().macro_slot_count, 0);
    QCOMPARE(f.page().assignments().kind[a], QStringLiteral("0"));
    QCOMPARE(f.page().keyboard()->key_view(a)->color(), QColor(0, 0, 0));
}

void tst_home_view::unanswered_slot_array_read_is_asked_again_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the answer is lost") << "lost";
    QTest::newRow("the answer comes late, after a switch back") << "late";
    QTest::newRow("the keyboard never answers") << "never";
    QTest::newRow("the keyboard goes before the answer") << "gone";
    QTest::newRow("the program ends before the answer") << "quit";
}

// PROFILE 1 (hardware profile 0) has A on a key function, PROFILE 3
// (hardware profile 2) B. The window switches to profile 2 and the answer
// to its slot-array read does not come: the read is given up and asked
// again, so the page gets profile 2's table and offers APPLY. Answers that
// come late, after the window went back to profile 0, are not laid out as
// profile 0's. A keyboard that never answers is asked only a few times,
// until the next change; one that went, or a program that ends, is asked
// nothing more.
void tst_home_view::unanswered_slot_array_read_is_asked_again()
{
    QFETCH(QString, how);
    keyboard_times times;
    times.slot_array_answer = std::chrono::milliseconds(150);
    keyboard_times::set_for_tests(times);
    const auto real_times = qScopeGuard([] { keyboard_times::set_for_tests({}); });

    home_fixture f;
    const auto switch_to = [&f](int slot) {
        current_profile_name = QStringLiteral("PROFILE %1").arg(slot + 1);
        f.page().change_fw_profile(char(slot));
        f.page().read_fw_macro_and_set_array();
    };
    fill_and_apply(f, 0x04, assignment{ key_function, 0, "1", "Keys" });
    switch_to(2);
    f.answer_slot_array();
    fill_and_apply(f, 0x05, assignment{ key_function, 0, "1", "Keys" });
    switch_to(0);
    f.answer_slot_array();
    QVERIFY(f.page().apply_button()->isEnabled());
    // The keyboard's answers as it gives them, in order; the test hands
    // them to the page.
    QList<QByteArray> answers;
    QObject::connect(&f.page(), &home_view::home_view_sand_cmd, [&f, &answers](unsigned char* command) {
        if (command[0] == 0x40 && command[1] == 0x61)
            answers.append(f.firmware.handle_command(QByteArray(reinterpret_cast<const char*>(command), 64)).value(0));
    });
    const auto reads = [&f] { return int(f.log.count("40 61")); };
    const auto answer_all = [&f, &answers] {
        while (!answers.isEmpty())
            f.page().home_macro_array_cmd_read_function(answers.takeFirst());
    };
    const auto kinds = [&f] {
        return QStringLiteral("A %1 B %2")
            .arg(f.page().assignments().kind_of(f.key(0x04)))
            .arg(f.page().assignments().kind_of(f.key(0x05)));
    };
    const QString on_profile_0 = QStringLiteral("A %1 B %2").arg(int(key_function)).arg(int(def));
    const QString on_profile_2 = QStringLiteral("A %1 B %2").arg(int(def)).arg(int(key_function));

    f.clear_log();
    switch_to(2);
    QCOMPARE(reads(), 1);
    QVERIFY(!f.page().apply_button()->isEnabled());
    if (how == "never") {
        // Asked again three times, then no more.
        QTRY_COMPARE_WITH_TIMEOUT(reads(), 11, 5000);
        QTest::qWait(int(5 * times.slot_array_answer.count()));
        QCOMPARE(reads(), 11);
        QVERIFY(!f.page().apply_button()->isEnabled());
        answers.clear();
        // The next change asks anew, and this time the keyboard answers.
        switch_to(0);
        QVERIFY(reads() > 11);
        answer_all();
        QVERIFY(f.page().apply_button()->isEnabled());
        QCOMPARE(kinds(), on_profile_0);
        return;
    }
    if (how == "gone" || how == "quit") {
        // Nothing is asked of a keyboard that went, nor once the program
        // ends; the keyboard that comes is asked anew.
        if (how == "gone")
            f.page().keyboard_gone();
        else
            f.page().wind_down();
        QTest::qWait(int(3 * times.slot_array_answer.count()));
        QCOMPARE(reads(), 1);
        if (how == "quit")
            return;
        answers.clear();
        f.page().keyboard_came(2);
        f.page().read_fw_macro_and_set_array();
        answer_all();
        QVERIFY(f.page().apply_button()->isEnabled());
        QCOMPARE(kinds(), on_profile_2);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(reads() > 1, 5000);
    if (how == "lost") {
        answers.removeFirst();
        answer_all();
        QVERIFY(f.page().apply_button()->isEnabled());
        QCOMPARE(kinds(), on_profile_2);
        return;
    }
    // Back to profile 0 before the keyboard answers anything: the late
    // answers, profile 2's, come first.
    switch_to(0);
    answer_all();
    QCOMPARE(kinds(), on_profile_0);
    QCOMPARE(f.page().slot_book().macro_slot_owners[0], 0x04);
    QVERIFY(f.page().apply_button()->isEnabled());
}

void tst_home_view::firmware_state_follows_the_page()
{
    home_fixture f;
    f.put_key_macro(QStringLiteral("Keys"), 3);
    fill_and_apply(f, 0x04, assignment{ macro, 2, "1", "Keys" });
    fill_and_apply(f, 0x05, assignment{ key_function, 0, "1", "Keys" });
    fill_and_apply(f, 0x06, assignment{ disable, 0, "1", "Keys" });
    fill_and_apply(f, 0x07, assignment{ single, 0, "1", "Keys" });

    const KeyboardFirmware::Assignments& state = f.firmware.active();
    QCOMPARE(state.slot_entries[0].key, 0x04);
    QCOMPARE(state.slot_entries[0].mode, 0x5C);
    QCOMPARE(state.slot_entries[0].events.toHex(' '), QByteArray(three_events).mid(12));
    QCOMPARE(state.slot_entries[1].key, 0x05);
    QCOMPARE(state.slot_entries[1].events.toHex(' '), QByteArray("ed 3c 03 00 ed 5c 03 00"));
    QCOMPARE(state.remap[0x06], 0x00);
    QCOMPARE(state.remap[0x07], 0xE0);
    QCOMPARE(f.firmware.flash[0], state);
    QCOMPARE(f.firmware.stray_data_packets, 0);

    // The keyboard's own answer rebuilds the same table and slots.
    const key_assign_table before = f.page().assignments();
    const macro_slots slots_before = f.page().slot_book();
    f.page().read_fw_macro_and_set_array();
    QCOMPARE(f.log.last(), QByteArray("40 61"));
    f.answer_slot_array();
    for (int k = 0; k < key_assign_table::stored_entries; ++k) {
        QCOMPARE(f.page().assignments().kind_of(k), before.kind_of(k));
        QCOMPARE(f.page().assignments().value[k], before.value[k]);
    }
    QCOMPARE(f.page().slot_book().macro_slot_owners, slots_before.macro_slot_owners);
    QCOMPARE(f.page().slot_book().macro_slot_count, 2);

    // Freed in the keyboard when the key becomes Default.
    fill_and_apply(f, 0x04, assignment{ def, 0, "1", "Keys" });
    QVERIFY(!f.firmware.active().slot_entries[0].bound());
}

void tst_home_view::launch_on_key_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("started");   // "program <path>", "url <url>" or ""
    QTest::newRow("program") << "5" << "@program" << "0" << "program @program";
    QTest::newRow("file") << "5" << "@file" << "0" << "url file://@file";
    QTest::newRow("web address") << "5" << "www.example.org/a b" << "1" << "url http://www.example.org/a%20b";
    QTest::newRow("https") << "5" << "https://example.org" << "1" << "url https://example.org";
    QTest::newRow("a file address as web") << "5" << "file:///etc/passwd" << "1" << "";
    QTest::newRow("script address as web") << "5" << "javascript:alert(1)" << "1" << "";
    QTest::newRow("macro key") << "2" << "Keys" << "0" << "";
}

void tst_home_view::launch_on_key()
{
    QFETCH(QString, kind);
    QFETCH(QString, target);
    QFETCH(QString, option);
    QFETCH(QString, started);

    QTemporaryDir dir;
    QFile program(dir.filePath(QStringLiteral("run me")));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.setPermissions(program.permissions() | QFile::ExeOwner);
    program.close();
    QFile file(dir.filePath(QStringLiteral("notes.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    target.replace(QLatin1String("@program"), program.fileName()).replace(QLatin1String("@file"), file.fileName());
    started.replace(QLatin1String("@program"), program.fileName()).replace(QLatin1String("@file"), file.fileName());

    QStringList launched;
    desktop_launcher::set_handler([&launched](const desktop_launcher::request& request) {
        launched << (request.kind == desktop_launcher::request::what::program
                         ? QStringLiteral("program ") + request.program + request.arguments.join(' ')
                         : QStringLiteral("url ") + request.url.toString(QUrl::FullyEncoded));
        return true;
    });
    home_fixture f;
    // A at LED 5 (row 0, column 5) on US; Esc is LED 96.
    f.put_assignments(entries(108, "0", { { 42, kind } }), entries(108, "", { { 42, target } }),
                      entries(108, "", { { 42, option } }));
    f.page().change_profile();
    f.page().home_start_function_by_key(0, 5);
    f.page().home_start_function_by_key(15, 7);   // no key there
    desktop_launcher::set_handler({});
    QCOMPARE(launched, started.isEmpty() ? QStringList() : QStringList{ started });
}

void tst_home_view::launch_target_belongs_to_its_key()
{
    home_fixture f;
    fill_and_apply(f, 0x04, assignment{ launch, 0, "1", "Keys" });
    fill_and_apply(f, 0x05, assignment{ launch, 0, "1", "Keys" });
    f.clear_log();
    // Another launch key picked while the panel stays open: its target is not
    // the one chosen for the key before.
    f.select(0x04);
    QCOMPARE(f.page().launch_panel()->address_field()->text(), QString());
    f.page().custumize_apply_function();
    // A key of another kind, then Launch Application chosen again.
    f.select(0x06);
    f.choose_kind(launch);
    f.page().custumize_apply_function();
    QVERIFY(f.log.isEmpty());

    // A file chosen, then the panel switched to Web and back: nothing is kept.
    file_dialog::set_handler([](const file_dialog::request&) { return QStringLiteral("/opt/tools/other"); });
    f.page().launch_panel()->select_button()->released();
    file_dialog::set_handler({});
    QCOMPARE(f.page().launch_panel()->address_field()->text(), QStringLiteral("other"));
    f.page().launch_panel()->kind_list()->setCurrentIndex(1);
    f.page().launch_panel()->kind_list()->setCurrentIndex(0);
    f.page().custumize_apply_function();
    QVERIFY(f.log.isEmpty());
    QCOMPARE(f.page().assignments().value[f.key(0x04)], QStringLiteral("/opt/tools/run"));
}

void tst_home_view::capture_refuses_unknown_keys_and_releases_the_grab()
{
    home_fixture f;
    f.page().show();
    f.select(0x04);
    f.choose_kind(single);
    home_signle_view* panel = f.page().signle_panel();
    QSignalSpy usages(panel, &home_signle_view::home_signle_cmd);
    panel->home_signle_newkey_function(true);
    QCOMPARE(QWidget::keyboardGrabber(), panel);
    QTest::keyRelease(panel, Qt::Key_F13);
    QTest::keyRelease(panel, Qt::Key_VolumeUp);
    QCOMPARE(usages.count(), 0);
    QVERIFY(panel->capturing());

    QTest::keyRelease(panel, Qt::Key_7, Qt::KeypadModifier);
    QCOMPARE(usages.count(), 1);
    QCOMPARE(quint8(usages.at(0).at(0).value<char>()), quint8(0x5F));
    QCOMPARE(panel->assign_text(), QStringLiteral("num_7"));
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);

    // Leaving the field without a key ends the grab too.
    panel->home_signle_newkey_function(true);
    QCOMPARE(QWidget::keyboardGrabber(), panel);
    panel->home_signle_newkey_function(false);
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
    QTest::keyRelease(panel, Qt::Key_A);
    QCOMPARE(usages.count(), 1);
}

void tst_home_view::selecting_a_key_shows_its_kind()
{
    home_fixture f;
    fill_and_apply(f, 0x04, assignment{ media, 0, "1", "Keys" });
    f.page().media_panel()->findChild<QComboBox*>()->setCurrentIndex(4);
    f.select(0x05);
    QCOMPARE(f.page().kind_list()->currentIndex(), int(def));
    QVERIFY(f.page().media_panel()->isHidden());
    QCOMPARE(f.page().keyboard()->key_view(f.key(0x04))->color(), QColor(255, 0, 0));
    QCOMPARE(f.page().keyboard()->key_view(f.key(0x05))->color(), QColor(255, 255, 255));

    f.clear_log();
    f.select(0x04);
    QCOMPARE(f.page().kind_list()->currentIndex(), int(media));
    QVERIFY(!f.page().media_panel()->isHidden());
    QCOMPARE(f.page().keyboard()->key_view(f.key(0x05))->color(), QColor(0, 0, 0));
    f.page().custumize_apply_function();   // the panel starts again at code 1
    QCOMPARE(f.log, (QList<QByteArray>{ "51 18 00 00 04 3c", "53 00 02 00 f0 3c 03 00 f0 5c 03", "50 55" }));

    f.select(0x06);
    f.choose_kind(single);
    f.capture(Qt::Key_Escape);
    f.page().custumize_apply_function();
    f.select(0x04);
    f.select(0x06);
    QCOMPARE(f.page().signle_panel()->current_text(), QStringLiteral("Esc"));
    QCOMPARE(f.page().key_caption()->text(), QStringLiteral("key"));
}

void tst_home_view::the_selected_key_shows_what_the_table_holds_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("kind");          // the kind the table then holds for the selected key
    QTest::addColumn<QString>("current");   // the Single Key panel's current key
    QTest::newRow("slot array of another profile, a single key in its folder") << "rebuild single" << int(single)
                                                                               << "Esc";
    QTest::newRow("slot array of another profile, a slot bound in the keyboard") << "rebuild slot" << int(macro)
                                                                                 << "";
    QTest::newRow("another folder re-sent") << "re-send" << int(def) << "";
    QTest::newRow("KEY RESET") << "reset" << int(def) << "";
    QTest::newRow("an assignment the keyboard did not take") << "refused" << int(disable) << "";
}

// The table changes under the selected key (Disable on A): the kind list,
// the Single Key panel and the picture show what the table now holds.
void tst_home_view::the_selected_key_shows_what_the_table_holds()
{
    QFETCH(QString, change);
    QFETCH(int, kind);
    QFETCH(QString, current);

    home_fixture f;
    const int a = f.key(0x04);
    fill_and_apply(f, 0x04, assignment{ disable, 0, "1", "Keys" });
    QCOMPARE(f.page().kind_list()->currentIndex(), int(disable));
    current_profile_name = QStringLiteral("PROFILE 2");
    if (change == "rebuild single") {
        f.put_assignments(entries(108, "0", { { a, "1" } }), entries(108, "", { { a, "Esc" } }),
                          entries(108, "", { { a, "41" } }));
        f.page().read_fw_macro_and_set_array();
        f.page().home_macro_array_cmd_read_function(QByteArray::fromHex("40610000" "00"));
    } else if (change == "rebuild slot") {
        f.page().read_fw_macro_and_set_array();
        f.page().home_macro_array_cmd_read_function(QByteArray::fromHex("40610000" "04000000" "00"));
    } else if (change == "re-send") {
        f.page().change_profile();
    } else if (change == "reset") {
        message_box::set_handler([](const message_box::request&) { return QMessageBox::Yes; });
        f.page().custumize_reset_function();
        message_box::set_handler({});
    } else {
        current_profile_name = QStringLiteral("PROFILE 1");
        message_box::set_handler([](const message_box::request&) { return QMessageBox::Ok; });
        f.choose_kind(key_function);
        f.page().custumize_apply_function();
        QVERIFY(f.page().sending());
        f.page().keyboard_gone();
    }
    f.settle();
    message_box::set_handler({});

    QCOMPARE(f.page().assignments().kind_of(a), kind);
    QCOMPARE(f.page().kind_list()->currentIndex(), kind);
    if (kind == single)
        QCOMPARE(f.page().signle_panel()->current_text(), current);
    QCOMPARE(f.page().keyboard()->key_view(a)->color(), QColor(255, 255, 255));
}

void tst_home_view::the_callout_shows_what_the_table_holds_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("tab to another profile") << "rebuild";
    QTest::newRow("another folder re-sent") << "re-send";
    QTest::newRow("another folder with short lists") << "re-send short";
    QTest::newRow("KEY RESET") << "reset";
    QTest::newRow("Reset of every profile") << "reset all";
}

// The pointer picks K on the picture and APPLY disables it; the callout, still
// shown over K, says so. When the table changes under it, the callout shows
// what K holds now, exactly as when the pointer comes over K anew.
void tst_home_view::the_callout_shows_what_the_table_holds()
{
    QFETCH(QString, change);
    home_fixture f;
    home_view& page = f.page();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    keyboard_view* picture = page.keyboard();
    const int k = f.key(0x0E);
    const QPoint on_k = picture->key_view(k)->geometry().center();
    // As a real pointer's, the events go to the picture's label, which
    // passes them on to the picture.
    const auto pointer = [picture](QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent event(type, at, picture->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(picture->picture_label(), &event);
    };
    pointer(QEvent::MouseMove, on_k);
    pointer(QEvent::MouseButtonPress, on_k, Qt::LeftButton);
    pointer(QEvent::MouseButtonRelease, on_k, Qt::LeftButton);
    f.choose_kind(disable);
    QTest::mouseClick(page.apply_button(), Qt::LeftButton);
    f.settle();
    QVERIFY(picture->callout()->isVisible());
    const QString caption = picture->callout()->key_text();
    QCOMPARE(picture->callout()->function_text(), QStringLiteral("disable"));

    current_profile_name = QStringLiteral("PROFILE 2");
    f.put_assignments(entries(108, "0", {}), entries(108, "", {}), entries(108, "", {}));
    message_box::set_handler([](const message_box::request&) { return QMessageBox::Yes; });
    if (change == "rebuild") {
        page.read_fw_macro_and_set_array();
        page.home_macro_array_cmd_read_function(QByteArray::fromHex("40610000" "00"));
    } else if (change == "re-send") {
        page.change_profile();
    } else if (change == "re-send short") {
        f.put_assignments({ "0", "0", "0" }, { "", "", "" }, { "", "", "" });
        page.change_profile();
    } else if (change == "reset") {
        current_profile_name = QStringLiteral("PROFILE 1");
        QTest::mouseClick(page.reset_button(), Qt::LeftButton);
    } else {
        page.set_fw_all_reset_profiles({ "PROFILE 1", "PROFILE 2" }, {});
    }
    f.settle();
    message_box::set_handler({});

    QCOMPARE(page.assignments().kind_of(k), int(def));
    QVERIFY(picture->callout()->isVisible());
    QCOMPARE(picture->callout()->function_text(), caption);
    const QImage shown = picture->callout()->grab().toImage();
    pointer(QEvent::MouseMove, picture->key_view(f.key(0x29))->geometry().center());
    pointer(QEvent::MouseMove, on_k);
    QCOMPARE(picture->callout()->grab().toImage(), shown);
}

// Pointer events as a real pointer's: through the window, to whatever widget
// lies on top at that point (the callout where it covers a key).
struct window_pointer
{
    home_view& page;

    QPoint on_key(int key_number) const
    {
        keyboard_view* picture = page.keyboard();
        return picture->mapTo(&page, picture->key_view(key_number)->geometry().center());
    }
    void move(QPoint at) const { QTest::mouseMove(page.windowHandle(), at); }
    void click(QPoint at) const
    {
        move(at);
        QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, at);
    }
    // Below the picture, over the page's panels.
    QPoint off_picture() const { return QPoint(60, page.height() - 20); }
};

void tst_home_view::the_callout_names_the_picked_key_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("between");
    QTest::newRow("M, then K under its callout") << 0x10 << 0x0E << "K" << "";
    QTest::newRow("K, then I under its callout") << 0x0E << 0x0C << "I" << "";
    QTest::newRow("M, tab to another profile, then K") << 0x10 << 0x0E << "K" << "profile";
    QTest::newRow("M, another page and back, then K") << 0x10 << 0x0E << "K" << "page";
}

// A key picked with the pointer, the pointer off the picture, then a click
// on the key the callout covers: the panel and the callout both name the
// key clicked last, the callout stands over it, and it keeps naming it once
// the pointer leaves the picture.
void tst_home_view::the_callout_names_the_picked_key()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, caption);
    QFETCH(QString, between);
    home_fixture f;
    home_view& page = f.page();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    keyboard_view* picture = page.keyboard();
    key_show_img* callout = picture->callout();
    const window_pointer pointer{ page };
    const int target = f.key(second);

    pointer.click(pointer.on_key(f.key(first)));
    pointer.move(pointer.off_picture());
    if (between == "profile") {
        current_profile_name = QStringLiteral("PROFILE 2");
        page.home_macro_array_cmd_read_function(QByteArray::fromHex("40610000" "00"));
        f.settle();
    } else if (between == "page") {
        page.hide();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
    }
    QVERIFY(callout->isVisible());
    QVERIFY(callout->geometry().contains(picture->key_view(target)->geometry().center()));

    pointer.click(pointer.on_key(target));
    QCOMPARE(page.key_caption()->text(), caption);
    QCOMPARE(callout->key_text(), caption);
    QVERIFY(callout->isVisible());
    QCOMPARE(callout->geometry().topLeft(), picture->key_view(target)->geometry().topLeft() + QPoint(-23, -76));
    pointer.move(pointer.off_picture());
    QCOMPARE(callout->key_text(), caption);
    QVERIFY(callout->isVisible());
    QVERIFY(picture->grab().save(QDir::temp().filePath(QStringLiteral("callout_after_%1.png").arg(caption))));
}

namespace {

// K plays the macro, whose file is then deleted while the page is hidden
// (on another page); back on the page, the user clicks J, then K.
void show_k_with_its_macro_deleted(home_fixture& f, const QString& name)
{
    f.put_key_macro(QStringLiteral("Macro 1"), 2);
    f.put_key_macro(name, 2);
    fill_and_apply(f, 0x0E, assignment{ macro, 0, "1", name });
    QCOMPARE(f.page().assignments().value[f.key(0x0E)], name);
    home_view& page = f.page();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.hide();
    QVERIFY(QFile::remove(data_folder + QStringLiteral("/macrofile/") + name + QStringLiteral(".ini")));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const window_pointer pointer{ page };
    pointer.click(pointer.on_key(f.key(0x0D)));
    pointer.click(pointer.on_key(f.key(0x0E)));
}

} // namespace

// K plays "Macro 2", whose file is then deleted on another page. Back on the
// page, the callout over K names it as the Macro panel does.
void tst_home_view::the_callout_names_a_missing_macro_as_the_panel()
{
    home_fixture f;
    show_k_with_its_macro_deleted(f, QStringLiteral("Macro 2"));
    if (QTest::currentTestFailed())
        return;
    home_view& page = f.page();
    key_show_img* callout = page.keyboard()->callout();
    QVERIFY(callout->isVisible());
    const QString missing = QStringLiteral("Macro 2 (missing)");
    QCOMPARE(page.macro_panel()->macro_list()->currentText(), missing);
    QCOMPARE(callout->function_text(), missing);
    QVERIFY(page.grab().save(QDir::temp().filePath(QStringLiteral("callout_missing_macro.png"))));
}

// E picked, Single Key chosen, ASSIGN clicked, q typed, APPLY clicked, as a
// user does it: CURRENT names q at once, as when E is picked again.
void tst_home_view::single_key_apply_shows_the_key_as_current()
{
    home_fixture f;
    home_view& page = f.page();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const window_pointer pointer{ page };
    pointer.click(pointer.on_key(f.key(0x08)));
    f.choose_kind(single);
    home_signle_view* panel = page.signle_panel();
    QLineEdit* assign = panel->findChild<QLineEdit*>();
    QTest::mouseClick(assign, Qt::LeftButton);
    QTRY_COMPARE(QWidget::keyboardGrabber(), panel);
    QTest::keyClick(panel, Qt::Key_Q, Qt::NoModifier);
    QCOMPARE(panel->assign_text(), QStringLiteral("q"));
    QTest::mouseClick(page.apply_button(), Qt::LeftButton);
    f.settle();
    QCOMPARE(f.page().assignments().value[f.key(0x08)], QStringLiteral("q"));
    QCOMPARE(panel->current_text(), QStringLiteral("q"));
    QCOMPARE(panel->assign_text(), QString());
    // Nothing started a capture behind the user's back.
    QVERIFY(!panel->capturing());
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
    QVERIFY(page.grab().save(QDir::temp().filePath(QStringLiteral("single_key_after_apply.png"))));

    pointer.click(pointer.on_key(f.key(0x09)));
    pointer.click(pointer.on_key(f.key(0x08)));
    QCOMPARE(panel->current_text(), QStringLiteral("q"));
}

void tst_home_view::long_missing_names_keep_their_mark_data()
{
    QTest::addColumn<QString>("language");   // a translation in build/Language, or none
    QTest::addColumn<QString>("name");
    const QStringList names{ QStringLiteral("Build and run"), QStringLiteral("Photo export all lay"),
                             QStringLiteral("Photoexportalllayers"), QStringLiteral("WWWWWWWWWWWWWWWWWWWW"),
                             QString::fromUtf8("写真をすべて書き出す九十九個のマクロ") };
    for (const char* language : { "", "ge", "jp", "cn", "tc", "kr", "fr", "it", "es", "prt" }) {
        for (const QString& name : names)
            QTest::newRow(qPrintable(QString::fromLatin1(*language ? language : "en") + ": " + name))
                << QString::fromLatin1(language) << name;
    }
}

// K plays a macro with a long name whose file is then deleted. In every
// language, the callout over K and the Macro panel say the same: the name,
// cut where there is no room, and the whole translated mark. The callout's
// lines lie within the bubble, and no line breaks inside a word of the mark.
void tst_home_view::long_missing_names_keep_their_mark()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    const QString program = qEnvironmentVariable("Z9_PROGRAM_DIR") + QLatin1Char('/');
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(program + QStringLiteral("Language/%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    const QString shown_folder = std::exchange(application_folder, program);
    const auto restore = qScopeGuard([&] {
        application_folder = shown_folder;
        QCoreApplication::removeTranslator(&translator);
    });
    const QString mark = QCoreApplication::translate("home_macro_view", "%1 (missing)").arg(QString()).trimmed();
    QVERIFY(mark != QStringLiteral("%1"));

    home_fixture f;
    show_k_with_its_macro_deleted(f, name);
    if (QTest::currentTestFailed())
        return;
    home_view& page = f.page();
    key_show_img* callout = page.keyboard()->callout();
    QVERIFY(callout->isVisible());
    QComboBox* list = page.macro_panel()->macro_list();
    const auto plain = [](QString text) { return text.remove(QChar(0x2060)); };
    QCOMPARE(list->currentText(), callout->function_text());
    QVERIFY2(plain(list->currentText()).endsWith(mark), qPrintable(list->currentText()));
    QVERIFY(plain(list->currentText()).startsWith(name.left(2)));

    // The panel's list shows its entry whole: drawn as a list wider by far
    // draws it, up to the arrow.
    QComboBox wide(list->parentWidget());
    wide.setStyleSheet(list->styleSheet());
    wide.setFont(list->font());
    wide.resize(list->width() + 100, list->height());
    wide.addItem(list->currentText());
    QStyleOptionComboBox option;
    option.initFrom(list);
    const int arrow = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list).left();
    const QRect before_arrow(0, 0, arrow, list->height());
    QVERIFY2(list->grab(before_arrow).toImage() == wide.grab(before_arrow).toImage(), qPrintable(list->currentText()));

    // The callout: each line within its label, the label's lines within the
    // bubble's outline, the mark's words each on one line.
    auto* label = callout->findChildren<QLabel*>().value(1);
    QVERIFY(label);
    const QFontMetrics metrics(label->font());
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    const QRect box = label->contentsRect();
    QVERIFY2(lines.size() * metrics.lineSpacing() <= box.height(), qPrintable(label->text()));
    const int top = box.top() + (box.height() - lines.size() * metrics.lineSpacing()) / 2;
    for (int i = 0; i < lines.size(); ++i) {
        const int width = metrics.horizontalAdvance(lines.at(i));
        QVERIFY2(width <= box.width(), qPrintable(lines.at(i)));
        const QRect line(box.left() + (box.width() - width) / 2, top + i * metrics.lineSpacing(), width,
                         metrics.lineSpacing());
        const QRect in_bubble = line.translated(label->pos()).adjusted(0, 0, -1, -1);
        for (const QPoint corner : { in_bubble.topLeft(), in_bubble.topRight(), in_bubble.bottomLeft(),
                                     in_bubble.bottomRight() })
            QVERIFY2(callout->mask().contains(corner), qPrintable(lines.at(i)));
    }
    // No text runs onto the bubble's border, nor touches it: the border's
    // pixels and the inside's next to them show as drawn.
    const QImage bubble = QImage(program + QStringLiteral("Image/UI-Design-2016_Keyboard_1121_03_315.196.png"))
                              .convertToFormat(QImage::Format_ARGB32);
    const QImage shown = callout->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.size(), bubble.size());
    const auto on_border = [&bubble](int x, int y) {
        const QRgb drawn = bubble.valid(x, y) ? bubble.pixel(x, y) : 0;
        return qAlpha(drawn) == 255 && qRed(drawn) >= 60;
    };
    for (int y = 0; y < bubble.height(); ++y) {
        for (int x = 0; x < bubble.width(); ++x) {
            const bool near_border = qAlpha(bubble.pixel(x, y)) == 255
                                     && (on_border(x, y) || on_border(x - 1, y) || on_border(x + 1, y)
                                         || on_border(x, y - 1) || on_border(x, y + 1));
            QVERIFY2(!near_border || shown.pixel(x, y) == bubble.pixel(x, y),
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(label->text()).arg(x).arg(y)));
        }
    }
    for (const QString& word : mark.split(QLatin1Char(' '))) {
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(), [&](const QString& line) { return plain(line).contains(word); }),
                 qPrintable(label->text()));
    }
    QString row = QString::fromUtf8(QTest::currentDataTag());
    for (QChar& c : row) {
        if (c.unicode() > 0x7f || !c.isLetterOrNumber())
            c = QLatin1Char('_');
    }
    QVERIFY(page.grab().save(QDir::temp().filePath(QStringLiteral("callout_missing_%1.png").arg(row))));
}

// K plays "Macro 1", pressed and held. After the macro is renamed on the
// macro page, the picture, the callout and the Macro panel name it by its
// new name, nothing is sent, APPLY takes it, and a re-send of the profile
// gives the keyboard the same macro as before.
void tst_home_view::a_renamed_macro_keeps_its_keys()
{
    home_fixture f;
    f.put_key_macro(QStringLiteral("Macro 1"), 3);
    f.put_key_macro(QStringLiteral("Macro 2"), 2);
    fill_and_apply(f, 0x0E, assignment{ macro, 2, "1", "Macro 1" });
    const int k = f.key(0x0E);
    const auto played = f.firmware.active();
    home_view& page = f.page();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.hide();
    f.clear_log();

    rename_macro_files(f, QStringLiteral("Macro 1"), QStringLiteral("Build and run"));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const window_pointer pointer{ page };
    pointer.click(pointer.on_key(f.key(0x0D)));
    pointer.click(pointer.on_key(k));

    const QString renamed = QStringLiteral("Build and run");
    QCOMPARE(page.assignments().value[k], renamed);
    QCOMPARE(page.keyboard()->function_text_of(k), renamed);
    QVERIFY(page.keyboard()->callout()->isVisible());
    QCOMPARE(page.keyboard()->callout()->function_text(), renamed);
    QCOMPARE(page.macro_panel()->macro_list()->currentText(), renamed);
    QCOMPARE(page.macro_panel()->repeat_list()->currentIndex(), 2);
    QCOMPARE(f.log, QList<QByteArray>());

    QTest::mouseClick(page.apply_button(), Qt::LeftButton);
    f.settle();
    QCOMPARE(f.stored_list("file").at(k), renamed);
    QCOMPARE(f.firmware.active(), played);
    page.change_profile();
    f.settle();
    QCOMPARE(f.firmware.active(), played);
}

// While the keyboard keeps refusing an APPLY on L, the macro K plays is
// renamed. The table the refusal brings back names the new name, so the
// next APPLY stores K with it, not with the name of a file that is gone.
void tst_home_view::a_rename_holds_over_a_refused_assignment()
{
    home_fixture f;
    // The refused batch is put back from the folder linked to profile 1.
    QVERIFY(readini::write_profile_connect(
        { { QStringLiteral("profile_file"), { { QStringLiteral("1"), QStringLiteral("PROFILE 1") } } } }));
    f.put_key_macro(QStringLiteral("Macro 1"), 3);
    fill_and_apply(f, 0x0E, assignment{ macro, 0, "1", "Macro 1" });
    const int k = f.key(0x0E);
    message_box::set_handler([](const message_box::request&) { return QMessageBox::Ok; });
    f.refuses = [](const QByteArray& line) { return line == "50 55"; };
    f.select(0x0F);
    f.choose_kind(disable);
    f.page().custumize_apply_function();
    QVERIFY(f.page().sending());
    rename_macro_files(f, QStringLiteral("Macro 1"), QStringLiteral("Build and run"));
    f.settle();
    f.refuses = {};
    message_box::set_handler({});

    QCOMPARE(f.page().assignments().value[k], QStringLiteral("Build and run"));
    fill_and_apply(f, 0x05, assignment{ disable });
    QCOMPARE(f.stored_list("file").at(k), QStringLiteral("Build and run"));
}

void tst_home_view::key_file_holds_only_its_profile_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("reset");
    QTest::newRow("PROFILE 1, then PROFILE 2") << "PROFILE 1" << "PROFILE 2" << false;
    QTest::newRow("PROFILE 2, then PROFILE 1") << "PROFILE 2" << "PROFILE 1" << false;
    QTest::newRow("PROFILE 1, then PROFILE 2 after its KEY RESET") << "PROFILE 1" << "PROFILE 2" << true;
}

// J plays "Macro 3_01" on one profile; on the next one, reached as the
// profile tab does (the keyboard switched, the table rebuilt from its slot
// array), H gets a macro. The second profile's lists hold H alone; the
// first keeps J.
void tst_home_view::key_file_holds_only_its_profile()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, reset);
    home_fixture f;
    f.put_key_macro(QStringLiteral("Macro 1"), 2);
    f.put_key_macro(QStringLiteral("Macro 3_01"), 2);
    const auto switch_to = [&f](const QString& profile) {
        current_profile_name = profile;
        f.page().change_fw_profile(char(profile.right(1).toInt() - 1));
        f.page().read_fw_macro_and_set_array();
        f.settle();
        f.answer_slot_array();
        f.settle();
    };
    switch_to(from);
    fill_and_apply(f, 0x0D, assignment{ macro, 0, "1", "Macro 3_01" });
    switch_to(to);
    if (reset) {
        message_box::set_handler([](const message_box::request&) { return QMessageBox::Yes; });
        QTest::mouseClick(f.page().reset_button(), Qt::LeftButton);
        f.settle();
        message_box::set_handler({});
    }
    fill_and_apply(f, 0x0B, assignment{ macro, 0, "1", "Macro 1" });

    const int j = f.key(0x0D);
    const int h = f.key(0x0B);
    QCOMPARE(f.stored_list("type", to), entries(108, "0", { { h, "2" } }));
    QCOMPARE(f.stored_list("file", to), entries(108, "", { { h, "Macro 1" } }));
    QCOMPARE(f.stored_list("once", to), entries(108, "", { { h, "0" } }));
    QCOMPARE(f.stored_list("file", from), entries(108, "", { { j, "Macro 3_01" } }));
}

// A key file written before holds another profile's name at J, whose kind
// is Default. Reading it leaves the file as it is and shows nothing for J;
// the next write of the profile's lists holds only what the profile has.
void tst_home_view::stray_name_in_a_stored_key_file()
{
    home_fixture f;
    f.put_key_macro(QStringLiteral("Macro 1"), 2);
    const int j = f.key(0x0D);
    const int h = f.key(0x0B);
    f.put_assignments(entries(108, "0", {}), entries(108, "", { { j, "Macro 3_01" } }), entries(108, "", {}));
    const QString file = data_folder + QStringLiteral("/PROFILE/PROFILE 1/macro/macro_file.ini");
    const auto bytes = [&file] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray stored = bytes();

    f.page().change_profile();
    f.settle();
    QCOMPARE(bytes(), stored);
    QCOMPARE(f.page().keyboard()->function_text_of(j), QString());

    fill_and_apply(f, 0x0B, assignment{ macro, 0, "1", "Macro 1" });
    QCOMPARE(f.stored_list("file"), entries(108, "", { { h, "Macro 1" } }));
}

void tst_home_view::retranslation_shows_default()
{
    home_fixture f;
    f.select(0x04);
    f.choose_kind(gaming);
    QVERIFY(!f.page().gameing_panel()->isHidden());
    f.page().retranslate_view();
    QCOMPARE(f.page().kind_list()->currentIndex(), 0);
    QCOMPARE(f.page().kind_list()->count(), 8);
    QVERIFY(f.page().gameing_panel()->isHidden());
    QCOMPARE(f.page().launch_panel()->select_button()->text(), QStringLiteral("SELECT FILE"));
}

void tst_home_view::macro_panel_shows_the_key_macro_data()
{
    QTest::addColumn<int>("before");      // the key selected before J
    QTest::addColumn<bool>("deleted");    // Macro 1's file is gone
    QTest::newRow("after a macro key") << 0x0E << false;
    QTest::newRow("after a default key") << 0x04 << false;
    QTest::newRow("deleted, after a macro key") << 0x0E << true;
    QTest::newRow("deleted, after a default key") << 0x04 << true;
}

// J plays Macro 1 three times, K plays Macro 2 once. Selecting J shows
// J's own macro and repeat option, whatever was shown before. When Macro 1
// is gone it is shown missing, and APPLY says so and sends nothing until
// another macro is picked.
void tst_home_view::macro_panel_shows_the_key_macro()
{
    QFETCH(int, before);
    QFETCH(bool, deleted);
    home_fixture f;
    f.put_key_macro(QStringLiteral("Macro 1"), 3);
    f.put_key_macro(QStringLiteral("Macro 2"), 2);
    fill_and_apply(f, 0x0D, assignment{ macro, 1, "3", "Macro 1" });
    fill_and_apply(f, 0x0E, assignment{ macro, 0, "1", "Macro 2" });
    const int j = f.key(0x0D);
    const QStringList stored = f.stored_list("file");
    QCOMPARE(stored.at(j), QStringLiteral("Macro 1"));
    if (deleted)
        QVERIFY(QFile::remove(data_folder + QStringLiteral("/macrofile/Macro 1.ini")));
    QStringList told;
    message_box::set_handler([&told](const message_box::request& box) {
        told << box.text;
        return QMessageBox::Ok;
    });

    f.select(before);
    f.select(0x0D);
    home_macro_view* panel = f.page().macro_panel();
    QCOMPARE(panel->macro_list()->currentText(),
             deleted ? QStringLiteral("Macro 1 (missing)") : QStringLiteral("Macro 1"));
    QCOMPARE(panel->repeat_list()->currentIndex(), 1);
    QCOMPARE(panel->count_field()->text(), QStringLiteral("3"));

    f.clear_log();
    QTest::mouseClick(f.page().apply_button(), Qt::LeftButton);
    f.settle();
    if (deleted) {
        QCOMPARE(told, QStringList { QStringLiteral("The macro \"Macro 1\" is missing. Please choose another macro for this key.") });
        QVERIFY(f.log.isEmpty());
        QCOMPARE(f.stored_list("file"), stored);

        panel->macro_list()->setCurrentIndex(panel->macro_list()->findText(QStringLiteral("Macro 2")));
        QTest::mouseClick(f.page().apply_button(), Qt::LeftButton);
        f.settle();
        QCOMPARE(f.stored_list("file").at(j), QStringLiteral("Macro 2"));
    } else {
        QVERIFY(told.isEmpty());
        QCOMPARE(f.stored_list("file"), stored);
        QCOMPARE(f.stored_list("once").at(j), QStringLiteral("1"));
    }
    QVERIFY(!f.log.isEmpty());
    message_box::set_handler({});
}

void tst_home_view::the_macro_kind_needs_a_macro_data()
{
    QTest::addColumn<bool>("bound");   // J held Macro 1, whose file is gone
    QTest::newRow("no macro ever") << false;
    QTest::newRow("the key's macro deleted") << true;
}

// With the macro folder empty, the Macro panel says where macros are made,
// APPLY is not offered for the Macro kind (a click sends and stores
// nothing, and names no macro), and every other kind still applies. A
// macro made on the macro page is offered when the page is shown again;
// deleting the last one takes APPLY away again.
void tst_home_view::the_macro_kind_needs_a_macro()
{
    QFETCH(bool, bound);
    home_fixture f;
    if (bound) {
        f.put_key_macro(QStringLiteral("Macro 1"), 3);
        fill_and_apply(f, 0x0D, assignment{ macro, 0, "1", "Macro 1" });
        QVERIFY(QFile::remove(macro_file_path(QStringLiteral("Macro 1"))));
        f.page().re_set_macro_file();
    }
    const QStringList stored = f.stored_list("file");
    QStringList told;
    message_box::set_handler([&told](const message_box::request& box) {
        told << box.text;
        return QMessageBox::Ok;
    });
    auto restore = qScopeGuard([] { message_box::set_handler({}); });
    home_macro_view* panel = f.page().macro_panel();
    QPushButton* apply = f.page().apply_button();

    f.select(0x0D);
    f.choose_kind(macro);
    QVERIFY2(!panel->isHidden(), "the Macro panel is not shown");
    QVERIFY2(!panel->no_macro_hint()->isHidden(), "the Macro panel does not say that there is no macro");
    QCOMPARE(panel->no_macro_hint()->text(), QStringLiteral("There is no macro yet. Make one on the MACROS page."));
    QVERIFY2(panel->repeat_list()->isHidden(), "a repeat option is offered with no macro to repeat");
    QVERIFY2(!apply->isEnabled(), "APPLY is offered for the Macro kind with no macro");
    f.clear_log();
    QTest::mouseClick(apply, Qt::LeftButton);
    f.settle();
    QCOMPARE(told, QStringList());
    QVERIFY2(f.log.isEmpty(), qPrintable(f.log.join(" | ")));
    QCOMPARE(f.stored_list("file"), stored);

    f.choose_kind(def);
    QVERIFY2(apply->isEnabled(), "APPLY is not offered for the Default kind");
    f.choose_kind(macro);
    QVERIFY(!apply->isEnabled());

    // Made on the macro page; the tab back to this page lists the folder.
    f.put_key_macro(QStringLiteral("Macro 2"), 2);
    f.page().re_set_macro_file();
    QVERIFY2(apply->isEnabled(), "APPLY is not offered once a macro exists");
    QVERIFY(panel->no_macro_hint()->isHidden());
    QVERIFY(!panel->repeat_list()->isHidden());
    // J's own macro, when it had one, stays shown missing until another is chosen.
    panel->macro_list()->setCurrentIndex(panel->macro_list()->findText(QStringLiteral("Macro 2")));
    QTest::mouseClick(apply, Qt::LeftButton);
    f.settle();
    QCOMPARE(told, QStringList());
    QCOMPARE(f.stored_list("file").at(f.key(0x0D)), QStringLiteral("Macro 2"));

    QVERIFY(QFile::remove(macro_file_path(QStringLiteral("Macro 2"))));
    f.page().re_set_macro_file();
    QVERIFY2(!apply->isEnabled(), "APPLY is still offered after the last macro was deleted");
    QVERIFY(!panel->no_macro_hint()->isHidden());
}

// Another profile read while J is selected: the kind list and the panel
// show what J holds there, not what it held in the profile before.
void tst_home_view::selected_key_follows_a_profile_change()
{
    home_fixture f;
    f.put_key_macro(QStringLiteral("Macro 1"), 3);
    fill_and_apply(f, 0x0D, assignment{ macro, 1, "3", "Macro 1" });
    QCOMPARE(f.page().kind_list()->currentIndex(), int(macro));

    const QString first = current_profile_name;
    current_profile_name = QStringLiteral("PROFILE 2");
    f.page().change_profile();
    f.settle();
    QCOMPARE(f.page().kind_list()->currentIndex(), int(def));
    QVERIFY(f.page().macro_panel()->isHidden());

    current_profile_name = first;
    f.page().change_profile();
    f.settle();
    QCOMPARE(f.page().kind_list()->currentIndex(), int(macro));
    QCOMPARE(f.page().macro_panel()->macro_list()->currentText(), QStringLiteral("Macro 1"));
    QCOMPARE(f.page().macro_panel()->count_field()->text(), QStringLiteral("3"));
}

QTEST_MAIN(tst_home_view)
#include "tst_home_view.moc"
