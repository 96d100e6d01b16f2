#pragma once

#include "lighting/sensors/audio_capture_source.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

struct pa_simple;

// Captures what the computer plays: the monitor of the default output of the
// PulseAudio server (PipeWire's PulseAudio service as well), as mono 32-bit
// float samples at 44.1 kHz, in packets of 10 ms, on a thread of its own.
// Without a server it retries every two seconds and delivers nothing meanwhile.
class pulse_monitor_source final : public audio_capture_source
{
public:
    static constexpr int sample_rate = 44100;
    static constexpr int packet_frames = sample_rate / 100;
    // Packets kept for the reader; older ones are dropped (a frame only
    // looks at the newest few hundred samples).
    static constexpr std::size_t queue_limit = 32;

    pulse_monitor_source() = default;
    ~pulse_monitor_source() override;

    void start() override;
    void stop() override;
    std::vector<packet> take_packets() override;

private:
    void capture_loop();
    pa_simple* connect_server();
    // Waits for the retry delay; false when stop() was called meanwhile.
    bool wait_before_retry();

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable stop_signal_;
    bool stopping_ = false;
    std::deque<packet> queue_;
};
