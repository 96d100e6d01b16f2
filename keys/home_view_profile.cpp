// Profile re-send, hardware profile switch and reset, the slot-array rebuild
// and launching on key reports.
#include "keys/home_view.h"

#include "app/globals.h"
#include "keys/home_log.h"
#include "layouts/key_table.h"
#include "layouts/keyboard_view.h"
#include "link/keyboard_times.h"
#include "platform/desktop_launcher.h"
#include "storage/breadcrumbs.h"
#include "storage/ini_values.h"
#include "storage/readini.h"

#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace {

const QString no_name = QStringLiteral("no name");

// The type, file, once and repeat-count lists of a profile, padded so every
// assignable key has an entry.
std::array<QStringList, 4> stored_lists(const QString& profile)
{
    const std::array<QString, 3> lists = readini::readini_macro_system_file(profile);
    const QString counts = readini::readini_macro_repeat_counts(profile);
    const int count = stored_entry_count(keyboard_layout_code);
    return { split_at_least(lists[0], count), split_at_least(lists[1], count), split_at_least(lists[2], count),
             split_at_least(counts, count) };
}

int kind_number(const QString& kind)
{
    bool ok = false;
    const int number = kind.toInt(&ok);
    return ok ? number : key_assign_table::kind_default;
}

} // namespace

int home_view::search_macro_flash_save_location(std::uint8_t fw_code) const
{
    qCDebug(lcHome) << "search_macro_flash_save_location() key_code" << fw_code;
    return slot_state.search_macro_flash_save_location(fw_code);
}

// Each change asks anew, and may ask again after as many lost answers.
void home_view::read_fw_macro_and_set_array()
{
    qCDebug(lcHome) << "read_fw_macro_and_set_array()";
    array_reasks_left = array_reasks;
    ask_slot_array();
}

// One read waits or runs at a time. A read the keyboard does not take is
// asked again when it takes output again (output_catch_up), one whose
// answer came too late to be used is asked again behind what changed it
// (home_macro_array_cmd_read_function), and one whose answer is lost is
// asked again after a while (give_up_array_reads), until the page holds the
// window's table.
// The keyboard answers in order, and reads given up may yet be answered
// before these: one read more than their number is sent, so that the
// answer that leaves none taken unanswered is surely one to a read of this
// batch.
void home_view::ask_slot_array()
{
    if (array_asking)
        return;
    array_asking = true;
    run_batch([this](key_command_batch& batch) {
        batch.on_sent = [this] { array_asking = false; };
        batch.on_refused = [this] { array_asking = false; };
        for (int read = 0; read <= late_answers; ++read)
            set_fw_read_marco_array();
    });
}

void home_view::note_array_read_taken()
{
    array_answer_timer->start(int(keyboard_times::in_use().slot_array_answer.count()));
}

void home_view::give_up_array_reads()
{
    qCDebug(lcHome) << "slot-array reads not answered in time, given up:" << arrays_unanswered;
    // A keyboard that answers nothing would otherwise be sent ever more
    // reads at once; answers later than a few waits do not come.
    late_answers = std::min(late_answers + std::exchange(arrays_unanswered, 0), array_reasks);
    if (winding_down || holds_window_table() || array_asking)
        return;
    if (array_reasks_left == 0) {
        qCDebug(lcHome) << "the keyboard does not answer the slot-array read, not asked again";
        return;
    }
    --array_reasks_left;
    ask_slot_array();
}

// An answer that leaves no read taken unanswered is the last read's. Before
// a read is taken after reads given up, an answer is one of theirs: the
// last read's only once all of them are answered.
bool home_view::answers_last_read()
{
    if (arrays_unanswered > 0) {
        if (--arrays_unanswered > 0)
            return false;
        array_answer_timer->stop();
        // Earlier answers come before, or never.
        late_answers = 0;
        return true;
    }
    if (late_answers > 0)
        return --late_answers == 0;
    return true;
}

void home_view::output_catch_up()
{
    ask_slot_array_again();
}

void home_view::ask_slot_array_again()
{
    if (winding_down || holds_window_table())
        return;
    qCDebug(lcHome) << "the page still waits for the slot array of profile" << shown_slot << ", asked again";
    ask_slot_array();
}

