#pragma once

#include "fanlink/fan_controller_link.h"
#include "fanlink/fan_link_worker.h"
#include "fanlink/led_content.h"
#include "fanlink/psu_link.h"

#include <QObject>
#include <QVariantMap>

#include <array>
#include <utility>
#include <vector>

// The Qt face of the fan link, owned by the lighting page: it probes the
// sixteen fan controllers and the power supply once, when it is built, and
// turns each fan request of the effects into reports for every connected fan
// port and the power supply. The devices are only ever used on the link's own
// thread (fan_link_worker): the probe is waited for, every later request is
// queued there in order and returns at once.
class VyroPlusRGB_Lib : public QObject
{
    Q_OBJECT
public:
    using led_ints = std::array<int, fan_led_count>;
    using led_floats = std::array<float, fan_led_count>;

    explicit VyroPlusRGB_Lib(QObject* parent = nullptr);

    // What the probe found.
    int connected_controller_count() const { return connected_count_; }
    bool controller_connected(int n) const;
    bool psu_connected() const { return psu_connected_; }

    // The fan channels (controller × 10 + port) of every connected
    // controller's five ports, in ascending order.
    std::vector<int> channel_list() const;

    // Returns once every report asked for so far has been written.
    void wait_for_sends();

public slots:
    // Twelve LED colours, each with its brightness factor, on every port of
    // every connected controller, then on the power supply.
    void cmd_set_color(const led_ints& r, const led_ints& g, const led_ints& b, const led_floats& brightness);

    // One colour at brightness 0..4 (factor brightness × 25 / 100) on every
    // connected fan port and the power supply.
    void full_sendCommandCustomSingle(int r, int g, int b, int brightness);

    // The level display of mode 0..2 at level 0..100 on every connected fan
    // port and the power supply.
    void cmd_music_sendCommandCustomMusic(int mode, int level);

    // Stores the level display's colours, red through yellow to green, in
    // every connected port and the power supply.
    void cmd_set_music_color();

    // Per-LED colours from a map ("box_number", "fan_number", "fan_type",
    // "color_r", "color_g", "color_b", "color_a": comma-separated lists of
    // twelve) to one fan port, and the same colours to the power supply.
    void VyroPlusRGB_Lib_sand_cmd(const QVariantMap& map);

    // Moves the (controller, fan) step cursor; after a pass over the fans of
    // every connected controller it starts again and emits vyro_is_finish().
    // The argument is not used.
    void cmd_next_step(int unused = 0);

    // Tells the separate fan-lighting application that the lighting changed.
    void notify_fan_app();

signals:
    void vyro_is_finish();

private:
    static constexpr int controller_slots = 16;
    static constexpr int fan_positions = 5;

    // (controller, port) of the five ports of every connected controller.
    std::vector<std::pair<int, int>> connected_ports() const;
    int fan_mask(int controller_position, int fan_position) const;
    void probe();

    int connected_count_ = 0;
    int step_controller_ = 0;
    int step_fan_ = 0;
    fan_controller_link fans_;
    psu_link psu_;
    std::array<bool, controller_slots> connected_{};
    bool psu_connected_ = false;
    // Which fans of a controller the step cursor visits: a row of fan masks
    // per fan set; every controller has fan set 1, all five fans.
    std::array<int, controller_slots> fan_sets_{};
    static constexpr std::array<std::array<int, fan_positions>, 2> fan_masks_{ { { 0, 0, 0, 0, 0 },
                                                                                  { 1, 2, 4, 8, 16 } } };
    // Last, so it is joined (after its queue has run) before anything above goes.
    fan_link_worker worker_;
};
