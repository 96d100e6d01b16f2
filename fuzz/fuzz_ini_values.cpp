// The value rules under every INI reader, in memory: the readers hand each
// stored text to these helpers, so they see whatever a file holds. Each input
// line is one stored value.

#include "fuzz/fuzz_input.h"
#include "storage/ini_document.h"
#include "storage/ini_values.h"
#include "storage/light_file_values.h"
#include "storage/macro_file_values.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList values = fuzz_lines(data, size);
    const QString first = values.first();
    clamped_text(first, -128, 255, true);
    split_at_least(first, 108);
    is_safe_path_name(first);
    is_safe_list_item(first);
    ini_escaped_value(first);
    for (int layout = 0; layout < 4; ++layout)
        bounded_customized_list(first, layout);
    bounded_light_record(values);
    bounded_pattern(values);
    bounded_key_assignments(values);
    bounded_key_macro(values);
    bounded_text_macro(values);
    bounded_macro_count(first, values.value(1), values.value(2), values.value(3));
    return 0;
}
