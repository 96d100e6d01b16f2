#pragma once

#include "link/keyboard_times.h"
#include "link/usb_handle.h"

#include <QObject>

#include <chrono>

class output_probe;

// Writes commands to the keyboard for the GUI thread. Holds its own share of
// the open handle.
class usb_drive_write : public QObject
{
    Q_OBJECT
public:
    // A keyboard that stops taking output must not freeze the window: each
    // write gives up after keyboard_times' write_timeout. The write that finds
    // the keyboard stalled is the only one the calling thread waits for.
    // After it, writes are dropped for the stalled_back_off; then one write at
    // a time is tried on a thread of its own (being_tried), waiting up to the
    // write_timeout, and the others are dropped meanwhile, until one is
    // taken. A keyboard that takes output again so takes the write under way
    // at once.
    // The shortest wait a last command is given (see keyboard_goodbye).
    static constexpr unsigned stalled_retry_timeout_ms = 100;
    static constexpr unsigned char out_endpoint = 0x04;
    // write_to_keyboard's result for a write handed to the thread of its own:
    // tried tells its outcome.
    static constexpr int being_tried = 1;

    explicit usb_drive_write(QObject* parent = nullptr);

    // The handle later writes use; nullptr drops every write until the next.
    // A write still tried on the old one is cancelled first, and its outcome
    // is not told.
    void set_device_handle(shared_usb_handle handle);

    // One interrupt transfer of the 64 bytes of `command` to endpoint 0x04.
    // Returns libusb's result, or being_tried; LIBUSB_ERROR_NO_DEVICE without
    // a handle. After the keyboard has gone, later writes are dropped until a
    // new handle.
    int write_to_keyboard(const unsigned char* command);

    // The same transfer, also while writes are dropped after a time-out, and
    // waiting up to timeout_ms for the keyboard to take it: for the last
    // command the program writes, which no stream behind it could wait for.
    // A write still being tried is cancelled first, never completed after
    // it; from the first call on, write_to_keyboard writes nothing until a
    // new handle.
    int write_last(const unsigned char* command, unsigned timeout_ms);

    // A command of this handle was not taken (dropped, timed out or failed)
    // and none has been taken since. A keyboard that has gone counts as
    // taking none rather than as losing output: the next one is set up anew.
    bool output_lost() const { return lost_; }

signals:
    // A write that was being tried has ended, taken or not; output_lost()
    // tells the outcome already.
    void tried(bool taken);

private:
    using clock = std::chrono::steady_clock;

    // On the calling thread: the back-off starts when it times out.
    int write_here(const unsigned char* command, unsigned timeout_ms);
    void tried_write_ended(int result);
    int note_result(int result);

    shared_usb_handle handle_;
    output_probe* probe_;
    bool stalled_ = false;
    bool lost_ = false;
    bool said_last_ = false;
    clock::time_point stalled_at_;
};
