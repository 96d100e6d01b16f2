#pragma once

#include <vector>

// Where the Sound Control samples come from: the computer's audio output as
// mono float samples in packets, oldest first. start() and stop() may be
// called repeatedly; take_packets() hands over what arrived since the last
// call and never blocks. A source with nothing to capture (no sound server)
// simply delivers no packets.
class audio_capture_source
{
public:
    using packet = std::vector<float>;

    virtual ~audio_capture_source() = default;

    virtual void start() = 0;
    // Stops the capture. Called on the GUI thread: it never waits long on a
    // sound server that does not answer.
    virtual void stop() = 0;
    virtual std::vector<packet> take_packets() = 0;
};
