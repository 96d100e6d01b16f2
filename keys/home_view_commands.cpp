// The keyboard's key-assignment commands as the page sends them.
#include "keys/home_view.h"

#include "keys/home_log.h"
#include "storage/macro_reader.h"

void home_view::send(const keyboard_command& command)
{
    keyboard_command buffer = command;
    emit home_view_sand_cmd(buffer.data());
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
