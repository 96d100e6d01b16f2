#pragma once

#include "lighting/effect_settings.h"

#include "storage/readini.h"

#include <QStringList>

// The profile's lighting record: the last applied effect with its settings,
// stored in lightfile/light_apply.ini and applied again at start-up and on a
// profile change.
struct light_record {
    int effect = 0;
    int mode = 0;
    int mode2 = 0;
    rgb_color color;
    int speed = 4;
    int bir = 4;
    int pattern = 0;
    bool sync = false;

    // {"light": {"effect": "...", ..., "sync": "1"/"0"}}, every value decimal
    // text, as the INI store writes it.
    readini_map to_profile_map() const;

    // The store's ten strings in file order. A value that is not a number, or
    // is missing, counts as 0; speed and brightness are clamped to 0..4, the
    // colour to 0..255 and the pattern to 0..15, since they index tables.
    static light_record from_strings(const QStringList& values);

    bool operator==(const light_record& o) const;
};

// The record an apply of `effect` stores: the effect's own mode, speed,
// brightness, pattern and fan link, or the fixed values where it has none.
light_record make_light_record(const effect_settings& settings, int effect, rgb_color current,
                               int pattern_index);

// Takes the record's values back into the settings of its effect (an
// unknown effect restores nothing). The record's colour is the profile's one
// colour: every effect that remembers a colour takes it, so none keeps one
// another profile left; the page's current colour is the lighting page's to
// set.
void restore_light_record(effect_settings& settings, const light_record& record);
