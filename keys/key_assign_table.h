#pragma once

#include "keys/macro_caption.h"

#include <QString>
#include <QStringList>

#include <array>

// What every key of the current profile does: per key number a kind "0".."7",
// a value and an option, as the profile's macro_file.ini keeps them.
//
//   kind  list item             value                     option
//   "0"   Default               ""                        ""
//   "1"   Single Key            captured key name         usage as signed 8-bit decimal
//   "2"   Macro                 macro name                repeat mode 0..3
//   "3"   Media                 function code 1..7        unchanged
//   "4"   Key Function          function code 200..319    unchanged
//   "5"   Launch Application    file path or web address  0 application, 1 web
//   "6"   Gaming Profile        function code             unchanged
//   "7"   Disable               ""                        ""
//
// A "Multiple Times" macro (kind "2", option "1") also keeps its repeat
// count, so every later upload of the key binds it with the same count; the
// count is empty for every other assignment.
struct key_assign_table
{
    static constexpr int size = 118;
    // The stored lists hold at least this many entries (key numbers 0..107).
    static constexpr int stored_entries = 108;

    enum kind_code { kind_default, kind_single, kind_macro, kind_media, kind_key_function,
                     kind_launch, kind_gaming, kind_disable, kind_codes };

    std::array<QString, size> kind;
    std::array<QString, size> value;
    std::array<QString, size> option;
    std::array<QString, size> repeat_count;

    static bool contains(int key_number) { return key_number >= 0 && key_number < size; }

    bool operator==(const key_assign_table& other) const
    {
        return kind == other.kind && value == other.value && option == other.option
               && repeat_count == other.repeat_count;
    }
    bool operator!=(const key_assign_table& other) const { return !(*this == other); }

    // The kind as a number; empty and non-numbers count as 0 (Default).
    int kind_of(int key_number) const;
    // Slot kinds play a macro slot (Macro, Media, Key Function, Gaming Profile);
    // remap kinds are remapped by the keyboard (Single Key, Launch Application, Disable).
    static bool is_slot_kind(int kind);
    static bool is_remap_kind(int kind);

    void set(int key_number, const QString& new_kind, const QString& new_value, const QString& new_option,
             const QString& new_repeat_count = QString());

    // Every key bound to the macro `name` names it `new_name`; nothing else
    // changes, so the keys keep their slots and repeat options.
    void rename_macro(const QString& name, const QString& new_name);

    // The stored repeat count of a key as the bind command's count byte,
    // bounded as every stored count is; a key stored without one (a file from
    // before counts were kept) or with one that is no number plays once.
    int repeat_count_of(int key_number) const;

    // Entries 0..count-1 joined with "," (an empty kind written "0"): kinds,
    // values, options, repeat counts.
    std::array<QString, 4> joined(int count) const;

    // The text the keyboard picture shows under a key of this kind; empty
    // for a kind the table does not know. A macro is named as the Macro
    // panel names it, among the macros `macro_names` lists, shortened to
    // show whole where `fits` says.
    QString picture_text(int key_number, const QStringList& macro_names, const caption_fits& fits) const;
    static bool known_kind(const QString& kind);
};

// The highest key number of the layout the keyboard can remap (the last key
// with a firmware code); every range over "all keys" ends here.
int last_assignable_key(int layout);

// How many entries the stored lists of the layout hold: at least 108, and
// every assignable key of the layout.
int stored_entry_count(int layout);
