/*
 * Plays a USB bus with a keyboard on it to a program that speaks libusb. Test calls and libusb
 * calls work on one state guarded by mutex_, and changed_ wakes the threads waiting on it; methods
 * ending in _locked need the mutex held. A report written to the keyboard goes to the emulated
 * firmware, whose answers queue up for the IN endpoint. Blocking transfers wait inside their call,
 * while submitted ones end in done_ until usb_handle_events runs their callbacks, after the
 * hot-plug callbacks and without the mutex.
 */
#include "tests/support/keyboard_emulator.h"

#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The libusb types are opaque to the program; these are the emulator's.
struct libusb_context
{
    // Hot-plug events not yet delivered, in the order they happened; the thread that handles
    // events takes them all at once.
    std::deque<std::pair<libusb_device*, libusb_hotplug_event>> pending;
    // A request to end one event handling early; it stays set until a handler consumes it and
    // counts it in interrupts.
    bool interrupted = false;
    int interrupts = 0;   // handled interrupts: every thread waiting then returns
    bool handling = false;   // a thread holds the event lock
};

namespace {
// libusb reads a completion flag while another thread may set it (a transfer
// callback on the thread handling events, a stop request); the program sets
// it atomically, and so the emulator reads it.
bool completion_flag_set(const int* completed)
{
    // The acquire load pairs with a releasing store by the setter, so what was written before the
    // flag is visible too. A null pointer counts as not set.
    return completed && __atomic_load_n(completed, __ATOMIC_ACQUIRE) != 0;
}

// The hot-plug callback this thread is inside, 0 if none.
thread_local libusb_hotplug_callback_handle running_callback = 0;

// How long a held callback waits for its deregistration before the emulator
// calls it misuse: a program that never deregisters would hang the test.
constexpr std::chrono::seconds held_callback_limit(30);
}

// One device from plug to unplug. The object outlives the unplug, since handles and lists of the
// program may still point to it; plugging in again makes a new one.
struct libusb_device
{
    quint16 vendor = 0;
    quint16 product = 0;
    bool descriptor_fails = false;
    // Only such a device carries transfers; on others they end with LIBUSB_ERROR_PIPE.
    bool keyboard = false;
    bool attached = true;
    int references = 1;                 // the bus's own while attached
    quint8 address = 0;
    // Reports waiting for a reader, each with the libusb code its transfer is to end with.
    std::deque<KeyboardEmulator::InReport> in_queue;
    std::deque<libusb_transfer*> pending_reads;   // submitted IN transfers, oldest first
    // Submitted OUT transfers the stalled keyboard has not taken, oldest
    // first, each with the moment its time-out strikes and the thread that
    // submitted it.
    struct PendingWrite
    {
        libusb_transfer* transfer;
        // time_point::max() for a transfer without time-out.
        std::chrono::steady_clock::time_point expires;
        std::thread::id thread;
    };
    std::deque<PendingWrite> pending_writes;
    // The one handle that holds the interface, null when it is free; that handle's claimed flag is
    // kept in step.
    libusb_device_handle* claimed_by = nullptr;
    bool kernel_driver_bound = true;    // the HID driver holds the interface
    // Reads now running, blocking or submitted; a second one is reported as misuse.
    int readers = 0;
};

// An open device as the program sees it. It is kept after closing, so that a later use can be told
// from a handle that was never opened.
struct libusb_device_handle
{
    libusb_device* device = nullptr;
    bool closed = false;
    // Lets a claim push the kernel driver off the interface, and binds it again on release or
    // close.
    bool auto_detach = false;
    bool claimed = false;
    int transfers = 0;                  // transfers running on this handle
};

namespace {

using clock_type = std::chrono::steady_clock;

bool matches(int wanted, quint16 value)
{
    // The wildcard is negative and so cannot equal a 16-bit id.
    return wanted == LIBUSB_HOTPLUG_MATCH_ANY || wanted == value;
}

} // namespace

KeyboardEmulator& KeyboardEmulator::instance()
{
    // Never destroyed: threads of the program may still call in while the
    // process exits.
    static KeyboardEmulator* emulator = new KeyboardEmulator;
    return *emulator;
}

KeyboardEmulator::KeyboardEmulator()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // No context exists yet, so this arrival queues no event; the program finds the keyboard in a
    // device list or through enumeration.
    keyboard_ = attach_locked(vendor_id, product_id, false, true);
}

void KeyboardEmulator::reset()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Detaching takes the device off bus_, so front() is a new one each round. Transfers waiting
    // on it end with LIBUSB_TRANSFER_NO_DEVICE.
    while (!bus_.empty())
        detach_locked(bus_.front());
    keyboard_ = nullptr;
    // Follows the detaching, which raises failed_in_reads_ for each read it ends; the other order
    // would leave counts behind.
    clear_locked();
    keyboard_ = attach_locked(vendor_id, product_id, false, true);
    changed_.notify_all();
}

void KeyboardEmulator::clear_locked()
{
    // Settings, logs and counters go back to their start. Contexts, handles, callbacks and
    // transfers are left alone, because the program may still hold pointers to them.
    firmware_ = KeyboardFirmware();
    init_error_ = 0;
    on_first_init_ = nullptr;
    open_error_ = 0;
    claim_error_ = 0;
    writes_stalled_ = false;
    write_timeouts_held_ = false;
    stall_prefix_.clear();
    stall_countdown_ = 0;
    lost_prefix_.clear();
    answers_to_lose_ = 0;
    callbacks_outlive_deregistration_ = false;
    out_log_.reset();
    out_log_times_ = false;
    keeps_out_reports_ = true;
    out_reports_.clear();
    misuse_.clear();
    in_reads_ = 0;
    failed_in_reads_ = 0;
    timed_out_writes_ = 0;
    lost_answers_ = 0;
    timed_out_writes_by_thread_.clear();
    reader_threads_.clear();
    wake_ups_ = 0;
}

void KeyboardEmulator::plug(Mode mode)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A keyboard already plugged in leaves first, so a change of mode looks like a device that
    // re-enumerates: one event for leaving, one for arriving, and old handles that answer
    // LIBUSB_ERROR_NO_DEVICE.
    if (keyboard_)
        detach_locked(keyboard_);
    // The modes differ in the product id alone, and only product_id has its reports answered by
    // the firmware.
    keyboard_ = attach_locked(vendor_id, mode == Mode::Normal ? product_id : update_mode_product_id, false, true);
    changed_.notify_all();
}

