#pragma once

#include "link/open_refusal.h"
#include "link/usb_handle.h"

#include <QByteArray>
#include <QObject>

class usb_drive_read;
class usb_drive_write;

// The keyboard link proper: opens the keyboard, owns its handle, writes the
// commands and relays the reader's reports to the GUI thread. All of it runs
// on the GUI thread except the reader.
class USB_drive : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 vendor_id = 0x7C3E;
    static constexpr quint16 product_id = 0x3013;
    static constexpr quint16 update_mode_product_id = 0x3012;
    static constexpr int keyboard_interface = 1;

    explicit USB_drive(QObject* parent = nullptr);
    ~USB_drive() override;   // the reader is stopped and joined first

    // Opens the keyboard. The result is emitted before this returns: either
    // usb_drive_connect(true or false) or, when the keyboard is present only
    // in firmware-update mode, usb_drive_fw_is_death().
    void init_lib_usb();

    // Why the last open attempt found the keyboard but was refused it
    // (none when it was not). Cleared by the next attempt and by
    // stop_usb_timer().
    open_refusal refusal() const { return refusal_; }

    // Writes one 64-byte command; a failed write is dropped and reported by
    // usb_drive_write_failed before this returns. To a keyboard that has let
    // a write time out, the command may be tried off this thread instead:
    // usb_drive_write_pending before this returns, usb_drive_write_settled
    // with the outcome later.
    void sand_cmd_to_keyboard(const unsigned char* command);
    // Writes the last command of the program, see usb_drive_write::write_last;
    // returns libusb's result.
    int sand_last_cmd_to_keyboard(const unsigned char* command, unsigned timeout_ms);

    // The keyboard was removed: let go of its handle so it is closed as soon
    // as the reader's current read returns.
    void stop_usb_timer();

signals:
    void usb_drive_read_keyboard_data(int code);
    void usb_drive_read_macro_data(QByteArray report);
    void usb_drive_connect(bool connected);
    void usb_drive_read_fw_version(int version);
    void usb_drive_read_game_type(int value);
    void usb_drive_read_win_lock_type(int value);
    void usb_drive_fw_is_death();
    void usb_drive_key_fn_type(bool down);
    void usb_drive_write_failed();
    void usb_drive_write_pending();
    void usb_drive_write_settled(bool taken);
    // The keyboard stopped taking output (a command was dropped, timed out
    // or failed), and took output again: each emitted while the write that
    // found it out runs, or as a write tried off this thread settles.
    void usb_drive_output_lost();
    void usb_drive_output_taken_again();

public slots:
    void return_read_key_code(int code);
    void return_macro_array_code(QByteArray report);
    void return_usb_drive_read_fw_version(int version);
    void return_usb_drive_read_game_type(int value);
    void return_usb_drive_read_win_lock_type(int value);
    void return_usb_drive_read_key_fn_type(bool down);

private:
    enum class search_result { not_found, keyboard_opened, update_mode };

    search_result search_keyboard(libusb_context* context, libusb_device_handle*& opened);
    void note_refusal(int libusb_result);
    void forget_handle();
    void report_not_found();
    void report_output_change(bool was_lost);

    usb_drive_read* reader_;
    usb_drive_write* writer_;
    shared_usb_handle handle_;
    open_refusal refusal_ = open_refusal::none;
};
