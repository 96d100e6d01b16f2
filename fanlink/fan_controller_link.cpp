/*
 * Opens fan controllers and sends LED reports to their ports through the shared device table. Each
 * colour request is first turned into LED bytes and then passes through send_to_port, which checks
 * the port and the connection before writing. A level display uses the colours last stored for its
 * port, so storeColors has to come before it. The table is used without a lock, so calls must not
 * overlap between threads.
 */
#include "fanlink/fan_controller_link.h"

#include "fanlink/fan_link_devices.h"
#include "fanlink/fan_reports.h"
#include "fanlink/fanlink_log.h"
#include "platform/fan_app_notifier.h"

namespace {

constexpr quint32 fan_app_message = 0x8127;

// The device table does not check its indexes, so this has to pass before a controller or port is
// looked up.
bool valid_port(int controller, int port)
{
    return controller >= 0 && controller < fan_link_devices::controller_count && port >= 0
           && port < fan_port_count;
}

} // namespace

bool fan_controller_link::isConnect(int n)
{
    if (n < 0 || n >= fan_link_devices::controller_count)
        return false;
    fan_link_devices& devices = fan_link_devices::instance();
    fan_link_devices::fan_controller_record& record = devices.controller(n);
    // Cleared first, so a failed open does not leave the flag of an earlier connection standing.
    record.connected = false;
    // The product number selects the controller: n = 3 opens 0x1FA5 + 3 = 0x1FA8.
    if (!devices.open(record.handle, fan_link_devices::first_controller_product + n))
        return false;
    record.connected = devices.write(record.handle, fan_controller_hello());
    if (record.connected) {
        hid_answer answer;
        // The answer is taken in but its content is not used, and a time-out does not change the
        // result.
        devices.read(record.handle, answer, fan_link_devices::answer_wait_ms);
    }
    return record.connected;
}

void fan_controller_link::storeColors(int controller, int port, const colour_table& colours)
{
    // Works for a port that is not connected too. isConnect leaves these tables alone, so stored
    // colours outlast a reopening.
    if (valid_port(controller, port))
        fan_link_devices::instance().controller(controller).ports[port] = colours;
}

void fan_controller_link::sendCommandCustomColor(int controller, int port, const led_colours& colours)
{
    send_to_port(controller, port, per_led_content(colours));
}

void fan_controller_link::sendCommandCustomSingle(const std::vector<int>& channels, int r, int g, int b,
                                                  float factor)
{
    const led_bytes leds = single_colour_content(r, g, b, factor);
    // Channel 154 splits into controller 15, port 4. Channel -3 gives port -3, which send_to_port
    // rejects.
    for (const int channel : channels)
        send_to_port(channel / 10, channel % 10, leds);
}

void fan_controller_link::sendCommandCustomMusic(const std::vector<int>& channels, int mode, int level)
{
    fan_link_devices& devices = fan_link_devices::instance();
    for (const int channel : channels) {
        const int controller = channel / 10;
        const int port = channel % 10;
        // Checked here as well as in send_to_port, because the port's table is read before that
        // call.
        if (valid_port(controller, port))
            send_to_port(controller, port,
                         level_display_content(mode, level, devices.controller(controller).ports[port]));
    }
}

void fan_controller_link::notifyFanApp(fan_app_notifier& fan_app)
{
    fan_app.send(fan_app_message, 1, 0);
}

void fan_controller_link::send_to_port(int controller, int port, const led_bytes& leds)
{
    if (!valid_port(controller, port)) {
        qCDebug(lcFanLink) << "no fan port" << port << "on controller" << controller;
        return;
    }
    fan_link_devices& devices = fan_link_devices::instance();
    fan_link_devices::fan_controller_record& record = devices.controller(controller);
    if (!record.connected)
        return;
    if (!devices.write(record.handle, fan_led_report(port, leds))) {
        // Only isConnect sets the flag again, so a controller that comes back stays dark until it
        // is probed anew.
        record.connected = false;
        qCDebug(lcFanLink) << "fan controller" << controller << "has gone; its reports are dropped";
    }
}
