// The keyboard's key-assignment commands as the page sends them.
#include "keys/home_view.h"

#include "keys/home_log.h"
#include "platform/message_box.h"
#include "platform/notice_text.h"
#include "storage/macro_reader.h"
#include "storage/readini.h"

#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <utility>

void home_view::run_batch(std::function<void(key_command_batch&)> fill, refusal dropped)
{
    command_queue->enqueue(
        [this, fill] {
            key_command_batch batch;
            building = &batch;
            fill(batch);
            building = nullptr;
            follow_writes(batch);
            return batch;
        },
        [this, dropped] { note_refused(dropped); });
}

// Any packet written may have been taken, so a batch cut short may have left
// part of itself in every profile it wrote to: those are put back from their
// folders, which did not change, when the keyboard next takes output. So is
// one that went out whole and was cut in the hold after it: the keyboard may
// keep it (its flash save was written), while the page and the files, the
// work being refused, do not. The batch starts where the keyboard stands, or
// with a select.
void home_view::follow_writes(key_command_batch& batch)
{
    wire_profile = agreed_slot;
    touched.reset();
    batch.on_sent = [this, then = std::move(batch.on_sent)] {
        touched.reset();
        if (then)
            then();
    };
    batch.on_refused = [this, then = std::move(batch.on_refused)] {
        const std::bitset<profile_slot_count> cut = std::exchange(touched, {});
        if (cut.any())
            owe_window_profile(cut);
        if (then)
            then();
    };
}

void home_view::note_destination(const keyboard_command& command)
{
    const int profile = selected_profile(command);
    if (profile >= 0 && profile < profile_slot_count)
        wire_profile = profile;
    else if (changes_assignments(command))
        touched.set(std::size_t(wire_profile));
}

void home_view::send_in_order(const unsigned char* command)
{
    command_queue->enqueue_command(keyboard_command_from(command));
}

bool home_view::waits_in_order(const unsigned char* command) const
{
    return command_queue->waits(keyboard_command_from(command));
}

void home_view::keyboard_gone()
{
    qCDebug(lcHome) << "keyboard_gone()";
    command_queue->drop_all();
    // What the next keyboard holds is asked anew.
    table_confirmed = false;
    array_asking = false;
    arrays_unanswered = 0;
    late_answers = 0;
    array_answer_timer->stop();
    array_reasks_left = array_reasks;
    array_slot = -1;
    trying_array = false;
    update_buttons();
}

// An empty batch last: it carries what puts the keyboard back, when that is
// owed by then, and ends at once otherwise.
void home_view::wind_down()
{
    winding_down = true;
    array_answer_timer->stop();
    command_queue->stop_retrying();
    run_batch([](key_command_batch&) {});
}

void home_view::drop_key_commands()
{
    const QSignalBlocker quiet(command_queue);
    command_queue->drop_all();
    refused.reset();
    refused_folders.clear();
}

home_view::page_table home_view::page_now() const
{
    return { assign_table, slot_state, table_slot, table_confirmed };
}

void home_view::take_page(const page_table& page)
{
    assign_table = page.table;
    slot_state = page.book;
    table_slot = page.slot;
    table_confirmed = page.confirmed;
    update_buttons();
}

// The table is stored as the batch left it: the page may show another
// profile's by the time the keyboard has taken it. Macros renamed while the
// keyboard takes the batch are renamed in the files already: the table
// stored, or the one shown again, names them so. The profile's folder is
// stored under the name it has by then; when it was deleted meanwhile,
// nothing is stored, and the keyboard's profile gets what its slot links
// now in place of what it took.
void home_view::store_when_sent(key_command_batch& batch, const QString& profile, const page_table& before)
{
    batch.on_sent = [this, profile, before, slot = agreed_slot, table = assign_table,
                     renames = macro_changes.count(), changes = folder_changes.count()] {
        const QString folder = folder_changes.followed(profile, changes);
        if (folder.isEmpty()) {
            qCDebug(lcHome) << "key assignments of a deleted profile not stored:" << profile;
            put_back(owed_profiles().set(std::size_t(slot)));
            return;
        }
        key_assign_table stored = table;
        rename_macros_since(stored, renames);
        if (makeMapTo_macro_Profile(folder, stored))
            return;
        // The page shows again what the file still holds, when it still
        // shows that profile.
        if (table_slot == slot)
            show_page_again(before, renames);
        put_back_unsaved(std::bitset<profile_slot_count>().set(std::size_t(slot)), { folder });
    };
    restore_when_refused(batch, refusal::key_assignment, before);
}

void home_view::restore_when_refused(key_command_batch& batch, refusal what, const page_table& before)
{
    batch.on_refused = [this, what, before, renames = macro_changes.count()] {
        show_page_again(before, renames);
        note_refused(what);
    };
}

void home_view::show_page_again(const page_table& page, int renames_before)
{
    take_page(page);
    rename_macros_since(assign_table, renames_before);
    show_table();
}

// A command outside a batch is a batch of its own.
void home_view::send(const keyboard_command& command)
{
    if (building) {
        building->steps.append({ command, building->pause_after_ms });
        building->pause_after_ms = 0;
        return;
    }
    run_batch([this, command](key_command_batch&) { send(command); });
}

void home_view::pause(int milliseconds)
{
    if (building)
        building->pause_after_ms += milliseconds;
}

