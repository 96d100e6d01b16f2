#pragma once

#include "fanlink/led_content.h"

#include <string>

// The RGB power supply of the link. Holds no state of its own: every object
// works on the program-wide power-supply record (fan_link_devices).
class psu_link
{
public:
    // Opens the power supply, says hello and checks its model; true only
    // for one of the accepted models. A supply opened before is opened afresh.
    bool isConnect();

    // Asks the open power supply for its model text ("" when it does not say).
    std::string queryModel();

    // True when `model` is exactly one of the accepted model codes.
    static bool isSupportedModel(const std::string& model);

    // The colours the level display shows.
    void storeColors(const colour_table& colours);

    void sendCommandCustomColor(const led_colours& colours);
    void sendCommandCustomSingle(int r, int g, int b, float factor);
    void sendCommandCustomMusic(int mode, int level);

private:
    void send_leds(const led_bytes& leds);
};
