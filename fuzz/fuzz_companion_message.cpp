// One companion message as it stands after base64 decoding: a volume message
// or a JSON command with its "Data" fields, classified and dispatched.

#include "fuzz/companion_dispatch.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_data_folder();
    const QString text = QString::fromUtf8(fuzz_bytes(data, size));
    dispatch_companion_message(text, 0);
    dispatch_companion_message(text, 1); // Pulse takes colours differently
    return 0;
}
