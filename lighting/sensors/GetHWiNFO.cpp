/*
 * Runs one temperature scan per thread start and emits the hottest reading, unless an interruption
 * request holds the result back.
 */
#include "lighting/sensors/GetHWiNFO.h"

#include "lighting/sensors/hwmon_reader.h"
#include "lighting/sensors/sensors_log.h"

GetHWiNFO::GetHWiNFO(QObject* parent, const QString& hwmon_root)
    : QThread(parent)
    , root_(hwmon_root.isEmpty() ? default_hwmon_root() : hwmon_root)
{
    // Runs on the constructing thread and serves the log line alone.
    const bool found = !read_cpu_temperatures(root_).empty();
    qCDebug(lcSensors) << "setupHWiNFO" << root_ << (found ? "CPU sensors found" : "no CPU temperature sensor");
}

GetHWiNFO::~GetHWiNFO()
{
    wait();
}

void GetHWiNFO::finish()
{
    requestInterruption();
    wait();
}

void GetHWiNFO::set_scan_hook(std::function<void()> hook)
{
    std::lock_guard<std::mutex> lock(hook_mutex_);
    scan_hook_ = std::move(hook);
}

void GetHWiNFO::run()
{
    {
        // Held while the hook runs, so set_scan_hook waits until it returns.
        std::lock_guard<std::mutex> lock(hook_mutex_);
        if (scan_hook_)
            scan_hook_();
    }
    const int hottest = hottest_cpu_temperature(read_cpu_temperatures(root_));
    qCDebug(lcSensors) << "maxTemp:" << hottest;
    // The request is looked at only here, so finish() waits out the whole read.
    if (!isInterruptionRequested())
        emit done(hottest);
}
