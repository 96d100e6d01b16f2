#include "macros/macro_rename.h"

#include "macros/macro_file_rules.h"
#include "macros/macro_folder.h"
#include "macros/macro_log.h"
#include "storage/data_paths.h"
#include "storage/macro_names.h"
#include "storage/readini.h"

#include <QFile>
#include <QPair>
#include <QVector>

namespace {

struct rename_run
{
    const QString& name;
    const QString& new_name;
    const QString path;
    const QString new_path;
    const macro_rename_files& files;
    QStringList users;
    // The key-assignment files changed so far, with their bytes before.
    QVector<QPair<QString, QByteArray>> saved;
    macro_rename_outcome outcome;
};

// Keys that ask for the macro by a name whose file is gone get a copy of it
// under that name, so that no key plays an empty macro.
void keep_asked_name(rename_run& run, const QString& present, const QString& absent, const QString& absent_name,
                     const QStringList& asking)
{
    if (asking.isEmpty())
        return;
    if (run.files.copy_macro(present, absent)) {
        qCDebug(lcMacros) << "macro kept under both names" << run.name << run.new_name;
        run.outcome.kept_both = true;
        return;
    }
    qCDebug(lcMacros) << "keys name a missing macro" << absent_name << asking;
    run.outcome.stranded = asking;
    run.outcome.missing_name = absent_name;
}

// The macro takes its old name again and the key files changed take their
// old bytes. Should the macro keep its new name, the files already changed
// keep it too, so that their keys still play it.
void put_back(rename_run& run, int refused)
{
    if (!run.files.move_macro(run.new_path, run.path)) {
        qCDebug(lcMacros) << "macro not renamed back" << run.new_name;
        keep_asked_name(run, run.new_path, run.path, run.name, run.users.mid(refused));
        run.outcome.moved = !run.outcome.kept_both;
        return;
    }
    QStringList unrestored;
    for (const auto& [profile, bytes] : run.saved) {
        if (!run.files.put_back_bindings(profile, bytes))
            unrestored.append(profile);
    }
    keep_asked_name(run, run.path, run.new_path, run.new_name, unrestored);
}

// Each profile's file is read whole before it changes, so that it can be
// put back exactly; one that cannot be read is left as it is and the rename
// undone.
bool rename_bindings(rename_run& run)
{
    for (int i = 0; i < run.users.size(); ++i) {
        const QString& profile = run.users.at(i);
        const std::optional<QString> names = readini::readini_renamed_macro_bindings(profile, run.name, run.new_name);
        if (!names)
            continue;
        const std::optional<QByteArray> before = readini::read_macro_system_file_bytes(profile);
        if (!before || !run.files.write_bindings(profile, *names)) {
            qCDebug(lcMacros) << "key assignments not renamed, rename undone:" << profile;
            run.outcome.why = name_refusal::failed;
            run.outcome.refused_profile = profile;
            put_back(run, i);
            return false;
        }
        run.saved.append({ profile, *before });
    }
    return true;
}

// Why the rename may not start, when it may not: nothing changes then.
macro_rename_outcome refusal_before(const rename_run& run)
{
    macro_rename_outcome refused;
    refused.why = is_protected_macro(run.name) ? name_refusal::fixed : macro_name_refusal(run.new_name);
    if (refused.why == name_refusal::none && run.path.isEmpty())
        refused.why = name_refusal::failed;
    // A name whose path is refused has a link standing there.
    if (refused.why == name_refusal::none && (run.new_path.isEmpty() || entry_exists(run.new_path)))
        refused.why = name_refusal::taken;
    if (refused.why != name_refusal::none)
        return refused;
    refused.claimed_by = profiles_using_macro(run.new_name);
    if (!refused.claimed_by.isEmpty()) {
        qCDebug(lcMacros) << "keys still name a deleted macro" << run.new_name << refused.claimed_by;
        refused.why = name_refusal::taken;
    }
    return refused;
}

} // namespace

macro_rename_files stored_macro_rename_files()
{
    const auto move = [](const QString& path, const QString& new_path) {
        return macro_folder_takes_changes() && QFile::rename(path, new_path);
    };
    return { move,
             [](const QString& path, const QString& new_path) { return QFile::copy(path, new_path); },
             &readini::writeini_macro_binding_names, &readini::restore_macro_system_file };
}

macro_rename_outcome rename_macro(const QString& name, const QString& new_name, const macro_rename_files& files)
{
    rename_run run{ name, new_name, macro_file_path(name), macro_file_path(new_name), files, {}, {}, {} };
    run.outcome = refusal_before(run);
    if (run.outcome.why != name_refusal::none)
        return run.outcome;
    // Found before the file moves: a key bound to the macro names its file.
    run.users = profiles_using_macro(name);
    if (!files.move_macro(run.path, run.new_path)) {
        qCDebug(lcMacros) << "rename" << name << "to" << new_name << "refused by the file system";
        run.outcome.why = name_refusal::failed;
        return run.outcome;
    }
    if (rename_bindings(run)) {
        qCDebug(lcMacros) << "rename" << name << "to" << new_name << "in" << run.users;
        run.outcome.moved = true;
    }
    return run.outcome;
}
