#pragma once

#include <QString>

// Style sheet pieces that several pages build from the program's folder and
// the UI font.
namespace style_text {

// "color:white;  font-family:" followed by the UI font.
QString white_label();

// url("<application_folder><picture>") for border-image properties.
QString picture_url(const QString& picture);

// A picture button: white text on the picture, red text while pressed.
QString picture_button(const QString& picture);

} // namespace style_text
