#pragma once

#include "lighting/effects/light_threaded_effect_cmd.h"

class light_spectrum_compute;

// Spectrum Cycling (effect 4): one colour on every key, walking around the
// colour wheel; the picture and, with the fan link, the fans show it too.
// Each frame ends with a flush.
class light_spectrum_cmd : public light_threaded_effect_cmd
{
    Q_OBJECT
public:
    // Creates the frame thread of the current keyboard_layout_code.
    explicit light_spectrum_cmd(QObject* parent = nullptr);

    // Keeps speed and brightness (0..4) and hands brightness and fan link to
    // the frame thread at once.
    void mode_spectrum_set(bool link, int speed, int brightness);
    // Runs; a timer not yet active starts with 95 − 15 × speed ms, an active
    // one keeps its interval.
    void mode_spectrum();
    void mode_spectrum_stop();

    int speed() const { return speed_; }

    // 95 − 15 × speed ms: 95, 80, 65, 50, 35 for speed 0..4.
    static int frame_interval(int speed) { return 95 - 15 * speed; }

signals:
    // The frame's colour for every fan, while the fan link is on.
    void cmd_change_vyro_full_color(int r, int g, int b);

protected:
    void play_fan(const effect_frame& frame) override;

private:
    light_spectrum_compute* thread_ = nullptr;
    int speed_ = 2;
};
