// The keyboard's input reports, of any length a transfer could hand over.

#include "link/keyboard_report.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    keyboard_report::parse(data, static_cast<int>(size));
    return 0;
}
