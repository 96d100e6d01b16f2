#pragma once

#include <QByteArray>
#include <QVector>

// One thing an input report tells the program, in the form the reader emits
// it as a signal.
struct report_signal
{
    enum class kind { key_code, fn_state, macro_array, fw_version, game_type, win_lock_type };

    kind what;
    int value = 0;        // key code, Fn down (1) / up (0), version or state byte
    QByteArray report;    // the whole 64-byte report, for macro_array only
};

// The keyboard's 64-byte input reports. Byte 0 is the report class, byte 1
// the kind; five kinds are known, every other report is ignored.
class keyboard_report
{
public:
    static constexpr int size = 64;
    static constexpr int fn_key_byte = 0x5F;
    static constexpr int state_pressed = 0xC0;

    // The signals one report gives, in the order they are emitted. `data`
    // holds `length` received bytes; a report too short for its kind, or of
    // an unknown kind, gives nothing, and no entry is read past `length`.
    static QVector<report_signal> parse(const unsigned char* data, int length);

    // row * 10 + column of a key byte (row bits 3..6, column bits 0..2).
    static int key_report_code(unsigned char key_byte);

private:
    static QVector<report_signal> parse_key_report(const unsigned char* data, int length);
};
