// The libusb functions the program uses, served by the emulated keyboard
// (KeyboardEmulator) instead of real devices. Signatures are those of the
// system's <libusb.h>; link this in place of libusb-1.0.

#include "tests/support/keyboard_emulator.h"

namespace {
// A function-local singleton is fetched on each call, so the emulator comes into being with its
// first use, even when that use is a constructor that runs while the library is loaded.
KeyboardEmulator& bus()
{
    return KeyboardEmulator::instance();
}
}

extern "C" {

int LIBUSB_CALL libusb_init(libusb_context** ctx)
{
    // A null ctx asks for the shared default context, as in libusb; otherwise a new one is written
    // through ctx.
    return bus().usb_init(ctx);
}

void LIBUSB_CALL libusb_exit(libusb_context* ctx)
{
    // The emulator tears nothing down here, so a context stays valid for a thread that is still
    // handling events.
    bus().usb_exit(ctx);
}

int LIBUSB_CALL libusb_set_option(libusb_context*, enum libusb_option, ...)
{
    // Any option is accepted without effect, and the variadic arguments are left unread.
    return LIBUSB_SUCCESS;
}

void LIBUSB_CALL libusb_set_debug(libusb_context*, int)
{
}

const struct libusb_version* LIBUSB_CALL libusb_get_version(void)
{
    // Static, because the caller keeps a pointer to it after the call returns.
    static const libusb_version version = { 1, 0, 26, 0, "", "emulated keyboard" };
    return &version;
}

int LIBUSB_CALL libusb_has_capability(uint32_t capability)
{
    // A program that asks for hot-plug support before registering callbacks gets a yes; other
    // capabilities answer 0.
    return capability == LIBUSB_CAP_HAS_CAPABILITY || capability == LIBUSB_CAP_HAS_HOTPLUG;
}

const char* LIBUSB_CALL libusb_error_name(int errcode)
{
    // The names are string literals, so callers may keep the pointers and need not free them.
    switch (errcode) {
    case LIBUSB_SUCCESS: return "LIBUSB_SUCCESS";
    case LIBUSB_ERROR_IO: return "LIBUSB_ERROR_IO";
    case LIBUSB_ERROR_INVALID_PARAM: return "LIBUSB_ERROR_INVALID_PARAM";
    case LIBUSB_ERROR_ACCESS: return "LIBUSB_ERROR_ACCESS";
    case LIBUSB_ERROR_NO_DEVICE: return "LIBUSB_ERROR_NO_DEVICE";
    case LIBUSB_ERROR_NOT_FOUND: return "LIBUSB_ERROR_NOT_FOUND";
    case LIBUSB_ERROR_BUSY: return "LIBUSB_ERROR_BUSY";
    case LIBUSB_ERROR_TIMEOUT: return "LIBUSB_ERROR_TIMEOUT";
    case LIBUSB_ERROR_OVERFLOW: return "LIBUSB_ERROR_OVERFLOW";
    case LIBUSB_ERROR_PIPE: return "LIBUSB_ERROR_PIPE";
    case LIBUSB_ERROR_INTERRUPTED: return "LIBUSB_ERROR_INTERRUPTED";
    case LIBUSB_ERROR_NO_MEM: return "LIBUSB_ERROR_NO_MEM";
    case LIBUSB_ERROR_NOT_SUPPORTED: return "LIBUSB_ERROR_NOT_SUPPORTED";
    case LIBUSB_ERROR_OTHER: return "LIBUSB_ERROR_OTHER";
    default: return "**UNKNOWN**";
    }
}

const char* LIBUSB_CALL libusb_strerror(int errcode)
{
    // The text is the constant's name rather than a sentence, so the two functions give the same
    // string for a code.
    return libusb_error_name(errcode);
}

ssize_t LIBUSB_CALL libusb_get_device_list(libusb_context*, libusb_device*** list)
{
    // Each device in the list gains a reference, which the caller gives back through
    // libusb_free_device_list or libusb_unref_device.
    return bus().usb_get_device_list(list);
}

void LIBUSB_CALL libusb_free_device_list(libusb_device** list, int unref_devices)
{
    // With unref_devices 0 only the array goes, and the references stay with the caller.
    bus().usb_free_device_list(list, unref_devices);
}

libusb_device* LIBUSB_CALL libusb_ref_device(libusb_device* dev)
{
    return bus().usb_ref_device(dev);
}

void LIBUSB_CALL libusb_unref_device(libusb_device* dev)
{
    bus().usb_unref_device(dev);
}

int LIBUSB_CALL libusb_get_device_descriptor(libusb_device* dev, struct libusb_device_descriptor* desc)
{
    // Reading the descriptor can fail with LIBUSB_ERROR_IO for a device that was added so.
    return bus().usb_get_device_descriptor(dev, desc);
}

uint8_t LIBUSB_CALL libusb_get_bus_number(libusb_device* dev)
{
    return bus().usb_bus_number(dev);
}

uint8_t LIBUSB_CALL libusb_get_port_number(libusb_device* dev)
{
    return bus().usb_port_number(dev);
}

int LIBUSB_CALL libusb_get_port_numbers(libusb_device* dev, uint8_t* port_numbers, int port_numbers_len)
{
    // The path to a device is one port long, so one entry of room is enough; a length of 0 is an
    // overflow.
    if (port_numbers_len < 1)
        return LIBUSB_ERROR_OVERFLOW;
    // The port is the device's address, which differs between devices plugged in one after
    // another.
    port_numbers[0] = bus().usb_port_number(dev);
    return 1;
}

uint8_t LIBUSB_CALL libusb_get_device_address(libusb_device* dev)
{
    return bus().usb_device_address(dev);
}

int LIBUSB_CALL libusb_open(libusb_device* dev, libusb_device_handle** dev_handle)
{
    return bus().usb_open(dev, dev_handle);
}

libusb_device_handle* LIBUSB_CALL libusb_open_device_with_vid_pid(libusb_context* ctx, uint16_t vendor_id,
                                                                  uint16_t product_id)
{
    libusb_device** list = nullptr;
    // Takes a reference on each listed device, so they stay valid until the list is freed below.
    const ssize_t count = libusb_get_device_list(ctx, &list);
    libusb_device_handle* handle = nullptr;
    // Ends at the first device that opens; a matching one that refuses leaves handle null, and the
    // search goes on to the next.
    for (ssize_t i = 0; i < count && !handle; ++i) {
        libusb_device_descriptor descriptor;
        // The order of the conditions matters: the device is opened only when both ids match, and
        // a successful open returns 0, which skips the assignment and keeps the handle.
        if (libusb_get_device_descriptor(list[i], &descriptor) == 0 && descriptor.idVendor == vendor_id
            && descriptor.idProduct == product_id && libusb_open(list[i], &handle) != 0)
            handle = nullptr;
    }
    // Freed only after opening, since the open handle holds a reference of its own by then.
    libusb_free_device_list(list, 1);
    return handle;
}

void LIBUSB_CALL libusb_close(libusb_device_handle* dev_handle)
{
    bus().usb_close(dev_handle);
}

libusb_device* LIBUSB_CALL libusb_get_device(libusb_device_handle* dev_handle)
{
    return bus().usb_get_device(dev_handle);
}

int LIBUSB_CALL libusb_set_auto_detach_kernel_driver(libusb_device_handle* dev_handle, int enable)
{
    // Only sets a flag on the handle; it takes effect when the interface is claimed, released or
    // the handle closed.
    return bus().usb_set_auto_detach(dev_handle, enable);
}

int LIBUSB_CALL libusb_kernel_driver_active(libusb_device_handle* dev_handle, int interface_number)
{
    return bus().usb_kernel_driver_active(dev_handle, interface_number);
}

int LIBUSB_CALL libusb_detach_kernel_driver(libusb_device_handle* dev_handle, int interface_number)
{
    // Detaching and attaching share one emulator method; true detaches the kernel driver, false
    // gives the interface back to it.
    return bus().usb_detach_kernel_driver(dev_handle, interface_number, true);
}

int LIBUSB_CALL libusb_attach_kernel_driver(libusb_device_handle* dev_handle, int interface_number)
{
    return bus().usb_detach_kernel_driver(dev_handle, interface_number, false);
}

int LIBUSB_CALL libusb_claim_interface(libusb_device_handle* dev_handle, int interface_number)
{
    return bus().usb_claim_interface(dev_handle, interface_number);
}

int LIBUSB_CALL libusb_release_interface(libusb_device_handle* dev_handle, int interface_number)
{
    return bus().usb_release_interface(dev_handle, interface_number);
}

int LIBUSB_CALL libusb_interrupt_transfer(libusb_device_handle* dev_handle, unsigned char endpoint,
                                          unsigned char* data, int length, int* actual_length, unsigned int timeout)
{
    // Blocks the calling thread; a timeout of 0 waits without limit.
    return bus().usb_interrupt_transfer(dev_handle, endpoint, data, length, actual_length, timeout);
}

struct libusb_transfer* LIBUSB_CALL libusb_alloc_transfer(int iso_packets)
{
    return bus().usb_alloc_transfer(iso_packets);
}

void LIBUSB_CALL libusb_free_transfer(struct libusb_transfer* transfer)
{
    bus().usb_free_transfer(transfer);
}

int LIBUSB_CALL libusb_submit_transfer(struct libusb_transfer* transfer)
{
    // The callback does not run in here, even when the transfer ends at once; it waits for a
    // thread that handles events.
    return bus().usb_submit_transfer(transfer);
}

int LIBUSB_CALL libusb_cancel_transfer(struct libusb_transfer* transfer)
{
    return bus().usb_cancel_transfer(transfer);
}

int LIBUSB_CALL libusb_hotplug_register_callback(libusb_context* ctx, int events, int flags, int vendor_id,
                                                 int product_id, int, libusb_hotplug_callback_fn cb_fn,
                                                 void* user_data, libusb_hotplug_callback_handle* callback_handle)
{
    // The unnamed int is the device class, which is dropped: callbacks are matched by vendor and
    // product only.
    return bus().usb_hotplug_register(ctx, events, flags, vendor_id, product_id, cb_fn, user_data, callback_handle);
}

void LIBUSB_CALL libusb_hotplug_deregister_callback(libusb_context* ctx, libusb_hotplug_callback_handle callback_handle)
{
    bus().usb_hotplug_deregister(ctx, callback_handle);
}

int LIBUSB_CALL libusb_handle_events_timeout_completed(libusb_context* ctx, struct timeval* tv, int* completed)
{
    return bus().usb_handle_events(ctx, tv, completed);
}

int LIBUSB_CALL libusb_handle_events_timeout(libusb_context* ctx, struct timeval* tv)
{
    // Without a completion flag the call ends on an event, an interrupt or the time-out.
    return bus().usb_handle_events(ctx, tv, nullptr);
}

int LIBUSB_CALL libusb_handle_events_completed(libusb_context* ctx, int* completed)
{
    // A null time would mean no limit, so a minute is passed: a caller that loops gets control
    // back at least that often when nothing happens.
    const timeval minute = { 60, 0 };
    return bus().usb_handle_events(ctx, &minute, completed);
}

int LIBUSB_CALL libusb_handle_events(libusb_context* ctx)
{
    return libusb_handle_events_completed(ctx, nullptr);
}

void LIBUSB_CALL libusb_interrupt_event_handler(libusb_context* ctx)
{
    // The request is remembered by the context, so it also ends an event handling that starts
    // later.
    bus().usb_interrupt_event_handler(ctx);
}

} // extern "C"
