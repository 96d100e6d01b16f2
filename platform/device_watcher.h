#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <thread>

struct libusb_context;

// Tells the GUI thread when a device of the keyboard's vendor is plugged in or
// pulled out, without polling: libusb hot-plug callbacks on the program's one
// libusb context, delivered by an event thread of our own (or by the
// keyboard reader, which handles the same context's events) and queued to the
// receiver's thread. The event thread sleeps until something happens.
// Devices already present at start are not announced.
//
// Each event carries a device path in the form the window's classifier reads:
// "USB#VID_vvvv&PID_pppp#<bus>.<address>". The keyboard (product 0x3013)
// announces itself through its vendor collection, interface 2 collection 4,
// as on systems that report one path per HID collection, so its second part
// reads "VID_7C3E&PID_3013&MI_02&Col04".
//
// Once stop() has returned no event reaches the watcher any more, even from a
// callback that libusb had begun on another thread before the stop: the
// watcher may then be destroyed.
class device_watcher : public QObject
{
    Q_OBJECT
public:
    enum change : int { arrival, removal };
    Q_ENUM(change)

    explicit device_watcher(QObject* parent = nullptr);
    ~device_watcher() override;   // stops and joins the event thread

    // Registers for hot-plug events and starts the event thread. False when
    // libusb cannot be initialised or has no hot-plug support on this system.
    bool start();
    void stop();

    static QString device_path(int vendor, int product, int bus, int address);

signals:
    void device_changed(device_watcher::change kind, const QString& path);

private:
    void run_events();

    libusb_context* context_ = nullptr;
    int callback_handle_ = 0;
    std::uintptr_t delivery_key_ = 0;   // how the callbacks find this watcher
    bool registered_ = false;
    // libusb's completion flag for the event thread: set by stop() on the
    // watcher's thread, read inside event handling on the event thread. Ours
    // are atomic accesses; libusb reads it under its own locks.
    int stop_requested_ = 0;
    std::thread events_;
};
