#pragma once

#include <QByteArray>
#include <QVector>

#include <array>
#include <cstdint>
#include <utility>

// Which key owns which of the keyboard's 20 macro slots in the active hardware
// profile, and how many slots are in use. A key keeps its slot while its
// assignment changes between slot kinds; a freed slot is handed out again.
class macro_slots
{
public:
    static constexpr int slot_count = 20;
    static constexpr int no_slot = 99;

    // Entry s: the fw code of the key that owns slot s; 0 = free.
    std::array<std::uint8_t, slot_count> macro_slot_owners{};
    // Slots counted as in use, 0..20.
    int macro_slot_count = 0;

    // The highest slot the key owns, no_slot when it owns none.
    int search_macro_flash_save_location(std::uint8_t fw_code) const;
    // The lowest free slot, no_slot when every slot has an owner.
    int lowest_free_slot() const;
    bool full() const { return macro_slot_count >= slot_count; }

    void clear();
    // The key owns the slot; a slot that had no owner counts as one more in use.
    void take(int slot, std::uint8_t fw_code);
    // The slot has no owner any more and counts as one less in use.
    void release(int slot);

    // The entries of a slot-array report (class 0x40 0x61): one byte every four
    // bytes from byte 4 to byte 60, entry k standing for slot k. 0xFF is a free
    // slot, 0x00 ends the list; bytes past the report's end are never read.
    static QVector<std::pair<int, std::uint8_t>> report_entries(const QByteArray& report);

private:
    static bool valid(int slot) { return slot >= 0 && slot < slot_count; }
};
