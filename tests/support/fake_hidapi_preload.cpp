// The emulated fan controllers and power supply inside libz9_fake_usb.so.
// Preloaded (LD_PRELOAD) into z9-ore, the library's hidapi functions take
// the place of the system's, and these environment variables set the
// devices up (none of them: no fan controller, no power supply):
//
//   Z9_FAKE_FAN_CONTROLLERS  the numbers 0..15 of the fan controllers that
//                            are present, comma-separated ("0,3")
//   Z9_FAKE_PSU              the model text of a present power supply, as
//                            it answers the model query ("VPS-850G")
//   Z9_FAKE_HID_LOG          file that receives every report written to
//                            them as one line: the product id in hex, then
//                            the 65 bytes as space-separated lowercase hex
//
// Example: Z9_FAKE_FAN_CONTROLLERS=0,1 Z9_FAKE_PSU=VPS-850G Z9_FAKE_HID_LOG=/tmp/fans
//          LD_PRELOAD=build/tests/libz9_fake_usb.so build/z9-ore

#include "tests/support/fake_hidapi.h"

#include <QList>

#include <cstdio>

namespace {

__attribute__((constructor)) void configure_fans_from_environment()
{
    FakeHidapi& bus = FakeHidapi::instance();
    const QList<QByteArray> controllers = qgetenv("Z9_FAKE_FAN_CONTROLLERS").split(',');
    for (const QByteArray& item : controllers) {
        if (item.trimmed().isEmpty())
            continue;
        bool ok = false;
        const int n = item.trimmed().toInt(&ok);
        if (ok && n >= 0 && n < FakeHidapi::controller_count)
            bus.plug_controller(n);
        else
            std::fprintf(stderr, "libz9_fake_usb: ignored fan controller \"%s\"\n", item.constData());
    }

    const QByteArray model = qgetenv("Z9_FAKE_PSU").trimmed();
    if (!model.isEmpty())
        bus.plug_psu(model);

    // The program's reports are told only through the log.
    bus.set_keeps_reports(false);
    const QByteArray log = qgetenv("Z9_FAKE_HID_LOG").trimmed();
    if (!log.isEmpty())
        bus.set_log_file(QString::fromLocal8Bit(log));
}

} // namespace