// The rebuild waits for the commands asked for before it, so that it sees
// the table they leave. Only the answer to the last read the keyboard took
// is used, and only while the window shows the profile the keyboard stood
// on then and the page holds the table it held then: an earlier answer may
// belong to a profile the window has left, and work done since (an APPLY)
// is newer than the answer.
// A slot array of the window's profile while that profile is owed its
// folder anew tells what the put-back replaces: the page holds what the
// put-back lays out, not that.
// An answer not used for a switch, a put-back or a change of the table made
// since its read leaves the page waiting when the read was sent before that
// change: the slot array is asked again behind it. The answer to an earlier
// read is only passed over, as the last read's follows.
void home_view::home_macro_array_cmd_read_function(const QByteArray& report)
{
    qCDebug(lcHome) << "home_macro_array_cmd_read_function()" << report.left(2).toHex(' ');
    const bool latest = answers_last_read();
    const int slot = array_slot;
    run_batch([this, report, latest, slot](key_command_batch&) {
        if (!latest) {
            qCDebug(lcHome) << "slot array of an earlier read, not used";
            return;
        }
        if (slot != shown_slot || assign_table != array_table || owed.test(std::size_t(shown_slot))) {
            qCDebug(lcHome) << "slot array of another profile or table, or from before the put-back, not used"
                            << slot << shown_slot;
            ask_slot_array_again();
            return;
        }
        read_macro_setting_file_set(report);
    });
}

void home_view::read_macro_setting_file_set(const QByteArray& report)
{
    qCDebug(lcHome) << "read_macro_setting_file_set()";
    // The user's choice for the selected key stays while the keyboard's word
    // on the slots leaves that key as the page showed it.
    const bool same_profile = table_slot == shown_slot;
    lay_out_table(current_profile_name, report, !same_profile);
    table_slot = shown_slot;
    table_confirmed = true;
    update_buttons();
}

void home_view::lay_out_pending(int slot)
{
    const QString folder = readini::readini_profile_connect()[std::size_t(slot)];
    lay_out_table(folder, QByteArray(), table_slot != slot);
    table_slot = slot;
    table_confirmed = false;
    update_buttons();
}

void home_view::lay_out_table(const QString& folder, const QByteArray& report, bool show_choice)
{
    const std::array<QStringList, 4> lists = stored_lists(folder);
    const QStringList& types = lists[0];
    const QStringList& files = lists[1];
    const QStringList& onces = lists[2];
    const QStringList& counts = lists[3];
    qCDebug(lcHome) << "read_macro_setting_file_set finish" << folder;
    const key_assign_table before = assign_table;
    slot_state.clear();

    // Every entry is replaced, so nothing of the table read before (another
    // profile's) stays. Slot kinds wait as Default for the keyboard's word on
    // their slot.
    for (int k = 0; k <= last_key(); ++k) {
        const bool waits = key_assign_table::is_slot_kind(kind_number(types.at(k)));
        assign_table.set(k, waits ? QStringLiteral("0") : types.at(k), files.at(k), onces.at(k), counts.at(k));
        qCDebug(lcHome) << "read data :: " << k << types.at(k) << files.at(k);
    }

    for (const auto& [slot, code] : macro_slots::report_entries(report)) {
        qCDebug(lcHome) << "read macro kk :: " << slot << code;
        const int v = key_table::key_from_fw_code(keyboard_layout_code, code);
        if (v == key_none || v > last_key()) {
            qCDebug(lcHome) << "slot of a key this layout does not have, ignored:" << code;
            continue;
        }
        if (key_assign_table::is_slot_kind(kind_number(types.at(v))))
            assign_table.set(v, types.at(v), files.at(v), onces.at(v), counts.at(v));
        else
            assign_table.set(v, QStringLiteral("2"), no_name, QStringLiteral("1"));
        qCDebug(lcHome) << "read macro by keyboard :: " << v;
        slot_state.take(slot, code);
    }
    // Every key, also one the page showed assigned before (another
    // profile's table, or one brought back after the keyboard went), shows
    // what the table holds now.
    show_table_since(before, show_choice);
}

