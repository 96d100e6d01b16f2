// What a companion client can send after the greeting: a byte stream that TCP
// may cut anywhere. The first byte sets the size of the reads the rest is cut
// into; each finished frame is decoded and dispatched.

#include "companion/companion_codec.h"
#include "companion/companion_frame_buffer.h"
#include "fuzz/companion_dispatch.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    fuzz_data_folder();
    const int read_size = data[0] + 1;
    const QByteArray stream = fuzz_bytes(data + 1, size - 1);
    companion_frame_buffer buffer;
    int effect = 0;
    for (int start = 0; start < stream.size(); start += read_size) {
        for (const QByteArray& frame : buffer.append(stream.mid(start, read_size)))
            effect = dispatch_companion_message(companion_codec::decodeBase64(frame), effect);
    }
    return 0;
}
