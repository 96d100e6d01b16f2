#include "lighting/sensors/pulse_audio_stream.h"

#include "lighting/sensors/sensors_log.h"

#include <pulse/error.h>
#include <pulse/simple.h>

std::unique_ptr<audio_stream> pulse_audio_stream::open()
{
    pa_sample_spec format{};
    format.format = PA_SAMPLE_FLOAT32NE;
    format.rate = sample_rate;
    format.channels = 1;

    // Small fragments: a read returns every packet, so a stop is noticed
    // within about 10 ms while the server answers.
    pa_buffer_attr attr{};
    attr.maxlength = std::uint32_t(-1);
    attr.fragsize = std::uint32_t(packet_frames * sizeof(float));
    attr.tlength = attr.prebuf = attr.minreq = std::uint32_t(-1);

    int error = 0;
    pa_simple* stream = pa_simple_new(nullptr, "Z9 ORE", PA_STREAM_RECORD, "@DEFAULT_MONITOR@",
                                      "Sound Control", &format, nullptr, &attr, &error);
    if (!stream) {
        qCDebug(lcSensors) << "initCapture() no sound server output to capture:" << pa_strerror(error);
        return nullptr;
    }
    qCDebug(lcSensors) << "initCapture() capturing the default output's monitor";
    return std::unique_ptr<audio_stream>(new pulse_audio_stream(stream));
}

pulse_audio_stream::~pulse_audio_stream()
{
    pa_simple_free(stream_);
}

bool pulse_audio_stream::read(std::vector<float>& into)
{
    into.resize(packet_frames);
    int error = 0;
    if (pa_simple_read(stream_, into.data(), into.size() * sizeof(float), &error) < 0) {
        qCDebug(lcSensors) << "captureBandLevels() reading the capture failed:" << pa_strerror(error);
        return false;
    }
    return true;
}