void KeyboardEmulator::unplug()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (keyboard_)
        detach_locked(keyboard_);
    // Cleared even though the device object lives on, since keyboard_ stands for the one that is
    // plugged in.
    keyboard_ = nullptr;
    changed_.notify_all();
}

bool KeyboardEmulator::plugged() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return keyboard_ != nullptr;
}

void KeyboardEmulator::add_device(quint16 vendor, quint16 product, bool descriptor_fails)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Not a keyboard, so it can be listed and opened but carries no transfers; it stays on the bus
    // until reset().
    attach_locked(vendor, product, descriptor_fails, false);
    changed_.notify_all();
}

libusb_device* KeyboardEmulator::attach_locked(quint16 vendor, quint16 product, bool descriptor_fails, bool keyboard)
{
    auto device = std::make_unique<libusb_device>();
    device->vendor = vendor;
    device->product = product;
    device->descriptor_fails = descriptor_fails;
    device->keyboard = keyboard;
    // Counted up for each device, so a keyboard plugged in again has an address and port of its
    // own.
    device->address = next_address_++;
    libusb_device* raw = device.get();
    // devices_ owns the object and keeps it after an unplug, while bus_ lists only what is
    // attached now.
    devices_.push_back(std::move(device));
    bus_.push_back(raw);
    queue_hotplug_locked(raw, LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED);
    return raw;
}

void KeyboardEmulator::detach_locked(libusb_device* device)
{
    device->attached = false;
    // Reports nobody has read go with the device.
    device->in_queue.clear();
    // finish_transfer_locked takes the transfer off pending_reads, which is what ends this loop.
    while (!device->pending_reads.empty()) {
        libusb_transfer* transfer = device->pending_reads.front();
        transfer->actual_length = 0;
        ++failed_in_reads_;
        finish_transfer_locked(transfer, LIBUSB_TRANSFER_NO_DEVICE);
    }
    while (!device->pending_writes.empty())
        finish_write_locked(device->pending_writes.front().transfer, LIBUSB_TRANSFER_NO_DEVICE);
    // Gives back the reference the bus held; the count alone never frees the object.
    --device->references;
    bus_.erase(std::remove(bus_.begin(), bus_.end(), device), bus_.end());
    queue_hotplug_locked(device, LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT);
}

void KeyboardEmulator::queue_hotplug_locked(libusb_device* device, libusb_hotplug_event event)
{
    for (const auto& context : contexts_) {
        // Events are kept only for contexts with an active callback, so a callback registered
        // later does not hear of earlier ones. Vendor and product are compared at delivery.
        const bool listening = std::any_of(callbacks_.begin(), callbacks_.end(), [&](const Callback& callback) {
            return callback.active && callback.context == context.get();
        });
        if (listening)
            context->pending.emplace_back(device, event);
    }
}

void KeyboardEmulator::set_init_error(int error)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Any value but 0 makes usb_init fail with it before a context is made.
    init_error_ = error;
}

void KeyboardEmulator::set_on_first_init(std::function<void()> run)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Kept until an initialisation succeeds, then run once.
    on_first_init_ = std::move(run);
}

void KeyboardEmulator::set_hotplug_callbacks_outlive_deregistration(bool outlive)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // While set, a hot-plug callback that reads a descriptor is held there until it is
    // deregistered, so the program meets a callback still running after its deregistration.
    callbacks_outlive_deregistration_ = outlive;
}

void KeyboardEmulator::set_open_error(int error)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Refuses only the keyboard; other devices still open.
    open_error_ = error;
}

void KeyboardEmulator::set_claim_error(int error)
{
    std::lock_guard<std::mutex> lock(mutex_);
    claim_error_ = error;
}

void KeyboardEmulator::set_writes_stalled(bool stalled)
{
    std::lock_guard<std::mutex> lock(mutex_);
    writes_stalled_ = stalled;
    // Does nothing while stalled; once let go, the submitted writes are taken here in order, and
    // the notification releases the blocking ones.
    take_pending_writes_locked();
    changed_.notify_all();
}

// Writes whose time-out struck meanwhile end at the next event handling.
void KeyboardEmulator::set_write_timeouts_held(bool held)
{
    std::lock_guard<std::mutex> lock(mutex_);
    write_timeouts_held_ = held;
    // A handler may be asleep without a limit while time-outs are held; it must wake to work out
    // the next expiry.
    changed_.notify_all();
}

void KeyboardEmulator::lose_answers(const QByteArray& prefix, int count)
{
    std::lock_guard<std::mutex> lock(mutex_);
    lost_prefix_ = prefix;
    // Counts reports, not answers: 1 loses all answers to the next matching report. A negative
    // count loses them without end, and 0 stops it.
    answers_to_lose_ = count;
}

int KeyboardEmulator::lost_answers() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return lost_answers_;
}

void KeyboardEmulator::stall_after(const QByteArray& prefix, int count)
{
    std::lock_guard<std::mutex> lock(mutex_);
    stall_prefix_ = prefix;
    // With a count of 2 the first matching report leaves 1, the second leaves 0 and stalls the
    // keyboard. That second report is still taken and answered; the next write waits.
    stall_countdown_ = count;
    // A count of 0 or less stalls at once; a positive one first lifts any stall in force.
    writes_stalled_ = count <= 0;
    take_pending_writes_locked();
    changed_.notify_all();
}

KeyboardFirmware KeyboardEmulator::firmware() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Byte arrays of the caller's own, for the reason out_reports() gives.
    KeyboardFirmware copy = firmware_;
    // Copying shares Qt's buffers, so detach() makes separate ones while the lock still keeps
    // writers away.
    copy.macro_slots.detach();
    // Both members hold assignments with byte arrays nested inside, so each must be reached on its
    // own.
    for (auto* copies : { &copy.profiles, &copy.flash }) {
        for (KeyboardFirmware::Assignments& assignments : *copies) {
            for (KeyboardFirmware::MacroSlot& slot : assignments.slot_entries)
                slot.events.detach();
        }
    }
    return copy;
}

void KeyboardEmulator::inject_report(const QByteArray& report, int ends_with)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!keyboard_) {
        // Dropped rather than kept for the next plug, as a device that is away sends nothing.
        std::fprintf(stderr, "KeyboardEmulator: report injected while no keyboard is plugged in, dropped\n");
        return;
    }
    // ends_with travels with the report: LIBUSB_ERROR_OVERFLOW, for example, ends a submitted read
    // with LIBUSB_TRANSFER_OVERFLOW although the bytes are delivered.
    keyboard_->in_queue.push_back({ report, ends_with });
    // Submitted reads are served first; the notification then wakes a blocking read or a thread
    // handling events.
    complete_reads_locked(keyboard_);
    changed_.notify_all();
}

