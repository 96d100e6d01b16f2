#include "link/usb_drive_read.h"

#include "link/link_log.h"

#include <array>
#include <chrono>
#include <utility>

namespace {
// Failures other than a vanished keyboard may pass (a stalled endpoint, an
// interrupted transfer); the loop retries them after this pause.
constexpr std::chrono::milliseconds retry_pause(100);
}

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
    }
    changed_.notify_all();
}

void usb_drive_read::release_device_handle()
{
    std::unique_lock<std::mutex> lock(mutex_);
    handle_.reset();
    ++generation_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return !reading_; });
}

void usb_drive_read::stop()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_requested_ = true;
    }
    changed_.notify_all();
    wait();
    std::lock_guard<std::mutex> lock(mutex_);
    stop_requested_ = false;
}

void usb_drive_read::run()
{
    for (;;) {
        std::uint64_t generation = 0;
        shared_usb_handle handle = wait_for_handle(generation);
        if (!handle)
            return;

        // A fresh, zeroed buffer for every read: a short report never shows
        // bytes of an earlier one.
        std::array<unsigned char, keyboard_report::size> buffer{};
        int received = 0;
        const int result = libusb_interrupt_transfer(handle->raw(), in_endpoint, buffer.data(),
                                                     keyboard_report::size, &received, read_timeout_ms);
        handle.reset();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            reading_ = false;
        }
        changed_.notify_all();

        // libusb may hand over bytes together with an error (a time-out that
        // struck after part of the transfer): they are a report all the same,
        // and dropping one can lose the answer to a query for good.
        if (received > 0)
            emit_report(buffer.data(), received);
        if (result != 0 && result != LIBUSB_ERROR_TIMEOUT)
            after_failed_read(result, generation);
    }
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
