#pragma once

#include "lighting/effects/colour_gradient.h"
#include "lighting/effects/light_threaded_effect_cmd.h"

class light_hello_zq_compute;

// The demonstration (companion mode 9487): a scripted light show of nine
// stages on the US key tables, looping until another effect is applied. It
// does not follow on the picture and never drives the fans.
class light_hello_zq_cmd : public light_threaded_effect_cmd
{
    Q_OBJECT
public:
    static constexpr int frame_interval = 50;

    explicit light_hello_zq_cmd(QObject* parent = nullptr);

    // A fresh show from its first stage, in the 22-entry gradient of these
    // stops (as Wave builds it).
    void set_hello_zq(const colour_stop_arrays& stops);
    // Runs, (re)starting the timer at 50 ms.
    void mode_hello_zq();
    // Stops; frames in flight are dropped.
    void mode_hello_zq_stop();

protected:
    void play_fan(const effect_frame&) override {}

private:
    light_hello_zq_compute* thread_;
};