QByteArray KeyboardEmulator::key_report(const QVector<QPair<quint8, quint8>>& entries)
{
    // Unused bytes stay zero: the single entry (0x23, 0xC0) gives 43 01 00 00 23 C0 and zeros to
    // the end.
    QByteArray report(KeyboardFirmware::report_size, '\0');
    report[0] = char(0x43);
    report[1] = char(0x01);
    int at = 4;
    for (const auto& entry : entries) {
        // A pair goes in whole or not at all; entries beyond the report's end are dropped.
        if (at + 1 >= report.size())
            break;
        report[at++] = char(entry.first);
        report[at++] = char(entry.second);
    }
    return report;
}

QVector<KeyboardEmulator::OutReport> KeyboardEmulator::out_reports() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A list of the caller's own: one sharing the recorded list would let the
    // next write append in place after the caller's copy is gone, behind
    // Qt's relaxed check for sharing, which orders nothing between threads.
    return QVector<OutReport>(out_reports_.cbegin(), out_reports_.cend());
}

QVector<QByteArray> KeyboardEmulator::commands() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Only the bytes, in the order they were taken; empty while reports are not being kept.
    QVector<QByteArray> data;
    data.reserve(out_reports_.size());
    for (const OutReport& report : out_reports_)
        data.append(report.data);
    return data;
}

int KeyboardEmulator::count_commands(quint8 command_class, quint8 sub_command) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return int(std::count_if(out_reports_.begin(), out_reports_.end(), [&](const OutReport& report) {
        // The size check guards the two index accesses, so a report of one byte or none is not
        // counted.
        return report.data.size() >= 2 && quint8(report.data[0]) == command_class
               && quint8(report.data[1]) == sub_command;
    }));
}

void KeyboardEmulator::clear_out_reports()
{
    std::lock_guard<std::mutex> lock(mutex_);
    out_reports_.clear();
}

void KeyboardEmulator::set_out_log_file(const QString& path, bool with_times)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Replaces, and so closes, a log that was open before.
    out_log_ = std::make_unique<QFile>(path);
    // Unbuffered, so another process can read each line as soon as its report is taken; appending
    // keeps what the file already holds.
    if (!out_log_->open(QIODevice::Append | QIODevice::Unbuffered)) {
        std::fprintf(stderr, "KeyboardEmulator: cannot open the OUT log %s\n", qPrintable(path));
        out_log_.reset();
    }
    out_log_times_ = with_times;
}

void KeyboardEmulator::set_keeps_out_reports(bool keep)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Applies to later reports; those already recorded stay until cleared. The log file is written
    // either way.
    keeps_out_reports_ = keep;
}

int KeyboardEmulator::claimed_interface() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // -1 stands for no keyboard as well as for a keyboard nobody has claimed.
    return keyboard_ && keyboard_->claimed_by ? keyboard_interface : -1;
}

bool KeyboardEmulator::kernel_driver_detached() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return keyboard_ && !keyboard_->kernel_driver_bound;
}

int KeyboardEmulator::open_handles() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Closed handles remain in handles_, so its size alone would count too many.
    return int(std::count_if(handles_.begin(), handles_.end(), [](const auto& handle) { return !handle->closed; }));
}

int KeyboardEmulator::in_reads() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return in_reads_;
}

bool KeyboardEmulator::settled() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto nothing_queued = [](const libusb_device* device) { return device->in_queue.empty(); };
    const auto nothing_pending = [](const auto& context) { return context->pending.empty(); };
    // Says that nothing waits for delivery. Handlers empty these queues before they run callbacks,
    // so a callback may still be running when this is true.
    return done_.empty() && std::all_of(bus_.begin(), bus_.end(), nothing_queued)
           && std::all_of(contexts_.begin(), contexts_.end(), nothing_pending);
}

int KeyboardEmulator::failed_in_reads() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return failed_in_reads_;
}

int KeyboardEmulator::timed_out_writes_on(std::thread::id thread) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = timed_out_writes_by_thread_.find(thread);
    // A thread without an entry had no time-outs; find() is needed since operator[] would insert
    // and is not const.
    return found == timed_out_writes_by_thread_.end() ? 0 : found->second;
}

int KeyboardEmulator::writes_in_flight() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    size_t waiting = 0;
    for (const libusb_device* device : bus_)
        waiting += device->pending_writes.size();
    return int(waiting);
}

int KeyboardEmulator::timed_out_writes() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return timed_out_writes_;
}

std::vector<std::thread::id> KeyboardEmulator::reader_threads() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return reader_threads_;
}

QStringList KeyboardEmulator::misuse() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return misuse_;
}

int KeyboardEmulator::hotplug_callbacks_running() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return hotplug_callbacks_running_;
}

int KeyboardEmulator::wake_ups() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return wake_ups_;
}

void KeyboardEmulator::report_misuse_locked(const QString& what)
{
    // Recorded for the test and printed at once; it does not stop the call, so each caller decides
    // whether to go on.
    misuse_.append(what);
    std::fprintf(stderr, "KeyboardEmulator misuse: %s\n", qPrintable(what));
}

// ---- the libusb side -------------------------------------------------------

libusb_context* KeyboardEmulator::context_or_default(libusb_context* context)
{
    // The mutex must be held, though the name does not say so: a null context may add to contexts_
    // here.
    if (context)
        return context;
    if (!default_context_) {
        contexts_.push_back(std::make_unique<libusb_context>());
        // The address stays good as contexts_ grows, because the vector holds pointers to the
        // contexts.
        default_context_ = contexts_.back().get();
    }
    return default_context_;
}

int KeyboardEmulator::usb_init(libusb_context** context)
{
    // Carried out of the locked block, since the function may call back into the emulator, and the
    // mutex cannot be taken twice by one thread.
    std::function<void()> first_init;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Returns before the swap below, so a failed initialisation leaves the function for the
        // next one.
        if (init_error_ != 0)
            return init_error_;
        if (context) {
            contexts_.push_back(std::make_unique<libusb_context>());
            *context = contexts_.back().get();
        } else {
            context_or_default(nullptr);
        }
        // Swapping leaves on_first_init_ empty, so of several threads initialising at once only
        // one runs it.
        first_init.swap(on_first_init_);
    }
    if (first_init)
        first_init();
    return LIBUSB_SUCCESS;
}

