#pragma once

#include "lighting/effects/effect_swatch_panel.h"

// Settings panel of Sound Control: MODE 1..3 (codes 0..2), fan link, and
// the colours of the six key rows (code 70 + row when a row gets a colour).
class light_music_view : public effect_swatch_panel
{
    Q_OBJECT
public:
    explicit light_music_view(QWidget* parent);

    // Lights MODE 1, 2 or 3 for 0, 1, 2; sends nothing.
    void music_change_function(int mode);
    // The six rows back to their first colours, none selected; sends nothing.
    void music_color_def();
    // A colour picked in the colour editor, for the selected row.
    void set_row_color(int r, int g, int b);

signals:
    void effect_music_mode_change(int code);

protected:
    void send_setting_code(int code) override { emit effect_music_mode_change(code); }

private:
    int mode_row_;
};
