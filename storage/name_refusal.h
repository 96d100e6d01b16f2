#pragma once

#include <QString>

// Why a name the user typed for a profile or a macro was not taken, so the
// panel can say so instead of quietly keeping the old name.
enum class name_refusal {
    none,             // taken
    empty,            // empty, "." or ".."
    characters,       // holds a character names may not hold
    reserved,         // one of the names the program keeps for itself
    taken,            // something of that name exists already
    fixed,            // the renamed item itself may not be renamed
    failed,           // allowed, but the file system would not do it
};

// The sentence that tells the user why `current` could not be renamed to
// `wanted`; `forbidden` are the characters names may not hold. "" for none
// and for failed, which the caller tells in its own words.
QString name_refusal_text(name_refusal why, const QString& current, const QString& wanted, const QString& forbidden);

// The refusal a name earns as a file or folder name alone: empty for an empty
// name, "." or "..", characters when it holds a path separator, a NUL or one
// of `forbidden`, none otherwise. Each caller adds its own reserved and taken
// checks after it.
name_refusal path_name_refusal(const QString& name, const QString& forbidden);
