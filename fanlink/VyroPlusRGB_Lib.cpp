/*
 * Turns lighting requests into jobs that a worker thread runs against the fan controllers and the
 * power supply. Construction waits for a probe that records which devices are there, and later
 * requests take their port list from that record. The values of a request are worked out on the
 * calling thread and copied into its job, so the caller's arrays may go once the slot returns. The
 * step cursor is separate: it touches no device and moves on the calling thread.
 */
#include "fanlink/VyroPlusRGB_Lib.h"

#include "fanlink/fan_reports.h"
#include "fanlink/fanlink_log.h"

#include <QStringList>

#include <algorithm>

namespace {

// The level display's colours: red through yellow to green in steps of
// 255 / 6, every factor 1.0.
colour_table music_colours()
{
    // Each step is 42.5, rounded: entry 3 has green 127.5, stored as 128. Red stays full up to
    // entry 6 (yellow) and then falls by the same steps.
    colour_table table;
    table.r = { 255, 255, 255, 255, 255, 255, 255, 213, 170, 128, 85, 43, 0 };
    table.g = { 0, 43, 85, 128, 170, 213, 255, 255, 255, 255, 255, 255, 255 };
    table.b.fill(0);
    table.factor.fill(1.0f);
    return table;
}

// Item i of a comma-separated list; missing items read as "".
QString list_item(const QStringList& items, int i)
{
    return i < items.size() ? items.at(i) : QString();
}

} // namespace

VyroPlusRGB_Lib::VyroPlusRGB_Lib(QObject* parent)
    : QObject(parent)
{
    // What the probe finds is fixed from then on and only read, on both threads.
    worker_.post([this] { probe(); }, fan_link_worker::job_kind::keep);
    // Later calls read the probe's fields without a lock, which holds only because this wait ends
    // before anyone else can use the object. Each controller that takes its hello can add up to
    // 500 ms here.
    worker_.wait_until_idle();
}

// Runs once: connected_count_ is added to, not reset, so a second run would count the same
// controllers twice.
void VyroPlusRGB_Lib::probe()
{
    for (int n = 0; n < controller_slots; ++n) {
        connected_[n] = fans_.isConnect(n);
        qCDebug(lcFanLink) << "isConnect--" << n << " :: " << connected_[n];
        if (connected_[n])
            ++connected_count_;
        fan_sets_[n] = 1;
    }
    psu_connected_ = psu_.isConnect();
    qCDebug(lcFanLink) << "is_connect[16]:" << psu_connected_;
}

bool VyroPlusRGB_Lib::controller_connected(int n) const
{
    // The range check comes first, so an outside n gives false without indexing the array.
    return n >= 0 && n < controller_slots && connected_[n];
}

std::vector<std::pair<int, int>> VyroPlusRGB_Lib::connected_ports() const
{
    std::vector<std::pair<int, int>> ports;
    for (int n = 0; n < controller_slots; ++n) {
        for (int port = 0; connected_[n] && port < fan_port_count; ++port)
            ports.emplace_back(n, port);
    }
    return ports;
}

void VyroPlusRGB_Lib::wait_for_sends()
{
    worker_.wait_until_idle();
}

std::vector<int> VyroPlusRGB_Lib::channel_list() const
{
    std::vector<int> channels;
    for (const auto& [controller, port] : connected_ports()) {
        // Ports stay below 10, so / 10 and % 10 recover the pair: controller 15, port 4 becomes
        // 154.
        channels.push_back(controller * 10 + port);
        qCDebug(lcFanLink) << "full_sendCommandCustomSingle _ box&fan : " << channels.back();
    }
    return channels;
}

void VyroPlusRGB_Lib::cmd_set_color(const led_ints& r, const led_ints& g, const led_ints& b,
                                    const led_floats& brightness)
{
    qCDebug(lcFanLink) << "cmd_set_color() ";
    const led_colours colours{ r, g, b, brightness };
    // Posted as a frame, so it may be dropped unsent when the devices lag and newer frames are
    // waiting.
    worker_.post([this, colours, ports = connected_ports()] {
        for (const auto& [controller, port] : ports)
            fans_.sendCommandCustomColor(controller, port, colours);
        if (psu_connected_)
            psu_.sendCommandCustomColor(colours);
    });
}

void VyroPlusRGB_Lib::full_sendCommandCustomSingle(int r, int g, int b, int brightness)
{
    qCDebug(lcFanLink) << "full_sendCommandCustomSingle()" << r << g << b;
    // The clamp keeps the factor within 0 to 1: brightness 3 gives 0.75, 7 counts as 4 and gives
    // 1.0, and -1 gives 0.
    const float factor = static_cast<float>(std::clamp(brightness, 0, 4)) * 25.0f / 100.0f;
    worker_.post([this, channels = channel_list(), r, g, b, factor] {
        fans_.sendCommandCustomSingle(channels, r, g, b, factor);
        if (psu_connected_)
            psu_.sendCommandCustomSingle(r, g, b, factor);
    });
}

