#pragma once

#include "tests/support/keyboard_firmware.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QVector>

#include <libusb.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

// The emulated USB bus with the keyboard on it, behind the libusb functions
// of fake_libusb.cpp. Test executables link z9_fake_libusb instead of the
// system's libusb; the program itself can run on it with the preloadable
// libz9_fake_usb.so (see fake_usb_preload.cpp).
//
// The keyboard: vendor 0x7C3E, product 0x3013 (0x3012 in firmware-update
// mode), interface 1 (bound to a kernel driver until a claim with
// auto-detach), OUT endpoint 0x04, IN endpoint 0x83, 64-byte reports.
// Every OUT report is recorded with the thread that wrote it and the time it
// arrived, and handed to the firmware (KeyboardFirmware), whose answers are
// queued as IN reports.
//
// Test API, all of it thread-safe:
//   instance()           the one emulator of the process
//   reset()              a fresh bus with one normal keyboard, firmware 29;
//                        logs, misuse and settings cleared. Handles from before
//                        stay valid memory but their device is gone.
//   plug(mode), unplug() attach or detach the keyboard; fires hot-plug events
//                        and fails transfers of the old handles
//   add_device(...)      another device on the bus (listed in attach order),
//                        e.g. a second keyboard or one whose descriptor fails
//   set_init_error(e)    libusb_init returns e (0: succeeds)
//   set_on_first_init(f) f runs once, in the first libusb_init that succeeds
//                        (outside the emulator's lock): the process is a
//                        libusb client, not merely one the fake is loaded into
//   set_open_error(e)    opening the keyboard returns e (0: works), as
//                        LIBUSB_ERROR_ACCESS without the udev rule
//   set_claim_error(e)   claiming the keyboard's interface returns e (0: works),
//                        as LIBUSB_ERROR_BUSY while another program holds it
//   set_writes_stalled() OUT transfers wait for their time-out and fail
//   set_write_timeouts_held()  a submitted OUT transfer the keyboard does not
//                        take stays in flight past its time-out, until the
//                        keyboard takes it, a cancel or an unplug ends it; a
//                        write the program tries off its own thread can so be
//                        held under way for as long as a test needs
//   lose_answers(p, n)   the answers to the next n reports starting with
//                        the bytes p are lost on the way (n < 0: every one),
//                        as a report the host never receives; the firmware
//                        still takes the report. lost_answers() counts them
//   stall_after(p, n)    writes stall (as set_writes_stalled(true)) once n
//                        more reports starting with the bytes p were taken
//   set_hotplug_callbacks_outlive_deregistration()  a hot-plug callback that
//                        reads the device's descriptor is held there until its
//                        registration is gone, as a callback libusb began on
//                        another thread runs on past the deregistration
//   firmware(), with_firmware(f)   read or change the firmware state
//   inject_report(r, e)  queue one IN report (may be shorter than 64 bytes);
//                        the read that delivers it returns e (default success),
//                        e.g. LIBUSB_ERROR_TIMEOUT with the bytes
//   key_report(...)      builds a key report from (key byte, state) entries
//   out_reports(), commands(), count_commands(class, sub), clear_out_reports()
//                        what was written
//   set_out_log_file(p, times)  also append every OUT report to p as one hex
//                        line, led by the monotonic clock's microseconds and
//                        a space when `times` is set
//   claimed_interface(), kernel_driver_detached(), open_handles(),
//   in_reads(), failed_in_reads(), timed_out_writes(), timed_out_writes_on(t),
//   writes_in_flight() (submitted OUT transfers not taken nor ended),
//   reader_threads()
//                        observations
//   hotplug_callbacks_running()  hot-plug callbacks that have begun and not
//                        returned
//   wake_ups()           how often a waiting call returned (event handling, a
//                        synchronous read): a program that sleeps while
//                        nothing happens adds none
//   misuse()             every misuse seen (a transfer on a closed handle, a
//                        second concurrent reader, closing a handle while its
//                        transfer runs, double close, freeing a transfer in
//                        flight...); each is also printed to standard error at
//                        once
//
// Asynchronous transfers: an interrupt transfer from the IN endpoint without
// a time-out is completed by the next report, by cancelling it or by
// unplugging. One to the OUT endpoint is taken at once, or, while writes
// stall, when the keyboard takes output again, or it ends by its time-out
// (struck while a thread handles events, as libusb's timer does), a cancel
// or an unplug. Callbacks run, as in libusb, inside whichever thread
// handles events next.
class KeyboardEmulator
{
public:
    enum class Mode { Normal, FirmwareUpdate };

    // An IN report and the result of the transfer that delivers it: libusb
    // may report bytes it received together with an error (a time-out).
    struct InReport
    {
        QByteArray data;
        int ends_with;
    };

