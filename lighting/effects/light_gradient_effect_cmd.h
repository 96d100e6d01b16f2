#pragma once

#include "lighting/effects/colour_gradient.h"
#include "lighting/effects/light_threaded_effect_cmd.h"

class gradient_frame_thread_base;

// What Wave and Spiral Rainbow share: a gradient, a direction, speed and
// brightness, a frame every 110 − 15 × speed ms, and the fan ring output.
class light_gradient_effect_cmd : public light_threaded_effect_cmd
{
    Q_OBJECT
public:
    int speed() const { return speed_; }

    // 110 − 15 × speed ms: 110, 95, 80, 65, 50 for speed 0..4.
    static int frame_interval(int speed) { return 110 - 15 * speed; }

signals:
    // The fan ring of the frame just sent (12 LEDs), while the fan link is on.
    void cmd_vyro_compute_color_sand_cmd(const fan_ring_colors& ring);
    // Asks the fan link for its next step. Wave and Spiral Rainbow leave the
    // pacing to the fan link and never emit it; the lighting page's wiring
    // keeps one shape for every fan-synchronised effect.
    void cmd_vyro_compute_next_cmd();

public slots:
    // Relays a frame's fan ring.
    void qweqwe(const fan_ring_colors& ring);

protected:
    explicit light_gradient_effect_cmd(QObject* parent);

    // The frame thread of the current layout (none for an unknown layout).
    void attach_gradient_thread(gradient_frame_thread_base* thread);
    void store(const colour_gradient& gradient, int direction, bool link, int speed,
               int brightness);
    // Hands the settings to the frame thread, (re)starts the timer, runs.
    void start();
    // The picture's colours until the next start.
    void set_preview(const colour_gradient& preview);

    void play_fan(const effect_frame& frame) override;

private:
    gradient_frame_thread_base* thread_ = nullptr;
    colour_gradient gradient_;
    int direction_ = 0;
    int speed_ = 2;
    int brightness_ = 2;
    bool link_ = false;
};
