#pragma once

#include <QByteArray>
#include <QVector>

#include <array>

// The emulated keyboard's firmware: the state its commands change and the
// answers it gives. Plain data and one dispatch function, so tests can read
// every field directly (through KeyboardEmulator::firmware()).
//
// To teach it another command, add a case to handle_command() and the state
// it changes here (the remap table, the macro slots and macro data, the flash
// save of the key-assignment commands belong here when they are added).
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
    using LedFrame = std::array<Rgb, led_count>;

    // Applies one OUT command and returns the input reports it answers with,
    // in order (none for most commands).
    QVector<QByteArray> handle_command(const QByteArray& command);

    // Answers to the queries.
    int firmware_version = 29;                 // 0x12 0x22, byte 8
    quint8 game_mode = 0;                      // 0x52 0x92, byte 4; set by 0x51 0x91 / 0x92
    quint8 win_lock = 0;                       // 0x52 0x10, byte 4; set by 0x51 0x10
    QByteArray macro_slots = QByteArray(macro_slot_count, char(0xFF));   // 0x40 0x61, from byte 4

    // Lighting: 0xC0 0x00 and 0xC0 0x01 paint `pending`; the flush 0xC0 0xF0
    // shows it (copies it into `shown`).
    LedFrame pending{};
    LedFrame shown{};
    int flush_count = 0;

    int profile = 0;                           // 0x51 0x00, byte 4
    int link_command = -1;                     // sub-command of the last 0x41 (0x03 hello, 0x00 quit)

private:
    static QByteArray answer(quint8 report_class, quint8 kind, int at, const QByteArray& payload);
    void apply_lighting(const QByteArray& command);
};
