#include "lighting/pattern_folder.h"

#include "lighting/lighting_log.h"
#include "storage/data_paths.h"
#include "storage/ini_access.h"
#include "storage/readini.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <vector>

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

// A file number's pattern, or nothing for a number without a file (a gap).
using pattern_slot = std::optional<saved_pattern>;

pattern_slot held_pattern(int number, const QString& profile)
{
    if (!is_pattern_file(number, profile))
        return std::nullopt;
    return read(number - 1, profile);
}

// Gives a file number the pattern (through the settings writer, never a
// rename: the file keeps what the pattern does not spell) or the gap.
bool put(int number, const QString& profile, const pattern_slot& pattern)
{
    return pattern ? write(number - 1, profile, *pattern) : drop_file(number, profile);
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

// Every file from the deleted one to the last takes the pattern one number
// up, then the last goes: at every step each pattern kept is in some file.
// All files to change must be writable before the first changes; a step
// that still fails (a full disk) puts the files changed so far back.
bool remove(int position, const QString& profile)
{
    if (position < first_deletable || position >= max_patterns)
        return false;
    const int deleted = position + 1;
    const int last = std::max(count(profile), deleted);
    qCDebug(lcLighting) << "key_r_dle_insertcombo" << position << last;
    for (int n = deleted; n <= last; ++n) {
        if (!ini_writable(pattern_file_path(n, profile))) {
            qCDebug(lcLighting) << "pattern file cannot be written, nothing deleted:" << pattern_file_path(n, profile);
            return false;
        }
    }
    std::vector<pattern_slot> before;
    for (int n = deleted; n <= last; ++n)
        before.push_back(held_pattern(n, profile));
    for (int n = deleted; n <= last; ++n) {
        const pattern_slot next = n < last ? before.at(std::size_t(n - deleted + 1)) : std::nullopt;
        if (put(n, profile, next))
            continue;
        qCDebug(lcLighting) << "pattern file could not be renumbered, put back:" << pattern_file_path(n, profile);
        for (int m = n - 1; m >= deleted; --m)
            if (!put(m, profile, before.at(std::size_t(m - deleted))))
                qCDebug(lcLighting) << "pattern file could not be put back:" << pattern_file_path(m, profile);
        return false;
    }
    return true;
}

} // namespace pattern_folder
