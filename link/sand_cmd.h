#pragma once

#include "link/keyboard_command.h"
#include "link/open_refusal.h"

#include <QByteArray>
#include <QObject>
#include <QVector>

#include <bitset>
#include <chrono>

class USB_drive;
class keyboard_goodbye;
class output_catch_up;

// The keyboard relay the main window owns: every command goes out through
// sand_data, every report and status of the link comes back as one of its
// signals, on the GUI thread.
//
// The connection result is a plain bool. The macro-slot array arrives as a
// 64-byte QByteArray: a value that stays valid for every receiver, however
// late, while the reader goes on reading.
class sand_cmd : public QObject
{
    Q_OBJECT
public:
    explicit sand_cmd(QObject* parent = nullptr);

    // Writes one 64-byte command to the keyboard before it returns; the
    // caller may reuse its buffer at once. A failed write is reported by
    // return_usb_write_failed before this returns. A keyboard that has let a
    // write time out is not waited for: the command is then dropped, or
    // tried off the window's thread (return_usb_write_pending before this
    // returns, return_usb_write_settled later). The main window keeps the
    // program's commands in the order they were issued.
    void sand_data(const unsigned char* command);

    // The connect handshake: seven commands, the first two greeting the
    // keyboard, the next two putting it on its first hardware profile, the
    // last three asking for the firmware version, the game mode and the
    // Windows-key lock.
    void test_data();
    // Whether the keyboard surely took the handshake's select of its first
    // hardware profile; if not, it may stand on any.
    bool first_profile_selected() const { return first_profile_selected_; }
    // What of the handshake is still owed, to be sent again once the
    // keyboard takes output: the greeting it did not surely take, and the
    // queries it has not answered and did not surely take (it took no
    // output as they were written); one it took is answered soon.
    QVector<keyboard_command> owed_handshake() const;

    // The goodbye to the keyboard as the program ends: written at once, also
    // right after a write has timed out, and again until the keyboard takes
    // it or `within` has passed (see keyboard_goodbye). Nothing is owed to
    // the keyboard after it. return_usb_goodbye_done follows, also without a
    // keyboard.
    void say_goodbye(std::chrono::milliseconds within);

    void init_lib_usb();
    void stop_usb_timer();

    // Why the keyboard, plugged in, could not be opened the last time (no
    // access, or held by another program); see USB_drive::refusal().
    open_refusal keyboard_open_refused() const;

signals:
    void return_key_flag();                        // the code is in last_key_report_code
    void sand_cmd_return_macro_array(QByteArray report);
    void return_usb_drive_connect(bool connected);
    void return_usb_fw_version(int version);
    void return_usb_game_type(int value);
    void return_usb_win_lock_type(int value);
    void return_usb_key_fn_type(bool down);
    void return_usb_drive_fw_is_death();
    void return_usb_write_failed();
    void return_usb_write_pending();
    void return_usb_write_settled(bool taken);
    // The keyboard takes no output, or has just taken output again after
    // some was lost: the commands that set what it shows (the lighting) are
    // to be sent again. Never emitted inside a write.
    void return_usb_output_catch_up();
    void return_usb_goodbye_done(bool taken);

public slots:
    void return_keyboard_cmd(int code);
    void return_macro_array_cmd(QByteArray report);
    void usb_drive_connect_function(bool connected);
    void usb_drive_fw_is_death_function();
    void return_fw_version(int version);
    void return_game_type(int value);
    void return_win_lock_type(int value);
    void return_key_fn_type(bool down);

private:
    USB_drive* usb_drive_;
    output_catch_up* catch_up_;
    keyboard_goodbye* goodbye_;
    // Firmware version, game mode, Windows-key lock.
    std::bitset<3> unanswered_;
    // ...of them, those the keyboard did not surely take.
    std::bitset<3> unasked_;
    std::bitset<2> ungreeted_;
    bool first_profile_selected_ = false;
    // The write under way was dropped or is tried off the window's thread.
    bool write_unsure_ = false;
};
