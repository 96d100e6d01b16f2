// The update service's answer body, and the decision taken on it against the
// running version.

#include "fuzz/fuzz_input.h"
#include "update/update_protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const update_protocol::answer answer = update_protocol::parse_answer(fuzz_bytes(data, size));
    update_protocol::decide(answer, QStringLiteral("1.9.0"));
    update_protocol::version_is_newer(answer.version, answer.note);
    update_protocol::client_id_form(answer.url);
    return 0;
}
