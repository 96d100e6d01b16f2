// What the fan controllers and the power supply answer. The target links a
// hidapi of its own whose reads hand out the input: a length byte (0xFF: the
// read fails, otherwise 0..64 bytes) and then that many bytes, answer after
// answer; when the input runs out, reads time out.

#include "fanlink/fan_controller_link.h"
#include "fanlink/psu_link.h"

#include <hidapi.h>

#include <algorithm>
#include <cstring>

namespace {

struct answer_script
{
    const uint8_t* data = nullptr;
    size_t left = 0;
} script;

hid_device* const the_device = reinterpret_cast<hid_device*>(&script);

} // namespace

extern "C" {

int hid_init(void) { return 0; }
int hid_exit(void) { return 0; }
hid_device* hid_open(unsigned short, unsigned short, const wchar_t*) { return the_device; }
void hid_close(hid_device*) {}
int hid_write(hid_device*, const unsigned char*, size_t length) { return static_cast<int>(length); }
const wchar_t* hid_error(hid_device*) { return L"scripted failure"; }

int hid_read_timeout(hid_device*, unsigned char* answer, size_t length, int)
{
    if (script.left == 0)
        return 0;
    const uint8_t code = *script.data++;
    --script.left;
    if (code == 0xFF)
        return -1;
    const size_t count = std::min({ static_cast<size_t>(code % 65), length, script.left });
    std::memcpy(answer, script.data, count);
    script.data += count;
    script.left -= count;
    return static_cast<int>(count);
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    script = { data, size };
    fan_controller_link().isConnect(0);
    psu_link psu;
    if (psu.isConnect())
        psu.sendCommandCustomSingle(255, 0, 0, 1.0f);
    psu.sendCommandCustomMusic(1, 5);
    return 0;
}

} // extern "C"
