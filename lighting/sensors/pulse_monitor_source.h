#pragma once

#include "lighting/sensors/audio_capture_source.h"
#include "lighting/sensors/audio_stream.h"

#include <chrono>
#include <memory>
#include <thread>

// Captures what the computer plays, by default the monitor of the sound
// server's default output (pulse_audio_stream), on a thread of its own.
// Without a server it retries every two seconds and delivers nothing
// meanwhile.
//
// A sound server that stops answering leaves the capture thread stuck in the
// sound library. stop() waits for the thread at most `stop_wait`, then leaves
// it to end by itself once the library returns: the thread shares nothing
// with this object but the state it owns jointly, so the window never
// freezes on it.
class pulse_monitor_source final : public audio_capture_source
{
public:
    // Packets kept for the reader; older ones are dropped (a frame only
    // looks at the newest few hundred samples).
    static constexpr std::size_t queue_limit = 32;
    static constexpr std::chrono::milliseconds stop_wait{200};

    // Captures from the streams `open` gives; without it, from the sound
    // server.
    explicit pulse_monitor_source(audio_stream_opener open = {});
    ~pulse_monitor_source() override;

    void start() override;
    void stop() override;
    std::vector<packet> take_packets() override;

private:
    struct capture_state;
    static void capture_loop(const std::shared_ptr<capture_state>& state, const audio_stream_opener& open);

    audio_stream_opener open_;
    std::shared_ptr<capture_state> state_;
    std::thread thread_;
};
