#pragma once

#include "link/open_refusal.h"

#include <QByteArray>
#include <QObject>

class USB_drive;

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
    // return_usb_write_failed before this returns. The main window keeps
    // the program's commands in the order they were issued.
    void sand_data(const unsigned char* command);

    // The connect handshake: seven commands, the last three asking for the
    // firmware version, the game mode and the Windows-key lock.
    void test_data();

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
};