void KeyboardEmulator::usb_exit(libusb_context*)
{
}

ssize_t KeyboardEmulator::usb_get_device_list(libusb_device*** list)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // One more than there are devices, for the null that usb_free_device_list stops at.
    auto* devices = new libusb_device*[bus_.size() + 1];
    for (size_t i = 0; i < bus_.size(); ++i) {
        devices[i] = bus_[i];
        // Keeps the count right for a caller that unreferences every device when freeing the list.
        ++bus_[i]->references;
    }
    devices[bus_.size()] = nullptr;
    *list = devices;
    return ssize_t(bus_.size());
}

void KeyboardEmulator::usb_free_device_list(libusb_device** list, int unref)
{
    if (!list)
        return;
    if (unref) {
        // Each call locks for itself, so the mutex must not be held here.
        for (libusb_device** device = list; *device; ++device)
            usb_unref_device(*device);
    }
    delete[] list;
}

libusb_device* KeyboardEmulator::usb_ref_device(libusb_device* device)
{
    std::lock_guard<std::mutex> lock(mutex_);
    ++device->references;
    return device;
}

void KeyboardEmulator::usb_unref_device(libusb_device* device)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The count is only checked, since devices_ owns the object; it goes below 0 when the program
    // gives back more than it took.
    if (--device->references < 0)
        report_misuse_locked(QStringLiteral("a device was unreferenced more often than referenced"));
}

int KeyboardEmulator::usb_get_device_descriptor(libusb_device* device, libusb_device_descriptor* descriptor)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Applies only to a thread that is inside a hot-plug callback; the same call elsewhere does
    // not wait.
    if (callbacks_outlive_deregistration_ && running_callback != 0) {
        const auto deregistered = [this] {
            return std::none_of(callbacks_.cbegin(), callbacks_.cend(), [](const Callback& callback) {
                return callback.id == running_callback && callback.active;
            });
        };
        // The wait lets go of the mutex, without which usb_hotplug_deregister could not get in and
        // end it.
        if (!changed_.wait_for(lock, held_callback_limit, deregistered))
            report_misuse_locked(QStringLiteral("a hot-plug callback was never deregistered"));
    }
    if (device->descriptor_fails)
        return LIBUSB_ERROR_IO;
    // Fields not set below read as 0 instead of what the caller's memory held.
    std::memset(descriptor, 0, sizeof *descriptor);
    descriptor->bLength = LIBUSB_DT_DEVICE_SIZE;
    descriptor->bDescriptorType = LIBUSB_DT_DEVICE;
    // Binary-coded decimal: USB 2.0.
    descriptor->bcdUSB = 0x0200;
    descriptor->bMaxPacketSize0 = 64;
    descriptor->idVendor = device->vendor;
    descriptor->idProduct = device->product;
    descriptor->bNumConfigurations = 1;
    return LIBUSB_SUCCESS;
}

quint8 KeyboardEmulator::usb_bus_number(libusb_device*)
{
    return 1;
}

quint8 KeyboardEmulator::usb_port_number(libusb_device* device)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return device->address;
}

quint8 KeyboardEmulator::usb_device_address(libusb_device* device)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return device->address;
}

int KeyboardEmulator::usb_open(libusb_device* device, libusb_device_handle** handle)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A list made before an unplug may still name the device, so this is an ordinary outcome and
    // not misuse.
    if (!device->attached)
        return LIBUSB_ERROR_NO_DEVICE;
    if (device->keyboard && open_error_ != 0)
        return open_error_;
    auto opened = std::make_unique<libusb_device_handle>();
    opened->device = device;
    // The handle's own reference, given back in usb_close, lets the program unreference the device
    // right after opening it.
    ++device->references;
    *handle = opened.get();
    handles_.push_back(std::move(opened));
    return LIBUSB_SUCCESS;
}

bool KeyboardEmulator::handle_usable_locked(libusb_device_handle* handle, const char* operation)
{
    // Compares addresses only, so an unknown pointer is reported without being read.
    const bool known = std::any_of(handles_.begin(), handles_.end(),
                                   [handle](const auto& owned) { return owned.get() == handle; });
    if (!known) {
        report_misuse_locked(QStringLiteral("%1 on a handle that was never opened").arg(operation));
        return false;
    }
    if (handle->closed) {
        report_misuse_locked(QStringLiteral("%1 on a closed handle").arg(operation));
        return false;
    }
    return true;
}

void KeyboardEmulator::usb_close(libusb_device_handle* handle)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!handle || !handle_usable_locked(handle, "libusb_close"))
        return;
    // Reported, yet the close goes on; a blocking transfer then finds the handle closed and
    // returns LIBUSB_ERROR_NO_DEVICE.
    if (handle->transfers > 0)
        report_misuse_locked(QStringLiteral("libusb_close while a transfer on the handle runs"));
    libusb_device* device = handle->device;
    // Closing gives up a claim that was not released, and the kernel driver comes back if the
    // handle detaches by itself.
    if (device->claimed_by == handle) {
        device->claimed_by = nullptr;
        if (handle->auto_detach)
            device->kernel_driver_bound = true;
    }
    handle->claimed = false;
    handle->closed = true;
    --device->references;
    // Blocking reads and stalled writes check the closed flag only when woken.
    changed_.notify_all();
}

libusb_device* KeyboardEmulator::usb_get_device(libusb_device_handle* handle)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return handle->device;
}

int KeyboardEmulator::usb_set_auto_detach(libusb_device_handle* handle, int enable)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!handle_usable_locked(handle, "libusb_set_auto_detach_kernel_driver"))
        return LIBUSB_ERROR_NO_DEVICE;
    handle->auto_detach = enable != 0;
    return LIBUSB_SUCCESS;
}

int KeyboardEmulator::usb_kernel_driver_active(libusb_device_handle* handle, int interface_number)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!handle_usable_locked(handle, "libusb_kernel_driver_active"))
        return LIBUSB_ERROR_NO_DEVICE;
    return interface_number == keyboard_interface && handle->device->kernel_driver_bound ? 1 : 0;
}

