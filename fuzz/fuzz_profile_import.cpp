// A profile export file chosen for import: written into a new profile
// folder, then read back as the pages would.

#include "fuzz/fuzz_input.h"
#include "fuzz/stored_readers.h"
#include "storage/data_paths.h"
#include "storage/profile_export_file.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString source = fuzz_data_folder() + QStringLiteral("/import/Night.ini");
    write_fuzz_file(source, fuzz_bytes(data, size));
    if (import_profile_folder(source))
        read_profile_files(import_profile_name(source));
    // The import refuses a profile that exists, so the next input needs it gone.
    QDir(profile_file_path(import_profile_name(source), QString())).removeRecursively();
    return 0;
}
