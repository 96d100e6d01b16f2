#include "lighting/sensors/pulse_monitor_source.h"

#include "lighting/sensors/sensors_log.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <chrono>

namespace {

constexpr auto retry_delay = std::chrono::seconds(2);

} // namespace

pulse_monitor_source::~pulse_monitor_source()
{
    stop();
}

void pulse_monitor_source::start()
{
    if (thread_.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = false;
        queue_.clear();
    }
    thread_ = std::thread(&pulse_monitor_source::capture_loop, this);
}

void pulse_monitor_source::stop()
{
    if (!thread_.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    stop_signal_.notify_all();
    thread_.join();
}

std::vector<audio_capture_source::packet> pulse_monitor_source::take_packets()
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<packet> taken(std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
    queue_.clear();
    return taken;
}

pa_simple* pulse_monitor_source::connect_server()
{
    pa_sample_spec format{};
    format.format = PA_SAMPLE_FLOAT32NE;
    format.rate = sample_rate;
    format.channels = 1;

    // Small fragments: a read returns every packet, so stop() is answered
    // within about 10 ms.
    pa_buffer_attr attr{};
    attr.maxlength = std::uint32_t(-1);
    attr.fragsize = std::uint32_t(packet_frames * sizeof(float));
    attr.tlength = attr.prebuf = attr.minreq = std::uint32_t(-1);

    int error = 0;
    pa_simple* stream = pa_simple_new(nullptr, "Z9 ORE", PA_STREAM_RECORD, "@DEFAULT_MONITOR@",
                                      "Sound Control", &format, nullptr, &attr, &error);
    if (!stream)
        qCDebug(lcSensors) << "initCapture() no sound server output to capture:" << pa_strerror(error);
    else
        qCDebug(lcSensors) << "initCapture() capturing the default output's monitor";
    return stream;
}

bool pulse_monitor_source::wait_before_retry()
{
    std::unique_lock<std::mutex> lock(mutex_);
    return !stop_signal_.wait_for(lock, retry_delay, [this] { return stopping_; });
}

void pulse_monitor_source::capture_loop()
{
    pa_simple* stream = nullptr;
    packet buffer(packet_frames);
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_)
                break;
        }
        if (!stream) {
            stream = connect_server();
            if (!stream && !wait_before_retry())
                break;
            continue;
        }
        int error = 0;
        if (pa_simple_read(stream, buffer.data(), buffer.size() * sizeof(float), &error) < 0) {
            qCDebug(lcSensors) << "captureBandLevels() reading the capture failed:" << pa_strerror(error);
            pa_simple_free(stream);
            stream = nullptr;
            if (!wait_before_retry())
                break;
            continue;
        }
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(buffer);
        if (queue_.size() > queue_limit)
            queue_.pop_front();
    }
    if (stream)
        pa_simple_free(stream);
}
