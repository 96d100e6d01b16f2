#pragma once

#include <QWidget>

// The lighting page. For now only what the main window relies on: the packet
// signal and the calls of start-up, key reports and keyboard removal; the
// effects come with the page's own work.
class light_control_view : public QWidget
{
    Q_OBJECT
public:
    explicit light_control_view(QWidget* parent = nullptr);

    // Stops every running lighting effect.
    void all_timer_stop();
    // Restore the current profile's patterns, custom colours and lighting.
    void read_pattern_and_customized_color();
    void read_light_apply();
    // Applies the next lighting effect (Fn + F6).
    void hot_key_change_light_effect();
    // Starts a key-driven effect from the reported key, if one is active.
    void start_function_by_key(int row, int column);

signals:
    void effect_control_cmd(unsigned char* command);
};
