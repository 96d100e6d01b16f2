#pragma once

#include "fanlink/fan_reports.h"
#include "fanlink/led_content.h"

#include <hidapi.h>

#include <array>

// The program-wide state of the fan link: sixteen fan controllers and one
// power supply, shared by every fan_controller_link and psu_link object, and
// the one place that calls hidapi. hidapi is initialised when the table is
// first used and shut down, after every handle is closed, when the program
// ends.
//
// Every wait is bounded: answers are read with a time-out, and a device
// whose write or read fails has gone away; its handle is closed and later
// reports to it are dropped (with a debug line) instead of failing again on
// every frame. A write itself is bounded by the kernel's USB time-out.
class fan_link_devices
{
public:
    static constexpr unsigned short vendor_id = 0x7C3E;
    static constexpr unsigned short first_controller_product = 0x1FA5;
    static constexpr unsigned short psu_product = 0x2329;
    static constexpr int controller_count = 16;

    // The answers to the hellos and the model query come while the program
    // starts; an answer to a power-supply LED report is waited for shortly,
    // and not at all once one has failed to come, until one comes again:
    // a silent power supply must not slow every lighting frame.
    static constexpr int answer_wait_ms = 500;
    static constexpr int led_answer_wait_ms = 100;

    struct fan_controller_record
    {
        hid_device* handle = nullptr;
        bool connected = false;
        std::array<colour_table, fan_port_count> ports{};
    };

    struct psu_record
    {
        hid_device* handle = nullptr;
        bool supported = false;
        colour_table table{};
        bool answers_late = false;
    };

    static fan_link_devices& instance();

    fan_controller_record& controller(int n) { return controllers_[n]; }
    psu_record& psu() { return psu_; }

    // Opens the device of `product` into `handle`, closing what `handle`
    // held first. False when there is no such device.
    bool open(hid_device*& handle, unsigned short product);

    // Writes one report. False when the write failed: the handle is then
    // closed and null.
    bool write(hid_device*& handle, const hid_report& report);

    // Reads one answer, waiting up to wait_ms. hidapi's count: the bytes
    // read, 0 when nothing came in time, -1 when the read failed (the handle
    // is then closed and null).
    int read(hid_device*& handle, hid_answer& answer, int wait_ms);

    fan_link_devices(const fan_link_devices&) = delete;
    fan_link_devices& operator=(const fan_link_devices&) = delete;

private:
    fan_link_devices();
    ~fan_link_devices();

    void drop(hid_device*& handle);

    std::array<fan_controller_record, controller_count> controllers_{};
    psu_record psu_{};
};
