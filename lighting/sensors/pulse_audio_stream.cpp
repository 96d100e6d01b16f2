#include "lighting/sensors/pulse_audio_stream.h"

#include "lighting/sensors/sensors_log.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <dlfcn.h>

namespace {

// The sound library, loaded when Sound Control first starts. Linked into the
// program it would load some fifteen codec and service libraries at every
// start, for an effect most users never choose.
struct pulse_library
{
    decltype(&pa_simple_new) simple_new = nullptr;
    decltype(&pa_simple_read) simple_read = nullptr;
    decltype(&pa_simple_free) simple_free = nullptr;
    decltype(&pa_strerror) error_text = nullptr;

    bool loaded() const { return simple_new && simple_read && simple_free && error_text; }
};

template <typename Function>
void look_up(void* library, const char* name, Function& into)
{
    into = reinterpret_cast<Function>(dlsym(library, name));
}

// Loaded once and kept for the rest of the run; none when it is missing.
const pulse_library* sound_library()
{
    static const pulse_library library = [] {
        pulse_library found;
        void* handle = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            qCDebug(lcSensors) << "the sound library cannot be loaded:" << dlerror();
            return found;
        }
        look_up(handle, "pa_simple_new", found.simple_new);
        look_up(handle, "pa_simple_read", found.simple_read);
        look_up(handle, "pa_simple_free", found.simple_free);
        look_up(handle, "pa_strerror", found.error_text);
        if (!found.loaded())
            qCDebug(lcSensors) << "the sound library lacks a function it should have";
        return found;
    }();
    return library.loaded() ? &library : nullptr;
}

} // namespace

std::unique_ptr<audio_stream> pulse_audio_stream::open()
{
    const pulse_library* pulse = sound_library();
    if (!pulse)
        return nullptr;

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
    pa_simple* stream = pulse->simple_new(nullptr, "Z9 ORE", PA_STREAM_RECORD, "@DEFAULT_MONITOR@",
                                          "Sound Control", &format, nullptr, &attr, &error);
    if (!stream) {
        qCDebug(lcSensors) << "initCapture() no sound server output to capture:" << pulse->error_text(error);
        return nullptr;
    }
    qCDebug(lcSensors) << "initCapture() capturing the default output's monitor";
    return std::unique_ptr<audio_stream>(new pulse_audio_stream(stream));
}

pulse_audio_stream::~pulse_audio_stream()
{
    sound_library()->simple_free(stream_);
}

bool pulse_audio_stream::read(std::vector<float>& into)
{
    into.resize(packet_frames);
    int error = 0;
    const pulse_library* pulse = sound_library();
    if (pulse->simple_read(stream_, into.data(), into.size() * sizeof(float), &error) < 0) {
        qCDebug(lcSensors) << "captureBandLevels() reading the capture failed:" << pulse->error_text(error);
        return false;
    }
    return true;
}
