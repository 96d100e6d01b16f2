// A macro file under macrofile/, through every reader of macros.

#include "fuzz/fuzz_input.h"
#include "fuzz/stored_readers.h"
#include "storage/data_paths.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_data_folder();
    const QString name = QStringLiteral("macro 1");
    write_fuzz_file(macro_file_path(name), fuzz_bytes(data, size));
    read_macro_file(name);
    return 0;
}
