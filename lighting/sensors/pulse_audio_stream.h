#pragma once

#include "lighting/sensors/audio_stream.h"

struct pa_simple;

// The monitor of the default output of the PulseAudio server (PipeWire's
// PulseAudio service as well), as mono 32-bit float samples at 44.1 kHz in
// packets of 10 ms.
class pulse_audio_stream final : public audio_stream
{
public:
    static constexpr int sample_rate = 44100;
    static constexpr int packet_frames = sample_rate / 100;

    // The stream, or none when no server answers.
    static std::unique_ptr<audio_stream> open();

    ~pulse_audio_stream() override;
    pulse_audio_stream(const pulse_audio_stream&) = delete;
    pulse_audio_stream& operator=(const pulse_audio_stream&) = delete;

    bool read(std::vector<float>& into) override;

private:
    explicit pulse_audio_stream(pa_simple* stream) : stream_(stream) {}

    pa_simple* stream_;
};
