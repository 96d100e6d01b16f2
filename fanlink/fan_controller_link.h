#pragma once

#include "fanlink/led_content.h"

#include <vector>

class fan_app_notifier;

// The fan controllers of the link. Holds no state of its own: every object
// works on the program-wide table of sixteen controllers
// (fan_link_devices), so all of them see the same devices.
//
// A fan channel names one fan port: controller × 10 + port (port 0..4), so
// channels 0..154 for controllers 0..15.
class fan_controller_link
{
public:
    // Opens controller n (0..15) and says hello; true when the hello could
    // be written. A controller opened before is opened afresh.
    bool isConnect(int n);

    // The colours the level display of that port shows.
    void storeColors(int controller, int port, const colour_table& colours);

    // Per-LED colours on one port.
    void sendCommandCustomColor(int controller, int port, const led_colours& colours);

    // One colour on every channel of the list, one report each, in list order.
    void sendCommandCustomSingle(const std::vector<int>& channels, int r, int g, int b, float factor);

    // The level display of each channel's port, from the port's stored colours.
    void sendCommandCustomMusic(const std::vector<int>& channels, int mode, int level);

    // The window title of the separate fan-lighting application, which
    // names its socket.
    static constexpr const char* fan_app_title = "Zq Lumen Hub";

    // Tells that application, through its notifier, that the keyboard
    // lighting changed; returns at once, and nothing happens when it is not
    // running.
    void notifyFanApp(fan_app_notifier& fan_app);

private:
    void send_to_port(int controller, int port, const led_bytes& leds);
};
