#pragma once

#include <QByteArray>
#include <QString>

// The start-up log is written a line at a time while the window is built, so
// each write must be cheap: the file is edited as text, not re-parsed and
// re-written whole by the INI writer, and it is replaced without waiting for
// the disk.
// A breadcrumb only has to survive the program crashing, which data in the
// page cache does; losing the last ones to a power cut is acceptable for a
// log, while a synced write per step cost a third of the window's start-up.

// The INI text with key set to value in its "Setting" section: a line that
// holds the key is replaced, a new key goes where Qt's writer would put it
// (keys in byte order), and a file without the section gets one. Every other
// byte stays as it was.
QByteArray ini_with_setting(const QByteArray& file, const QString& key, const QString& value);

// Sets key to value in the file at path (created with its folder when
// missing; a file over 1 MiB is started afresh, as if missing). False when
// the file could not be written; it is then unchanged.
bool write_breadcrumb_setting(const QString& path, const QString& key, const QString& value);
