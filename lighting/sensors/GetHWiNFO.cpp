#include "lighting/sensors/GetHWiNFO.h"

#include "lighting/sensors/hwmon_reader.h"
#include "lighting/sensors/sensors_log.h"

#include <algorithm>

GetHWiNFO::GetHWiNFO(QObject* parent, const QString& hwmon_root)
    : QThread(parent)
    , root_(hwmon_root.isEmpty() ? default_hwmon_root() : hwmon_root)
{
    const std::vector<hwmon_temperature> readings = read_hwmon_temperatures(root_);
    const bool found = std::any_of(readings.begin(), readings.end(),
                                   [](const hwmon_temperature& r) { return is_cpu_chip(r.chip); });
    qCDebug(lcSensors) << "setupHWiNFO" << root_ << (found ? "CPU sensors found" : "no CPU temperature sensor");
}

GetHWiNFO::~GetHWiNFO()
{
    wait();
}

void GetHWiNFO::run()
{
    const int hottest = hottest_cpu_temperature(read_hwmon_temperatures(root_));
    qCDebug(lcSensors) << "maxTemp:" << hottest;
    emit done(hottest);
}
