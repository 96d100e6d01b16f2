// The keyboard's key-assignment commands as the page sends them.
#include "keys/home_view.h"

#include "keys/home_log.h"
#include "platform/message_box.h"
#include "storage/macro_reader.h"

#include <QSignalBlocker>

#include <utility>

void home_view::run_batch(std::function<void(key_command_batch&)> fill)
{
    command_queue->enqueue([this, fill] {
        key_command_batch batch;
        building = &batch;
        fill(batch);
        building = nullptr;
        return batch;
    });
}

void home_view::send_in_order(const unsigned char* command)
{
    command_queue->enqueue_command(keyboard_command_from(command));
}

void home_view::keyboard_gone()
{
    qCDebug(lcHome) << "keyboard_gone()";
    command_queue->drop_all();
}

void home_view::drop_key_commands()
{
    const QSignalBlocker quiet(command_queue);
    command_queue->drop_all();
    refused = refusal::none;
}

void home_view::store_when_sent(key_command_batch& batch, const QString& profile)
{
    batch.on_sent = [this, profile] { makeMapTo_macro_Profile(profile); };
    restore_when_refused(batch);
}

void home_view::restore_when_refused(key_command_batch& batch)
{
    batch.on_refused = [this, table = assign_table, book = slot_state] {
        assign_table = table;
        slot_state = book;
        show_table();
        refused = refusal::key_assignment;
    };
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

// The link reports a failed write while the signal is delivered.
bool home_view::write_command(const keyboard_command& command)
{
    write_failed = false;
    keyboard_command buffer = command;
    emit home_view_sand_cmd(buffer.data());
    return !write_failed;
}

void home_view::keyboard_write_failed()
{
    write_failed = true;
}

void home_view::tell_refused()
{
    const refusal what = std::exchange(refused, refusal::none);
    message_box::warn(what == refusal::key_assignment
                          ? tr("The keyboard did not take the key assignment. Please check the connection and try again.")
                          : tr("The keyboard did not take the profile switch. Please check the connection and try again."));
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
