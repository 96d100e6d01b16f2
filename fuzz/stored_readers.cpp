/*
 * Calls the storage readers one after another and drops their results, so a run only shows whether
 * they get through the stored files.
 */
#include "fuzz/stored_readers.h"

#include "app/globals.h"
#include "storage/macro_reader.h"
#include "storage/readini.h"

void read_profile_files(const QString& profile)
{
    readini::readini_profile_light_cmd(profile);
    // The colour reader is run under layout codes 0 to 3 through the program-wide variable, which
    // the loop leaves at 4; the saved value is put back before the remaining readers run.
    const int layout = keyboard_layout_code;
    for (keyboard_layout_code = 0; keyboard_layout_code < 4; ++keyboard_layout_code)
        readini::readini_light_system_color_file(profile);
    keyboard_layout_code = layout;
    readini::readini_light_pattern_file(0, profile);
    readini::readini_macro_system_file(profile);
    readini::readini_ini_file(profile);
}

void read_macro_file(const QString& name)
{
    readini::readini_file(name);
    readini::read_macro_file_type(name);
    readini::read_macro_file_cmd_str(name);
    readini::read_macro_file_macro_key_count(name);
    readini::read_macro_key_dle_time(name);
    readini::read_macro_file_del_type(name);
    readini::read_macro_file_del_time(name);
    readini::read_macro_text_cmd_file(name);
    is_key_macro(name);
    read_key_macro(name);
    read_text_macro(name);
}
