#pragma once

#include "link/keyboard_report.h"
#include "link/usb_handle.h"

#include <QByteArray>
#include <QThread>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <mutex>

// Reads the keyboard's input reports on a thread of its own and turns each
// into signals; they reach receivers on other threads queued, in order.
//
// Each read is one asynchronous interrupt transfer without a time-out, and
// the thread sleeps in libusb's event handling until it ends: an idle
// keyboard costs no wake-ups. A stop request or a new handle cancels the
// transfer, which wakes the thread at once. When the keyboard is gone the
// thread sleeps until the link hands it a new handle (or asks it to stop)
// instead of retrying a dead handle.
class usb_drive_read : public QThread
{
    Q_OBJECT
public:
    static constexpr unsigned char in_endpoint = 0x83;

    explicit usb_drive_read(QObject* parent = nullptr);
    ~usb_drive_read() override;   // stops and joins the thread

    // The handle the next read uses; callable from any thread while running.
    // A read on the previous handle is cancelled.
    void set_device_handle(shared_usb_handle handle);

    // Drops the reader's share of the handle and returns once no read of the
    // reader still uses it, so the caller may re-open the same keyboard.
    void release_device_handle();

    // Ends the loop and joins the thread. The reader may be started again.
    void stop();

signals:
    void read_keyboard_data(int code);
    void read_macro_data(QByteArray report);
    void read_fw_version(int version);
    void read_game_type(int value);
    void read_win_lock_type(int value);
    void read_key_fn_type(bool down);

protected:
    void run() override;

private:
    shared_usb_handle wait_for_handle(std::uint64_t& generation);
    int read_report(libusb_context* context, libusb_transfer* transfer, libusb_device_handle* handle,
                    std::uint64_t generation);
    void cancel_read_locked();
    void after_failed_read(int result, std::uint64_t generation);
    void emit_report(const unsigned char* data, int length);

    std::mutex mutex_;
    std::condition_variable changed_;
    shared_usb_handle handle_;
    std::uint64_t generation_ = 0;          // counts handle changes
    std::uint64_t dead_generation_ = 0;     // a handle whose keyboard is gone
    bool has_dead_generation_ = false;
    bool reading_ = false;                  // a read holds a share of a handle
    bool stop_requested_ = false;
    libusb_transfer* in_flight_ = nullptr;  // the submitted transfer, until it has ended
    std::array<unsigned char, keyboard_report::size> buffer_{};
};
