#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Replaces the file at path with content, whole: the content goes to a
// temporary file beside it that is then renamed into place, so a failed
// write leaves the old file as it was. A symbolic link at path is replaced
// by a regular file; what it names is never opened nor changed, so a link
// put in the data folder cannot make the program write elsewhere. Refused
// when path is empty or names a folder, a pipe or a device (whose opening
// for writing could wait for a reader and freeze the window), and when the
// file is write-protected, though the folder would let it be replaced:
// nobody may write it (chmod a-w, which holds for root too), or it is the
// user's own and the user may not write it (chmod u-w), or the kernel
// refuses any change to it (immutable). A file of someone else that the user
// may not write, such as one a run as root left, is replaced as the kernel
// allows. False when nothing was written.
//
// With file_sync::disk the content is on the disk before the rename, so even
// a power cut leaves the old or the new file; with file_sync::page_cache it
// is handed to the system only (a crash of the program still loses nothing),
// which spares the wait for the disk where a file is written very often.
enum class file_sync { disk, page_cache };
bool write_whole_file(const QString& path, const QByteArray& content, file_sync sync = file_sync::disk);

// Whether the user may change the file or folder at path, by the rule
// write_whole_file keeps for files: the kernel lets the user (a file also
// when only its folder does), and somebody may write it, so that what the
// user protected with chmod a-w stays as it is, for root too. False when
// there is nothing at path.
bool user_may_write(const QString& path);

// Whether write_whole_file would replace or create path, as far as can be
// told without writing: nothing it refuses stands there and the folder the
// file (or its missing folders) would be created in may be written. A full
// disk shows only in the write. Callers ask first where a refused save must
// stop a step before anything else changes (the keyboard, another file).
bool whole_file_writable(const QString& path);

// Whether a folder entry is a temporary file of write_whole_file, left by a
// write cut short (a kill between writing and renaming): hidden and named
// after no file, so that no listing of the program takes it for data.
bool is_whole_file_temporary(const QString& name);

// Whether a folder entry may be what a write cut short left: a temporary of
// write_whole_file, or one of the program's earlier writer, which named it
// after the INI or text file it wrote with a dot and six letters or digits
// ("light_apply.ini.Xy12Zw"). A person's own backup can have such a name
// ("light_apply.ini.backup", "companion_peers.txt.240101"), so the earlier
// form is never removed: listings that count or copy stored files leave it
// out instead.
bool is_cut_short_write(const QString& name);

// Removes from each of folders the temporaries write_whole_file left there;
// the folders below are not entered, links are never removed, and nothing
// else is touched. Only while no other instance runs: its writes would be
// cut.
void remove_whole_file_temporaries(const QStringList& folders);
