#pragma once

#include "link/usb_handle.h"

#include <QObject>

// Writes commands to the keyboard, synchronously on the calling thread (the
// GUI thread). Holds its own share of the open handle.
class usb_drive_write : public QObject
{
    Q_OBJECT
public:
    // A keyboard that stops taking output must not freeze the window for
    // good: each write gives up after this long.
    static constexpr unsigned write_timeout_ms = 1000;
    static constexpr unsigned char out_endpoint = 0x04;

    explicit usb_drive_write(QObject* parent = nullptr);

    // The handle later writes use; nullptr drops every write until the next.
    void set_device_handle(shared_usb_handle handle);

    // One interrupt transfer of the 64 bytes of `command` to endpoint 0x04.
    // Returns libusb's result; LIBUSB_ERROR_NO_DEVICE without a handle. After
    // the keyboard has gone, later writes are dropped until a new handle.
    int write_to_keyboard(const unsigned char* command);

private:
    shared_usb_handle handle_;
};
