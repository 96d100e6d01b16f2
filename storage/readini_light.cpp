// The profile lighting files of readini: light_apply.ini, CUSTOMIZED.ini and
// the saved patterns under lightfile/pattern.
#include "storage/readini.h"

#include "app/globals.h"
#include "storage/data_paths.h"
#include "storage/ini_access.h"
#include "storage/ini_values.h"
#include "storage/light_file_values.h"
#include "storage/storage_log.h"

namespace {

QString light_apply_path(const QString& profile)
{
    // Shared by the reader and the writer of the lighting record, so both work on the same file of
    // the profile.
    return profile_file_path(profile, QStringLiteral("/lightfile/light_apply.ini"));
}

QString customized_path(const QString& profile)
{
    return profile_file_path(profile, QStringLiteral("/lightfile/CUSTOMIZED.ini"));
}

} // namespace

std::array<QString, 10> readini::readini_profile_light_cmd(const QString& profile)
{
    qCDebug(lcStorage) << "readini_profile_light_cmd()" << profile;
    const QStringList values = ini_read_texts(light_apply_path(profile), light_record_keys());
    // The fixed array needs ten texts, which bounded_light_record provides even when the file is
    // short or missing.
    return text_array<10>(bounded_light_record(values));
}

bool readini::write_profile_light_cmd(const QString& profile, const readini_map& map)
{
    qCDebug(lcStorage) << "write_profile_light_cmd()" << profile;
    // Takes the record from the "light" group of the map. No range is applied in this function;
    // the clamping happens when the record is read back.
    return ini_write_texts(profile_write_path(profile, light_apply_path(profile)),
                           map_entries(map, QStringLiteral("light"), light_record_keys()));
}

std::array<QString, 3> readini::readini_light_system_color_file(const QString& profile)
{
    qCDebug(lcStorage) << "readini_light_system_color_file()" << profile;
    // The lists come in the order of customized_color_keys. How a short one is filled up depends
    // on keyboard_layout_code at the moment of the call, so the layout has to be set before the
    // colours are read.
    const QStringList values = ini_read_texts(customized_path(profile), customized_color_keys());
    std::array<QString, 3> lists;
    for (int c = 0; c < 3; ++c)
        lists[c] = bounded_customized_list(values.at(c), keyboard_layout_code);
    return lists;
}

bool readini::writeini_light_customized_color(const QString& profile, const QString& red,
                                              const QString& green, const QString& blue)
{
    qCDebug(lcStorage) << "writeini_light_customized_color()" << profile;
    const QStringList keys = customized_color_keys();
    // Pairs the colours with the keys by position, so customized_color_keys has to keep the order
    // red, green, blue.
    return ini_write_texts(profile_write_path(profile, customized_path(profile)),
                           { { keys.at(0), red }, { keys.at(1), green }, { keys.at(2), blue } });
}

std::array<QString, 5> readini::readini_light_pattern_file(int index, const QString& profile)
{
    qCDebug(lcStorage) << "readini_light_pattern_file()" << index << profile;
    // Callers count from 0 while the files count from 1: index 0 reads pattern1.ini and index 15
    // reads pattern16.ini.
    const QStringList values = ini_read_texts(pattern_file_path(index + 1, profile), pattern_keys());
    return text_array<5>(bounded_pattern(values));
}

bool readini::writeini_light_pattern_file(int index, const QString& profile, const readini_map& map)
{
    qCDebug(lcStorage) << "writeini_light_pattern_file()" << index << profile;
    return ini_write_texts(profile_write_path(profile, pattern_file_path(index + 1, profile)),
                           map_entries(map, QStringLiteral("pattern"), pattern_keys()));
}

bool readini::newini_lightfile(int number, const QString& profile)
{
    qCDebug(lcStorage) << "newini_lightfile()" << number << profile;
    // Here number is the file's own number, without the + 1 of the two functions above: number 1
    // fills the file that index 0 reads. There is no check for an existing pattern, whose keys
    // would be set back to the values of a new one.
    return ini_write_texts(profile_write_path(profile, pattern_file_path(number, profile)),
                           paired_entries(pattern_keys(), new_pattern_values()));
}
