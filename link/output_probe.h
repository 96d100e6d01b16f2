#pragma once

#include "link/keyboard_command.h"
#include "link/usb_handle.h"

#include <QObject>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// One write to a keyboard that has let a write time out, made on a thread of
// its own, so the window's thread never waits for such a keyboard. At most
// one is under way; its result comes back on the thread that owns the
// probe (ended), or at once when that thread asks for it (finish). A write
// abandoned is cancelled: a keyboard that takes output again later never
// takes it.
class output_probe : public QObject
{
    Q_OBJECT
public:
    explicit output_probe(QObject* parent = nullptr);
    ~output_probe() override;   // abandons the write under way; its result is not told

    bool busy() const;
    // Starts the interrupt transfer of `command` to `endpoint`, waiting up to
    // timeout_ms for the keyboard to take it; the caller checks busy() first.
    void start(shared_usb_handle handle, unsigned char endpoint, const keyboard_command& command, unsigned timeout_ms);
    // Waits for the write under way to end (its own time-out ends it), and
    // tells its result (ended) before it returns.
    void finish();
    // Cancels the write under way and waits for it to end; ended tells that
    // it was not taken (or, when the keyboard took it just then, that it was).
    void abandon();

signals:
    void ended(int result);

private:
    int transfer(const usb_handle& handle, unsigned char endpoint, keyboard_command data, unsigned timeout_ms);
    void collect();

    mutable std::mutex mutex_;
    std::condition_variable finished_changed_;
    std::thread thread_;
    bool busy_ = false;
    bool finished_ = false;
    bool abandoned_ = false;
    libusb_transfer* in_flight_ = nullptr;
    int result_ = 0;
};
