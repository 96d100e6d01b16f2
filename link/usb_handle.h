#pragma once

#include <libusb.h>

#include <memory>

// An open keyboard with its claimed interface. The link's writer and reader
// share it; it is released (interface, then device) when the last of them
// lets go, so no thread ever uses a handle that has been closed under it.
class usb_handle
{
public:
    usb_handle(libusb_device_handle* raw, int claimed_interface);
    ~usb_handle();

    usb_handle(const usb_handle&) = delete;
    usb_handle& operator=(const usb_handle&) = delete;

    libusb_device_handle* raw() const { return raw_; }

private:
    libusb_device_handle* raw_;
    int claimed_interface_;
};

using shared_usb_handle = std::shared_ptr<usb_handle>;

// The callback of a transfer whose user_data is an int flag: runs in
// whichever thread handles libusb's events and only marks the transfer as
// ended, which wakes the thread waiting for it. The flag crosses threads, so
// it is set and read atomically (libusb reads it under its own locks).
void LIBUSB_CALL mark_transfer_ended(libusb_transfer* transfer);

// How an asynchronous transfer ended, in the codes of libusb's synchronous
// calls.
int transfer_result(libusb_transfer_status status);
