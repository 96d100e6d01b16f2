#include "storage/main_left_profile.h"

main_left_profile::main_left_profile(QWidget* parent)
    : QWidget(parent)
{
}
