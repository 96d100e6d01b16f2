#pragma once

#include <QByteArray>
#include <QString>

// The profile export file: one INI text that carries a profile folder's saved
// patterns, custom colours, key assignments and lighting record to another
// computer. Section by section:
//   [Setting]    pattern = number of pattern sections
//   [pattern<k>] RColor, GColor, BColor, VColor, YValue    (k = 1..count)
//   [Customized] RColor, GColor, BColor  (CUSTOMIZED.ini's color_r, _g, _b)
//   [macro]      type, file, once
//   [apply]      effect, mode, mode2, color_r, color_g, color_b, speed, bir, pattern, sync
// Every line ends with LF; every value stands in double quotes, escaped as
// Qt's INI writer escapes it, so plain ASCII values appear as they are.

// The export text of the profile folder (empty when the name is refused).
QByteArray profile_export_text(const QString& profile);

// Writes the export text of the profile to the file at path, replacing
// whatever the file held (see write_whole_file). False when nothing was
// written.
bool export_profile_file(const QString& profile, const QString& path);

// The profile name an import takes from the file's path: the file name up to
// its first ".", the whole file name when it has none ("Night.ini" gives
// "Night", "my.profile.ini" gives "my").
QString import_profile_name(const QString& path);

// Writes the four kinds of profile files of data_folder + "/PROFILE/" +
// profile from the export file at path. The file is read from a private
// copy, only when it is a regular file of at most 1 MiB; at most 16 pattern
// files are written, and only plain text values are kept (anything the INI
// reader turned into a list or another type becomes ""). False, with nothing
// written, when the file is refused.
bool import_profile_file(const QString& path, const QString& profile);

// An import as the profile panel runs it: creates the folder for the profile
// named after the file, unless the name is refused or anything of that name
// exists, and fills it. A refused file or a failed write leaves no folder.
bool import_profile_folder(const QString& path);
