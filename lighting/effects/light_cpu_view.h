#pragma once

#include "lighting/effects/effect_swatch_panel.h"

class QPushButton;

// Settings panel of System Temperature: the colours of the six temperature
// stages (code 70 + stage when a stage gets a colour), fan link, and a
// Celsius/Fahrenheit toggle for the stage labels only (the effect always
// works in degrees Celsius).
class light_cpu_view : public effect_swatch_panel
{
    Q_OBJECT
public:
    explicit light_cpu_view(QWidget* parent);

    // A colour picked in the colour editor, for the selected stage.
    void set_temperature_color(int r, int g, int b);

public slots:
    // Sensor sources; no control of the panel reaches them.
    void effect_btn_cpu_function();
    void effect_btn_gpu_function();
    // Flips the stage labels between Celsius and Fahrenheit.
    void effect_cpu_temperature_btn_function();

signals:
    void effect_cpu_mode_change(int code);

protected:
    void send_setting_code(int code) override { emit effect_cpu_mode_change(code); }

private:
    void show_unit();

    QPushButton* unit_toggle_;
    QVector<QLabel*> stage_labels_;
    bool fahrenheit_ = false;
};
