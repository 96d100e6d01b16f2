#include "platform/usb_context.h"

#include <mutex>

namespace {
std::mutex context_mutex;
libusb_context* context = nullptr;
int init_result = 0;
}

// The context is never exited: threads that use it (the link's reader, the
// device watcher) may outlive static destruction order guarantees, and the
// operating system reclaims everything at process end.
libusb_context* usb_context::shared()
{
    std::lock_guard<std::mutex> lock(context_mutex);
    if (!context) {
        libusb_context* created = nullptr;
        init_result = libusb_init(&created);
        if (init_result >= 0)
            context = created;
    }
    return context;
}

int usb_context::last_init_result()
{
    std::lock_guard<std::mutex> lock(context_mutex);
    return init_result;
}
