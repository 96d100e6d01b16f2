#pragma once

#include "lighting/effects/lighting_packet.h"

#include <vector>

// The last lighting the keyboard was sent whole: the packets from one flush
// to the next, the flush included. Sending them again shows it again,
// whatever the keyboard missed of it. A flush with nothing before it
// changes nothing shown, so it keeps the frame before.
class last_lighting_frame
{
public:
    // Every lighting packet, in the order sent.
    void note(const lighting_packet& packet);
    // Empty before the first whole frame and after forget().
    const std::vector<lighting_packet>& packets() const { return last_; }
    void forget();

private:
    std::vector<lighting_packet> building_;
    std::vector<lighting_packet> last_;
};
