#pragma once

#include <libusb.h>

// The process's one libusb context, shared by the keyboard link and the
// device watcher. libusb allows several contexts, but two of them would each
// run their own event handling and hot-plug machinery on the same devices;
// one context keeps a single owner of that state.
class usb_context
{
public:
    // The shared context, created on the first call that succeeds. Returns
    // nullptr while libusb cannot be initialised (the result of that failed
    // libusb_init is in last_init_result()); a later call tries again, so a
    // system that gains USB access later is not locked out for the whole run.
    // Thread-safe.
    static libusb_context* shared();

    // The result code of the latest libusb_init attempt (0 after success).
    static int last_init_result();

    usb_context() = delete;
};
