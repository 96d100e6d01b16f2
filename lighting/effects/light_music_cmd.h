#pragma once

#include "lighting/colour_channels.h"
#include "lighting/effects/light_effect_cmd.h"
#include "lighting/sensors/audio_capture_source.h"

#include <memory>

class ComputerVolume;

// Sound Control (effect 10): the keyboard as a level meter of what the
// computer plays. It has no timer of its own: the lighting page's 50 ms timer
// calls mode_music_1, _2 or _3 on the GUI thread, and each call takes the
// band levels of the audio spectrum and sends one frame.
class light_music_cmd : public light_effect_cmd
{
    Q_OBJECT
public:
    // Captures through `source`; without one, from the sound server.
    explicit light_music_cmd(QObject* parent = nullptr, std::unique_ptr<audio_capture_source> source = nullptr);

    // The colours of the six key rows, row 0 the top row (a copy: the page
    // calls this again when a row colour changes).
    void set_music_color(const colour_channels<6>& rows);
    void set_vyro_link_flag(bool link);
    // The keyboard and the picture black, without a flush.
    void set_led_all_clean();

    // One frame of MODE 1 (bars), MODE 2 (rows) or MODE 3 (from the centre)
    // for the current layout; nothing on an unknown layout.
    void mode_music_1();
    void mode_music_2();
    void mode_music_3();

signals:
    // While the fan link is on, before each frame's packets: the mode (0..2)
    // and the level 0..100 of band 5 for the fans' level display.
    void cmd_change_vyro_music_color(int mode, int level);

private:
    void play_music(int mode);

    ComputerVolume* volume_;
    colour_channels<6> rows_;
    bool link_ = false;
};