// The folder belongs to the hardware profile the window shows now, which is
// owed its assignments from the call on (kept also when the program ends
// before their turn). A switch to that profile issued before, which the
// keyboard did not take, sent the window back to another: the folder's
// assignments go to that profile when the keyboard next takes output, so the
// link made stays true on the keyboard too (a link cannot always go back:
// its folder may be gone).
void home_view::change_profile()
{
    qCDebug(lcHome) << "change_profile()";
    const QString profile = current_profile_name;
    const int slot = shown_slot;
    const owed_profiles linked = owed_profiles().set(std::size_t(slot));
    set_owed(owed | linked);
    run_batch([this, profile, slot, linked](key_command_batch& batch) {
        if ((owed & linked).none())
            return;   // a put-back before its turn sent the folder
        if (slot != agreed_slot) {
            qCDebug(lcHome) << "profile" << slot << "not taken by the keyboard, re-sent later:" << profile;
            owe_window_profile(linked);
            return;
        }
        batch.on_sent = [this, linked] { set_owed(owed & ~linked); };
        batch.on_refused = [this, slot, linked] {
            note_folder_refused(slot);
            owe_window_profile(linked);
        };
        resend_shown_profile(profile, slot, true);
    });
}

void home_view::resend_shown_profile(const QString& profile, int slot, bool show_choice)
{
    const key_assign_table before = assign_table;
    resend_profile(profile, assign_table, slot_state);
    table_slot = slot;
    table_confirmed = true;
    show_table_since(before, show_choice);
    update_buttons();
}

void home_view::resend_profile(const QString& profile, key_assign_table& table, macro_slots& book)
{
    set_fw_key_reset();
    book.clear();
    const std::array<QStringList, 4> lists = stored_lists(profile);
    qCDebug(lcHome) << "read_macro_setting_file_set finish" << profile;
    for (int i = 0; i <= last_key(); ++i) {
        table.set(i, lists[0].at(i), lists[1].at(i), lists[2].at(i), lists[3].at(i));
        resend_key(table, book, i, fw_code_of(i));
    }
    set_fw_save_flash();
}

void home_view::resend_key(key_assign_table& table, macro_slots& book, int i, std::uint8_t f)
{
    const int kind = table.kind_of(i);
    if (kind == key_assign_table::kind_default || kind < 0 || kind >= key_assign_table::kind_codes)
        return;
    if (f == fw_code_none) {
        qCDebug(lcHome) << "key without a firmware code, not sent:" << i;
        return;
    }
    if (kind == key_assign_table::kind_macro && table.value[i] == no_name)
        return;
    if (key_assign_table::is_slot_kind(kind)) {
        // A file not written by APPLY may hold more slot keys than the
        // keyboard has slots; those beyond are left out, and the page shows
        // them as the keyboard has them, unassigned, as the slot-array
        // rebuild does.
        const int slot = book.macro_slot_count;
        if (slot >= macro_slots::slot_count) {
            qCDebug(lcHome) << "no macro slot left for key" << i;
            table.set(i, QStringLiteral("0"), QString(), QString());
            return;
        }
        if (kind == key_assign_table::kind_macro) {
            qCDebug(lcHome) << "change_profile_acro" << i << table.kind[i] << table.value[i] << table.option[i];
            send_macro(f, slot, table.value[i], kind_number(table.option[i]), table.repeat_count_of(i));
        } else {
            set_fw_macro_choose(f, slot, bind_once, 0);
            send_function(kind, number_from_text(table.value[i]));
        }
        book.take(slot, f);
    } else if (kind == key_assign_table::kind_single) {
        set_fw_signal_key(f, std::uint8_t(number_from_text(table.option[i]) & 0xFF));
    } else {
        set_fw_signal_key(f, remap_nothing);
    }
}

