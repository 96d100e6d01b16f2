#pragma once

#include <QString>
#include <QStringList>

// The file operations of the macros panel on the macro folder
// (data_folder + "/macrofile"). Each refuses names that could leave the
// folder and never replaces an existing file; each returns whether it did
// what it was asked.

QString macro_folder_path();

// Removes the macro's file, unless it is a protected macro or the macro
// folder is protected (macro_folder_takes_changes).
bool delete_macro(const QString& name);

// The profile folders in which at least one key is assigned the macro.
QStringList profiles_using_macro(const QString& name);

// What COPY did: the copy's name; or no name, and then failed when a copy
// was due but could not be written (a protected folder, a full disk), not
// when the folder is too full for a copy or no copy name is free.
struct macro_copy
{
    QString name;
    bool failed = false;
};

// Copies the macro to the first free copy name of its base (no file and no
// key bound to it).
macro_copy copy_macro(const QString& name);
// A copy needs room for it and two more macros in the folder.
constexpr int max_macros_for_copy = 12;

// Writes the macro export text of the macro to the file at path, replacing
// whatever the file held; a failed write leaves the file as it was.
bool export_macro(const QString& name, const QString& path);

// The name an imported file takes: its file name up to the first ".".
QString import_macro_name(const QString& path);

// Imports the macro file at path under its import name and returns that
// name; "" when the name is not acceptable, a macro of that name exists, or
// the file is refused (unreadable, a folder, larger than 1 MiB).
QString import_macro(const QString& path);
