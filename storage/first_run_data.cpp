/*
 * Builds the starting content in memory as key and value pairs, then writes it in an order that
 * lets a start cut short be repeated. template_files pairs relative names with their entries,
 * seed_template writes those whose place is free, and prepare_data_folder copies the resulting
 * folder once per profile slot. Seeding must come before copying, because the copies take what the
 * template holds by then. A failure is collected in ok and does not end the loops.
 */
#include "storage/first_run_data.h"

#include "platform/whole_file_write.h"
#include "storage/data_paths.h"
#include "storage/folder_copy.h"
#include "storage/ini_access.h"
#include "storage/light_file_values.h"
#include "storage/macro_file_values.h"
#include "storage/profile_folders.h"
#include "storage/readini.h"
#include "storage/storage_log.h"

#include <QDir>
#include <QStringList>

#include <array>
#include <vector>

namespace {

constexpr int stop_count = 11;

// One filled position of a pattern. pattern_entries uses position directly as a list index, so it
// must lie below stop_count.
struct colour_stop {
    int position; // 0..10
    int r, g, b;
};

// The six patterns a new profile starts with.
const std::array<std::vector<colour_stop>, 6> template_patterns { {
    { { 0, 255, 0, 0 }, { 2, 255, 255, 0 }, { 4, 0, 255, 0 }, { 6, 0, 255, 255 }, { 8, 0, 0, 255 }, { 10, 255, 0, 255 } },
    { { 0, 255, 0, 0 }, { 10, 0, 0, 255 } },
    { { 0, 255, 0, 0 }, { 5, 255, 128, 0 }, { 10, 255, 255, 0 } },
    { { 0, 0, 0, 255 }, { 5, 0, 255, 255 }, { 10, 0, 255, 128 } },
    { { 0, 0, 255, 0 }, { 10, 255, 255, 0 } },
    { { 0, 255, 255, 255 }, { 10, 128, 0, 255 } },
} };

// Turns the stops into comma lists with one item per position. The second pattern, with stops at 0
// and 10, gives a red list of 255 and ten zeros, a blue list of ten zeros and 255, and a present
// list that is 1 at both ends and 0 between. The present list tells a black stop from a position
// without one.
ini_entries pattern_entries(const std::vector<colour_stop>& stops)
{
    QStringList red, green, blue, present;
    for (int k = 0; k < stop_count; ++k) {
        red.append(QStringLiteral("0"));
        green.append(QStringLiteral("0"));
        blue.append(QStringLiteral("0"));
        present.append(QStringLiteral("0"));
    }
    for (const colour_stop& stop : stops) {
        red[stop.position] = QString::number(stop.r);
        green[stop.position] = QString::number(stop.g);
        blue[stop.position] = QString::number(stop.b);
        present[stop.position] = QStringLiteral("1");
    }
    // The entries rely on the order of pattern_keys: red, green, blue, a fixed text, then the
    // present list.
    const QStringList keys = pattern_keys();
    return { { keys.at(0), red.join(QLatin1Char(',')) },   { keys.at(1), green.join(QLatin1Char(',')) },
             { keys.at(2), blue.join(QLatin1Char(',')) },  { keys.at(3), QStringLiteral("255,0,0") },
             { keys.at(4), present.join(QLatin1Char(',')) } };
}

// Relative file name under a profile folder -> its template content.
QVector<QPair<QString, ini_entries>> template_files()
{
    QStringList zeros;
    for (int i = 0; i < customized_key_count; ++i)
        zeros.append(QStringLiteral("0"));
    const QString zero_list = zeros.join(QLatin1Char(','));
    QVector<QPair<QString, ini_entries>> files {
        { QStringLiteral("/lightfile/light_apply.ini"), paired_entries(light_record_keys(), factory_light_record()) },
        { QStringLiteral("/lightfile/CUSTOMIZED.ini"),
          paired_entries(customized_color_keys(), { zero_list, zero_list, zero_list }) },
        { QStringLiteral("/macro/macro_file.ini"), paired_entries(key_assignment_keys(), empty_key_assignments()) },
    };
    // File numbers start at 1 and the array at 0, so pattern1.ini takes template_patterns[0].
    for (int n = 1; n <= int(template_patterns.size()); ++n) {
        files.append({ QStringLiteral("/lightfile/pattern/pattern%1.ini").arg(n),
                       pattern_entries(template_patterns[n - 1]) });
    }
    return files;
}

bool seed_template(const QString& folder)
{
    bool ok = true;
    for (const auto& file : template_files()) {
        const QString path = folder + file.first;
        // A dangling link counts as present and is left alone. The write stands before && so that
        // an earlier failure does not skip it.
        if (!entry_exists(path))
            ok = ini_write_texts(path, file.second) && ok;
    }
    return ok;
}

// The folders of the data folder where stored files are written: the data
// folder itself, "system", "macrofile" and the lighting, pattern and key
// folders of the template and of every profile folder. Nothing the user
// keeps elsewhere in it is looked at.
QStringList written_data_folders()
{
    QStringList profiles { data_file_path(QStringLiteral("/system/DEF PROFILE")) };
    const QString root = profiles_root();
    // A profile may be named with a leading dot: PROFILE NAME takes such names.
    for (const QString& name : QDir(root).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        profiles.append(root + QLatin1Char('/') + name);
    QStringList folders { data_file_path(QString()), data_file_path(QStringLiteral("/system")),
                          data_file_path(QStringLiteral("/macrofile")) };
    // With the template and six profile folders the result is 3 + 7 * 3 = 24 folders.
    for (const QString& profile : profiles) {
        for (const char* below : { "/lightfile", "/lightfile/pattern", "/macro" })
            folders.append(profile + QLatin1String(below));
    }
    return folders;
}

} // namespace

bool prepare_data_folder()
{
    const QString template_folder = data_file_path(QStringLiteral("/system/DEF PROFILE"));
    const QString links = data_file_path(QStringLiteral("/system/profile_connect.ini"));
    if (template_folder.isEmpty() || links.isEmpty())
        return false;
    remove_whole_file_temporaries(written_data_folders());
    // Comes before the check for the links, so a template file that has gone missing is made again
    // even after the first run.
    bool ok = seed_template(template_folder);
    if (entry_exists(links))
        return ok;
    qCDebug(lcStorage) << "first run: creating the profile folders";
    readini_map map;
    for (int slot = 0; slot < profile_slot_count; ++slot) {
        const QString name = default_profile_name(slot);
        // When an earlier run was cut short, the files it finished stay and only the gaps are
        // filled.
        ok = copy_missing_files(template_folder, data_file_path(QStringLiteral("/PROFILE/") + name)) && ok;
        // Slots count from 0 but the keys from 1, so slot 0 is stored under "1".
        map[QStringLiteral("profile_file")][QString::number(slot + 1)] = name;
    }
    // The links come last, so a run cut short repeats the folders next time.
    return ok && readini::write_profile_connect(map);
}