int KeyboardEmulator::usb_detach_kernel_driver(libusb_device_handle* handle, int interface_number, bool detach)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!handle_usable_locked(handle, detach ? "libusb_detach_kernel_driver" : "libusb_attach_kernel_driver"))
        return LIBUSB_ERROR_NO_DEVICE;
    if (interface_number != keyboard_interface)
        return LIBUSB_ERROR_NOT_FOUND;
    // Catches the state already wanted: detaching with no driver bound is LIBUSB_ERROR_NOT_FOUND,
    // attaching with one bound is LIBUSB_ERROR_BUSY.
    if (handle->device->kernel_driver_bound != detach)
        return detach ? LIBUSB_ERROR_NOT_FOUND : LIBUSB_ERROR_BUSY;
    handle->device->kernel_driver_bound = !detach;
    return LIBUSB_SUCCESS;
}

int KeyboardEmulator::usb_claim_interface(libusb_device_handle* handle, int interface_number)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!handle_usable_locked(handle, "libusb_claim_interface"))
        return LIBUSB_ERROR_NO_DEVICE;
    libusb_device* device = handle->device;
    if (!device->attached)
        return LIBUSB_ERROR_NO_DEVICE;
    if (interface_number != keyboard_interface)
        return LIBUSB_ERROR_NOT_FOUND;
    // Comes after the checks of device and interface number, so the set error does not hide those.
    if (claim_error_ != 0)
        return claim_error_;
    // Claiming again through the same handle succeeds and changes nothing.
    if (device->claimed_by == handle)
        return LIBUSB_SUCCESS;
    if (device->claimed_by)
        return LIBUSB_ERROR_BUSY;
    if (device->kernel_driver_bound) {
        // Without automatic detaching the program has to detach the driver itself before it can
        // claim.
        if (!handle->auto_detach)
            return LIBUSB_ERROR_BUSY;
        device->kernel_driver_bound = false;
    }
    device->claimed_by = handle;
    handle->claimed = true;
    return LIBUSB_SUCCESS;
}

int KeyboardEmulator::usb_release_interface(libusb_device_handle* handle, int interface_number)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!handle_usable_locked(handle, "libusb_release_interface"))
        return LIBUSB_ERROR_NO_DEVICE;
    if (interface_number != keyboard_interface || !handle->claimed)
        return LIBUSB_ERROR_NOT_FOUND;
    libusb_device* device = handle->device;
    handle->claimed = false;
    device->claimed_by = nullptr;
    if (handle->auto_detach)
        device->kernel_driver_bound = true;
    // After an unplug the claim is still cleared, but the caller learns that the device has gone.
    return device->attached ? LIBUSB_SUCCESS : LIBUSB_ERROR_NO_DEVICE;
}

int KeyboardEmulator::usb_interrupt_transfer(libusb_device_handle* handle, quint8 endpoint, unsigned char* data,
                                             int length, int* transferred, unsigned int timeout_ms)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Set before the checks, so that a failing call reports no bytes.
    if (transferred)
        *transferred = 0;
    if (!handle_usable_locked(handle, "libusb_interrupt_transfer"))
        return LIBUSB_ERROR_NO_DEVICE;
    libusb_device* device = handle->device;
    if (!device->keyboard)
        return LIBUSB_ERROR_PIPE;
    if (!device->attached) {
        if (endpoint == in_endpoint)
            ++failed_in_reads_;
        return LIBUSB_ERROR_NO_DEVICE;
    }
    // Noted as misuse, but the transfer still runs.
    if (!handle->claimed)
        report_misuse_locked(QStringLiteral("a transfer on an interface that is not claimed"));
    if (endpoint == in_endpoint)
        return read_locked(lock, handle, data, length, transferred, timeout_ms);
    if (endpoint == out_endpoint)
        return write_locked(lock, handle, endpoint, data, length, transferred, timeout_ms);
    return LIBUSB_ERROR_PIPE;
}

// A read of `handle` starts: one reader at a time on the IN endpoint.
void KeyboardEmulator::begin_read_locked(libusb_device_handle* handle)
{
    libusb_device* device = handle->device;
    if (device->readers > 0)
        report_misuse_locked(QStringLiteral("a second reader on the keyboard's IN endpoint"));
    const std::thread::id me = std::this_thread::get_id();
    // Lists each thread once, in the order of its first read.
    if (std::find(reader_threads_.begin(), reader_threads_.end(), me) == reader_threads_.end())
        reader_threads_.push_back(me);
    ++device->readers;
    // Undone when the read ends: by read_locked for a blocking read, by the event handling for a
    // submitted one.
    ++handle->transfers;
}

// Moves the oldest queued report into `data`; returns its size and the
// result the transfer reports with it.
std::pair<int, int> KeyboardEmulator::take_report_locked(libusb_device* device, unsigned char* data, int length)
{
    // The queue must not be empty. The report is copied, since the next line removes it.
    const InReport report = device->in_queue.front();
    device->in_queue.pop_front();
    // A report longer than the buffer is cut and its rest lost; it does not carry over into the
    // next read.
    const int size = std::min(length, int(report.data.size()));
    std::memcpy(data, report.data.constData(), size_t(size));
    ++in_reads_;
    return { size, report.ends_with };
}

int KeyboardEmulator::read_locked(std::unique_lock<std::mutex>& lock, libusb_device_handle* handle,
                                  unsigned char* data, int length, int* transferred, unsigned int timeout_ms)
{
    libusb_device* device = handle->device;
    begin_read_locked(handle);
    // An unplug or a close must end the wait too, or a read without time-out would hang.
    const auto ready = [&] { return !device->in_queue.empty() || !device->attached || handle->closed; };
    if (timeout_ms == 0)
        changed_.wait(lock, ready);
    else
        changed_.wait_until(lock, clock_type::now() + std::chrono::milliseconds(timeout_ms), ready);
    --device->readers;
    --handle->transfers;
    ++wake_ups_;

    // Tested before the queue, so a report that arrived together with a close is not delivered.
    if (!device->attached || handle->closed) {
        ++failed_in_reads_;
        return LIBUSB_ERROR_NO_DEVICE;
    }
    if (device->in_queue.empty())
        return LIBUSB_ERROR_TIMEOUT;
    const auto [size, result] = take_report_locked(device, data, length);
    if (transferred)
        *transferred = size;
    // Can be an error although bytes were copied, when the report was injected with one.
    return result;
}

