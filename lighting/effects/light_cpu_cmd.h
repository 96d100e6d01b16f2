#pragma once

#include "lighting/effects/cpu_temperature_colour.h"
#include "lighting/effects/light_effect_cmd.h"

#include <QString>

class GetHWiNFO;
class QTimer;

// System Temperature (effect 11): the whole keyboard in the colour of the CPU
// temperature. While running, its timer starts the temperature probe every
// 5000 ms; each reading that arrives moves the colour and sends it as one
// whole-keyboard packet and a flush, and to every fan while the fan link is
// on. Applying shows the current temperature's colour at once.
class light_cpu_cmd : public light_effect_cmd
{
    Q_OBJECT
public:
    static constexpr int reading_interval_ms = 5000;

    // Reads the hardware monitors under `hwmon_root` (the system's when
    // empty) every `interval_ms` while running.
    explicit light_cpu_cmd(QObject* parent = nullptr, const QString& hwmon_root = QString(),
                           int interval_ms = reading_interval_ms);
    // Ends a scan still running and joins the probe.
    ~light_cpu_cmd() override;

    // Starts: a scan at once, whose reading is shown even when unchanged,
    // then one per interval.
    void mode_cpu_function();
    // Stops the readings; a scan still running is waited for and its reading
    // dropped.
    void mode_cpu_function_stop();
    // The page's six stage colours; readings from now on show them.
    void set_temperature_color_table(const temperature_stages& table);
    void set_vyro_link_flag(bool link);

    // The whole keyboard and the picture in one colour, with a flush.
    void mode_cpu_cpu(int r, int g, int b);

    bool is_running() const { return running_; }
    GetHWiNFO* probe() const { return probe_; }
    QTimer* reading_timer() const { return timer_; }
    const cpu_temperature_colour& colour() const { return colour_; }

signals:
    // One colour for every fan, while the fan link is on.
    void cmd_change_vyro_full_color(int r, int g, int b);

public slots:
    // A reading of the probe, in whole degrees Celsius.
    void getHwiNFO_thread_function(int temperature);

private:
    // Moves the colour for a reading and sends it, unless it stays as it is.
    void temperature_to_color(int temperature);

    GetHWiNFO* probe_;
    QTimer* timer_;
    int interval_ms_;
    bool running_ = false;
    bool link_ = false;
    cpu_temperature_colour colour_;
};