    struct OutReport
    {
        quint8 endpoint;
        QByteArray data;
        std::thread::id thread;
        std::chrono::steady_clock::time_point at;   // when the transfer was taken
    };

    static constexpr quint16 vendor_id = 0x7C3E;
    static constexpr quint16 product_id = 0x3013;
    static constexpr quint16 update_mode_product_id = 0x3012;
    static constexpr int keyboard_interface = 1;
    static constexpr quint8 out_endpoint = 0x04;
    static constexpr quint8 in_endpoint = 0x83;

    static KeyboardEmulator& instance();

    void reset();
    void plug(Mode mode = Mode::Normal);
    void unplug();
    bool plugged() const;
    void add_device(quint16 vendor, quint16 product, bool descriptor_fails = false);

    void set_init_error(int error);
    void set_on_first_init(std::function<void()> run);
    void set_open_error(int error);
    void set_claim_error(int error);
    void set_writes_stalled(bool stalled);
    void set_write_timeouts_held(bool held);
    void stall_after(const QByteArray& prefix, int count);
    void lose_answers(const QByteArray& prefix, int count);
    int lost_answers() const;
    void set_hotplug_callbacks_outlive_deregistration(bool outlive);

    KeyboardFirmware firmware() const;
    template <typename F> void with_firmware(F change)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        change(firmware_);
    }

    void inject_report(const QByteArray& report, int ends_with = LIBUSB_SUCCESS);
    static QByteArray key_report(const QVector<QPair<quint8, quint8>>& entries);

    QVector<OutReport> out_reports() const;
    QVector<QByteArray> commands() const;      // the data of every OUT report
    int count_commands(quint8 command_class, quint8 sub_command) const;   // OUT reports starting so
    void clear_out_reports();
    void set_out_log_file(const QString& path, bool with_times = false);
    // Off: OUT reports are not kept in memory (the preloaded emulator, whose
    // record nobody reads, would otherwise grow for as long as lighting runs).
    void set_keeps_out_reports(bool keep);

    int claimed_interface() const;             // on the attached keyboard, -1 if none
    bool kernel_driver_detached() const;
    int open_handles() const;                  // handles opened and not closed
    int in_reads() const;                      // IN transfers that delivered a report
    int failed_in_reads() const;               // IN transfers that failed (not time-outs)
    int timed_out_writes() const;              // OUT transfers that waited out their time-out
    int writes_in_flight() const;              // submitted OUT transfers not yet taken or ended
    int timed_out_writes_on(std::thread::id thread) const;   // those the thread waited for
    std::vector<std::thread::id> reader_threads() const;   // threads that read, in order of first read
    int hotplug_callbacks_running() const;
    int wake_ups() const;
    // Every report sent and every event has been handed to the program: no
    // thread has anything left to wake up for.
    bool settled() const;
    QStringList misuse() const;

    // The libusb side, called by fake_libusb.cpp only.
    int usb_init(libusb_context** context);
    void usb_exit(libusb_context* context);
    ssize_t usb_get_device_list(libusb_device*** list);
    void usb_free_device_list(libusb_device** list, int unref);
    libusb_device* usb_ref_device(libusb_device* device);
    void usb_unref_device(libusb_device* device);
    int usb_get_device_descriptor(libusb_device* device, libusb_device_descriptor* descriptor);
    quint8 usb_bus_number(libusb_device* device);
    quint8 usb_port_number(libusb_device* device);
    quint8 usb_device_address(libusb_device* device);
    int usb_open(libusb_device* device, libusb_device_handle** handle);
    void usb_close(libusb_device_handle* handle);
    libusb_device* usb_get_device(libusb_device_handle* handle);
    int usb_set_auto_detach(libusb_device_handle* handle, int enable);
    int usb_kernel_driver_active(libusb_device_handle* handle, int interface_number);
    int usb_detach_kernel_driver(libusb_device_handle* handle, int interface_number, bool detach);
    int usb_claim_interface(libusb_device_handle* handle, int interface_number);
    int usb_release_interface(libusb_device_handle* handle, int interface_number);
    int usb_interrupt_transfer(libusb_device_handle* handle, quint8 endpoint, unsigned char* data, int length,
                               int* transferred, unsigned int timeout_ms);
    int usb_hotplug_register(libusb_context* context, int events, int flags, int vendor, int product,
                             libusb_hotplug_callback_fn callback, void* user_data,
                             libusb_hotplug_callback_handle* handle);
    void usb_hotplug_deregister(libusb_context* context, libusb_hotplug_callback_handle handle);
    libusb_transfer* usb_alloc_transfer(int iso_packets);
    void usb_free_transfer(libusb_transfer* transfer);
    int usb_submit_transfer(libusb_transfer* transfer);
    int usb_cancel_transfer(libusb_transfer* transfer);
    int usb_handle_events(libusb_context* context, const timeval* timeout, int* completed);
    void usb_interrupt_event_handler(libusb_context* context);

