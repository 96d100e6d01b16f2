// The two threads that wait in libusb on the program's one context, the
// keyboard reader and the device watcher: both sleep while nothing happens,
// are woken by what they wait for, and stop and join at once.

#include "link/sand_cmd.h"
#include "link/usb_drive_read.h"
#include "platform/device_watcher.h"
#include "tests/link/link_fixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

class tst_usb_event_threads : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void idle_threads_sleep();
    void hot_plug_reaches_the_watcher_while_the_reader_waits();
    void watcher_stops_while_the_reader_goes_on();
    void reader_stops_while_the_watcher_goes_on();
    void a_late_hot_plug_callback_reaches_no_stopped_watcher();

private:
    // An open link whose handshake the keyboard has answered; none if not.
    std::unique_ptr<sand_cmd> open_link();

    KeyboardEmulator& keyboard = KeyboardEmulator::instance();
    link_fixture fixture;
};

void tst_usb_event_threads::init()
{
    keyboard.reset();
}

void tst_usb_event_threads::cleanup()
{
    QVERIFY2(keyboard.misuse().isEmpty(), qPrintable(keyboard.misuse().join("; ")));
}

std::unique_ptr<sand_cmd> tst_usb_event_threads::open_link()
{
    auto link = link_fixture::open_link();
    // The answers come through the event loop, after the spy is in place.
    QSignalSpy versions(link.get(), &sand_cmd::return_usb_fw_version);
    if (!versions.wait(5000))
        return nullptr;
    return link;
}

void tst_usb_event_threads::idle_threads_sleep()
{
    auto link = open_link();
    QVERIFY(link);
    device_watcher watcher;
    QVERIFY(watcher.start());
    QSignalSpy keys(link.get(), &sand_cmd::return_key_flag);

    // Once the handshake's answers are all delivered nothing happens for a
    // while: no thread comes back from libusb. A thread that polled would
    // return several times meanwhile.
    QTRY_VERIFY(keyboard.settled());
    const int wake_ups = keyboard.wake_ups();
    QTest::qWait(500);
    QCOMPARE(keyboard.wake_ups(), wake_ups);

    // A key press still gets through at once.
    keyboard.inject_report(KeyboardEmulator::key_report({ { 0x23, 0xC0 } }));
    QVERIFY(keys.wait(5000));
}

void tst_usb_event_threads::hot_plug_reaches_the_watcher_while_the_reader_waits()
{
    auto link = open_link();
    QVERIFY(link);
    device_watcher watcher;
    QVERIFY(watcher.start());
    QSignalSpy changes(&watcher, &device_watcher::device_changed);

    keyboard.unplug();
    keyboard.plug();

    QTRY_COMPARE(changes.count(), 2);
    QCOMPARE(changes.at(0).at(0).value<device_watcher::change>(), device_watcher::removal);
    QCOMPARE(changes.at(1).at(0).value<device_watcher::change>(), device_watcher::arrival);
    QVERIFY(changes.at(1).at(1).toString().contains("VID_7C3E&PID_3013"));
}

void tst_usb_event_threads::watcher_stops_while_the_reader_goes_on()
{
    auto link = open_link();
    QVERIFY(link);
    {
        device_watcher watcher;
        QVERIFY(watcher.start());
        watcher.stop();   // returns once its thread is joined
        QVERIFY(watcher.start());
    }   // and again on destruction

    QSignalSpy keys(link.get(), &sand_cmd::return_key_flag);
    keyboard.inject_report(KeyboardEmulator::key_report({ { 0x23, 0xC0 } }));
    QVERIFY(keys.wait(5000));
}

void tst_usb_event_threads::reader_stops_while_the_watcher_goes_on()
{
    device_watcher watcher;
    QVERIFY(watcher.start());
    QSignalSpy changes(&watcher, &device_watcher::device_changed);
    {
        auto link = open_link();
        QVERIFY(link);
        QPointer<usb_drive_read> reader = link->findChild<usb_drive_read*>();
        QVERIFY(reader->isRunning());
        link.reset();   // joins the reader, whose read was waiting
        QVERIFY(reader.isNull());
    }
    QCOMPARE(keyboard.open_handles(), 0);

    keyboard.unplug();
    QTRY_COMPARE(changes.count(), 1);
}

// A hot-plug callback libusb has begun (on the watcher's thread or on the
// reader's) may run on past the watcher's stop: nothing of it reaches the
// watcher once stop() has returned, so the window may destroy it then.
void tst_usb_event_threads::a_late_hot_plug_callback_reaches_no_stopped_watcher()
{
    auto link = open_link();
    QVERIFY(link);
    auto watcher = std::make_unique<device_watcher>();
    QVERIFY(watcher->start());
    QSignalSpy changes(watcher.get(), &device_watcher::device_changed);
    keyboard.set_hotplug_callbacks_outlive_deregistration(true);

    keyboard.unplug();
    QTRY_COMPARE(keyboard.hotplug_callbacks_running(), 1);
    watcher->stop();
    QTRY_COMPARE(keyboard.hotplug_callbacks_running(), 0);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(changes.count(), 0);
}

QTEST_GUILESS_MAIN(tst_usb_event_threads)
#include "tst_usb_event_threads.moc"
