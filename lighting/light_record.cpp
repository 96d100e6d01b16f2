/*
 * Turns the lighting record into its INI map, builds it from the store's strings, and moves its
 * values to and from the settings of one effect. One table of member pointers, indexed by effect
 * number, drives both make_light_record and restore_light_record, so a mode, speed, brightness or
 * link copied out of an effect goes back to the same member. Text is forced into range in
 * from_strings; the two settings functions copy numbers as they are.
 */
#include "lighting/light_record.h"

#include <algorithm>
#include <array>

namespace {

// `ok` starts false, so a missing entry and text such as "12a" both end as 0. Only the upper bound
// of `i` is checked; callers must pass 0 or more.
int number_or_zero(const QStringList& values, int i)
{
    bool ok = false;
    const int v = i < values.size() ? values.at(i).toInt(&ok) : 0;
    return ok ? v : 0;
}

} // namespace

readini_map light_record::to_profile_map() const
{
    QMap<QString, QString> inner;
    inner.insert("effect", QString::number(effect));
    inner.insert("mode", QString::number(mode));
    inner.insert("mode2", QString::number(mode2));
    inner.insert("color_r", QString::number(color.r));
    inner.insert("color_g", QString::number(color.g));
    inner.insert("color_b", QString::number(color.b));
    inner.insert("speed", QString::number(speed));
    inner.insert("bir", QString::number(bir));
    inner.insert("pattern", QString::number(pattern));
    inner.insert("sync", sync ? QStringLiteral("1") : QStringLiteral("0"));
    readini_map outer;
    outer.insert("light", inner);
    return outer;
}

light_record light_record::from_strings(const QStringList& values)
{
    auto n = [&values](int i) { return number_or_zero(values, i); };
    auto component = [&n](int i) { return std::clamp(n(i), 0, 255); };
    light_record rec;
    // The effect number and the two modes are taken as read; fields_of later turns away an effect
    // number outside the table.
    rec.effect = n(0);
    rec.mode = n(1);
    rec.mode2 = n(2);
    rec.color = {component(3), component(4), component(5)};
    // Bad or missing text gives 0 here, not the member default 4; "9" gives 4 and "-3" gives 0.
    rec.speed = std::clamp(n(6), 0, 4);
    rec.bir = std::clamp(n(7), 0, 4);
    rec.pattern = std::clamp(n(8), 0, 15);
    rec.sync = n(9) != 0;
    return rec;
}

bool light_record::operator==(const light_record& o) const
{
    return effect == o.effect && mode == o.mode && mode2 == o.mode2 && color == o.color
        && speed == o.speed && bir == o.bir && pattern == o.pattern && sync == o.sync;
}

namespace {

// Where each record field of an effect lives in its settings; null where the
// record holds a fixed value (mode 0, mode2 0, speed 4, brightness 4, no
// fan link). `color` is the colour the effect remembers; the stored colour
// is always the page's current one.
struct record_fields {
    int effect_settings::*mode;
    int effect_settings::*mode2;
    int effect_settings::*speed;
    int effect_settings::*bir;
    bool effect_settings::*sync;
    rgb_color effect_settings::*color;
    bool stores_pattern;
};

using S = effect_settings;

// The row number is the effect number, so the row order must follow the effect numbering. Row 4
// has no mode pointer: a record of effect 4 keeps mode 0 and takes speed, brightness and link from
// the spectrum members.
const std::array<record_fields, effect_count> record_table = {{
    {&S::static_mode, nullptr, nullptr, &S::static_bir, &S::static_link, &S::static_color, false},
    {&S::pulse_mode, nullptr, &S::pulse_speed, &S::pulse_bir, &S::pulse_link, &S::pulse_color, false},
    {&S::wave_direction, nullptr, &S::wave_speed, &S::wave_bir, &S::wave_link, nullptr, true},
    {&S::gyrate_direction, nullptr, &S::gyrate_speed, &S::gyrate_bir, &S::gyrate_link, nullptr, true},
    {nullptr, nullptr, &S::spectrum_speed, &S::spectrum_bir, &S::spectrum_link, nullptr, false},
    {&S::reactive_mode, nullptr, &S::reactive_speed, &S::reactive_bir, nullptr, &S::reactive_color, false},
    {&S::arrow_mode, nullptr, &S::arrow_speed, &S::arrow_bir, nullptr, nullptr, true},
    {&S::ripple_mode, nullptr, &S::ripple_speed, &S::ripple_bir, nullptr, nullptr, true},
    {&S::rain_mode, nullptr, &S::rain_speed, &S::rain_bir, nullptr, nullptr, false},
    {&S::marquee_mode, &S::marquee_direction, &S::marquee_speed, &S::marquee_bir, nullptr, nullptr, false},
    {&S::music_mode, nullptr, nullptr, nullptr, nullptr, nullptr, false},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false},
}};

const record_fields* fields_of(int effect)
{
    if (effect < 0 || effect >= effect_count)
        return nullptr;
    return &record_table[static_cast<size_t>(effect)];
}

} // namespace

// An effect outside the table still gives a record with its number and the current colour, the
// rest at the member defaults.
light_record make_light_record(const effect_settings& s, int effect, rgb_color current, int pattern_index)
{
    light_record rec;
    rec.effect = effect;
    rec.color = current;
    const record_fields* f = fields_of(effect);
    if (!f)
        return rec;
    if (f->mode)
        rec.mode = s.*f->mode;
    if (f->mode2)
        rec.mode2 = s.*f->mode2;
    if (f->speed)
        rec.speed = s.*f->speed;
    if (f->bir)
        rec.bir = s.*f->bir;
    if (f->sync)
        rec.sync = s.*f->sync;
    // Other effects keep pattern 0, so the selected pattern makes no difference when two of their
    // records are compared.
    if (f->stores_pattern)
        rec.pattern = pattern_index;
    return rec;
}

void restore_light_record(effect_settings& s, const light_record& rec)
{
    const record_fields* f = fields_of(rec.effect);
    if (!f)
        return;
    if (f->mode)
        s.*f->mode = rec.mode;
    if (f->mode2)
        s.*f->mode2 = rec.mode2;
    if (f->speed)
        s.*f->speed = rec.speed;
    if (f->bir)
        s.*f->bir = rec.bir;
    if (f->sync)
        s.*f->sync = rec.sync;
    // Walks the whole table, not just row `f`: restoring effect 10 sets music_mode and also the
    // static, pulse and reactive colours. An unknown effect has returned by now and changes no
    // colour.
    for (const record_fields& each : record_table) {
        if (each.color)
            s.*each.color = rec.color;
    }
}