int KeyboardEmulator::write_locked(std::unique_lock<std::mutex>& lock, libusb_device_handle* handle, quint8 endpoint,
                                   const unsigned char* data, int length, int* transferred, unsigned int timeout_ms)
{
    libusb_device* device = handle->device;
    if (writes_stalled_) {
        ++handle->transfers;
        // The same conditions as for a read, with the stall in place of the queue; a time-out of 0
        // again waits without limit.
        const auto released = [&] { return !writes_stalled_ || !device->attached || handle->closed; };
        if (timeout_ms == 0)
            changed_.wait(lock, released);
        else
            changed_.wait_until(lock, clock_type::now() + std::chrono::milliseconds(timeout_ms), released);
        --handle->transfers;
        if (!device->attached || handle->closed)
            return LIBUSB_ERROR_NO_DEVICE;
        // Still stalled after the wait means the time-out struck. Nothing was taken, and
        // transferred stays 0.
        if (writes_stalled_) {
            ++timed_out_writes_;
            ++timed_out_writes_by_thread_[std::this_thread::get_id()];
            return LIBUSB_ERROR_TIMEOUT;
        }
    }

    take_write_locked(device, endpoint, data, length, std::this_thread::get_id());
    if (transferred)
        *transferred = length;
    return LIBUSB_SUCCESS;
}

// The keyboard takes a report: it is recorded with the thread that wrote it,
// and the firmware answers it.
void KeyboardEmulator::take_write_locked(libusb_device* device, quint8 endpoint, const unsigned char* data, int length,
                                         std::thread::id writer)
{
    // A copy of the bytes, as the buffer belongs to the caller and may be reused after the
    // transfer.
    const QByteArray command(reinterpret_cast<const char*>(data), length);
    // The tests run left to right, so only a matching report lowers the countdown. The stall
    // applies from the next report on.
    if (stall_countdown_ > 0 && command.startsWith(stall_prefix_) && --stall_countdown_ == 0)
        writes_stalled_ = true;
    const auto now = clock_type::now();
    if (keeps_out_reports_)
        out_reports_.append({ endpoint, command, writer, now });
    if (out_log_) {
        // The bytes 0x40 0x61 become the line "40 61"; with times on, the microseconds and a space
        // go in front.
        QByteArray line = command.toHex(' ') + '\n';
        if (out_log_times_) {
            const auto stamp = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch());
            line.prepend(QByteArray::number(qint64(stamp.count())) + ' ');
        }
        out_log_->write(line);
    }
    // Only an answer is news to the reader: waking it for every lighting
    // packet would cost the program wake-ups a real keyboard never causes.
    if (device->product == product_id) {
        auto answers = firmware_.handle_command(command);
        // A report without an answer does not use up one of the losses.
        if (!answers.empty() && answers_to_lose_ != 0 && command.startsWith(lost_prefix_)) {
            if (answers_to_lose_ > 0)
                --answers_to_lose_;
            // Counts answers, so one report with two answers adds 2.
            lost_answers_ += answers.size();
            answers.clear();
        }
        for (const QByteArray& answer : answers)
            device->in_queue.push_back({ answer, LIBUSB_SUCCESS });
        if (!answers.empty()) {
            // Submitted reads take the answers first; a blocking read wakes on the notification
            // and finds what is left.
            complete_reads_locked(device);
            changed_.notify_all();
        }
    }
}

// A keyboard that takes output again takes the waiting OUT transfers in
// order, until it stalls again.
void KeyboardEmulator::take_pending_writes_locked()
{
    for (libusb_device* device : bus_) {
        // Checked again for each write, because taking one may bring the countdown to its end and
        // stall the keyboard.
        while (!writes_stalled_ && !device->pending_writes.empty()) {
            // A copy, since finish_write_locked removes the entry from the queue.
            const libusb_device::PendingWrite write = device->pending_writes.front();
            libusb_transfer* transfer = write.transfer;
            // Credited to the thread that submitted it, not to the one that lifted the stall.
            take_write_locked(device, transfer->endpoint, transfer->buffer, transfer->length, write.thread);
            transfer->actual_length = transfer->length;
            finish_write_locked(transfer, LIBUSB_TRANSFER_COMPLETED);
        }
    }
}

// OUT transfers whose time-out has struck end so; returns the moment the
// next one strikes (max() when none waits or time-outs are held).
clock_type::time_point KeyboardEmulator::expire_writes_locked()
{
    const auto now = clock_type::now();
    auto next = clock_type::time_point::max();
    if (write_timeouts_held_)
        return next;
    for (libusb_device* device : bus_) {
        auto& writes = device->pending_writes;
        for (auto w = writes.begin(); w != writes.end();) {
            if (w->expires > now) {
                // Not due yet: the earliest of these moments tells the event handling how long it
                // may sleep.
                next = std::min(next, w->expires);
                ++w;
                continue;
            }
            ++timed_out_writes_;
            ++timed_out_writes_by_thread_[w->thread];
            libusb_transfer* transfer = w->transfer;
            // Erased here to get the iterator to the next write; finish_write_locked then finds
            // nothing left to remove.
            w = writes.erase(w);
            finish_write_locked(transfer, LIBUSB_TRANSFER_TIMED_OUT);
        }
    }
    return next;
}

// The OUT transfer leaves its endpoint; its callback runs in the next event
// handling.
void KeyboardEmulator::finish_write_locked(libusb_transfer* transfer, libusb_transfer_status status)
{
    auto& writes = transfer->dev_handle->device->pending_writes;
    writes.erase(std::remove_if(writes.begin(), writes.end(),
                                [transfer](const libusb_device::PendingWrite& w) { return w.transfer == transfer; }),
                 writes.end());
    transfer->status = status;
    // From here a cancel comes too late, but the transfer stays in flight, and cannot be submitted
    // again, until a handler has collected it.
    transfers_[transfer].completed = true;
    done_.push_back(transfer);
    changed_.notify_all();
}

int KeyboardEmulator::usb_hotplug_register(libusb_context* context, int events, int flags, int vendor, int product,
                                           libusb_hotplug_callback_fn callback, void* user_data,
                                           libusb_hotplug_callback_handle* handle)
{
    std::vector<libusb_device*> present;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        context = context_or_default(context);
        const libusb_hotplug_callback_handle id = next_callback_id_++;
        callbacks_.push_back({ context, id, events, vendor, product, callback, user_data, true });
        if (handle)
            *handle = id;
        // Copied under the lock and reported after it, because dispatch takes the mutex itself.
        if ((flags & LIBUSB_HOTPLUG_ENUMERATE) && (events & LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED))
            present = bus_;
    }
    // libusb reports the devices already present from inside the registration.
    for (libusb_device* device : present)
        dispatch(context, device, LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED);
    return LIBUSB_SUCCESS;
}

