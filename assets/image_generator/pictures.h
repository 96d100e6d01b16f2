#pragma once

#include <QString>

// Each group of pictures is drawn by one function that writes its files into
// the given Image folder. Every picture the program shows is drawn here.
void draw_program_icons(const QString& image_folder);
void draw_keyboard_pictures(const QString& image_folder);
void draw_app_pictures(const QString& image_folder);
void draw_profile_pictures(const QString& image_folder);
void draw_macro_pictures(const QString& image_folder);
void draw_panel_pictures(const QString& image_folder);
void draw_shell_pictures(const QString& image_folder);
void draw_keys_pictures(const QString& image_folder);
void draw_lighting_pictures(const QString& image_folder);
