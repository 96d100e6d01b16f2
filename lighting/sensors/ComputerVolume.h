#pragma once

#include "lighting/sensors/audio_capture_source.h"
#include "lighting/sensors/spectrum_analyzer.h"

#include <QObject>

#include <memory>

class QTimer;

// The Sound Control audio spectrum: eleven band levels 0..100 of what the
// computer is playing, one set per call (every 50 ms while the effect runs,
// on the GUI thread).
//
// The capture starts at the first call and stops again when no call has come
// for a while, so nothing is recorded while Sound Control is not shown.
// Without any audio (no sound server, nothing playing) the levels fall to 0.
class ComputerVolume : public QObject
{
    Q_OBJECT
public:
    static constexpr int idle_stop_ms = 1000;

    // Captures through `source`; without one, from the sound server.
    explicit ComputerVolume(QObject* parent = nullptr, std::unique_ptr<audio_capture_source> source = nullptr);
    ~ComputerVolume() override;

    band_levels captureBandLevels();

    bool capturing() const { return capturing_; }

private:
    void stop_capture();

    std::unique_ptr<audio_capture_source> source_;
    spectrum_analyzer analyzer_;
    QTimer* idle_timer_;
    bool capturing_ = false;
};
