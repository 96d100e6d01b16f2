#include "link/usb_handle.h"

usb_handle::usb_handle(libusb_device_handle* raw, int claimed_interface)
    : raw_(raw)
    , claimed_interface_(claimed_interface)
{
}

usb_handle::~usb_handle()
{
    // On a keyboard that is gone the release fails harmlessly; the close
    // still frees the handle.
    libusb_release_interface(raw_, claimed_interface_);
    libusb_close(raw_);
}
