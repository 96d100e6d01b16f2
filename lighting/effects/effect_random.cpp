/*
 * Supplies the effects' random numbers and colours through one replaceable source. Each draw asks
 * effect_random for the installed source and falls back to the program's own generator, which is
 * created on first use. The installed pointer is atomic and the generator locks around each draw,
 * because several threads may draw at once.
 */
#include "lighting/effects/effect_random.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <random>

namespace {

class program_random final : public random_source
{
public:
    program_random()
        : engine_(static_cast<std::uint32_t>(
              std::chrono::steady_clock::now().time_since_epoch().count())
          ^ std::random_device{}())
    {
    }

    std::uint32_t next() override
    {
        // A draw changes the engine's state, so two threads must not run it together.
        std::lock_guard<std::mutex> lock(mutex_);
        return static_cast<std::uint32_t>(engine_());
    }

private:
    std::mutex mutex_;
    std::mt19937 engine_;
};

std::atomic<random_source*> installed{nullptr};

random_source& program_source()
{
    static program_random source;
    return source;
}

} // namespace

random_source& effect_random()
{
    random_source* source = installed.load();
    return source ? *source : program_source();
}

void set_effect_random(random_source* source)
{
    installed.store(source);
}

int random_below(int bound)
{
    if (bound <= 0)
        return 0;
    // The remainder is taken unsigned, so a large draw cannot turn negative; a draw of 1000 with
    // bound 255 gives 235.
    return static_cast<int>(effect_random().next() % static_cast<std::uint32_t>(bound));
}

rgb_color random_effect_color()
{
    // The three draws are separate statements to fix their order, which keeps colours repeatable
    // with an installed source. Draws of 1, 10 and 20 give {10, 255, 20}.
    const int full = random_below(3);
    const int p = random_below(255);
    const int q = random_below(255);
    switch (full) {
    case 0:
        return {255, p, q};
    case 1:
        return {p, 255, q};
    default:
        return {p, q, 255};
    }
}
