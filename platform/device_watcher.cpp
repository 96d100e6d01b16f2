#include "device_watcher.h"

#include "platform/usb_context.h"

#include <QLoggingCategory>
#include <QMetaObject>

#include <libusb.h>

#include <map>
#include <mutex>

Q_LOGGING_CATEGORY(lcDeviceWatcher, "z9.platform.devices", QtInfoMsg)

namespace {

constexpr int keyboard_vendor = 0x7C3E;
constexpr int keyboard_product = 0x3013;

// The running watchers, by a key that is never used twice. A hot-plug
// callback runs on whichever thread handles the context's events (the
// keyboard reader's too), and libusb lets one that has begun run on after its
// deregistration: so a callback carries the key, not the watcher, and queues
// its event only while the watcher is listed. stop() takes the watcher off
// the list before deregistering, under the same lock.
class delivery_list
{
public:
    std::uintptr_t add(device_watcher* watcher)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        watchers_[++last_key_] = watcher;
        return last_key_;
    }

    void remove(std::uintptr_t key)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        watchers_.erase(key);
    }

    void deliver(std::uintptr_t key, device_watcher::change kind, const QString& path)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = watchers_.find(key);
        if (found == watchers_.end()) {
            qCDebug(lcDeviceWatcher) << "device change after the watcher stopped, dropped" << path;
            return;
        }
        device_watcher* watcher = found->second;
        QMetaObject::invokeMethod(
            watcher, [watcher, kind, path] { emit watcher->device_changed(kind, path); }, Qt::QueuedConnection);
    }

private:
    std::mutex mutex_;
    std::map<std::uintptr_t, device_watcher*> watchers_;
    std::uintptr_t last_key_ = 0;
};

delivery_list& running_watchers()
{
    static delivery_list list;
    return list;
}

// Runs on a thread handling events: only reads the descriptor and queues the
// event to the watcher's own thread.
int hotplug_callback(libusb_context*, libusb_device* device, libusb_hotplug_event event, void* key)
{
    libusb_device_descriptor descriptor{};
    if (libusb_get_device_descriptor(device, &descriptor) != LIBUSB_SUCCESS)
        return 0;
    const QString path = device_watcher::device_path(descriptor.idVendor, descriptor.idProduct,
                                                     libusb_get_bus_number(device),
                                                     libusb_get_device_address(device));
    const auto kind = event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED ? device_watcher::arrival
                                                                     : device_watcher::removal;
    qCDebug(lcDeviceWatcher) << "Event DEVICECHANGE Happend " << kind << path;
    running_watchers().deliver(reinterpret_cast<std::uintptr_t>(key), kind, path);
    return 0;   // stay registered
}

} // namespace

device_watcher::device_watcher(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<device_watcher::change>("device_watcher::change");
}

device_watcher::~device_watcher()
{
    stop();
}

QString device_watcher::device_path(int vendor, int product, int bus, int address)
{
    QString identity = QStringLiteral("VID_%1&PID_%2")
                           .arg(vendor, 4, 16, QLatin1Char('0'))
                           .arg(product, 4, 16, QLatin1Char('0'))
                           .toUpper();
    if (vendor == keyboard_vendor && product == keyboard_product)
        identity += QStringLiteral("&MI_02&Col04");
    return QStringLiteral("USB#%1#%2.%3").arg(identity).arg(bus).arg(address);
}

bool device_watcher::start()
{
    if (registered_)
        return true;
    context_ = usb_context::shared();
    if (!context_ || !libusb_has_capability(LIBUSB_CAP_HAS_HOTPLUG)) {
        qCDebug(lcDeviceWatcher) << "hDevNotify----failes-----error";
        return false;
    }
    delivery_key_ = running_watchers().add(this);
    const int result = libusb_hotplug_register_callback(
        context_,
        static_cast<libusb_hotplug_event>(LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED
                                          | LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT),
        static_cast<libusb_hotplug_flag>(0), keyboard_vendor, LIBUSB_HOTPLUG_MATCH_ANY,
        LIBUSB_HOTPLUG_MATCH_ANY, hotplug_callback, reinterpret_cast<void*>(delivery_key_), &callback_handle_);
    if (result != LIBUSB_SUCCESS) {
        qCDebug(lcDeviceWatcher) << "hDevNotify----failes-----error" << libusb_error_name(result);
        running_watchers().remove(delivery_key_);
        return false;
    }
    registered_ = true;
    __atomic_store_n(&stop_requested_, 0, __ATOMIC_RELAXED);   // no event thread runs yet
    events_ = std::thread(&device_watcher::run_events, this);
    qCDebug(lcDeviceWatcher) << "hDevNotify----success";
    return true;
}

void device_watcher::stop()
{
    if (!registered_)
        return;
    running_watchers().remove(delivery_key_);
    __atomic_store_n(&stop_requested_, 1, __ATOMIC_RELEASE);
    libusb_hotplug_deregister_callback(context_, callback_handle_);
    // Wakes whichever thread handles events; libusb then wakes every other
    // thread waiting in event handling, and each one sees its flag.
    libusb_interrupt_event_handler(context_);
    if (events_.joinable())
        events_.join();
    registered_ = false;
}

// Sleeps in libusb until a hot-plug event comes or stop() sets the flag and
// interrupts it. The flag is libusb's completion flag: event handling checks
// it on entry as well, so a stop can never slip in unseen.
void device_watcher::run_events()
{
    while (!__atomic_load_n(&stop_requested_, __ATOMIC_ACQUIRE))
        libusb_handle_events_completed(context_, &stop_requested_);
}
