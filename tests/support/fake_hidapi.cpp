// The hidapi functions the program uses, served by the emulated fan
// controllers and power supply (FakeHidapi) instead of real devices.
// Signatures are those of the system's <hidapi.h>; link this in place of
// hidapi-hidraw.

#include "tests/support/fake_hidapi.h"

#include <QFile>

#include <cstdio>
#include <cstring>

// hid_device is opaque to the program; this is the emulator's.
struct hid_device_
{
    // Index into places_, which also picks the emulator that gets the reports.
    int place = 0;
    // The place's generation when the handle was opened. Once the place has moved on, the handle
    // is dead, even if a device is plugged in there again.
    int generation = 0;
    // A closed handle is only marked and stays in handles_, so that a later use of it can be
    // recognised and reported.
    bool closed = false;
};

FakeHidapi& FakeHidapi::instance()
{
    // Never destroyed: the program closes its devices while the process exits.
    static FakeHidapi* bus = new FakeHidapi;
    return *bus;
}

FakeHidapi::FakeHidapi()
{
    reset();
}

// Puts places, emulators and records back to their start. Handles and the init and exit counts are
// kept, so a test that checks those has to compare with the value from before.
void FakeHidapi::reset()
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (int i = 0; i < static_cast<int>(places_.size()); ++i) {
        // Carried over and raised, not restarted: otherwise a handle from an earlier test could
        // match the new place and work again.
        const int generation = places_[i].generation + 1;
        places_[i] = Place();
        places_[i].generation = generation;
        places_[i].product = i == psu_place ? PsuEmulator::product_id
                                            : static_cast<quint16>(FanControllerEmulator::first_product_id + i);
    }
    for (int n = 0; n < controller_count; ++n)
        controllers_[n] = FanControllerEmulator(n);
    psu_ = PsuEmulator();
    reports_.clear();
    log_file_.reset();
    keeps_reports_ = true;
    missed_answer_waits_.clear();
    misuse_.clear();
    // Wakes writes held by a stall; they see the new generation and fail.
    changed_.notify_all();
}

// The caller holds mutex_. Unplugging first drops queued answers and kills old handles even when
// the place was already in use.
void FakeHidapi::plug_locked(int place)
{
    unplug_locked(place);
    places_[place].present = true;
}

void FakeHidapi::unplug_locked(int place)
{
    Place& p = places_[place];
    p.present = false;
    // -1 means no countdown. It is cleared here, and so by plugging as well, which is why
    // unplug_after_writes() must come after the plug call. The silent, failing and stalled
    // settings survive both.
    p.writes_left = -1;
    p.answers.clear();
    ++p.generation;
    changed_.notify_all();
}

// Starts with a new emulator, so colours, counts and faults of the former one are gone. Unplugging
// keeps them readable.
void FakeHidapi::plug_controller(int n)
{
    std::lock_guard<std::mutex> lock(mutex_);
    plug_locked(n);
    controllers_[n] = FanControllerEmulator(n);
}

void FakeHidapi::unplug_controller(int n)
{
    std::lock_guard<std::mutex> lock(mutex_);
    unplug_locked(n);
}

void FakeHidapi::plug_psu(const QByteArray& model)
{
    std::lock_guard<std::mutex> lock(mutex_);
    plug_locked(psu_place);
    psu_ = PsuEmulator(model);
}

void FakeHidapi::unplug_psu()
{
    std::lock_guard<std::mutex> lock(mutex_);
    unplug_locked(psu_place);
}

// Finds a place whether or not something is plugged in, so faults can be set up beforehand. For an
// unknown product it returns null and the setters do nothing.
FakeHidapi::Place* FakeHidapi::place_locked(quint16 product)
{
    for (Place& place : places_) {
        if (place.product == product)
            return &place;
    }
    return nullptr;
}

void FakeHidapi::set_silent(quint16 product, bool silent)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (Place* place = place_locked(product))
        place->silent = silent;
}

void FakeHidapi::set_writes_fail(quint16 product, bool fail)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (Place* place = place_locked(product))
        place->writes_fail = fail;
}

void FakeHidapi::set_stalled(quint16 product, bool stalled)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (Place* place = place_locked(product))
        place->stalled = stalled;
    // Ending a stall must wake the writes that wait in write().
    changed_.notify_all();
}

// Counts the writes waiting right now, so a test can tell that a write has really got stuck before
// it goes on.
int FakeHidapi::stalled_writes() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return stalled_writes_;
}

// With 2, the second write that gets through still succeeds and the device is gone after it. 0
// starts no countdown.
void FakeHidapi::unplug_after_writes(quint16 product, int writes)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (Place* place = place_locked(product))
        place->writes_left = writes;
}

