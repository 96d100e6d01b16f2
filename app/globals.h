#pragma once

#include <QString>

// Values shared by the whole program for the whole process. The main window's
// constructor gives the folders, the layout and the picture language their real
// values before any page exists; all are used on the GUI thread only.
extern QString data_folder;             // holds every stored file, no trailing "/"
extern QString application_folder;      // the executable's folder, with a trailing "/"
extern QString current_profile_name;     // folder name of the active profile
extern QString ui_font_family;           // font family put into every style sheet
extern int keyboard_layout_code;         // 0 US, 1 ISO, 2 JP, 3 KR
extern int keyboard_picture_language;    // language variant of the ISO picture
extern int last_key_report_code;         // row * 10 + column of the latest key

// The data folder: the folder of the per-user INI settings file of organisation
// "Zq", application "application", followed by "/ZQ_VOLMIRA_J9". Always absolute.
QString default_data_folder();

// The executable's folder with a trailing "/".
QString default_application_folder();

// The program's version ("1.9.0"), the project's version in the build files:
// the settings page shows it and the update check sends it.
QString program_version();
