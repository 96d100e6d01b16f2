#pragma once

#include "keys/key_sequence.h"

#include <vector>

// One item of a function or game list: the caption the panel shows (the
// untranslated text, translated in the panel's own context) and the keys the
// item plays.
struct function_entry {
    const char* caption;
    key_sequence keys;
};

// A list whose items have consecutive function codes from first_code on,
// in the order the panel lists them.
struct function_list {
    int first_code;
    std::vector<function_entry> entries;

    int size() const { return static_cast<int>(entries.size()); }
    int last_code() const { return first_code + size() - 1; }

    // The item of a code, or nullptr when the list has no such code.
    const function_entry* find(int code) const
    {
        const long long index = static_cast<long long>(code) - first_code;
        return index >= 0 && index < size() ? &entries[static_cast<std::size_t>(index)] : nullptr;
    }
};
