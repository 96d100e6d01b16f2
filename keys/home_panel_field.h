#pragma once

class QWidget;

// The look of the key-assignment panels' input fields: the field picture as
// border, white centred text in a fixed font.
void set_home_field_style(QWidget* field);
