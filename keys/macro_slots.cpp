/*
 * Keeps the owner table and the count in step: take and release change the count only when a slot
 * passes between free and owned, so repeating a call doesn't count twice. report_entries touches
 * neither; it only decodes, and storing the pairs is up to the caller.
 */
#include "keys/macro_slots.h"

namespace {
constexpr int first_entry = 4;
constexpr int last_entry = 60;
constexpr int entry_stride = 4;
constexpr std::uint8_t entry_free = 0xFF;
constexpr std::uint8_t entry_end = 0x00;
}

int macro_slots::search_macro_flash_save_location(std::uint8_t fw_code) const
{
    // 0 marks a free slot, so a search for it would return a slot nobody owns.
    if (fw_code == 0)
        return no_slot;
    for (int s = slot_count - 1; s >= 0; --s) {
        if (macro_slot_owners[s] == fw_code)
            return s;
    }
    return no_slot;
}

int macro_slots::lowest_free_slot() const
{
    for (int s = 0; s < slot_count; ++s) {
        if (macro_slot_owners[s] == 0)
            return s;
    }
    return no_slot;
}

void macro_slots::clear()
{
    macro_slot_owners.fill(0);
    macro_slot_count = 0;
}

void macro_slots::take(int slot, std::uint8_t fw_code)
{
    if (!valid(slot) || fw_code == 0)
        return;
    if (macro_slot_owners[slot] == 0 && macro_slot_count < slot_count)
        ++macro_slot_count;
    macro_slot_owners[slot] = fw_code;
}

void macro_slots::release(int slot)
{
    if (!valid(slot) || macro_slot_owners[slot] == 0)
        return;
    macro_slot_owners[slot] = 0;
    if (macro_slot_count > 0)
        --macro_slot_count;
}

QVector<std::pair<int, std::uint8_t>> macro_slots::report_entries(const QByteArray& report)
{
    QVector<std::pair<int, std::uint8_t>> entries;
    // The slot number advances over free entries too, since position decides it: byte 12 is slot 2
    // even when bytes 4 and 8 are 0xFF.
    for (int at = first_entry, slot = 0; at <= last_entry && at < report.size(); at += entry_stride, ++slot) {
        const auto code = std::uint8_t(report.at(at));
        if (code == entry_end)
            break;
        if (code != entry_free)
            entries.append({ slot, code });
    }
    return entries;
}
