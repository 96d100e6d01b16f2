/*
 * Reads CPU temperatures from a hwmon directory tree and picks the hottest. read_cpu_temperatures
 * walks the chip directories, read_chip keeps those whose name file holds a known CPU chip name
 * and gathers their tempN_input values, and hottest_cpu_temperature reduces the list to whole
 * degrees. An unreadable name file drops its chip and an unreadable input its reading; the others
 * are still gathered.
 */
#include "lighting/sensors/hwmon_reader.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <optional>

namespace {

constexpr qint64 max_attribute_size = 256;
constexpr double max_plausible_celsius = 150.0;

const QStringList& cpu_chips()
{
    static const QStringList chips{QStringLiteral("coretemp"), QStringLiteral("k10temp"),
                                   QStringLiteral("k8temp"), QStringLiteral("zenpower"), QStringLiteral("via_cputemp"),
                                   QStringLiteral("cpu_thermal"), QStringLiteral("cpu-thermal")};
    return chips;
}

// An empty file gives an empty string; no value means that opening or reading failed, since a
// sensor attribute can open and still fail on the read.
std::optional<QString> read_attribute(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.read(max_attribute_size);
    if (data.isEmpty() && file.error() != QFileDevice::NoError)
        return std::nullopt;
    return QString::fromLatin1(data).trimmed();
}

// hwmon gives thousandths of a degree: "45500" becomes 45.5.
std::optional<double> read_millidegrees(const QString& path)
{
    const std::optional<QString> text = read_attribute(path);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const qlonglong value = text->toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return double(value) / 1000.0;
}

void read_chip(const QDir& chip_dir, std::vector<hwmon_temperature>& out)
{
    const std::optional<QString> name = read_attribute(chip_dir.filePath(QStringLiteral("name")));
    if (!name || !is_cpu_chip(*name))
        return;
    // The glob in the listing also lets names like tempx_input through; the digits captured here
    // pick the matching label file.
    static const QRegularExpression input_name(QStringLiteral("^temp(\\d+)_input$"));
    const QStringList inputs = chip_dir.entryList({QStringLiteral("temp*_input")}, QDir::Files, QDir::Name);
    for (const QString& input : inputs) {
        const QRegularExpressionMatch match = input_name.match(input);
        if (!match.hasMatch())
            continue;
        const std::optional<double> celsius = read_millidegrees(chip_dir.filePath(input));
        if (!celsius)
            continue;
        const QString index = match.captured(1);
        const std::optional<QString> label = read_attribute(chip_dir.filePath(QStringLiteral("temp%1_label").arg(index)));
        // A temp3_input without a readable temp3_label is labelled "temp3".
        out.push_back({*name, label ? *label : QStringLiteral("temp") + index, *celsius});
    }
}

bool has_label(const std::vector<hwmon_temperature>& readings, const QString& chip, const QString& label)
{
    for (const hwmon_temperature& r : readings)
        if (r.chip == chip && r.label == label)
            return true;
    return false;
}

} // namespace

QString default_hwmon_root()
{
    const QString injected = qEnvironmentVariable("Z9_HWMON_ROOT");
    return injected.isEmpty() ? QStringLiteral("/sys/class/hwmon") : injected;
}

std::vector<hwmon_temperature> read_cpu_temperatures(const QString& root)
{
    std::vector<hwmon_temperature> readings;
    const QDir dir(root);
    // The entries under the sysfs root are links to directories, which QDir::Dirs lists too.
    for (const QString& chip : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        read_chip(QDir(dir.filePath(chip)), readings);
    return readings;
}

bool is_cpu_chip(const QString& chip)
{
    return cpu_chips().contains(chip);
}

int hottest_cpu_temperature(const std::vector<hwmon_temperature>& readings)
{
    int hottest = 0;
    for (const hwmon_temperature& r : readings) {
        // Readings of 0 or below, or above 150, are left out as implausible; exactly 150 still
        // counts.
        if (!is_cpu_chip(r.chip) || r.celsius <= 0.0 || r.celsius > max_plausible_celsius)
            continue;
        // Tctl can carry a fan-control offset on some processors, so a Tdie under the same chip
        // name is preferred: Tctl 70 with Tdie 50 gives 50.
        if (r.label == QLatin1String("Tctl") && has_label(readings, r.chip, QStringLiteral("Tdie")))
            continue;
        // Compared with the kept whole degrees: 45.9 then 45.2 both give 45.
        if (r.celsius > hottest)
            hottest = int(r.celsius);
    }
    return hottest;
}
