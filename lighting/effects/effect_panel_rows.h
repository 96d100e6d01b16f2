#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

#include <vector>

// The rows of an effect settings panel as data: each panel lists its option
// rows and slider rows, and effect_panel builds the widgets from them.
// Caption texts are translation keys of the panel's own class.

struct panel_caption
{
    const char* text = nullptr;   // nullptr: the row has no caption
    QRect rect;
};

// One 20 × 20 option button and the caption to its right.
struct panel_option
{
    const char* slot_name;        // the button's object name and debug line
    int code;                     // setting_code sent when it is released
    int shown_for;                // value of the row's highlight operation that lights it
    QPoint at;
    panel_caption caption;
    const char* log_name = nullptr;   // debug line when it differs from slot_name
};

// A row of option buttons of which one is lit at a time.
struct panel_option_row
{
    const char* highlight_name;   // debug line of the highlight operation, or nullptr
    panel_caption caption;
    std::vector<panel_option> options;
    int initially_on;             // index into options
    bool on_while_pressed = false;    // an unlit button shows the on picture while held
};

// A horizontal 0..4 slider between a low and a high caption.
struct panel_slider_row
{
    const char* slot_name;        // debug line of a value change
    int code_base;                // 30 speed, 40 brightness
    panel_caption caption;
    QPoint at;
    panel_caption low;
    panel_caption high;
};

// A 24 × 24 colour swatch with its caption and first colour.
struct panel_swatch
{
    panel_caption caption;
    QPoint at;
    QColor initial;
};

// Codes shared by every panel.
namespace panel_code {
constexpr int speed = 30;
constexpr int brightness = 40;
constexpr int fan_unlink = 50;
constexpr int fan_link = 51;
constexpr int colour_slot = 70;
} // namespace panel_code

// The fan link row: YES (51) and NO (50) under a caption; NO is lit at first.
panel_option_row fan_link_row(const panel_caption& caption);
