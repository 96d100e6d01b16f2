/*
 * Wraps hidapi around one shared table of handles. Handles are passed by reference, so closing a
 * device also nulls the table's entry, and later writes and reads see null and fail without
 * touching hidapi. There is no locking, so callers must take turns.
 */
#include "fanlink/fan_link_devices.h"

#include "fanlink/fanlink_log.h"

namespace {

// Needs the handle still open, so the callers below log before they drop.
QString error_text(hid_device* handle)
{
    const wchar_t* text = hid_error(handle);
    return text ? QString::fromWCharArray(text) : QString();
}

} // namespace

fan_link_devices& fan_link_devices::instance()
{
    // Built on the first call and destroyed at program exit.
    static fan_link_devices devices;
    return devices;
}

fan_link_devices::fan_link_devices()
{
    if (hid_init() != 0)
        qCDebug(lcFanLink) << "hid_init() failed";
}

fan_link_devices::~fan_link_devices()
{
    for (fan_controller_record& controller : controllers_)
        drop(controller.handle);
    drop(psu_.handle);
    hid_exit();
}

void fan_link_devices::drop(hid_device*& handle)
{
    if (handle)
        hid_close(handle);
    handle = nullptr;
}

bool fan_link_devices::open(hid_device*& handle, unsigned short product)
{
    drop(handle);
    // No serial number is given, so any device with this vendor and product matches.
    handle = hid_open(vendor_id, product, nullptr);
    return handle != nullptr;
}

bool fan_link_devices::write(hid_device*& handle, const hid_report& report)
{
    if (!handle)
        return false;
    // hid_write returns a byte count, or -1 on failure.
    if (hid_write(handle, report.data(), report.size()) >= 0)
        return true;
    qCDebug(lcFanLink) << "hid_write() failed, device dropped:" << error_text(handle);
    drop(handle);
    return false;
}

int fan_link_devices::read(hid_device*& handle, hid_answer& answer, int wait_ms)
{
    // Cleared first, so a time-out or failure leaves zeros and not an earlier answer.
    answer.fill(0);
    if (!handle)
        return -1;
    const int count = hid_read_timeout(handle, answer.data(), answer.size(), wait_ms);
    if (count < 0) {
        qCDebug(lcFanLink) << "hid_read_timeout() failed, device dropped:" << error_text(handle);
        drop(handle);
    } else if (count == 0 && wait_ms > 0) {
        qCDebug(lcFanLink) << "hid_read_timeout() no answer within" << wait_ms << "ms";
    }
    return count;
}
