#pragma once

#include <QString>

#include <vector>

// CPU temperatures from the kernel's hardware monitors: a folder per chip
// (normally /sys/class/hwmon/hwmon*) holding `name`, `temp<N>_input` in
// millidegrees Celsius and an optional `temp<N>_label`. Plain file reading,
// any thread.

struct hwmon_temperature
{
    QString chip;     // the chip's `name`, e.g. "k10temp"
    QString label;    // `temp<N>_label`, or "temp<N>" when there is none
    double celsius = 0.0;
};

// The folder the running program reads: /sys/class/hwmon, or the folder
// named by the environment variable Z9_HWMON_ROOT (a fake tree for tests of
// the whole program).
QString default_hwmon_root();

// Every readable temperature of the CPU chips under `root`, chips and inputs
// in name order. Other chips are not read at all (a disk's sensor may wake
// the disk or take long to answer). Missing, unreadable or non-numeric files
// are left out.
std::vector<hwmon_temperature> read_cpu_temperatures(const QString& root);

// True for the drivers of CPU temperature sensors (Intel coretemp, AMD
// k10temp and zenpower, and the CPU sensors of other processors).
bool is_cpu_chip(const QString& chip);

// The hottest plausible reading of CPU chips in whole degrees (truncated), or 0 when
// there is none. Readings at or below 0 and above 150 °C are taken for
// faults; an AMD chip's "Tctl" (which may carry a fan-control offset) is
// passed over when the same chip reports "Tdie".
int hottest_cpu_temperature(const std::vector<hwmon_temperature>& readings);
