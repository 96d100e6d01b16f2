/*
 * Runs a loop from timer to probe to colour: each timeout starts a scan, the probe's done signal
 * brings the temperature back, and a changed colour goes out as one full-keyboard packet and a
 * flush. running_ guards the return path, so a reading that arrives after a stop changes nothing.
 */
#include "lighting/effects/light_cpu_cmd.h"

#include "lighting/effects/effects_log.h"
#include "lighting/sensors/GetHWiNFO.h"

#include <QTimer>

light_cpu_cmd::light_cpu_cmd(QObject* parent, const QString& hwmon_root, int interval_ms)
    : light_effect_cmd(parent)
    , probe_(new GetHWiNFO(this, hwmon_root))
    , timer_(new QTimer(this))
    , interval_ms_(interval_ms)
{
    connect(probe_, &GetHWiNFO::done, this, &light_cpu_cmd::getHwiNFO_thread_function);
    connect(timer_, &QTimer::timeout, probe_, [this] { probe_->start(); });
}

// The order matters: stopping the timer prevents new scans, disconnecting keeps a late reading
// from reaching an object being destroyed, and only then is the probe finished.
light_cpu_cmd::~light_cpu_cmd()
{
    timer_->stop();
    probe_->disconnect(this);
    probe_->finish();
}

void light_cpu_cmd::mode_cpu_function()
{
    qCDebug(lcEffects) << "mode_cpu_function()";
    running_ = true;
    // Has to precede the first scan, so that its reading is shown even if the temperature has not
    // moved since the last run.
    colour_.show_next_reading();
    timer_->start(interval_ms_);
    probe_->start();
}

void light_cpu_cmd::mode_cpu_function_stop()
{
    qCDebug(lcEffects) << "mode_cpu_function_stop()";
    running_ = false;
    timer_->stop();
    probe_->wait();
}

void light_cpu_cmd::set_temperature_color_table(const temperature_stages& table)
{
    colour_.set_stages(table);
}

void light_cpu_cmd::set_vyro_link_flag(bool link)
{
    qCDebug(lcEffects) << "set_vyro_link_flag()" << link;
    // Only stored: fans get their colour with the next reading that changes it, not at the moment
    // the link is switched on.
    link_ = link;
}

void light_cpu_cmd::getHwiNFO_thread_function(int temperature)
{
    qCDebug(lcEffects) << "getHwiNFO_thread_function" << temperature;
    if (!running_) {
        qCDebug(lcEffects) << "getHwiNFO_thread_function() stopped, reading dropped";
        return;
    }
    temperature_to_color(temperature);
}

void light_cpu_cmd::temperature_to_color(int temperature)
{
    // Empty when the colour stays as it is; then neither keyboard nor fans are sent anything.
    const std::optional<rgb_color> colour = colour_.take_reading(temperature);
    if (!colour)
        return;
    mode_cpu_cpu(colour->r, colour->g, colour->b);
    if (link_)
        emit cmd_change_vyro_full_color(colour->r, colour->g, colour->b);
}

void light_cpu_cmd::mode_cpu_cpu(int r, int g, int b)
{
    emit cmd_change_all_color(r, g, b, 255);
    qCDebug(lcEffects) << "mode_cpu_cpu()" << r << g << b;
    set_led_full(r, g, b);
    set_led_finish();
}
