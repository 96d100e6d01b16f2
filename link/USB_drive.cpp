/*
 * Finds and claims the keyboard over libusb, shares the open handle between a writer and a reader
 * thread, and turns their results into signals. Opening drops the old handle, scans the bus,
 * claims the interface, hands the new handle to both helpers and only then starts the reader and
 * announces the connection. Commands go out through the writer, and its lost-output state is
 * compared before and after each write so that only changes are announced. Reports come back from
 * the reader through queued slots that pass them on.
 */
#include "link/USB_drive.h"

#include "link/link_log.h"
#include "link/usb_drive_read.h"
#include "link/usb_drive_write.h"
#include "platform/usb_context.h"
#include "storage/breadcrumbs.h"
#include "storage/readini.h"

#include <memory>

// Both helpers are children of this object, so QObject deletes them after the destructor body has
// run.
USB_drive::USB_drive(QObject* parent)
    : QObject(parent)
    , reader_(new usb_drive_read(this))
    , writer_(new usb_drive_write(this))
{
    // The reader emits on its own thread: these are queued to this object.
    connect(reader_, &usb_drive_read::read_keyboard_data, this, &USB_drive::return_read_key_code);
    connect(reader_, &usb_drive_read::read_macro_data, this, &USB_drive::return_macro_array_code);
    connect(reader_, &usb_drive_read::read_fw_version, this, &USB_drive::return_usb_drive_read_fw_version);
    connect(reader_, &usb_drive_read::read_game_type, this, &USB_drive::return_usb_drive_read_game_type);
    connect(reader_, &usb_drive_read::read_win_lock_type, this, &USB_drive::return_usb_drive_read_win_lock_type);
    connect(reader_, &usb_drive_read::read_key_fn_type, this, &USB_drive::return_usb_drive_read_key_fn_type);
    // The outcome of a write tried off this thread. Such a write follows lost output, so the
    // earlier state is passed as lost: if the writer no longer reports a loss,
    // usb_drive_output_taken_again goes out, otherwise nothing. Either way this comes before
    // usb_drive_write_settled.
    connect(writer_, &usb_drive_write::tried, this, [this](bool taken) {
        report_output_change(true);
        emit usb_drive_write_settled(taken);
    });
}

USB_drive::~USB_drive()
{
    // Must come before the members and child objects go, as the reader's thread still uses them
    // while it runs.
    reader_->stop();
}

void USB_drive::init_lib_usb()
{
    qCDebug(lcLink) << "init_lib_usb()";
    breadcrumb::write(breadcrumb::lib_usb_key, breadcrumb::lib_usb_start);
    forget_handle();
    // Cleared up front, so an attempt that fails without a refusal doesn't show the reason of an
    // earlier one.
    refusal_ = open_refusal::none;

    libusb_context* context = usb_context::shared();
    if (!context) {
        qCDebug(lcLink) << "Init Error " << libusb_error_name(usb_context::last_init_result());
        report_not_found();
        return;
    }
    // libusb's own messages go to standard error; let them follow our debug switch.
    if (lcLink().isDebugEnabled())
        libusb_set_option(context, LIBUSB_OPTION_LOG_LEVEL, LIBUSB_LOG_LEVEL_INFO);

    // Set only when the search returns keyboard_opened; the other two results leave nothing to
    // close.
    libusb_device_handle* raw = nullptr;
    switch (search_keyboard(context, raw)) {
    case search_result::update_mode:
        emit usb_drive_fw_is_death();
        return;
    case search_result::not_found:
        report_not_found();
        return;
    case search_result::keyboard_opened:
        break;
    }

    breadcrumb::write(breadcrumb::lib_usb_key, breadcrumb::lib_usb_found);
    // The keyboard's interfaces are bound to the kernel's HID driver; libusb
    // detaches it for the claim and gives it back on release.
    libusb_set_auto_detach_kernel_driver(raw, 1);
    const int claimed = libusb_claim_interface(raw, keyboard_interface);
    if (claimed < 0) {
        qCDebug(lcLink) << "Cannot Claim Interface" << libusb_error_name(claimed);
        // Noted before usb_drive_connect(false) is emitted, so a directly connected slot can
        // already read refusal().
        note_refusal(claimed);
        // No usb_handle owns the device yet, so this path has to close it by hand.
        libusb_close(raw);
        breadcrumb::write(breadcrumb::claim_failed_key,
                          QLatin1String(breadcrumb::claim_failed_value_prefix) + QLatin1String(libusb_error_name(claimed)));
        emit usb_drive_connect(false);
        return;
    }
    qCDebug(lcLink) << "Claimed Interface";
    breadcrumb::write(breadcrumb::claim_key, breadcrumb::claim_done);

    // From here the handle has three holders: this object, the writer and the reader. The device
    // stays open until the last of them lets go.
    handle_ = std::make_shared<usb_handle>(raw, keyboard_interface);
    writer_->set_device_handle(handle_);
    reader_->set_device_handle(handle_);
    // The reader runs before anyone sends the handshake, so the answers to
    // its queries find it reading. A running reader just takes the new handle.
    reader_->start();
    // Emitted last, because a directly connected slot may send commands at once and needs the
    // writer's handle in place.
    emit usb_drive_connect(true);
}