// The link reports a failed or pending write, and the window a keyboard
// that is not there, while the signal is delivered. A packet that was never
// written changes no profile on the keyboard. A read of the slot array is
// counted as the keyboard takes it (a write tried off the window's thread as
// it is handed over, uncounted again when it was not taken), so that only
// the answer to the last one is used, and only while the page's table is as
// it was then.
key_command_queue::write_outcome home_view::write_command(const keyboard_command& command)
{
    write_failed = false;
    write_pending = false;
    write_absent = false;
    keyboard_command buffer = command;
    emit home_view_sand_cmd(buffer.data());
    if (write_absent)
        return key_command_queue::write_outcome::absent;
    note_destination(command);
    const bool reads_array = command == macro_slot_array_request();
    if (reads_array && !write_failed) {
        ++arrays_unanswered;
        array_slot = wire_profile;
        array_table = assign_table;
        if (!write_pending)
            note_array_read_taken();
    }
    if (write_pending) {
        trying_array = reads_array;
        return key_command_queue::write_outcome::trying;
    }
    return write_failed ? key_command_queue::write_outcome::not_taken : key_command_queue::write_outcome::taken;
}

void home_view::keyboard_write_failed()
{
    write_failed = true;
}

void home_view::keyboard_write_absent()
{
    write_absent = true;
}

void home_view::keyboard_write_pending()
{
    write_pending = true;
}

void home_view::keyboard_write_settled(bool taken)
{
    if (std::exchange(trying_array, false)) {
        if (taken)
            note_array_read_taken();
        else if (arrays_unanswered > 0 && --arrays_unanswered == 0)
            array_answer_timer->stop();
    }
    command_queue->write_settled(taken);
}

void home_view::note_refused(refusal what)
{
    if (what != refusal::none)
        refused.set(std::size_t(what));
}

// Named as the profile is linked now: that folder is what is sent again.
void home_view::note_folder_refused(int slot)
{
    const QString folder = readini::readini_profile_connect()[std::size_t(slot)];
    note_refused(refusal::profile_assignments);
    if (!refused_folders.contains(folder))
        refused_folders << folder;
}

// One notice names every cause noted, so that none hides another; a cause
// noted while it shows is told when it closes. Nobody is told once the
// program is ending.
void home_view::tell_refused()
{
    if (telling || winding_down)
        return;
    telling = true;
    while (refused.any()) {
        const auto noted = std::exchange(refused, {});
        const QStringList folders = std::exchange(refused_folders, {});
        QStringList texts;
        for (int what = int(refusal::kinds) - 1; what > int(refusal::none); --what)
            if (noted.test(std::size_t(what)))
                texts << refusal_text(refusal(what), folders);
        message_box::warn(texts.join(QLatin1Char('\n')));
    }
    telling = false;
}

QString home_view::refusal_text(refusal what, const QStringList& folders)
{
    switch (what) {
    case refusal::reset:
        return tr("The keyboard did not take the Reset. The profiles keep their key assignments and colours. Please check the connection and try again.");
    case refusal::key_assignment:
        return tr("The keyboard did not take the key assignment. Please check the connection and try again.");
    case refusal::profile_assignments:
        return tr("The keyboard did not take the key assignments of %1. They are sent to it again by themselves "
                  "once it takes output again.")
            .arg(quoted_names(folders));
    case refusal::profile_switch:
        return tr("The keyboard did not take the profile switch. Please check the connection and try again.");
    case refusal::macro_gone:
        return tr("The key assignment was not made: its macro was deleted before the keyboard could take it. Please choose another macro and try again.");
    case refusal::moved:
        return tr("Nothing was applied: the profile changed before the keyboard could take it. Please check the keys and try again.");
    default:
        return {};
    }
}

void home_view::set_fw_signal_key(std::uint8_t key, std::uint8_t value)
{
    qCDebug(lcHome) << "set_fw_signal_key()";
    send(key_remap_command(key, value));
}

void home_view::set_fw_macro_choose(std::uint8_t key, int slot, std::uint8_t mode, std::uint8_t count)
{
    qCDebug(lcHome) << "set_fw_macro_choose()" << int(qint8(key));
    send(macro_slot_bind_command(key, slot, mode, count));
}

void home_view::set_fw_save_flash()
{
    qCDebug(lcHome) << "set_fw_save_flash()";
    send(flash_save_command());
}

void home_view::set_fw_read_marco_array()
{
    qCDebug(lcHome) << "set_fw_read_marco_array()";
    send(macro_slot_array_request());
}

void home_view::set_fw_d_profile(char profile)
{
    qCDebug(lcHome) << "set_fw_d_profile()" << int(profile);
    send(profile_select_command(profile));
}

void home_view::set_fw_read_profile()
{
    qCDebug(lcHome) << "set_fw_read_profile()";
    send(profile_read_command());
}

void home_view::set_fw_key_reset()
{
    qCDebug(lcHome) << "set_fw_key_reset()";
    send(key_reset_command());
}

void home_view::set_fw_write_macro_flash_by_dle_type_1(const key_macro_content& macro)
{
    qCDebug(lcHome) << "set_fw_write_macro_flash_by_dle_type_1() key_count : " << macro.events.size();
    QVector<wire_event> events;
    for (const auto& stored : macro.events)
        events.append(recorded_wire_event(stored));
    for (const keyboard_command& packet : macro_data_packets(events))
        send(packet);
}

void home_view::set_fw_write_macro_flash_by_dle_type_2(const key_macro_content& macro, int delay)
{
    qCDebug(lcHome) << "set_fw_write_macro_flash_by_dle_type_2() del_time : " << delay;
    QVector<wire_event> events;
    for (const auto& stored : macro.events)
        events.append(fixed_delay_wire_event(stored, delay));
    for (const keyboard_command& packet : macro_data_packets(events))
        send(packet);
}

void home_view::set_fw_write_macro_text(const text_macro_content& macro)
{
    qCDebug(lcHome) << "set_fw_write_macro_text()";
    for (const keyboard_command& packet : text_macro_packets(typed_events(macro)))
        send(packet);
}
