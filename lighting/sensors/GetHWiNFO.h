#pragma once

#include <QString>
#include <QThread>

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

signals:
    void done(int temperature);

protected:
    void run() override;

private:
    const QString root_;
};
