#include "link/usb_drive_read.h"

#include "link/link_log.h"
#include "platform/usb_context.h"

#include <chrono>
#include <utility>

namespace {
// Failures other than a vanished keyboard may pass (a stalled endpoint, an
// interrupted transfer); the loop retries them after this pause.
constexpr std::chrono::milliseconds retry_pause(100);
} // namespace

usb_drive_read::usb_drive_read(QObject* parent)
    : QThread(parent)
{
}

usb_drive_read::~usb_drive_read()
{
    stop();
}

void usb_drive_read::set_device_handle(shared_usb_handle handle)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        handle_ = std::move(handle);
        ++generation_;
        cancel_read_locked();
    }
    changed_.notify_all();
}

void usb_drive_read::release_device_handle()
{
    std::unique_lock<std::mutex> lock(mutex_);
    handle_.reset();
    ++generation_;
    cancel_read_locked();
    changed_.notify_all();
    changed_.wait(lock, [this] { return !reading_; });
}

void usb_drive_read::stop()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_requested_ = true;
        cancel_read_locked();
    }
    changed_.notify_all();
    wait();
    std::lock_guard<std::mutex> lock(mutex_);
    stop_requested_ = false;
}

void usb_drive_read::run()
{
    libusb_context* context = usb_context::shared();
    libusb_transfer* transfer = context ? libusb_alloc_transfer(0) : nullptr;
    if (!transfer)
        return;
    for (;;) {
        std::uint64_t generation = 0;
        shared_usb_handle handle = wait_for_handle(generation);
        if (!handle)
            break;

        const int result = read_report(context, transfer, handle->raw(), generation);
        handle.reset();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            reading_ = false;
        }
        changed_.notify_all();

        // libusb may hand over bytes together with an error (a time-out that
        // struck after part of the transfer) or a cancel: they are a report
        // all the same, and dropping one can lose the answer to a query.
        if (transfer->actual_length > 0)
            emit_report(buffer_.data(), transfer->actual_length);
        if (result != LIBUSB_SUCCESS && result != LIBUSB_ERROR_TIMEOUT && result != LIBUSB_ERROR_INTERRUPTED)
            after_failed_read(result, generation);
    }
    libusb_free_transfer(transfer);
}

// One read: submits the transfer and handles libusb's events until it has
// ended. Returns how it ended; the bytes are in buffer_.
int usb_drive_read::read_report(libusb_context* context, libusb_transfer* transfer, libusb_device_handle* handle,
                                std::uint64_t generation)
{
    // A zeroed buffer for every read: a short report never shows bytes of an
    // earlier one.
    buffer_.fill(0);
    int ended = 0;
    libusb_fill_interrupt_transfer(transfer, handle, in_endpoint, buffer_.data(), int(buffer_.size()), mark_transfer_ended,
                                   &ended, 0);
    transfer->actual_length = 0;
    {
        // Submitted under the lock, so a stop or a new handle either comes
        // before (and is seen here) or finds the transfer to cancel.
        std::lock_guard<std::mutex> lock(mutex_);
        if (stop_requested_ || generation_ != generation)
            return LIBUSB_ERROR_INTERRUPTED;
        const int submitted = libusb_submit_transfer(transfer);
        if (submitted != LIBUSB_SUCCESS)
            return submitted;
        in_flight_ = transfer;
    }
    while (!__atomic_load_n(&ended, __ATOMIC_ACQUIRE))
        libusb_handle_events_completed(context, &ended);
    std::lock_guard<std::mutex> lock(mutex_);
    in_flight_ = nullptr;
    return transfer_result(transfer->status);
}

void usb_drive_read::cancel_read_locked()
{
    // A transfer that has just ended cannot be cancelled any more; libusb
    // says so and the reader sees the change on its next turn anyway.
    if (in_flight_)
        libusb_cancel_transfer(in_flight_);
}

shared_usb_handle usb_drive_read::wait_for_handle(std::uint64_t& generation)
{
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] {
        const bool dead = has_dead_generation_ && dead_generation_ == generation_;
        return stop_requested_ || (handle_ && !dead);
    });
    if (stop_requested_)
        return {};
    generation = generation_;
    reading_ = true;
    return handle_;
}

void usb_drive_read::after_failed_read(int result, std::uint64_t generation)
{
    qCDebug(lcLink) << "usb_drive_read_run read failed" << libusb_error_name(result);
    std::unique_lock<std::mutex> lock(mutex_);
    if (result == LIBUSB_ERROR_NO_DEVICE) {
        // Reading again cannot succeed: sleep until the link hands over the
        // handle of the next open.
        dead_generation_ = generation;
        has_dead_generation_ = true;
        return;
    }
    changed_.wait_for(lock, retry_pause, [this, generation] {
        return stop_requested_ || generation_ != generation;
    });
}

void usb_drive_read::emit_report(const unsigned char* data, int length)
{
    const QVector<report_signal> found = keyboard_report::parse(data, length);
    if (found.isEmpty()) {
        qCDebug(lcLink) << "usb_drive_read_run ignored report" << Qt::hex << data[0] << data[1]
                        << Qt::dec << "length" << length;
        return;
    }
    for (const report_signal& item : found) {
        switch (item.what) {
        case report_signal::kind::key_code:
            qCDebug(lcLink) << "usb_read_key_log : " << item.value;
            emit read_keyboard_data(item.value);
            break;
        case report_signal::kind::fn_state:
            emit read_key_fn_type(item.value != 0);
            break;
        case report_signal::kind::macro_array:
            qCDebug(lcLink) << "usb_drive_read_run by macro" << Qt::hex << data[0] << data[1] << data[4];
            emit read_macro_data(item.report);
            break;
        case report_signal::kind::fw_version:
            qCDebug(lcLink) << "usb_drive_read_version" << item.value;
            emit read_fw_version(item.value);
            break;
        case report_signal::kind::game_type:
            emit read_game_type(item.value);
            break;
        case report_signal::kind::win_lock_type:
            emit read_win_lock_type(item.value);
            break;
        }
    }
}
