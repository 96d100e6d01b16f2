/*
 * Turns a mouse release into clicked without testing button or position.
 */
#include "lighting/light_effect_color_label.h"

light_effect_color_label::light_effect_color_label(QWidget* parent)
    : QLabel(parent)
{
}

void light_effect_color_label::mouseReleaseEvent(QMouseEvent*)
{
    emit clicked();
}