void KeyboardEmulator::usb_hotplug_deregister(libusb_context* context, libusb_hotplug_callback_handle handle)
{
    std::lock_guard<std::mutex> lock(mutex_);
    context = context_or_default(context);
    for (Callback& callback : callbacks_) {
        // Marked and not erased: the entry no longer matches, and callbacks_ keeps its order.
        if (callback.context == context && callback.id == handle)
            callback.active = false;
    }
    // Releases a callback that is held in usb_get_device_descriptor.
    changed_.notify_all();
}

int KeyboardEmulator::usb_handle_events(libusb_context* context, const timeval* timeout, int* completed)
{
    // The work is moved into these two lists under the lock and carried out after it, so that
    // callbacks can call libusb.
    std::deque<std::pair<libusb_device*, libusb_hotplug_event>> events;
    std::deque<libusb_transfer*> finished;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        context = context_or_default(context);
        // A null timeout sets no limit; the deadline is then a placeholder that the checks on
        // timeout keep from being used.
        const auto deadline = timeout ? clock_type::now() + std::chrono::seconds(timeout->tv_sec)
                                            + std::chrono::microseconds(timeout->tv_usec)
                                      : clock_type::time_point();
        // A submitted OUT transfer's time-out strikes while events are
        // handled, as libusb's timer does.
        const auto wait = [&](auto until) {
            for (;;) {
                // Runs before the condition is tested, since a write that expires now fills done_
                // and so ends the wait.
                const auto next_expiry = expire_writes_locked();
                if (until())
                    return true;
                // With 60 s to wait and a write expiring in 2 s, the sleep ends after 2 s; the
                // next round expires the write and the handler has work.
                const auto limit = timeout ? std::min(deadline, next_expiry) : next_expiry;
                if (limit == clock_type::time_point::max())
                    changed_.wait(lock);
                else if (changed_.wait_until(lock, limit) == std::cv_status::timeout && timeout
                         && clock_type::now() >= deadline)
                    return until();
            }
        };
        // Like libusb's event lock: one thread handles events at a time, so
        // callbacks run one after another in the order of their events. The
        // others wait for their turn or for their completion flag.
        const auto turn = [&] { return !context->handling || completion_flag_set(completed); };
        // The flag is tested again because it may have ended the wait while another thread still
        // handles events; going on would put two handlers at work.
        if (!wait(turn) || completion_flag_set(completed))
            return LIBUSB_SUCCESS;
        context->handling = true;
        // Noted at entry, so only interrupts handled from now on end this wait.
        const int interrupts = context->interrupts;
        const auto ready = [&] {
            return !context->pending.empty() || !done_.empty() || context->interrupted
                   || context->interrupts != interrupts || completion_flag_set(completed);
        };
        // The result does not matter: after a time-out both lists are simply empty, and the event
        // lock is handed on below all the same.
        wait(ready);
        if (context->interrupted) {
            context->interrupted = false;
            ++context->interrupts;
            changed_.notify_all();
        }
        ++wake_ups_;
        events.swap(context->pending);
        // done_ is shared by all contexts, so whichever thread gets here runs the callbacks of
        // every finished transfer.
        finished.swap(done_);
        for (libusb_transfer* transfer : finished) {
            TransferState& state = transfers_[transfer];
            // Reset before the callback runs, so that the callback may submit the same transfer
            // again.
            state.in_flight = false;
            state.completed = false;
            // Lowered before the callbacks too, so a callback that closes the handle is not
            // reported for its own transfer.
            --transfer->dev_handle->transfers;
        }
    }
    // Hot-plug events go first, then finished transfers, each in the order they were queued.
    for (const auto& event : events)
        dispatch(context, event.first, event.second);
    for (libusb_transfer* transfer : finished)
        transfer->callback(transfer);
    // Hands the event lock on; a callback may also have set the completion
    // flag another thread waits on.
    std::lock_guard<std::mutex> lock(mutex_);
    context->handling = false;
    changed_.notify_all();
    return LIBUSB_SUCCESS;
}

KeyboardEmulator::TransferState* KeyboardEmulator::allocated_locked(const libusb_transfer* transfer,
                                                                   const char* operation)
{
    const auto found = transfers_.find(transfer);
    // Freed transfers keep their entry, which is how a second free or a late submit is noticed.
    if (found != transfers_.end() && !found->second.freed)
        return &found->second;
    report_misuse_locked(QStringLiteral("%1 on a transfer that is not allocated").arg(QLatin1String(operation)));
    return nullptr;
}

libusb_transfer* KeyboardEmulator::usb_alloc_transfer(int iso_packets)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The descriptors of isochronous packets lie directly behind the transfer in one block; a
    // negative count adds none.
    const size_t size = sizeof(libusb_transfer) + size_t(std::max(iso_packets, 0)) * sizeof(libusb_iso_packet_descriptor);
    // make_unique zeroes the array, so the fields the program does not fill start as 0. The block
    // is kept after the free, so its address is not handed out again.
    transfer_memory_.push_back(std::make_unique<unsigned char[]>(size));
    auto* transfer = reinterpret_cast<libusb_transfer*>(transfer_memory_.back().get());
    transfer->num_iso_packets = iso_packets;
    transfers_[transfer] = TransferState();
    return transfer;
}

void KeyboardEmulator::usb_free_transfer(libusb_transfer* transfer)
{
    if (!transfer)
        return;
    std::lock_guard<std::mutex> lock(mutex_);
    TransferState* state = allocated_locked(transfer, "libusb_free_transfer");
    if (!state)
        return;
    if (state->in_flight)
        report_misuse_locked(QStringLiteral("libusb_free_transfer on a transfer in flight"));
    state->freed = true;
    // With this flag the buffer is released along with the transfer, so it must come from malloc.
    if (transfer->flags & LIBUSB_TRANSFER_FREE_BUFFER)
        std::free(transfer->buffer);
}