void home_view::change_fw_profile(char profile)
{
    qCDebug(lcHome) << "change_fw_profile()";
    const int number = begin_switch(profile);
    run_batch([this, profile, number](key_command_batch& batch) {
        // From here on the page shows the profile's folder; its slot kinds
        // follow with the slot array.
        restore_when_refused(batch, refusal::none, page_now());
        settle_switch(batch, profile, number, refusal::profile_switch);
        lay_out_pending(profile);
        set_fw_d_profile(profile);
        set_fw_read_profile();
    });
}

void home_view::set_fw_all_reset(int profile)
{
    const QString folder = current_profile_name;
    run_batch([this, profile, folder](key_command_batch& batch) {
        const page_table before = page_now();
        clear_assignments();
        reset_steps(profile);
        slot_state.clear();
        store_when_sent(batch, folder, before);
    });
}

// One sequence, so that nothing issued meanwhile lands between the resets
// and the closing select, and a keyboard that goes half-way leaves every
// folder as it was.
void home_view::set_fw_all_reset_profiles(const QStringList& folders, std::function<void()> stored)
{
    const int number = begin_switch(0);
    run_batch([this, folders, stored, number](key_command_batch& batch) {
        restore_when_refused(batch, refusal::reset, page_now());
        clear_assignments();
        slot_state.clear();
        table_slot = 0;
        table_confirmed = true;
        update_buttons();
        // Every folder gets the cleared table, whatever the page shows by
        // the time the keyboard has taken the Reset.
        batch.on_sent = [this, folders, stored, cleared = assign_table] {
            std::bitset<profile_slot_count> unsaved;
            QStringList unsaved_folders;
            for (int profile = 0; profile < folders.size(); ++profile) {
                if (!folders.at(profile).isEmpty() && !makeMapTo_macro_Profile(folders.at(profile), cleared)) {
                    unsaved.set(std::size_t(profile));
                    unsaved_folders << folders.at(profile);
                }
            }
            if (unsaved.any())
                put_back_unsaved(unsaved, unsaved_folders);
            if (stored)
                stored();
        };
        settle_switch(batch, 0, number, refusal::reset);
        for (int profile = 0; profile < folders.size(); ++profile)
            reset_steps(profile);
        set_fw_d_profile(0);
        set_fw_read_profile();
    }, refusal::reset);
}

int home_view::begin_switch(int slot)
{
    shown_slot = slot;
    update_buttons();
    return ++last_switch;
}

// A switch not taken leaves the keyboard on a profile nobody knows (each
// attempt starts with a select, and any of its packets may have been taken).
// The window goes back only when no later switch is on its way: that one
// decides where the window ends, and goes back the same way if need be.
void home_view::settle_switch(key_command_batch& batch, int slot, int number, refusal what)
{
    batch.on_sent = [this, slot, then = std::move(batch.on_sent)] {
        agreed_slot = slot;
        if (then)
            then();
    };
    batch.on_refused = [this, number, what, then = std::move(batch.on_refused)] {
        if (then)
            then();
        owe_window_profile();
        if (number != last_switch)
            return;
        qCDebug(lcHome) << "profile switch not taken, the window goes back to" << agreed_slot;
        note_refused(what);
        shown_slot = agreed_slot;
        // A table the page no longer holds is laid out from the folder
        // again, its slot kinds asked of the keyboard once it takes output.
        if (table_slot == agreed_slot)
            show_table();
        else
            lay_out_pending(agreed_slot);
        update_buttons();
        emit home_view_profile_kept(agreed_slot);
        // Told as the window goes back, not behind what follows in the
        // stream; shown from the event loop, outside the stream's own step.
        QMetaObject::invokeMethod(this, &home_view::tell_refused, Qt::QueuedConnection);
    };
}

