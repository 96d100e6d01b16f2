/*
 * Turns one capture of the sound into one frame per call. The three mode methods differ only in
 * the number they pass to play_music, which combines the band levels with the row colours kept
 * from set_music_color.
 */
#include "lighting/effects/light_music_cmd.h"

#include "app/globals.h"
#include "lighting/effects/effect_layout.h"
#include "lighting/effects/effects_log.h"
#include "lighting/effects/music_frame.h"
#include "lighting/sensors/ComputerVolume.h"

light_music_cmd::light_music_cmd(QObject* parent, std::unique_ptr<audio_capture_source> source)
    : light_effect_cmd(parent)
    , volume_(new ComputerVolume(this, std::move(source)))
{
}

void light_music_cmd::set_music_color(const colour_channels<6>& rows)
{
    rows_ = rows;
}

void light_music_cmd::set_vyro_link_flag(bool link)
{
    qCDebug(lcEffects) << "set_vyro_link_flag()" << link;
    link_ = link;
}

void light_music_cmd::set_led_all_clean()
{
    emit cmd_change_all_color(0, 0, 0, 255);
    set_led_full(0, 0, 0);
}

void light_music_cmd::mode_music_1()
{
    play_music(0);
}

void light_music_cmd::mode_music_2()
{
    play_music(1);
}

void light_music_cmd::mode_music_3()
{
    play_music(2);
}

void light_music_cmd::play_music(int mode)
{
    const int layout = keyboard_layout_code;
    // Checked before the capture, so on an unknown layout nothing is captured and the fans get no
    // level either.
    if (!effect_layout_known(layout)) {
        qCDebug(lcEffects) << "mode_music() no frame for layout" << layout;
        return;
    }
    // One capture serves both the fans and the keys, so both show the same moment of sound.
    const band_levels levels = volume_->captureBandLevels();
    if (link_)
        emit cmd_change_vyro_music_color(mode, levels[5]);
    play_frame(music_frame(mode, layout, levels, rows_));
}
