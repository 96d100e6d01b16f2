#include "lighting/pattern_folder.h"

#include "lighting/lighting_log.h"
#include "storage/data_paths.h"
#include "storage/readini.h"

#include <QFile>
#include <QFileInfo>

namespace pattern_folder {

namespace {

bool is_pattern_file(int number, const QString& profile)
{
    const QString path = pattern_file_path(number, profile);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool drop_file(int number, const QString& profile)
{
    const QString path = pattern_file_path(number, profile);
    return !path.isEmpty() && (!entry_exists(path) || QFile::remove(path));
}

// Copies file `number` onto number - 1 through the settings writer instead of
// renaming it: Qt keeps INI files it has read by path, size and modification
// time, so a renamed file of the same size written in the same millisecond
// would still read as the one it replaced. A missing file leaves a gap one
// number further down.
bool move_down(int number, const QString& profile)
{
    if (!is_pattern_file(number, profile))
        return drop_file(number - 1, profile);
    return write(number - 2, profile, read(number - 1, profile));
}

} // namespace

int count(const QString& profile)
{
    for (int n = max_patterns; n >= 1; --n) {
        if (is_pattern_file(n, profile))
            return n;
    }
    return 0;
}

saved_pattern read(int position, const QString& profile)
{
    return saved_pattern::from_values(readini::readini_light_pattern_file(position, profile));
}

bool write(int position, const QString& profile, const saved_pattern& pattern)
{
    if (position < 0 || position >= max_patterns)
        return false;
    return readini::writeini_light_pattern_file(position, profile, pattern.to_map());
}

bool add(const QString& profile)
{
    const int n = count(profile);
    if (n >= max_patterns)
        return false;
    return readini::newini_lightfile(n + 1, profile);
}

bool remove(int position, const QString& profile)
{
    if (position < first_deletable || position >= max_patterns)
        return false;
    const int deleted = position + 1;
    qCDebug(lcLighting) << "key_r_dle_insertcombo" << position;
    if (!drop_file(deleted, profile)) {
        qCDebug(lcLighting) << "pattern file could not be deleted:" << pattern_file_path(deleted, profile);
        return false;
    }
    const int last = count(profile);
    qCDebug(lcLighting) << "key_r_dle_pattern_change_count()" << deleted << last;
    for (int i = deleted + 1; i <= last; ++i) {
        qCDebug(lcLighting) << "key_r_dle_pattern_change_count()" << last << i;
        if (!move_down(i, profile))
            qCDebug(lcLighting) << "pattern file could not be renumbered:" << pattern_file_path(i, profile);
    }
    if (last > deleted)
        drop_file(last, profile);
    return true;
}

} // namespace pattern_folder
