#include "link/sand_cmd.h"
#include "tests/link/link_fixture.h"

#include <QSignalSpy>
#include <QtTest>

// libusb cannot be initialised: the open attempt ends as "not connected"
// instead of going on without a context. Its own executable, because the
// process's one context, once created, is never created again.
class tst_link_init_failure : public QObject
{
    Q_OBJECT
private slots:
    void failed_init_ends_the_attempt();
};

void tst_link_init_failure::failed_init_ends_the_attempt()
{
    link_fixture fixture;
    KeyboardEmulator& keyboard = KeyboardEmulator::instance();
    keyboard.set_init_error(LIBUSB_ERROR_OTHER);
    sand_cmd link;
    QSignalSpy connected(&link, &sand_cmd::return_usb_drive_connect);

    link.init_lib_usb();

    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.at(0).at(0).toBool(), false);
    QCOMPARE(keyboard.open_handles(), 0);
    QCOMPARE(link_fixture::breadcrumb("log_init_lib_usb"), QStringLiteral("log_init_lib_usb_not_found"));

    // Once libusb works, the next attempt (the next arrival) opens the keyboard.
    keyboard.set_init_error(0);
    link.init_lib_usb();
    QCOMPARE(connected.count(), 2);
    QCOMPARE(connected.at(1).at(0).toBool(), true);
}

QTEST_GUILESS_MAIN(tst_link_init_failure)
#include "tst_link_init_failure.moc"
