/*
 * Closes a shared keyboard handle when its last owner lets go, and tells how an asynchronous
 * transfer ended. A waiting thread handles libusb's events until mark_transfer_ended sets its
 * flag, then turns the transfer's status into a result with transfer_result.
 */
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

void LIBUSB_CALL mark_transfer_ended(libusb_transfer* transfer)
{
    // The release store pairs with the reader's acquire load: once it sees 1, the transfer's
    // status and bytes are visible too.
    __atomic_store_n(static_cast<int*>(transfer->user_data), 1, __ATOMIC_RELEASE);
}

int transfer_result(libusb_transfer_status status)
{
    switch (status) {
    case LIBUSB_TRANSFER_COMPLETED: return LIBUSB_SUCCESS;
    case LIBUSB_TRANSFER_TIMED_OUT: return LIBUSB_ERROR_TIMEOUT;
    case LIBUSB_TRANSFER_CANCELLED: return LIBUSB_ERROR_INTERRUPTED;
    case LIBUSB_TRANSFER_STALL: return LIBUSB_ERROR_PIPE;
    case LIBUSB_TRANSFER_NO_DEVICE: return LIBUSB_ERROR_NO_DEVICE;
    case LIBUSB_TRANSFER_OVERFLOW: return LIBUSB_ERROR_OVERFLOW;
    case LIBUSB_TRANSFER_ERROR: break;
    }
    return LIBUSB_ERROR_IO;
}