int KeyboardEmulator::usb_submit_transfer(libusb_transfer* transfer)
{
    std::lock_guard<std::mutex> lock(mutex_);
    TransferState* state = allocated_locked(transfer, "libusb_submit_transfer");
    if (!state)
        return LIBUSB_ERROR_INVALID_PARAM;
    // Holds until a handler has collected the transfer, even if it has already ended.
    if (state->in_flight)
        return LIBUSB_ERROR_BUSY;
    libusb_device_handle* handle = transfer->dev_handle;
    if (!handle_usable_locked(handle, "libusb_submit_transfer"))
        return LIBUSB_ERROR_NO_DEVICE;
    libusb_device* device = handle->device;
    if (!device->keyboard)
        return LIBUSB_ERROR_PIPE;
    if (!device->attached) {
        ++failed_in_reads_;
        return LIBUSB_ERROR_NO_DEVICE;
    }
    if (transfer->type == LIBUSB_TRANSFER_TYPE_INTERRUPT && transfer->endpoint == out_endpoint && transfer->callback
        && transfer->buffer)
        return submit_write_locked(transfer, *state);
    // A read must wait without limit and have both callback and buffer; anything else is refused
    // and noted.
    if (transfer->type != LIBUSB_TRANSFER_TYPE_INTERRUPT || transfer->endpoint != in_endpoint
        || transfer->timeout != 0 || !transfer->callback || !transfer->buffer) {
        report_misuse_locked(QStringLiteral("an asynchronous transfer other than an IN interrupt transfer without "
                                            "time-out or an OUT interrupt transfer, buffer or callback"));
        return LIBUSB_ERROR_NOT_SUPPORTED;
    }
    if (!handle->claimed)
        report_misuse_locked(QStringLiteral("a transfer on an interface that is not claimed"));
    begin_read_locked(handle);
    state->in_flight = true;
    transfer->actual_length = 0;
    device->pending_reads.push_back(transfer);
    // A report already queued ends the transfer right here, though its callback still waits for
    // the event handling.
    complete_reads_locked(device);
    return LIBUSB_SUCCESS;
}

// An OUT transfer is taken at once by a keyboard that takes output, else it
// waits for the keyboard, its time-out, an unplug or a cancel.
int KeyboardEmulator::submit_write_locked(libusb_transfer* transfer, TransferState& state)
{
    libusb_device_handle* handle = transfer->dev_handle;
    if (!handle->claimed)
        report_misuse_locked(QStringLiteral("a transfer on an interface that is not claimed"));
    ++handle->transfers;
    state.in_flight = true;
    transfer->actual_length = 0;
    const auto expires = transfer->timeout == 0
                             ? clock_type::time_point::max()
                             : clock_type::now() + std::chrono::milliseconds(transfer->timeout);
    // Queued even when nothing is stalled, so that earlier writes go first; the next call takes it
    // at once if the keyboard accepts output.
    handle->device->pending_writes.push_back({ transfer, expires, std::this_thread::get_id() });
    take_pending_writes_locked();
    // Wakes a sleeping handler, either for the finished transfer or to shorten its sleep to the
    // new time-out.
    changed_.notify_all();
    return LIBUSB_SUCCESS;
}

int KeyboardEmulator::usb_cancel_transfer(libusb_transfer* transfer)
{
    std::lock_guard<std::mutex> lock(mutex_);
    TransferState* state = allocated_locked(transfer, "libusb_cancel_transfer");
    if (!state)
        return LIBUSB_ERROR_INVALID_PARAM;
    // A transfer that has ended and only waits for its callback can no longer be cancelled; its
    // status stands.
    if (!state->in_flight || state->completed)
        return LIBUSB_ERROR_NOT_FOUND;
    // Reads and writes wait in separate queues, so each needs its own way out. Both leave the
    // callback to the event handling.
    if (transfer->endpoint == out_endpoint)
        finish_write_locked(transfer, LIBUSB_TRANSFER_CANCELLED);
    else
        finish_transfer_locked(transfer, LIBUSB_TRANSFER_CANCELLED);
    return LIBUSB_SUCCESS;
}

// Hands the queued reports to the waiting IN transfers, oldest first.
void KeyboardEmulator::complete_reads_locked(libusb_device* device)
{
    while (!device->pending_reads.empty() && !device->in_queue.empty()) {
        libusb_transfer* transfer = device->pending_reads.front();
        const auto [size, result] = take_report_locked(device, transfer->buffer, transfer->length);
        transfer->actual_length = size;
        // Covers any code without a case below.
        libusb_transfer_status status = LIBUSB_TRANSFER_ERROR;
        switch (result) {
        case LIBUSB_SUCCESS: status = LIBUSB_TRANSFER_COMPLETED; break;
        case LIBUSB_ERROR_TIMEOUT: status = LIBUSB_TRANSFER_TIMED_OUT; break;
        case LIBUSB_ERROR_OVERFLOW: status = LIBUSB_TRANSFER_OVERFLOW; break;
        case LIBUSB_ERROR_PIPE: status = LIBUSB_TRANSFER_STALL; break;
        default: break;
        }
        // Takes the transfer off the front, so the loop moves on to the next waiting one.
        finish_transfer_locked(transfer, status);
    }
}

// The transfer leaves its endpoint; its callback runs in the next event handling.
void KeyboardEmulator::finish_transfer_locked(libusb_transfer* transfer, libusb_transfer_status status)
{
    libusb_device* device = transfer->dev_handle->device;
    auto& reads = device->pending_reads;
    reads.erase(std::remove(reads.begin(), reads.end(), transfer), reads.end());
    // Lowered as soon as the read ends, so the next read may start before this one's callback has
    // run.
    --device->readers;
    transfer->status = status;
    transfers_[transfer].completed = true;
    done_.push_back(transfer);
    changed_.notify_all();
}

void KeyboardEmulator::usb_interrupt_event_handler(libusb_context* context)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // With no handler waiting the request stays set, and the next one returns without sleeping.
    context_or_default(context)->interrupted = true;
    changed_.notify_all();
}

// Calls the matching callbacks without holding the lock: a callback may call
// back into libusb (read the descriptor, deregister itself).
void KeyboardEmulator::dispatch(libusb_context* context, libusb_device* device, libusb_hotplug_event event)
{
    // Copies, since a callback may register another one and make callbacks_ move its entries.
    std::vector<Callback> matching;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const Callback& callback : callbacks_) {
            if (callback.active && callback.context == context && (callback.events & event)
                && matches(callback.vendor, device->vendor) && matches(callback.product, device->product))
                matching.push_back(callback);
        }
    }
    for (const Callback& callback : matching) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++hotplug_callbacks_running_;
        }
        // Tells usb_get_device_descriptor, on this thread, which callback it is called from;
        // cleared once the callback returns.
        running_callback = callback.id;
        const int result = callback.function(context, device, event, callback.user_data);
        running_callback = 0;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            --hotplug_callbacks_running_;
        }
        // In libusb a callback that returns anything but 0 asks to be deregistered.
        if (result != 0)
            usb_hotplug_deregister(context, callback.id);
    }
}
