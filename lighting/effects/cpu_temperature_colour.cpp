#include "lighting/effects/cpu_temperature_colour.h"

#include "lighting/effects/effects_log.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

enum channel { red, green, blue };

int& channel_of(rgb_color& c, int ch)
{
    return ch == red ? c.r : ch == green ? c.g : c.b;
}

int channel_of(const rgb_color& c, int ch)
{
    return ch == red ? c.r : ch == green ? c.g : c.b;
}

// One leg of the ramp: the colour lies on it when the two fixed channels
// hold their values and the moving one can still move in its direction.
struct ramp_leg
{
    int moving;
    int fixed_a, value_a;
    int fixed_b, value_b;
    int direction;     // +1 toward 255, −1 toward 0
    int clamp_bound;   // clamp to the target only when cooling to at least /
                       // heating to at most this temperature
    const char* name;
};

constexpr int always = INT_MIN;

// In the order they are tried; the first leg the colour lies on moves.
constexpr std::array<ramp_leg, 5> cooling_legs{{
    {blue, red, 255, green, 0, -1, 64, "紫到紅"},
    {green, red, 255, blue, 0, +1, 58, "紅到黃"},
    {red, green, 255, blue, 0, -1, 52, "黃到綠"},
    {blue, red, 0, green, 255, +1, 46, "綠到青"},
    {green, red, 0, blue, 255, -1, always, "青到藍"},
}};
constexpr std::array<ramp_leg, 5> heating_legs{{
    {green, red, 0, blue, 255, +1, 46, "藍到青"},
    {blue, red, 0, green, 255, -1, 52, "青到綠"},
    {red, green, 255, blue, 0, +1, 58, "綠到黃"},
    {green, red, 255, blue, 0, -1, 64, "黃到紅"},
    {blue, red, 255, green, 0, +1, 70, "紅到紫"},
}};

bool on_leg(const ramp_leg& leg, const rgb_color& c)
{
    const int v = channel_of(c, leg.moving);
    const bool can_move = leg.direction > 0 ? v >= 0 && v < 255 : v > 0 && v <= 255;
    return can_move && channel_of(c, leg.fixed_a) == leg.value_a && channel_of(c, leg.fixed_b) == leg.value_b;
}

int ramp_step(int offset)
{
    static constexpr std::array<int, 7> steps{0, 42, 85, 127, 170, 212, 255};
    return steps[std::size_t(offset)];
}

// The legs in heating order make one path through the six stages; a colour
// on it has a place 0 (blue) .. 255 per leg .. 1275 (magenta).
constexpr int leg_length = 255;
constexpr int leg_count = int(heating_legs.size());
constexpr int path_end = leg_length * leg_count;
// How far a steady reading moves the colour along the path: one whole leg,
// so even red to blue takes only a few readings.
constexpr int steady_step = leg_length;

int path_place(const rgb_color& c)
{
    for (std::size_t i = 0; i < heating_legs.size(); ++i) {
        const ramp_leg& leg = heating_legs[i];
        if (!on_leg(leg, c))
            continue;
        const int v = channel_of(c, leg.moving);
        return int(i) * leg_length + (leg.direction > 0 ? v : leg_length - v);
    }
    return path_end;   // magenta, where the last leg ends
}

// The leg a place lies on (the last one for its end) and how far along it.
std::pair<int, int> leg_and_along(int place)
{
    place = std::clamp(place, 0, path_end);
    const int leg = std::min(place / leg_length, leg_count - 1);
    return {leg, place - leg * leg_length};
}

rgb_color colour_at_place(int place)
{
    const auto [i, along] = leg_and_along(place);
    const ramp_leg& leg = heating_legs[std::size_t(i)];
    rgb_color c;
    channel_of(c, leg.fixed_a) = leg.value_a;
    channel_of(c, leg.fixed_b) = leg.value_b;
    channel_of(c, leg.moving) = leg.direction > 0 ? along : leg_length - along;
    return c;
}

int between(int from, int to, int along)
{
    return (from * (leg_length - along) + to * along + leg_length / 2) / leg_length;
}

} // namespace

rgb_color temperature_ramp(int t)
{
    if (t < 40)
        return {0, 0, 255};
    if (t <= 46)
        return {0, ramp_step(t - 40), 255};
    if (t <= 52)
        return {0, 255, ramp_step(52 - t)};
    if (t <= 58)
        return {ramp_step(t - 52), 255, 0};
    if (t <= 64)
        return {255, ramp_step(64 - t), 0};
    if (t <= 70)
        return {255, 0, ramp_step(t - 64)};
    return {255, 0, 255};
}

std::optional<rgb_color> cpu_temperature_colour::take_reading(int celsius)
{
    if (show_next_) {
        show_next_ = false;
        ramp_colour_ = temperature_ramp(celsius);
        previous_ = celsius;
        return send_shown();
    }
    if (celsius == previous_)
        return settle(celsius);
    step(celsius);
    previous_ = celsius;
    return send_shown();
}

rgb_color cpu_temperature_colour::shown() const
{
    const auto [leg, along] = leg_and_along(path_place(ramp_colour_));
    const rgb_color from = stages_.at(leg);
    const rgb_color to = stages_.at(leg + 1);
    return {between(from.r, to.r, along), between(from.g, to.g, along), between(from.b, to.b, along)};
}

rgb_color cpu_temperature_colour::send_shown()
{
    sent_ = shown();
    return sent_;
}

// A steady reading carries the colour on toward its temperature's; once it
// is there, it sends only what new stage colours changed.
std::optional<rgb_color> cpu_temperature_colour::settle(int current)
{
    const rgb_color target = temperature_ramp(current);
    if (ramp_colour_ == target)
        return shown() == sent_ ? std::nullopt : std::optional<rgb_color>(send_shown());
    const int from = path_place(ramp_colour_);
    const int move = std::clamp(path_place(target) - from, -steady_step, steady_step);
    ramp_colour_ = colour_at_place(from + move);
    qCDebug(lcEffects) << "steady reading" << current << "moves to" << ramp_colour_.r << ramp_colour_.g
                       << ramp_colour_.b;
    return send_shown();
}

void cpu_temperature_colour::step(int current)
{
    const bool heating = current > previous_;
    const int change = std::abs(int(double(current - previous_) * 0.9));
    const int amount = 5 * change;
    const rgb_color target = temperature_ramp(current);

    for (const ramp_leg& leg : heating ? heating_legs : cooling_legs) {
        if (!on_leg(leg, ramp_colour_))
            continue;
        int& v = channel_of(ramp_colour_, leg.moving);
        const int limit = channel_of(target, leg.moving);
        v = std::clamp(v + leg.direction * amount, 0, 255);
        const bool past_target = leg.direction > 0 ? v > limit : v < limit;
        const bool near_enough = heating ? current <= leg.clamp_bound : current >= leg.clamp_bound;
        if (past_target && near_enough)
            v = limit;
        qCDebug(lcEffects) << leg.name;
        break;
    }
    qCDebug(lcEffects) << "    RGB[0]:" << target.r << ",     RGB[1]:" << target.g << ",     RGB[2]:" << target.b;
    qCDebug(lcEffects) << "tempRGB[0]:" << ramp_colour_.r << ", tempRGB[1]:" << ramp_colour_.g
                       << ", tempRGB[2]:" << ramp_colour_.b;
}
