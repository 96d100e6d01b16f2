#pragma once

#include <QString>

// The caption and button style sheets the key-assignment panels share, built
// from the UI font and the program's folder as they are at the call.
void set_panel_style(QString& label_style, QString& button_style);
