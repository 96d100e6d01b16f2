#pragma once

#include <QString>
#include <QThread>

#include <functional>
#include <mutex>

// The CPU temperature probe of System Temperature: each start() runs one
// scan of the hardware monitors on this thread and reports the hottest CPU
// reading, in whole degrees Celsius (0 when there is none), with done().
// A start() while a scan runs does nothing, so scans never overlap.
class GetHWiNFO : public QThread
{
    Q_OBJECT
public:
    explicit GetHWiNFO(QObject* parent = nullptr, const QString& hwmon_root = QString());
    // Waits for a scan still running.
    ~GetHWiNFO() override;

    // Asks a scan still running to end without a reading and waits for it;
    // its owner calls this before it goes.
    void finish();

    // Called on this thread at the start of every scan, before it reads;
    // lets tests hold a scan in flight.
    void set_scan_hook(std::function<void()> hook);

signals:
    void done(int temperature);

protected:
    void run() override;

private:
    const QString root_;
    std::mutex hook_mutex_;
    std::function<void()> scan_hook_;
};
