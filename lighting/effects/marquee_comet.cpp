#include "lighting/effects/marquee_comet.h"

#include <algorithm>

marquee_comet::marquee_comet(int steps)
    : steps_(std::max(steps, 0))
    , level_(steps_, 0)
    , next_(steps_, 0)
{
}

void marquee_comet::restart()
{
    std::fill(level_.begin(), level_.end(), 0);
    std::fill(next_.begin(), next_.end(), 0);
    restart_ = true;
}

marquee_comet::frame marquee_comet::step(int direction)
{
    if (steps_ == 0 || (direction != up && direction != down))
        return {};
    return run(direction == down);
}

// Written for the up direction over positions p = 0 .. N − 1 from the near
// end; down is the same run on the mirrored path (step N − 1 − p).
//
// The key behind a level-1 position is the one the tail has just left; the
// path wraps there, so the first frame with a level-1 light at the near end
// darkens the far end, where the last pass left its dimmest light.
marquee_comet::frame marquee_comet::run(bool mirrored)
{
    const int last = steps_ - 1;
    auto at = [&](int p) { return mirrored ? last - p : p; };

    frame out;
    if (restart_) {
        level_[at(0)] = head_level;
        restart_ = false;
    }
    for (int p = 0; p <= last; ++p) {
        const int v = level_[at(p)];
        if (v == 0)
            continue;
        out.lights.push_back({at(p), v});
        if (v == 1)
            out.lights.push_back({at(p == 0 ? last : p - 1), 0});
    }
    // From the far end back, so a light moving on is not moved twice; the
    // far end drains in place and ends the pass when it goes out.
    for (int p = last; p >= 0; --p) {
        const int v = level_[at(p)];
        if (v == 0)
            continue;
        if (p < last) {
            next_[at(p + 1)] = v;
            next_[at(p)] = v - 1;
        } else if (v > 1) {
            next_[at(p)] = v - 1;
        } else {
            next_[at(p)] = 0;
            restart_ = true;
            out.pass_ended = true;
        }
    }
    level_ = next_;
    return out;
}
