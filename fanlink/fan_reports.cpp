/*
 * Builds the fixed-size reports and reads the model text out of an answer. Both LED reports carry
 * the same 36 bytes, but the fan report has a port byte in front, which moves them along by one.
 */
#include "fanlink/fan_reports.h"

#include <algorithm>

namespace {

hid_report header(unsigned char b1, unsigned char b2)
{
    // Zero-filled, so byte 0 is already the report id hid_write expects.
    hid_report report{};
    report[1] = b1;
    report[2] = b2;
    return report;
}

constexpr unsigned char led_count_byte = 0x18;

} // namespace

hid_report fan_controller_hello()
{
    return header(0xFE, 0x33);
}

hid_report fan_led_report(int port, const led_bytes& leds)
{
    hid_report report = header(0x32, 0x52);
    report[3] = static_cast<unsigned char>(port + 1);
    report[4] = led_count_byte;
    // Fills bytes 5 to 40.
    std::copy(leds.begin(), leds.end(), report.begin() + 5);
    return report;
}

hid_report psu_hello()
{
    return header(0xFE, 0x31);
}

hid_report psu_model_query()
{
    return header(0x31, 0x3D);
}

hid_report psu_led_report(const led_bytes& leds)
{
    hid_report report = header(0x30, 0x42);
    report[3] = led_count_byte;
    std::copy(leds.begin(), leds.end(), report.begin() + 4);
    return report;
}

std::string psu_model_text(const hid_answer& answer, int count)
{
    std::string text;
    // Keeps the loop inside the array; a negative count skips it. Bytes 2 onward of "A-12"
    // followed by zero give "A12".
    const int end = std::min(count, hid_answer_size);
    for (int i = 2; i < end && answer[i] != 0; ++i) {
        if (answer[i] != '-')
            text.push_back(static_cast<char>(answer[i]));
    }
    return text;
}
