#pragma once

#include <functional>
#include <memory>
#include <vector>

// One open capture stream of the sound library, used on the capture thread
// only. Its calls may block for as long as the sound server does not answer.
class audio_stream
{
public:
    virtual ~audio_stream() = default;

    // Fills `into` with the next packet of mono float samples; false when the
    // stream has failed and must be dropped.
    virtual bool read(std::vector<float>& into) = 0;
};

// Opens a stream, or gives none when there is nothing to capture from (no
// sound server). May block like audio_stream::read.
using audio_stream_opener = std::function<std::unique_ptr<audio_stream>()>;
