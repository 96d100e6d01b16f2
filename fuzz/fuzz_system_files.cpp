// The files under system/: language, keyboard layout, password and the
// profile links, each read from the same input.

#include "fuzz/fuzz_input.h"
#include "storage/data_paths.h"
#include "storage/readini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_data_folder();
    const QByteArray bytes = fuzz_bytes(data, size);
    for (const char* file : { "language.ini", "keyboard_layout.ini", "password.ini", "profile_connect.ini" })
        write_fuzz_file(data_file_path(QStringLiteral("/system/") + QLatin1String(file)), bytes);
    readini::read_language();
    readini::read_layout();
    readini::read_password();
    readini::readini_profile_connect();
    return 0;
}