// A copy taken under the lock, so a test can look at it while another thread goes on writing.
FanControllerEmulator FakeHidapi::controller(int n) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return controllers_[n];
}

PsuEmulator FakeHidapi::psu() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return psu_;
}

QVector<FakeHidapi::Report> FakeHidapi::reports() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return reports_;
}

// Empties the common list and those of the devices; colours, counters and faults stay.
void FakeHidapi::clear_reports()
{
    std::lock_guard<std::mutex> lock(mutex_);
    reports_.clear();
    clear_device_reports_locked();
}

void FakeHidapi::clear_device_reports_locked()
{
    for (FanControllerEmulator& controller : controllers_)
        controller.clear_reports();
    psu_.clear_reports();
}

void FakeHidapi::set_log_file(const QString& path)
{
    std::lock_guard<std::mutex> lock(mutex_);
    log_file_ = std::make_unique<QFile>(path);
    // Unbuffered, so each line is handed to the system at once and isn't lost in a buffer if the
    // process dies. If opening fails, the null pointer makes write() skip the log.
    if (!log_file_->open(QIODevice::Append | QIODevice::Unbuffered)) {
        std::fprintf(stderr, "fake hidapi: cannot open the log %s\n", qPrintable(path));
        log_file_.reset();
    }
}

void FakeHidapi::set_keeps_reports(bool keep)
{
    std::lock_guard<std::mutex> lock(mutex_);
    keeps_reports_ = keep;
}

int FakeHidapi::init_calls() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return init_calls_;
}

int FakeHidapi::exit_calls() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return exit_calls_;
}

// Includes handles whose device was unplugged: only close() ends a handle.
int FakeHidapi::open_handles() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    int open = 0;
    for (const auto& handle : handles_)
        open += handle->closed ? 0 : 1;
    return open;
}

QVector<int> FakeHidapi::missed_answer_waits() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return missed_answer_waits_;
}

QStringList FakeHidapi::misuse() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return misuse_;
}

void FakeHidapi::report_misuse_locked(const QString& what)
{
    misuse_ << what;
    std::fprintf(stderr, "fake hidapi misuse: %s\n", qPrintable(what));
}

int FakeHidapi::init()
{
    std::lock_guard<std::mutex> lock(mutex_);
    ++init_calls_;
    return 0;
}

int FakeHidapi::exit()
{
    std::lock_guard<std::mutex> lock(mutex_);
    ++exit_calls_;
    return 0;
}

// Returns null for a foreign vendor, an unknown product or an empty place. The handle belongs to
// handles_ and is held by pointer, so its address stays valid as the list grows.
hid_device* FakeHidapi::open(unsigned short vendor, unsigned short product)
{
    std::lock_guard<std::mutex> lock(mutex_);
    Place* place = vendor == FanControllerEmulator::vendor_id ? place_locked(product) : nullptr;
    if (!place || !place->present)
        return nullptr;
    handles_.push_back(std::make_unique<hid_device>());
    hid_device* device = handles_.back().get();
    device->place = static_cast<int>(place - places_.data());
    device->generation = place->generation;
    return device;
}

void FakeHidapi::close(hid_device* device)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!device)
        return;
    if (device->closed)
        report_misuse_locked(QStringLiteral("hid_close on a closed handle"));
    device->closed = true;
}

// Separates two failures: a null or closed handle is the program's mistake and gets reported,
// while a device that has gone just makes the call fail quietly.
bool FakeHidapi::usable_locked(hid_device* device, const char* operation)
{
    if (!device) {
        report_misuse_locked(QStringLiteral("%1 without a handle").arg(QLatin1String(operation)));
        return false;
    }
    if (device->closed) {
        report_misuse_locked(QStringLiteral("%1 on a closed handle").arg(QLatin1String(operation)));
        return false;
    }
    const Place& place = places_[device->place];
    return place.present && place.generation == device->generation;
}

QByteArray FakeHidapi::deliver_locked(int place, const QByteArray& report)
{
    if (place == psu_place)
        return psu_.receive(report);
    return controllers_[place].receive(report);
}

