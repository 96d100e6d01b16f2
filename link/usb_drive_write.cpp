#include "link/usb_drive_write.h"

#include "link/keyboard_command.h"
#include "link/link_log.h"

#include <utility>

usb_drive_write::usb_drive_write(QObject* parent)
    : QObject(parent)
{
}

void usb_drive_write::set_device_handle(shared_usb_handle handle)
{
    handle_ = std::move(handle);
    stalled_ = false;
    lost_ = false;
}

int usb_drive_write::write_to_keyboard(const unsigned char* command)
{
    if (!handle_)
        return LIBUSB_ERROR_NO_DEVICE;
    unsigned timeout_ms = write_timeout_ms;
    if (stalled_) {
        if (clock::now() - stalled_at_ < stalled_back_off) {
            qCDebug(lcLink) << "write_to_keyboard() dropped: the keyboard takes no output";
            lost_ = true;
            return LIBUSB_ERROR_TIMEOUT;
        }
        timeout_ms = stalled_retry_timeout_ms;
    }
    return transfer(command, timeout_ms);
}

int usb_drive_write::write_last(const unsigned char* command, unsigned timeout_ms)
{
    if (!handle_)
        return LIBUSB_ERROR_NO_DEVICE;
    return transfer(command, timeout_ms);
}

int usb_drive_write::transfer(const unsigned char* command, unsigned timeout_ms)
{
    // libusb takes a non-const buffer for both directions; an OUT transfer
    // only reads it. A private copy keeps the caller's buffer untouched anyway.
    keyboard_command data = keyboard_command_from(command);
    int written = 0;
    const int result = libusb_interrupt_transfer(handle_->raw(), out_endpoint, data.data(),
                                                 keyboard_command_size, &written, timeout_ms);
    stalled_ = result == LIBUSB_ERROR_TIMEOUT;
    if (stalled_)
        stalled_at_ = clock::now();
    lost_ = result < 0;
    if (result < 0) {
        qCDebug(lcLink) << "write_to_keyboard()" << libusb_error_name(result) << "after" << written << "bytes";
        if (result == LIBUSB_ERROR_NO_DEVICE) {
            handle_.reset();
            lost_ = false;
        }
    }
    return result;
}
