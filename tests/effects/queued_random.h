#pragma once

#include "lighting/effects/effect_random.h"

#include <deque>
#include <initializer_list>

// A generator that hands out the numbers it is given, then zeros; installed
// as the effects' source for as long as it lives.
class queued_random final : public random_source
{
public:
    explicit queued_random(std::initializer_list<std::uint32_t> values = {})
        : values_(values)
    {
        set_effect_random(this);
    }
    ~queued_random() override { set_effect_random(nullptr); }

    void push(std::uint32_t value) { values_.push_back(value); }

    std::uint32_t next() override
    {
        if (values_.empty())
            return 0;
        const std::uint32_t v = values_.front();
        values_.pop_front();
        return v;
    }

private:
    std::deque<std::uint32_t> values_;
};
