#include "lighting/last_lighting_frame.h"

// The two buffers trade places at each flush, so a stream of frames reuses
// their memory instead of allocating per frame.
void last_lighting_frame::note(const lighting_packet& packet)
{
    const bool flush = packet[0] == lighting_packets::flush()[0] && packet[1] == lighting_packets::flush()[1];
    if (!flush) {
        building_.push_back(packet);
        return;
    }
    if (building_.empty())
        return;
    building_.push_back(packet);
    last_.swap(building_);
    building_.clear();
}

void last_lighting_frame::forget()
{
    building_.clear();
    last_.clear();
}
