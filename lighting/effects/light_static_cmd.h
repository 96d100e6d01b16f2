#pragma once

#include "lighting/effects/key_color_table.h"
#include "lighting/effects/light_effect_cmd.h"

// Static (effect 0) with custom colours: one call sends every key's stored
// colour once, then the flush. Static in one colour is the lighting page's
// own whole-keyboard packet.
class light_static_cmd : public light_effect_cmd
{
    Q_OBJECT
public:
    explicit light_static_cmd(QObject* parent = nullptr);

    // The stored colours by key number (a copy) and the brightness 0..4.
    void mode_static_set(const key_color_table& colors, int brightness);
    // Sends the colours: 15 entries a packet, the remainder last, the flush.
    void mode_static();

private:
    key_color_table colors_;
    int brightness_ = 4;
};