private:
    struct Callback
    {
        libusb_context* context;
        libusb_hotplug_callback_handle id;
        int events;
        int vendor;
        int product;
        libusb_hotplug_callback_fn function;
        void* user_data;
        bool active;
    };

    // What the emulator knows of a transfer it allocated: in flight from the
    // submit until its callback runs.
    struct TransferState
    {
        bool in_flight = false;
        bool completed = false;   // finished, callback not run yet
        bool freed = false;
    };

    KeyboardEmulator();

    libusb_context* context_or_default(libusb_context* context);
    libusb_device* attach_locked(quint16 vendor, quint16 product, bool descriptor_fails, bool keyboard);
    void detach_locked(libusb_device* device);
    void queue_hotplug_locked(libusb_device* device, libusb_hotplug_event event);
    bool handle_usable_locked(libusb_device_handle* handle, const char* operation);
    void report_misuse_locked(const QString& what);
    TransferState* allocated_locked(const libusb_transfer* transfer, const char* operation);
    void begin_read_locked(libusb_device_handle* handle);
    std::pair<int, int> take_report_locked(libusb_device* device, unsigned char* data, int length);
    int read_locked(std::unique_lock<std::mutex>& lock, libusb_device_handle* handle, unsigned char* data,
                    int length, int* transferred, unsigned int timeout_ms);
    int write_locked(std::unique_lock<std::mutex>& lock, libusb_device_handle* handle, quint8 endpoint,
                     const unsigned char* data, int length, int* transferred, unsigned int timeout_ms);
    void dispatch(libusb_context* context, libusb_device* device, libusb_hotplug_event event);
    void complete_reads_locked(libusb_device* device);
    void finish_transfer_locked(libusb_transfer* transfer, libusb_transfer_status status);
    void take_write_locked(libusb_device* device, quint8 endpoint, const unsigned char* data, int length,
                           std::thread::id writer);
    int submit_write_locked(libusb_transfer* transfer, TransferState& state);
    void take_pending_writes_locked();
    std::chrono::steady_clock::time_point expire_writes_locked();
    void finish_write_locked(libusb_transfer* transfer, libusb_transfer_status status);
    void clear_locked();

    mutable std::mutex mutex_;
    std::condition_variable changed_;

    // Nothing handed out to the program is ever freed, so a stale pointer is
    // caught as misuse instead of crashing the test.
    std::vector<std::unique_ptr<libusb_context>> contexts_;
    std::vector<std::unique_ptr<libusb_device>> devices_;
    std::vector<std::unique_ptr<libusb_device_handle>> handles_;
    std::vector<std::unique_ptr<unsigned char[]>> transfer_memory_;
    std::map<const libusb_transfer*, TransferState> transfers_;
    std::deque<libusb_transfer*> done_;       // completed transfers whose callbacks wait
    libusb_context* default_context_ = nullptr;
    std::vector<libusb_device*> bus_;         // attached devices, in attach order
    libusb_device* keyboard_ = nullptr;       // the attached keyboard, if any
    std::vector<Callback> callbacks_;
    libusb_hotplug_callback_handle next_callback_id_ = 1;
    quint8 next_address_ = 1;

    KeyboardFirmware firmware_;
    int init_error_ = 0;
    std::function<void()> on_first_init_;
    int open_error_ = 0;
    int claim_error_ = 0;
    bool writes_stalled_ = false;
    bool write_timeouts_held_ = false;
    QByteArray stall_prefix_;
    int stall_countdown_ = 0;
    QByteArray lost_prefix_;
    int answers_to_lose_ = 0;
    int lost_answers_ = 0;
    bool callbacks_outlive_deregistration_ = false;
    int hotplug_callbacks_running_ = 0;
    // Kept open: opening the file for every report would weigh on the CPU
    // time measured of a program the emulator is preloaded into.
    std::unique_ptr<QFile> out_log_;
    bool out_log_times_ = false;
    bool keeps_out_reports_ = true;

    QVector<OutReport> out_reports_;
    QStringList misuse_;
    int in_reads_ = 0;
    int failed_in_reads_ = 0;
    int timed_out_writes_ = 0;
    std::map<std::thread::id, int> timed_out_writes_by_thread_;
    std::vector<std::thread::id> reader_threads_;
    int wake_ups_ = 0;
};