int FakeHidapi::write(hid_device* device, const unsigned char* data, size_t length)
{
    // A unique_lock, since the wait below must release the mutex; otherwise no other thread could
    // end the stall.
    std::unique_lock<std::mutex> lock(mutex_);
    if (!usable_locked(device, "hid_write"))
        return -1;
    Place& place = places_[device->place];
    if (place.stalled) {
        ++stalled_writes_;
        changed_.notify_all();
        // Remembered so that an unplug, a replug or a reset ends the wait too, even while the
        // place is still stalled.
        const int generation = place.generation;
        changed_.wait(lock, [&] { return !place.stalled || place.generation != generation; });
        --stalled_writes_;
        // The mutex was free during the wait, so the device may have gone or the handle been
        // closed.
        if (!usable_locked(device, "hid_write"))
            return -1;
    }
    // Comes before the recording, so a refused write leaves no report or log line and doesn't
    // count towards the planned unplug.
    if (place.writes_fail)
        return -1;
    const QByteArray report(reinterpret_cast<const char*>(data), static_cast<int>(length));
    if (keeps_reports_)
        reports_.append({ place.product, report, std::this_thread::get_id() });
    // One line for each report: the product in hex, then the bytes, as in 1fa5 00 fe 33.
    if (log_file_)
        log_file_->write(QByteArray::number(place.product, 16) + ' ' + report.toHex(' ') + '\n');
    const QByteArray answer = deliver_locked(device->place, report);
    // Has to follow the delivery, because receive() itself appends to the device's list. Without
    // this a long run would keep growing it.
    if (!keeps_reports_)
        clear_device_reports_locked();
    // A silent device still takes the report and updates its colours and counts; only the answer
    // is dropped.
    if (!answer.isEmpty() && !place.silent)
        place.answers.push_back(answer);
    // Must come after the answer is queued: unplugging empties the queue, so the last write's
    // answer is lost with the device.
    if (place.writes_left > 0 && --place.writes_left == 0)
        unplug_locked(device->place);
    return static_cast<int>(length);
}

int FakeHidapi::read(hid_device* device, unsigned char* data, size_t length, int milliseconds)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Reported, but the call carries on. hid_read() passes -1 and so lands here each time.
    if (milliseconds < 0)
        report_misuse_locked(QStringLiteral("a read without a time-out"));
    if (!usable_locked(device, "hid_read"))
        return -1;
    Place& place = places_[device->place];
    if (place.answers.empty()) {
        // Doesn't sleep: the time-out is noted for the test and 0 is returned at once, as if it
        // had run out. Tests stay fast, but an answer that comes later isn't waited for.
        missed_answer_waits_.append(milliseconds);
        return 0;
    }
    const QByteArray answer = place.answers.front();
    // Each read uses up one whole answer: with a length of 16, 16 of 64 bytes are copied and the
    // other 48 are dropped.
    place.answers.pop_front();
    const size_t count = qMin(length, static_cast<size_t>(answer.size()));
    std::memcpy(data, answer.constData(), count);
    return static_cast<int>(count);
}

extern "C" {

int HID_API_EXPORT HID_API_CALL hid_init(void)
{
    return FakeHidapi::instance().init();
}

int HID_API_EXPORT HID_API_CALL hid_exit(void)
{
    return FakeHidapi::instance().exit();
}

// Lists no devices, so the emulated ones can be reached only through hid_open().
struct hid_device_info HID_API_EXPORT* HID_API_CALL hid_enumerate(unsigned short, unsigned short)
{
    return nullptr;
}

void HID_API_EXPORT HID_API_CALL hid_free_enumeration(struct hid_device_info*)
{
}

// The serial number is ignored; vendor and product alone choose the place.
HID_API_EXPORT hid_device* HID_API_CALL hid_open(unsigned short vendor_id, unsigned short product_id,
                                                 const wchar_t*)
{
    return FakeHidapi::instance().open(vendor_id, product_id);
}

HID_API_EXPORT hid_device* HID_API_CALL hid_open_path(const char*)
{
    return nullptr;
}

int HID_API_EXPORT HID_API_CALL hid_write(hid_device* dev, const unsigned char* data, size_t length)
{
    return FakeHidapi::instance().write(dev, data, length);
}

int HID_API_EXPORT HID_API_CALL hid_read_timeout(hid_device* dev, unsigned char* data, size_t length,
                                                 int milliseconds)
{
    return FakeHidapi::instance().read(dev, data, length, milliseconds);
}

int HID_API_EXPORT HID_API_CALL hid_read(hid_device* dev, unsigned char* data, size_t length)
{
    return FakeHidapi::instance().read(dev, data, length, -1);
}

// Reports success without effect, as read() doesn't block in either mode.
int HID_API_EXPORT HID_API_CALL hid_set_nonblocking(hid_device*, int)
{
    return 0;
}

void HID_API_EXPORT HID_API_CALL hid_close(hid_device* dev)
{
    FakeHidapi::instance().close(dev);
}

// A fixed literal for any handle, null included; the caller must not free it.
HID_API_EXPORT const wchar_t* HID_API_CALL hid_error(hid_device*)
{
    return L"emulated device gone";
}

} // extern "C"
