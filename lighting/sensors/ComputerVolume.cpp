/*
 * Each captureBandLevels call starts the capture if needed, rearms a one-shot timer and analyses
 * the waiting packets; the timer's timeout runs stop_capture.
 */
#include "lighting/sensors/ComputerVolume.h"

#include "lighting/sensors/pulse_monitor_source.h"
#include "lighting/sensors/sensors_log.h"

#include <QTimer>

ComputerVolume::ComputerVolume(QObject* parent, std::unique_ptr<audio_capture_source> source)
    : QObject(parent)
    , source_(source ? std::move(source) : std::make_unique<pulse_monitor_source>())
    , idle_timer_(new QTimer(this))
{
    idle_timer_->setSingleShot(true);
    idle_timer_->setInterval(idle_stop_ms);
    connect(idle_timer_, &QTimer::timeout, this, &ComputerVolume::stop_capture);
}

ComputerVolume::~ComputerVolume()
{
    stop_capture();
}

band_levels ComputerVolume::captureBandLevels()
{
    if (!capturing_) {
        qCDebug(lcSensors) << "captureBandLevels() starting the capture";
        source_->start();
        capturing_ = true;
    }
    // Starting a running timer begins its 1000 ms again, so calls 50 ms apart keep it from
    // expiring.
    idle_timer_->start();
    return analyzer_.next(source_->take_packets());
}

void ComputerVolume::stop_capture()
{
    // The destructor may come here after the timeout has already stopped the source.
    if (!capturing_)
        return;
    qCDebug(lcSensors) << "captureBandLevels() no call for a while, stopping the capture";
    idle_timer_->stop();
    source_->stop();
    capturing_ = false;
}