USB_drive::search_result USB_drive::search_keyboard(libusb_context* context, libusb_device_handle*& opened)
{
    libusb_device** list = nullptr;
    // On success the list holds a reference to each device, which keeps the `keyboard` pointer
    // valid until the list is freed. A negative count means there is no list to free.
    const ssize_t count = libusb_get_device_list(context, &list);
    if (count < 0) {
        qCDebug(lcLink) << "libusb_get_device_list Error " << libusb_error_name(int(count));
        return search_result::not_found;
    }

    libusb_device* keyboard = nullptr;
    bool update_mode = false;
    // Ends early only for update mode. A working keyboard doesn't stop the scan, since one in
    // update mode may follow; of several working ones the first is kept.
    for (ssize_t i = 0; i < count && !update_mode; ++i) {
        libusb_device_descriptor descriptor{};
        if (libusb_get_device_descriptor(list[i], &descriptor) < 0) {
            qCDebug(lcLink) << "Failed libusb_get_device_descriptor";
            readini::write_log_int(QLatin1String(breadcrumb::descriptor_fail_key_prefix) + QString::number(i + 1),
                                   QLatin1String(breadcrumb::descriptor_fail_value_prefix)
                                       + QString::number(descriptor.idVendor));
            continue;
        }
        qCDebug(lcLink) << "woooo keyboard " << Qt::hex << descriptor.idVendor << descriptor.idProduct;
        if (descriptor.idVendor != vendor_id)
            continue;
        if (descriptor.idProduct == update_mode_product_id) {
            // A keyboard waiting for new firmware wins over a working one.
            qCDebug(lcLink) << "woooo keyboard fw is death";
            update_mode = true;
        } else if (descriptor.idProduct == product_id && !keyboard) {
            keyboard = list[i];
        }
    }

    search_result result = search_result::not_found;
    if (update_mode) {
        result = search_result::update_mode;
    } else if (keyboard) {
        // Has to happen before the list is freed; an open handle keeps its own reference to the
        // device.
        const int open_result = libusb_open(keyboard, &opened);
        if (open_result == 0)
            result = search_result::keyboard_opened;
        else
            qCDebug(lcLink) << "libusb_open" << libusb_error_name(open_result);
        // Also called after a successful open, where result 0 leaves the refusal at none.
        note_refusal(open_result);
    }
    libusb_free_device_list(list, 1);
    return result;
}

// Only errors that mean the keyboard is there but denied count as a refusal.
// LIBUSB_ERROR_NO_DEVICE, for example, gives none.
void USB_drive::note_refusal(int libusb_result)
{
    if (libusb_result == LIBUSB_ERROR_ACCESS)
        refusal_ = open_refusal::no_access;
    else if (libusb_result == LIBUSB_ERROR_BUSY)
        refusal_ = open_refusal::busy;
    else
        refusal_ = open_refusal::none;
}

