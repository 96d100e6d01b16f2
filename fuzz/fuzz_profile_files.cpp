// A profile's stored files (lighting record, custom colours, a saved pattern,
// key assignments), each written from the same input and read back.

#include "fuzz/fuzz_input.h"
#include "fuzz/stored_readers.h"
#include "storage/data_paths.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_data_folder();
    const QString profile = QStringLiteral("PROFILE 1");
    const QByteArray bytes = fuzz_bytes(data, size);
    for (const char* file : { "/lightfile/light_apply.ini", "/lightfile/CUSTOMIZED.ini", "/macro/macro_file.ini" })
        write_fuzz_file(profile_file_path(profile, QLatin1String(file)), bytes);
    write_fuzz_file(pattern_file_path(1, profile), bytes);
    read_profile_files(profile);
    return 0;
}
