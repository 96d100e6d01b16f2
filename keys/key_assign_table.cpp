/*
 * Holds key assignments as four string arrays that share the key number as index, and turns them
 * into comma-joined lists, repeat counts and picture captions. Decisions about a key go through
 * kind_of, which reads the stored text anew each time, so the text stays the only record of the
 * kind. The two free functions at the end derive from a layout's master table how far those lists
 * must reach.
 */
#include "keys/key_assign_table.h"

#include "keys/macro_caption.h"
#include "layouts/master_key_table.h"
#include "storage/macro_file_values.h"

#include <algorithm>

int key_assign_table::kind_of(int key_number) const
{
    if (!contains(key_number))
        return kind_default;
    bool ok = false;
    // A number beyond the known kinds comes back unchanged: "9" gives 9, which is neither a slot
    // kind nor a remap kind.
    const int number = kind[key_number].toInt(&ok);
    return ok ? number : kind_default;
}

bool key_assign_table::is_slot_kind(int kind)
{
    return kind == kind_macro || kind == kind_media || kind == kind_key_function || kind == kind_gaming;
}

bool key_assign_table::is_remap_kind(int kind)
{
    return kind == kind_single || kind == kind_launch || kind == kind_disable;
}

void key_assign_table::rename_macro(const QString& name, const QString& new_name)
{
    for (int key_number = 0; key_number < size; ++key_number) {
        // The kind is tested too, because another kind's value, such as a key name, may equal the
        // macro's name.
        if (kind_of(key_number) == kind_macro && value[key_number] == name)
            value[key_number] = new_name;
    }
}

void key_assign_table::set(int key_number, const QString& new_kind, const QString& new_value,
                           const QString& new_option, const QString& new_repeat_count)
{
    if (!contains(key_number))
        return;
    // Stored first, because kind_of below reads it back from the array.
    kind[key_number] = new_kind;
    // A Default key holds nothing else: a value read or kept along with it
    // (another profile's, or a stray one in a stored file) would be written
    // into this profile's lists.
    const bool holds = kind_of(key_number) != kind_default;
    value[key_number] = holds ? new_value : QString();
    option[key_number] = holds ? new_option : QString();
    repeat_count[key_number] = holds ? new_repeat_count : QString();
}

int key_assign_table::repeat_count_of(int key_number) const
{
    return contains(key_number) ? repeat_count_value(repeat_count[key_number]) : 1;
}

std::array<QString, 4> key_assign_table::joined(int count) const
{
    QStringList kinds;
    QStringList values;
    QStringList options;
    QStringList counts;
    // Empty entries keep their commas, so position stays key number: with only key 1 set, to kind
    // "1" and value "A", joined(3) gives "0,1,0" and ",A,".
    for (int i = 0; i < std::min(count, size); ++i) {
        kinds.append(kind[i].isEmpty() ? QStringLiteral("0") : kind[i]);
        values.append(value[i]);
        options.append(option[i]);
        counts.append(repeat_count[i]);
    }
    const QChar comma(QLatin1Char(','));
    return { kinds.join(comma), values.join(comma), options.join(comma), counts.join(comma) };
}

bool key_assign_table::known_kind(const QString& kind)
{
    // Stricter than kind_of, which reads "02" as 2; such a kind gets no picture text.
    return kind.size() == 1 && kind.at(0) >= QLatin1Char('0') && kind.at(0) <= QLatin1Char('7');
}

QString key_assign_table::picture_text(int key_number, const QStringList& macro_names, const caption_fits& fits) const
{
    if (!contains(key_number) || !known_kind(kind[key_number]))
        return QString();
    switch (kind_of(key_number)) {
    case kind_single:
        return value[key_number];
    case kind_macro:
        return macro_caption(value[key_number], !macro_names.contains(value[key_number]), fits);
    case kind_media:
        return QStringLiteral("media");
    case kind_key_function:
        return QStringLiteral("hotkey");
    case kind_launch:
        return QStringLiteral("file");
    case kind_gaming:
        return QStringLiteral("game");
    case kind_disable:
        return QStringLiteral("disable");
    default:
        return QString();
    }
}

int last_assignable_key(int layout)
{
    // Stays -1 when no row has a firmware code; stored_entry_count then falls back to its minimum.
    int last = -1;
    for (const master_key_row& row : master_table(layout)) {
        if (row.fw_code != fw_code_none)
            last = std::max(last, row.key_number);
    }
    return std::min(last, key_assign_table::size - 1);
}

int stored_entry_count(int layout)
{
    // The last key number plus one is a count: last key 110 gives 111 entries, last key 100 gives
    // 108.
    return std::max(key_assign_table::stored_entries, last_assignable_key(layout) + 1);
}
