#pragma once

#include "link/usb_handle.h"

#include <QObject>

#include <chrono>

// Writes commands to the keyboard, synchronously on the calling thread (the
// GUI thread). Holds its own share of the open handle.
class usb_drive_write : public QObject
{
    Q_OBJECT
public:
    // A keyboard that stops taking output must not freeze the window: each
    // write gives up after write_timeout_ms. After a write has timed out,
    // writes are dropped for stalled_back_off; then one write tries again,
    // with the short stalled_retry_timeout_ms, until one gets through. A
    // stream of lighting packets then costs the GUI thread a short wait per
    // second instead of a second per packet.
    static constexpr unsigned write_timeout_ms = 1000;
    static constexpr unsigned stalled_retry_timeout_ms = 100;
    static constexpr std::chrono::milliseconds stalled_back_off{ 1000 };
    static constexpr unsigned char out_endpoint = 0x04;

    explicit usb_drive_write(QObject* parent = nullptr);

    // The handle later writes use; nullptr drops every write until the next.
    void set_device_handle(shared_usb_handle handle);

    // One interrupt transfer of the 64 bytes of `command` to endpoint 0x04.
    // Returns libusb's result; LIBUSB_ERROR_NO_DEVICE without a handle. After
    // the keyboard has gone, later writes are dropped until a new handle.
    int write_to_keyboard(const unsigned char* command);

    // The same transfer, also while writes are dropped after a time-out, and
    // waiting up to timeout_ms for the keyboard to take it: for the last
    // command the program writes, which no stream behind it could wait for.
    int write_last(const unsigned char* command, unsigned timeout_ms);

    // A command of this handle was not taken (dropped, timed out or failed)
    // and none has been taken since. A keyboard that has gone counts as
    // taking none rather than as losing output: the next one is set up anew.
    bool output_lost() const { return lost_; }

private:
    using clock = std::chrono::steady_clock;

    int transfer(const unsigned char* command, unsigned timeout_ms);

    shared_usb_handle handle_;
    bool stalled_ = false;
    bool lost_ = false;
    clock::time_point stalled_at_;
};
