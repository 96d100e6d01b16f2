// A minimal libusb client for checking libz9_fake_usb.so from outside: it
// lists the bus, opens the keyboard, asks for the firmware version and
// prints the reports it reads. Linked against the system's libusb, so it
// only meets the emulated keyboard when the fake is preloaded.

#include <libusb.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const int reads = argc > 1 ? std::atoi(argv[1]) : 1;
    libusb_context* context = nullptr;
    if (libusb_init(&context) < 0)
        return 2;

    libusb_device** list = nullptr;
    const ssize_t count = libusb_get_device_list(context, &list);
    for (ssize_t i = 0; i < count; ++i) {
        libusb_device_descriptor descriptor;
        if (libusb_get_device_descriptor(list[i], &descriptor) == 0)
            std::printf("device %04x:%04x\n", descriptor.idVendor, descriptor.idProduct);
    }
    libusb_free_device_list(list, 1);

    libusb_device_handle* keyboard = libusb_open_device_with_vid_pid(context, 0x7C3E, 0x3013);
    if (!keyboard) {
        std::printf("no keyboard\n");
        return 0;
    }
    libusb_set_auto_detach_kernel_driver(keyboard, 1);
    if (libusb_claim_interface(keyboard, 1) != 0)
        return 3;
    unsigned char query[64] = { 0x12, 0x22 };
    int transferred = 0;
    libusb_interrupt_transfer(keyboard, 0x04, query, sizeof query, &transferred, 1000);

    for (int i = 0; i < reads; ++i) {
        unsigned char report[64] = {};
        if (libusb_interrupt_transfer(keyboard, 0x83, report, sizeof report, &transferred, 10000) != 0)
            return 4;
        std::printf("report");
        for (int at = 0; at < transferred; ++at)
            std::printf(" %02x", report[at]);
        std::printf("\n");
        std::fflush(stdout);
    }
    libusb_release_interface(keyboard, 1);
    libusb_close(keyboard);
    libusb_exit(context);
    return 0;
}
