#pragma once

#include <QByteArray>
#include <QVector>

#include <array>

// The emulated keyboard's firmware: the state its commands change and the
// answers it gives. Plain data and one dispatch function, so tests can read
// every field directly (through KeyboardEmulator::firmware()).
//
// To teach it another command, add a case to handle_command() and the state
// it changes here.
class KeyboardFirmware
{
public:
    struct Rgb
    {
        quint8 r = 0, g = 0, b = 0;
        bool operator==(const Rgb& other) const { return r == other.r && g == other.g && b == other.b; }
        bool operator!=(const Rgb& other) const { return !(*this == other); }
    };
    static constexpr int led_count = 128;
    static constexpr int macro_slot_count = 20;
    static constexpr int report_size = 64;
    static constexpr int profile_count = 6;
    static constexpr int reported_slots = 15;   // four bytes each, bytes 4..63
    using LedFrame = std::array<Rgb, led_count>;

    // One macro slot: the key bound to it (0xFF: none), the play mode and
    // count of the bind, and the events of the 0x53 packets after the bind in
    // wire order (four bytes each).
    struct MacroSlot
    {
        quint8 key = 0xFF;
        quint8 mode = 0xFF;
        quint8 count = 0;
        QByteArray events;
        int packets = 0;
        bool bound() const { return key != 0xFF; }
        bool operator==(const MacroSlot& other) const
        {
            return key == other.key && mode == other.mode && count == other.count && events == other.events
                && packets == other.packets;
        }
    };

    // What one hardware profile makes of the keys: remap[usage] is what the
    // key produces (0xFF its own function, 0x00 nothing), and the 20 slots.
    struct Assignments
    {
        Assignments() { remap.fill(0xFF); }
        std::array<quint8, 256> remap;
        std::array<MacroSlot, macro_slot_count> slot_entries{};
        bool operator==(const Assignments& other) const { return remap == other.remap && slot_entries == other.slot_entries; }
    };

    // Applies one OUT command and returns the input reports it answers with,
    // in order (none for most commands).
    QVector<QByteArray> handle_command(const QByteArray& command);

    // Answers to the queries.
    int firmware_version = 29;                 // 0x12 0x22, byte 8
    quint8 game_mode = 0;                      // 0x52 0x92, byte 4; set by 0x51 0x91 / 0x92
    quint8 win_lock = 0;                       // 0x52 0x10, byte 4; set by 0x51 0x10
    // 0x40 0x61 answers from byte 4 with slot_array_payload(active()), or with
    // these bytes while a test has set them; a command that changes the slots
    // empties them again.
    QByteArray macro_slots;

    // Lighting: 0xC0 0x00 and 0xC0 0x01 paint `pending`; the flush 0xC0 0xF0
    // shows it (copies it into `shown`).
    LedFrame pending{};
    LedFrame shown{};
    int flush_count = 0;

    int profile = 0;                           // 0x51 0x00, byte 4 (0..5)

    // Key assignment: 0x51 0x20 remaps a key, 0x51 0x18 binds a slot (key 0xFF
    // frees it) and the 0x53 packets right after a bind fill that slot; 0x50
    // 0x10 clears the active profile, 0x50 0x55 copies it into flash.
    std::array<Assignments, profile_count> profiles{};
    std::array<Assignments, profile_count> flash{};
    int flash_saves = 0;
    int profile_reads = 0;                     // 0x50 0x00
    int key_resets = 0;
    // 0x53 packets that did not follow a bind or another 0x53 packet, and
    // 0x53 0x01 packets with no first packet before them: the firmware would
    // put their events into whatever slot it last filled.
    int stray_data_packets = 0;
    int refused_commands = 0;                  // a slot or profile number out of range

    const Assignments& active() const { return profiles[profile]; }
    // Entry k (bytes 4k..4k+3 of the payload) is slot k's key, mode and count,
    // for the first 15 slots.
    static QByteArray slot_array_payload(const Assignments& assignments);
    int link_command = -1;                     // sub-command of the last 0x41 (0x03 hello, 0x00 quit)

private:
    static QByteArray answer(quint8 report_class, quint8 kind, int at, const QByteArray& payload);
    void apply_lighting(const QByteArray& command);
    void apply_key_assignment(const QByteArray& command);
    void apply_macro_data(const QByteArray& command);

    int data_slot = -1;   // the slot the next 0x53 packets fill, -1: none
};
