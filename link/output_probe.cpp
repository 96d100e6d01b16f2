#include "link/output_probe.h"

#include "link/link_log.h"
#include "platform/thread_handover.h"
#include "platform/usb_context.h"

#include <QSignalBlocker>

#include <utility>

output_probe::output_probe(QObject* parent)
    : QObject(parent)
{
}

output_probe::~output_probe()
{
    const QSignalBlocker quiet(this);
    abandon();
}

bool output_probe::busy() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return busy_;
}

// The result is handed over under the lock; the queued call only says that
// it is there, so it may come late or after finish() has told it already.
void output_probe::start(shared_usb_handle handle, unsigned char endpoint, const keyboard_command& command,
                         unsigned timeout_ms)
{
    if (thread_.joinable())
        thread_.join();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        busy_ = true;
        finished_ = false;
        abandoned_ = false;
    }
    thread_ = std::thread([this, handle = std::move(handle), endpoint, command, timeout_ms] {
        const int result = transfer(*handle, endpoint, command, timeout_ms);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            result_ = result;
            finished_ = true;
        }
        finished_changed_.notify_all();
        const auto tell = [this] { collect(); };
        QMetaObject::invokeMethod(this, handed_over<decltype(tell)>(tell), Qt::QueuedConnection);
    });
}

// Submitted under the lock, so an abandon either comes before (and nothing
// is submitted) or finds the transfer to cancel.
int output_probe::transfer(const usb_handle& handle, unsigned char endpoint, keyboard_command data,
                           unsigned timeout_ms)
{
    libusb_context* context = usb_context::shared();
    libusb_transfer* transfer = context ? libusb_alloc_transfer(0) : nullptr;
    if (!transfer)
        return LIBUSB_ERROR_NO_MEM;
    int ended = 0;
    libusb_fill_interrupt_transfer(transfer, handle.raw(), endpoint, data.data(), keyboard_command_size,
                                   mark_transfer_ended, &ended, timeout_ms);
    int result = LIBUSB_ERROR_INTERRUPTED;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!abandoned_)
            result = libusb_submit_transfer(transfer);
        if (result == LIBUSB_SUCCESS)
            in_flight_ = transfer;
    }
    if (result == LIBUSB_SUCCESS) {
        while (!__atomic_load_n(&ended, __ATOMIC_ACQUIRE))
            libusb_handle_events_completed(context, &ended);
        std::lock_guard<std::mutex> lock(mutex_);
        in_flight_ = nullptr;
        result = transfer_result(transfer->status);
    }
    if (result < 0)
        qCDebug(lcLink) << "tried write" << libusb_error_name(result);
    libusb_free_transfer(transfer);
    return result;
}

void output_probe::finish()
{
    {
        std::unique_lock<std::mutex> lock(mutex_);
        finished_changed_.wait(lock, [this] { return !busy_ || finished_; });
    }
    collect();
}

// A transfer that has just ended cannot be cancelled any more; libusb says
// so, and its result stands.
void output_probe::abandon()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        abandoned_ = true;
        if (in_flight_)
            libusb_cancel_transfer(in_flight_);
    }
    finish();
    if (thread_.joinable())
        thread_.join();
}

void output_probe::collect()
{
    int result = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!busy_ || !finished_)
            return;
        busy_ = false;
        result = result_;
    }
    thread_.join();
    emit ended(result);
}
