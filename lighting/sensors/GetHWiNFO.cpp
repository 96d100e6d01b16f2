#include "lighting/sensors/GetHWiNFO.h"

#include "lighting/sensors/hwmon_reader.h"
#include "lighting/sensors/sensors_log.h"

GetHWiNFO::GetHWiNFO(QObject* parent, const QString& hwmon_root)
    : QThread(parent)
    , root_(hwmon_root.isEmpty() ? default_hwmon_root() : hwmon_root)
{
    const bool found = !read_cpu_temperatures(root_).empty();
    qCDebug(lcSensors) << "setupHWiNFO" << root_ << (found ? "CPU sensors found" : "no CPU temperature sensor");
}

GetHWiNFO::~GetHWiNFO()
{
    wait();
}

void GetHWiNFO::run()
{
    const int hottest = hottest_cpu_temperature(read_cpu_temperatures(root_));
    qCDebug(lcSensors) << "maxTemp:" << hottest;
    emit done(hottest);
}