// The profile is the window's when the lead-in's turn comes. The profiles
// owed then are cleared and written from the folders linked to them then,
// the window's own first, and the keyboard is left on the window's. Unless
// a switch is on its way (which reads its own slot array), the page takes
// the window's profile as the put-back lays it out, so whatever is built
// after the lead-in is built on that. Profiles owed by the time it is taken
// stay owed.
void home_view::owe_window_profile(owed_profiles profiles)
{
    set_owed(owed | profiles);
    command_queue->owe_lead_in([this] {
        qCDebug(lcHome) << "keyboard put back on the window's profile" << shown_slot << "and" << owed.to_ulong();
        key_command_batch lead_in;
        const owed_profiles restored = owed;
        const int window = shown_slot;
        building = &lead_in;
        if (restored.test(std::size_t(window)))
            restore_profile(window, window == agreed_slot);
        for (int profile = 0; profile < profile_slot_count; ++profile)
            if (restored.test(std::size_t(profile)) && profile != window)
                restore_profile(profile, false);
        set_fw_d_profile(char(window));
        set_fw_read_profile();
        building = nullptr;
        lead_in.on_sent = [this, restored] {
            set_owed(owed & ~restored);
            if (owed.any())
                owe_window_profile();
        };
        return lead_in;
    });
}

void home_view::restore_profile(int profile, bool shown)
{
    const QString folder = readini::readini_profile_connect()[std::size_t(profile)];
    qCDebug(lcHome) << "profile" << profile << "put back to" << folder;
    select_for_reset(profile);
    if (shown) {
        // The user's choice for the selected key stays: the put-back may be
        // tried again and again while the user works on the page.
        resend_shown_profile(folder, profile, false);
        return;
    }
    key_assign_table table;
    macro_slots book;
    resend_profile(folder, table, book);
}

// Kept at once, so that what a quit, a crash or a kill cuts short is put
// back at the next start. A keep the data folder refuses costs only that.
void home_view::set_owed(owed_profiles profiles)
{
    if (profiles == owed)
        return;
    owed = profiles;
    qCDebug(lcHome) << "profiles owed their folders:" << owed_profiles_text(owed);
    if (!readini::write_log_int(QLatin1String(breadcrumb::put_back_key), owed_profiles_text(owed)))
        qCDebug(lcHome) << "profiles to put back not kept:" << owed_profiles_text(owed);
}

// The page shows the window's folder at once; the slot kinds follow with
// the keyboard's slot array, or with the put-back.
void home_view::keyboard_came(int slot, bool on_first_profile)
{
    shown_slot = slot;
    agreed_slot = slot;
    lay_out_pending(slot);
    if (slot != 0 || !on_first_profile || owed.any())
        owe_window_profile();
}

void home_view::reset_steps(int profile)
{
    qCDebug(lcHome) << "reset_steps()" << profile;
    select_for_reset(profile);
    set_fw_key_reset();
}

// The keyboard needs a while on the selected profile before it takes the reset.
void home_view::select_for_reset(int profile)
{
    set_fw_d_profile(char(profile));
    set_fw_read_profile();
    pause(int(keyboard_times::in_use().reset_pause.count()));
}

void home_view::home_start_function_by_key(int row, int column)
{
    qCDebug(lcHome) << "home_start_function_by_key() " << row << column;
    const int key_number = key_table::key_from_led(keyboard_layout_code, row * 8 + column);
    qCDebug(lcHome) << "home_start_function_by_key " << key_number;
    if (!key_assign_table::contains(key_number))
        return;
    qCDebug(lcHome) << assign_table.kind[key_number];
    qCDebug(lcHome) << assign_table.value[key_number];
    if (assign_table.kind_of(key_number) == key_assign_table::kind_launch)
        launch_target(assign_table.value[key_number], assign_table.option[key_number]);
}

// A program is started as itself, a file is opened by the desktop with the
// program it belongs to, a web address by the browser; nothing goes through
// a shell, and a stored address that is not a web address is not opened.
void home_view::launch_target(const QString& target, const QString& option)
{
    if (target.isEmpty())
        return;
    if (option == QLatin1String("0")) {
        const QFileInfo file(target);
        const bool started = file.isFile() && file.isExecutable()
                                 ? desktop_launcher::start_program(file.absoluteFilePath())
                                 : desktop_launcher::open_url(QUrl::fromLocalFile(target));
        qCDebug(lcHome) << "launch" << target << started;
        return;
    }
    const QUrl url = QUrl::fromUserInput(target);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        qCDebug(lcHome) << "not a web address, not opened:" << target;
        return;
    }
    const bool opened = desktop_launcher::open_url(url);
    qCDebug(lcHome) << "open" << url << opened;
}
