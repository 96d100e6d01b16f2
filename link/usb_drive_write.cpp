#include "link/usb_drive_write.h"

#include "link/keyboard_command.h"
#include "link/link_log.h"
#include "link/output_probe.h"

#include <QSignalBlocker>

#include <utility>

namespace {

unsigned write_timeout_ms()
{
    return unsigned(keyboard_times::in_use().write_timeout.count());
}

// libusb takes a non-const buffer for both directions; an OUT transfer only
// reads it. A private copy keeps the caller's buffer untouched anyway.
int transfer(const usb_handle& handle, keyboard_command data, unsigned timeout_ms)
{
    int written = 0;
    const int result = libusb_interrupt_transfer(handle.raw(), usb_drive_write::out_endpoint, data.data(),
                                                 keyboard_command_size, &written, timeout_ms);
    if (result < 0)
        qCDebug(lcLink) << "write_to_keyboard()" << libusb_error_name(result) << "after" << written << "bytes";
    return result;
}

} // namespace

usb_drive_write::usb_drive_write(QObject* parent)
    : QObject(parent)
    , probe_(new output_probe(this))
{
    connect(probe_, &output_probe::ended, this, &usb_drive_write::tried_write_ended);
}

// What the old keyboard made of a tried write is nobody's business any more:
// the work it belonged to ends with that keyboard.
void usb_drive_write::set_device_handle(shared_usb_handle handle)
{
    {
        const QSignalBlocker quiet(probe_);
        probe_->abandon();
    }
    handle_ = std::move(handle);
    stalled_ = false;
    lost_ = false;
    said_last_ = false;
}

int usb_drive_write::write_to_keyboard(const unsigned char* command)
{
    if (!handle_ || said_last_)
        return LIBUSB_ERROR_NO_DEVICE;
    if (!stalled_)
        return write_here(command, write_timeout_ms());
    lost_ = true;
    if (probe_->busy() || clock::now() - stalled_at_ < keyboard_times::in_use().stalled_back_off) {
        qCDebug(lcLink) << "write_to_keyboard() dropped: the keyboard takes no output";
        return LIBUSB_ERROR_TIMEOUT;
    }
    probe_->start(handle_, out_endpoint, keyboard_command_from(command), write_timeout_ms());
    return being_tried;
}

// A write still tried is abandoned: the last command is the last the
// keyboard may take, also when it takes output again only later.
int usb_drive_write::write_last(const unsigned char* command, unsigned timeout_ms)
{
    if (!handle_)
        return LIBUSB_ERROR_NO_DEVICE;
    said_last_ = true;
    {
        const QSignalBlocker quiet(probe_);
        probe_->abandon();
    }
    return write_here(command, timeout_ms);
}

int usb_drive_write::write_here(const unsigned char* command, unsigned timeout_ms)
{
    const int result = note_result(transfer(*handle_, keyboard_command_from(command), timeout_ms));
    if (stalled_)
        stalled_at_ = clock::now();
    return result;
}

// A tried write that times out does not start the back-off again: the next
// write is tried at once, so one is nearly always waiting for the keyboard.
void usb_drive_write::tried_write_ended(int result)
{
    note_result(result);
    emit tried(result >= 0);
}

int usb_drive_write::note_result(int result)
{
    stalled_ = result == LIBUSB_ERROR_TIMEOUT;
    lost_ = result < 0;
    if (result == LIBUSB_ERROR_NO_DEVICE) {
        handle_.reset();
        lost_ = false;
    }
    return result;
}