// Let go of the previous keyboard before looking again: the same keyboard
// can only be claimed once all shares of its old handle are gone.
void USB_drive::forget_handle()
{
    handle_.reset();
    writer_->set_device_handle(nullptr);
    reader_->release_device_handle();
}

void USB_drive::report_not_found()
{
    qCDebug(lcLink) << "Cannot open device";
    breadcrumb::write(breadcrumb::lib_usb_key, breadcrumb::lib_usb_not_found);
    emit usb_drive_connect(false);
}

void USB_drive::sand_cmd_to_keyboard(const unsigned char* command)
{
    qCDebug(lcLink) << "sand_cmd_to_keyboard()" << Qt::hex << command[0] << command[1];
    // Taken before the write, which may itself change the state.
    const bool was_lost = writer_->output_lost();
    const int result = writer_->write_to_keyboard(command);
    // Tested before the sign, so a command still being tried is never reported as failed.
    if (result == usb_drive_write::being_tried)
        emit usb_drive_write_pending();
    else if (result < 0)
        emit usb_drive_write_failed();
    report_output_change(was_lost);
}

// Unlike sand_cmd_to_keyboard(), emits neither the failed nor the pending signal; the caller
// judges the returned result. Changes of the output state are still announced.
int USB_drive::sand_last_cmd_to_keyboard(const unsigned char* command, unsigned timeout_ms)
{
    qCDebug(lcLink) << "sand_last_cmd_to_keyboard()" << Qt::hex << command[0] << command[1];
    const bool was_lost = writer_->output_lost();
    const int result = writer_->write_last(command, timeout_ms);
    report_output_change(was_lost);
    return result;
}

// Emits on a change only. With was_lost false and a write that times out, the writer now reports a
// loss and usb_drive_output_lost goes out; a second failure finds true on both sides and stays
// silent.
void USB_drive::report_output_change(bool was_lost)
{
    if (writer_->output_lost() == was_lost)
        return;
    if (was_lost)
        emit usb_drive_output_taken_again();
    else
        emit usb_drive_output_lost();
}

// Emits nothing, so the caller has to know of the removal already. The reader keeps running
// without a handle until init_lib_usb() gives it a new one.
void USB_drive::stop_usb_timer()
{
    qCDebug(lcLink) << "stop_usb_timer();";
    refusal_ = open_refusal::none;
    handle_.reset();
    writer_->set_device_handle(nullptr);
    reader_->set_device_handle(nullptr);
}

// Runs on this object's thread thanks to the queued connection, so receivers of the signal emitted
// here needn't deal with the reader's thread.
void USB_drive::return_read_key_code(int code)
{
    qCDebug(lcLink) << "return_read_key_code()" << code;
    emit usb_drive_read_keyboard_data(code);
}

// The report needs at least five bytes, as the debug line reads bytes 0, 1 and 4 when link logging
// is on. It is passed on whole.
void USB_drive::return_macro_array_code(QByteArray report)
{
    qCDebug(lcLink) << "return_macro_array_code()" << Qt::hex << quint8(report.at(0)) << quint8(report.at(1))
                    << quint8(report.at(4));
    emit usb_drive_read_macro_data(report);
}

void USB_drive::return_usb_drive_read_fw_version(int version)
{
    qCDebug(lcLink) << "return_usb_drive_read_fw_version()" << version;
    emit usb_drive_read_fw_version(version);
}

void USB_drive::return_usb_drive_read_game_type(int value)
{
    qCDebug(lcLink) << "usb_drive_read_game_type()" << value;
    emit usb_drive_read_game_type(value);
}

void USB_drive::return_usb_drive_read_win_lock_type(int value)
{
    qCDebug(lcLink) << "return_usb_drive_read_win_lock_type()" << value;
    emit usb_drive_read_win_lock_type(value);
}

void USB_drive::return_usb_drive_read_key_fn_type(bool down)
{
    qCDebug(lcLink) << "return_usb_drive_read_key_fn_type()" << down;
    emit usb_drive_key_fn_type(down);
}
