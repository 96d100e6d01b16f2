// A macro file chosen for import: copied into the macro folder under a new
// name, then read back as the macro page would.

#include "fuzz/fuzz_input.h"
#include "fuzz/stored_readers.h"
#include "storage/data_paths.h"
#include "storage/readini.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString source = fuzz_data_folder() + QStringLiteral("/import/chosen.ini");
    const QString name = QStringLiteral("imported");
    write_fuzz_file(source, fuzz_bytes(data, size));
    if (readini::import_macro_file(source, name))
        read_macro_file(name);
    // An import never replaces a macro, so the next input needs the name free.
    QFile::remove(macro_file_path(name));
    return 0;
}
