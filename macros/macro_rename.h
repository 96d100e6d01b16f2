#pragma once

#include "storage/name_refusal.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// What renaming a macro did. A renamed macro is the same macro: every key
// bound to it, in every profile's key-assignment file, names it by its new
// name. When a profile's file cannot be saved, everything done is put back.
struct macro_rename_outcome
{
    // none when the macro and every key bound to it took the new name;
    // otherwise why not: failed with refused_profile set when that
    // profile's key-assignment file could not be saved.
    name_refusal why = name_refusal::none;
    QString refused_profile;
    // taken with these set: no macro has the new name, but keys of these
    // profiles still name a deleted macro so, and would claim this one.
    QStringList claimed_by;
    // When putting back failed too: the macro was kept under both names,
    // so every key still plays it; or, when even that failed, the profiles
    // whose keys name missing_name, which no macro file holds any more.
    bool kept_both = false;
    QStringList stranded;
    QString missing_name;
    // The macro's file has the new name and no file the old one: the keys
    // the window holds follow.
    bool moved = false;
};

// The file steps of a rename, each telling whether it was done. Tests
// replace them to refuse any one step.
struct macro_rename_files
{
    std::function<bool(const QString& path, const QString& new_path)> move_macro;
    std::function<bool(const QString& path, const QString& new_path)> copy_macro;
    std::function<bool(const QString& profile, const QString& names)> write_bindings;
    std::function<bool(const QString& profile, const QByteArray& bytes)> put_back_bindings;
};
macro_rename_files stored_macro_rename_files();

// Gives the macro's file the new name, then every key bound to it in every
// profile that DELETE names (profiles_using_macro). Refused without a change
// when the new name is not acceptable, a file of that name exists, keys
// still name a deleted macro so (as a new macro never takes such a name) or
// the macro is protected. Nothing reaches the keyboard: it holds the macro's
// content, which stays the same.
macro_rename_outcome rename_macro(const QString& name, const QString& new_name,
                                  const macro_rename_files& files = stored_macro_rename_files());
