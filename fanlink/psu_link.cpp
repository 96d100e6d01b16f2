/*
 * Opens a power supply over HID, checks its model and sends it LED contents, all on the one record
 * that fan_link_devices keeps. Connecting goes from hello to model query to comparison with the
 * accepted codes. The three colour commands each build LED bytes and hand them to send_leds. The
 * level display takes its colours from that record, so storeColors has to run before it for new
 * colours to show.
 */
#include "fanlink/psu_link.h"

#include "fanlink/fan_link_devices.h"
#include "fanlink/fan_reports.h"
#include "fanlink/fanlink_log.h"

#include <algorithm>
#include <array>

namespace {

// The maker's RGB power supplies, as their model answer names them once the
// dashes are taken out.
const std::array<const char*, 5> supported_models{ "VPS650G", "VPS750G", "VPS850G", "VPS1000P", "VPS1200P" };

} // namespace

bool psu_link::isConnect()
{
    fan_link_devices& devices = fan_link_devices::instance();
    fan_link_devices::psu_record& psu = devices.psu();
    // Cleared before the open, so a failed open or hello leaves no result from an earlier
    // connection.
    psu.supported = false;
    psu.answers_late = false;
    if (!devices.open(psu.handle, fan_link_devices::psu_product) || !devices.write(psu.handle, psu_hello()))
        return false;
    // The hello's answer is read only to take it out of the way; left waiting, it would be what
    // queryModel reads as the model.
    hid_answer answer;
    devices.read(psu.handle, answer, fan_link_devices::answer_wait_ms);
    const std::string model = queryModel();
    psu.supported = isSupportedModel(model);
    qCDebug(lcFanLink) << "power supply model" << model.c_str() << (psu.supported ? "accepted" : "not accepted");
    return psu.supported;
}

std::string psu_link::queryModel()
{
    fan_link_devices& devices = fan_link_devices::instance();
    fan_link_devices::psu_record& psu = devices.psu();
    if (!devices.write(psu.handle, psu_model_query()))
        return {};
    hid_answer answer;
    const int count = devices.read(psu.handle, answer, fan_link_devices::answer_wait_ms);
    return psu_model_text(answer, count);
}

bool psu_link::isSupportedModel(const std::string& model)
{
    return std::any_of(supported_models.begin(), supported_models.end(),
                       [&model](const char* code) { return model == code; });
}

void psu_link::storeColors(const colour_table& colours)
{
    fan_link_devices::instance().psu().table = colours;
}

void psu_link::sendCommandCustomColor(const led_colours& colours)
{
    send_leds(per_led_content(colours));
}

void psu_link::sendCommandCustomSingle(int r, int g, int b, float factor)
{
    send_leds(single_colour_content(r, g, b, factor));
}

void psu_link::sendCommandCustomMusic(int mode, int level)
{
    send_leds(level_display_content(mode, level, fan_link_devices::instance().psu().table));
}

void psu_link::send_leds(const led_bytes& leds)
{
    fan_link_devices& devices = fan_link_devices::instance();
    fan_link_devices::psu_record& psu = devices.psu();
    if (!psu.handle)
        return;
    if (!devices.write(psu.handle, psu_led_report(leds))) {
        qCDebug(lcFanLink) << "power supply has gone; its reports are dropped";
        return;
    }
    hid_answer answer;
    // A report whose read gives 0 makes the next one read without waiting, so a slow supply does
    // not hold up the caller on every report. The first read that gives something else restores
    // the full wait.
    const int wait_ms = psu.answers_late ? 0 : fan_link_devices::led_answer_wait_ms;
    psu.answers_late = devices.read(psu.handle, answer, wait_ms) == 0;
}
