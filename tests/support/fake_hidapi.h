#pragma once

#include "tests/support/FanControllerEmulator.h"
#include "tests/support/PsuEmulator.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QVector>

#include <hidapi.h>

#include <array>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// The emulated HID bus with sixteen fan-controller places and one power
// supply, behind the hidapi functions of fake_hidapi.cpp. Test executables
// link z9_fake_hidapi instead of the system's hidapi; the program itself can
// run on it with the preloadable libz9_fake_usb.so (fake_hidapi_preload.cpp).
//
// Reads never block: an answer is queued when a device takes a report, so a
// read that finds none would wait in vain; it returns 0 at once and its
// wait is noted. A read that would wait for ever (hid_read, or a negative
// time-out) is misuse: a device that never answers would hang the program.
//
// Test API, all of it thread-safe:
//   instance()                 the one bus of the process
//   reset()                    an empty bus: no devices, logs and counters cleared
//                              (but for init_calls() and exit_calls(), which
//                              count for the whole process)
//   plug_controller(n), unplug_controller(n)    fan controller n (0..15)
//   plug_psu(model), unplug_psu()               the power supply, with the
//                              model text its answer carries (dashes and all)
//   set_silent(product, on)    the device takes reports but never answers
//   set_writes_fail(product, on)   every write to the device fails
//   set_stalled(product, on)   writes to the device wait until it is let go
//                              (or unplugged), as a device that takes no output;
//                              stalled_writes() counts the writes waiting now
//   unplug_after_writes(product, n)   the device vanishes after n more writes
//   controller(n), psu()       copies of the emulated devices' state
//   reports(), clear_reports() every report written, with its product id and
//                              the thread that wrote it
//                              (clearing also empties each device's record)
//   set_log_file(path)         also append each report to path as one line:
//                              the product id and the 65 bytes in hex
//   init_calls(), exit_calls(), open_handles(), missed_answer_waits(), misuse()
class FakeHidapi
{
public:
    struct Report
    {
        quint16 product;
        QByteArray data;
        std::thread::id thread;
    };

    static constexpr int controller_count = 16;

    static FakeHidapi& instance();

    void reset();
    void plug_controller(int n);
    void unplug_controller(int n);
    void plug_psu(const QByteArray& model);
    void unplug_psu();
    void set_silent(quint16 product, bool silent);
    void set_writes_fail(quint16 product, bool fail);
    void set_stalled(quint16 product, bool stalled);
    int stalled_writes() const;
    void unplug_after_writes(quint16 product, int writes);

    FanControllerEmulator controller(int n) const;
    PsuEmulator psu() const;
    QVector<Report> reports() const;
    void clear_reports();
    void set_log_file(const QString& path);
    // Off: reports are not kept in memory, here or by the devices.
    void set_keeps_reports(bool keep);

    int init_calls() const;
    int exit_calls() const;
    int open_handles() const;                 // opened and not closed
    QVector<int> missed_answer_waits() const; // the time-out of each read that found no answer
    QStringList misuse() const;

    // The hidapi side, called by fake_hidapi.cpp only.
    int init();
    int exit();
    hid_device* open(unsigned short vendor, unsigned short product);
    void close(hid_device* device);
    int write(hid_device* device, const unsigned char* data, size_t length);
    int read(hid_device* device, unsigned char* data, size_t length, int milliseconds);

private:
    struct Place
    {
        quint16 product = 0;
        bool present = false;
        bool silent = false;
        bool writes_fail = false;
        bool stalled = false;
        int writes_left = -1;      // writes until it vanishes; -1: stays
        int generation = 0;        // handles of an earlier plug are dead
        std::deque<QByteArray> answers;
    };

    FakeHidapi();

    static constexpr int psu_place = controller_count;
    Place* place_locked(quint16 product);
    void plug_locked(int place);
    void unplug_locked(int place);
    bool usable_locked(hid_device* device, const char* operation);
    void report_misuse_locked(const QString& what);
    QByteArray deliver_locked(int place, const QByteArray& report);
    void clear_device_reports_locked();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int stalled_writes_ = 0;
    std::array<Place, controller_count + 1> places_{};
    std::array<FanControllerEmulator, controller_count> controllers_;
    PsuEmulator psu_;
    // Handles are never freed, so a stale one is caught as misuse.
    std::vector<std::unique_ptr<hid_device>> handles_;
    QVector<Report> reports_;
    bool keeps_reports_ = true;
    // Kept open, like the keyboard's OUT log, so that logging a report costs
    // one write and the benchmark does not charge the program for opening it.
    std::unique_ptr<QFile> log_file_;
    int init_calls_ = 0;
    int exit_calls_ = 0;
    QVector<int> missed_answer_waits_;
    QStringList misuse_;
};
