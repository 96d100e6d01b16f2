#pragma once

#include <QString>

// Style sheets of the macro page's views, built from application_folder and
// ui_font_family when a view is made.

// The views' black ground, drawn by their own style sheet.
class QWidget;
void set_black_background(QWidget* view);

// The caption colour of a push button: white when it acts, dimmed when it
// does nothing, red while it is switched on (a running take, insert mode).
enum class button_look { acts, dimmed, active };

// A push button on the macro page's button picture with the caption in the
// given look.
QString macro_button_style(button_look look);