void VyroPlusRGB_Lib::cmd_music_sendCommandCustomMusic(int mode, int level)
{
    qCDebug(lcFanLink) << "cmd_music_sendCommandCustomMusic()" << mode << level;
    // Only the mode and level travel with the job; the colours are read from the stored tables
    // when it runs.
    worker_.post([this, channels = channel_list(), mode, level] {
        fans_.sendCommandCustomMusic(channels, mode, level);
        if (psu_connected_)
            psu_.sendCommandCustomMusic(mode, level);
    });
}

// Sends nothing itself. The job is of kind keep because a dropped one would leave the tables
// unfilled, with factors of 0, and the level displays dark.
void VyroPlusRGB_Lib::cmd_set_music_color()
{
    // The stored colours are read by the level displays queued after this.
    worker_.post(
        [this, ports = connected_ports()] {
            const colour_table table = music_colours();
            for (const auto& [controller, port] : ports)
                fans_.storeColors(controller, port, table);
            if (psu_connected_)
                psu_.storeColors(table);
        },
        fan_link_worker::job_kind::keep);
}

void VyroPlusRGB_Lib::VyroPlusRGB_Lib_sand_cmd(const QVariantMap& map)
{
    qCDebug(lcFanLink) << "VyroPlusRGB_Lib_sand_cmd()";
    // A missing or non-numeric entry reads as 0, so a map without box_number addresses controller
    // 0. Numbers out of range are turned away later, in send_to_port.
    const int controller = map.value(QStringLiteral("box_number")).toInt();
    const int port = map.value(QStringLiteral("fan_number")).toInt();
    const auto text = [&map](const char* key) { return map.value(QLatin1String(key)).toString(); };
    qCDebug(lcFanLink) << "commandResultMap:" << controller << port << text("fan_type") << text("color_r")
                       << text("color_g") << text("color_b") << text("color_a");

    // Empty items are kept by split, so each value stays with its LED: "255,,40" gives 255, 0, 40.
    const QStringList r = text("color_r").split(QLatin1Char(','));
    const QStringList g = text("color_g").split(QLatin1Char(','));
    const QStringList b = text("color_b").split(QLatin1Char(','));
    const QStringList a = text("color_a").split(QLatin1Char(','));
    led_colours colours;
    // Short lists are filled up with 0, and items past the twelfth are ignored. A missing color_a
    // item means factor 0, so that LED stays dark.
    for (int i = 0; i < fan_led_count; ++i) {
        colours.r[i] = list_item(r, i).toInt();
        colours.g[i] = list_item(g, i).toInt();
        colours.b[i] = list_item(b, i).toInt();
        colours.factor[i] = list_item(a, i).toFloat();
        qCDebug(lcFanLink) << " r[i] " << colours.r[i] << " g[i] " << colours.g[i] << " b[i] " << colours.b[i]
                           << " rbr[i] " << colours.factor[i];
    }
    worker_.post([this, controller, port, colours] {
        // The power supply gets these colours even when the fan port does not exist or is not
        // connected.
        fans_.sendCommandCustomColor(controller, port, colours);
        if (psu_connected_)
            psu_.sendCommandCustomColor(colours);
    });
}

// Zero means there is no fan to visit, also for a position outside the row; cmd_next_step relies
// on this to notice the end of a controller. Fan set 1 at position 3 gives 8.
int VyroPlusRGB_Lib::fan_mask(int controller_position, int fan_position) const
{
    const int set = fan_sets_[std::clamp(controller_position, 0, controller_slots - 1)];
    if (set < 0 || set >= static_cast<int>(fan_masks_.size()) || fan_position < 0 || fan_position >= fan_positions)
        return 0;
    return fan_masks_[set][fan_position];
}

void VyroPlusRGB_Lib::cmd_next_step(int)
{
    // The cursor counts connected controllers, not slots. With none connected, each call emits the
    // signal at once.
    if (step_controller_ >= connected_count_) {
        step_controller_ = 0;
        emit vyro_is_finish();
        return;
    }
    // Fans 0 to 4 have masks, so five calls take step_fan_ to 5, where the mask is 0 and a sixth
    // call moves to the next controller. With two controllers, twelve calls move the cursor and
    // the thirteenth emits the signal.
    if (step_fan_ <= fan_positions && fan_mask(step_controller_, step_fan_) != 0) {
        ++step_fan_;
    } else {
        step_fan_ = 0;
        ++step_controller_;
    }
}

void VyroPlusRGB_Lib::notify_fan_app()
{
    fans_.notifyFanApp();
}
