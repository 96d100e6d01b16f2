#include "app/globals.h"
#include "link/sand_cmd.h"
#include "platform/usb_context.h"

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The link on the system's libusb, on a machine without the keyboard: the
// program reports "no keyboard" cleanly, whether libusb can see the USB
// buses here or cannot even be initialised.
class tst_link_real_libusb : public QObject
{
    Q_OBJECT
private slots:
    void no_keyboard_reports_not_connected();
};

void tst_link_real_libusb::no_keyboard_reports_not_connected()
{
    QTemporaryDir folder;
    data_folder = folder.path();
    QDir().mkpath(data_folder + "/system");
    sand_cmd link;
    QSignalSpy connected(&link, &sand_cmd::return_usb_drive_connect);
    QSignalSpy update_mode(&link, &sand_cmd::return_usb_drive_fw_is_death);

    link.init_lib_usb();

    if (usb_context::shared())
        qInfo("libusb initialised; the bus was searched");
    else
        qInfo("libusb_init failed here (%s); the attempt ended there",
              libusb_error_name(usb_context::last_init_result()));
    QCOMPARE(update_mode.count(), 0);
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.at(0).at(0).toBool(), false);
    QSettings log(data_folder + "/system/j9_log.ini", QSettings::IniFormat);
    QCOMPARE(log.value("Setting/log_init_lib_usb").toString(), QStringLiteral("log_init_lib_usb_not_found"));
}

QTEST_GUILESS_MAIN(tst_link_real_libusb)
#include "tst_link_real_libusb.moc"
