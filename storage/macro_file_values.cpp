/*
 * Turns the stored text of key assignments and macros into values whose counts and lists agree,
 * working on strings alone and keeping no state. The bounding functions address values by
 * position, in the order the matching key functions give, so the two have to be changed together.
 * A macro's count is cut to what its byte or code list holds, so a loop up to that count stays
 * inside the list.
 */
#include "storage/macro_file_values.h"

#include "storage/ini_values.h"

#include <algorithm>

namespace {

constexpr int event_bytes = 4;
constexpr int press_type = 0x3C;
constexpr int extended_press_type = 0x3E;

int item_count(const QString& list)
{
    // An empty list has no comma, just like a list of one item, so it is told apart first. Empty
    // items count: "1,2," holds three.
    return list.isEmpty() ? 0 : list.count(QLatin1Char(',')) + 1;
}

// Pads a list to at least count entries, the padding of entry i given by pad(i).
template <typename Pad>
QString padded_list(const QString& list, int count, Pad pad)
{
    // Splitting an empty text gives one empty item, which would take the place of the first padded
    // entry.
    QStringList items = list.isEmpty() ? QStringList() : list.split(QLatin1Char(','));
    for (int i = items.size(); i < count; ++i)
        items.append(pad(i));
    return items.join(QLatin1Char(','));
}

int bounded_key_event_count(const QString& count, const QString& cmd_str)
{
    // Whole events only: a count of 5 with 14 bytes gives min(5, 14 / 4) = 3, and the two bytes
    // left over belong to no event.
    return std::min(clamped_number(count, 0, max_macro_events), item_count(cmd_str) / event_bytes);
}

int bounded_text_code_count(const QString& count, const QString& key_cmd)
{
    return std::min(clamped_number(count, 0, max_text_macro_length),
                    std::min(item_count(key_cmd), max_text_macro_length));
}

} // namespace

bool is_key_macro_type(const QString& type)
{
    return number_from_text(type) == 0;
}

QStringList key_assignment_keys()
{
    return { QStringLiteral("type"), QStringLiteral("file"), QStringLiteral("once") };
}

QStringList bounded_key_assignments(const QStringList& values)
{
    const auto value = [&values](int i) { return i < values.size() ? values.at(i) : QString(); };
    int length = key_assignment_count;
    // The longest list sets the length of all three, so no stored entry is cut off: lists of 3,
    // 120 and 0 items all come out with 120.
    for (int i = 0; i < 3; ++i)
        length = std::max(length, item_count(value(i)));
    QStringList kinds = split_padded(value(0), length, QStringLiteral("0"));
    for (QString& kind : kinds) {
        // The size is tested first so that at(0) is not reached for an empty item; it also turns
        // "10" into "0" instead of judging it by its first digit.
        if (kind.size() != 1 || kind.at(0) < QLatin1Char('0') || kind.at(0) > QLatin1Char('7'))
            kind = QStringLiteral("0");
    }
    return { kinds.join(QLatin1Char(',')), split_padded(value(1), length).join(QLatin1Char(',')),
             split_padded(value(2), length).join(QLatin1Char(',')) };
}

QString renamed_macro_bindings(const QString& kinds, const QString& names, const QString& name,
                               const QString& new_name)
{
    const QStringList kind_items = kinds.split(QLatin1Char(','));
    QStringList name_items = names.split(QLatin1Char(','));
    // A key needs both a kind and a name to be bound, so the shorter list ends the search.
    // Renaming A to C with kinds "2,0,2" and names "A,A,B" gives "C,A,B": the second key is of
    // another kind.
    const int bound = std::min(kind_items.size(), name_items.size());
    for (int key = 0; key < bound; ++key) {
        if (kind_items.at(key) == QLatin1String("2") && name_items.at(key) == name)
            name_items[key] = new_name;
    }
    return name_items.join(QLatin1Char(','));
}

QStringList empty_key_assignments()
{
    return bounded_key_assignments({});
}

QString repeat_count_key()
{
    return QStringLiteral("count");
}

QString bounded_repeat_count(const QString& count)
{
    // all_of is true for an empty text, hence the separate test. A sign is no digit, so "-1"
    // becomes empty and is not raised to 0, while "70" becomes "50".
    const bool number = !count.isEmpty() && std::all_of(count.cbegin(), count.cend(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    return number ? clamped_text(count, 0, max_repeat_count) : QString();
}

int repeat_count_value(const QString& count)
{
    const QString bounded = bounded_repeat_count(count);
    // An empty count means one play, but a stored "0" stays 0.
    return bounded.isEmpty() ? 1 : bounded.toInt();
}

QString bounded_repeat_counts(const QString& counts, int length)
{
    QStringList items = split_padded(counts, length);
    for (QString& item : items)
        item = bounded_repeat_count(item);
    return items.join(QLatin1Char(','));
}

QStringList key_macro_read_keys()
{
    return { QStringLiteral("macro_key_count"), QStringLiteral("macro_key"), QStringLiteral("macro_key_state"),
             QStringLiteral("macro_key_delaytime"), QStringLiteral("macro_cmd_str"), QStringLiteral("macro_type"),
             QStringLiteral("macro_del_type"), QStringLiteral("macro_user_del_time") };
}

QStringList text_macro_read_keys()
{
    // macro_type stands at position 5 here and in key_macro_read_keys, so a reader can tell the
    // kind before it knows which of the two orders applies.
    return { QStringLiteral("macro_key"), QStringLiteral("macro_key_cmd"), QStringLiteral("macro_key_count"),
             QStringLiteral("macro_staet_key"), QStringLiteral("macro_end_key"), QStringLiteral("macro_type"),
             QStringLiteral("macro_staet_key_cmd"), QStringLiteral("macro_end_key_cmd") };
}

QStringList bounded_key_macro(const QStringList& values)
{
    const auto value = [&values](int i) { return i < values.size() ? values.at(i) : QString(); };
    const QString cmd_str = value(4);
    const int count = bounded_key_event_count(value(0), cmd_str);
    // The count is already limited to the events held, so count * event_bytes entries cover every
    // offset byte() is asked for below.
    const QStringList bytes = split_padded(clamped_number_list(cmd_str, item_count(cmd_str), 0, 255),
                                           count * event_bytes);
    const auto byte = [&bytes](int event, int offset) { return bytes.at(event * event_bytes + offset).toInt(); };
    const auto state_of = [&byte](int event) {
        const int type = byte(event, 0);
        return QLatin1String(type == press_type || type == extended_press_type ? "down" : "up");
    };
    // High byte first: the bytes 1 and 44 give 1 * 256 + 44 = 300.
    const auto delay_of = [&byte](int event) { return QString::number(byte(event, 1) * 256 + byte(event, 2)); };
    const QString delays = value(3);
    // Padding starts at the first missing entry, so stored names, states and delays win over those
    // derived from the bytes. The byte list keeps its full length, even past the count.
    return { QString::number(count),
             padded_list(value(1), count, [](int) { return QString(); }),
             padded_list(value(2), count, state_of),
             padded_list(clamped_number_list(delays, item_count(delays), 0, max_macro_delay), count, delay_of),
             clamped_number_list(cmd_str, item_count(cmd_str), 0, 255),
             value(5),
             clamped_text(value(6), 0, 2),
             clamped_text(value(7), 0, max_macro_delay) };
}

QStringList bounded_text_macro(const QStringList& values)
{
    const auto value = [&values](int i) { return i < values.size() ? values.at(i) : QString(); };
    const QString key_cmd = value(1);
    const int codes = std::min(item_count(key_cmd), max_text_macro_length);
    // Text and codes are limited separately: a shifted character takes two codes, so the count
    // follows the codes and not the text.
    return { value(0).left(max_text_macro_length),
             clamped_number_list(key_cmd, codes, 0, 255),
             QString::number(bounded_text_code_count(value(2), key_cmd)),
             value(3),
             value(4),
             value(5),
             clamped_text(value(6), -128, 255),
             clamped_text(value(7), -128, 255) };
}

QString bounded_macro_count(const QString& type, const QString& count, const QString& cmd_str,
                            const QString& key_cmd)
{
    // Only the list of the macro's own kind limits the count: type "1", count "9" and key_cmd
    // "4,5,6" give 3, whatever cmd_str holds.
    const int bounded = is_key_macro_type(type) ? bounded_key_event_count(count, cmd_str)
                                                : bounded_text_code_count(count, key_cmd);
    return QString::number(bounded);
}

ini_entries new_key_macro_entries()
{
    QStringList zeros;
    // 64 zero bytes are room for 16 events, but the macro_key_count of "0" below keeps them from
    // being read as events.
    for (int i = 0; i < 64; ++i)
        zeros.append(QStringLiteral("0"));
    return { { QStringLiteral("macro_type"), QStringLiteral("0") },
             { QStringLiteral("macro_key"), QStringLiteral("0") },
             { QStringLiteral("macro_key_state"), QStringLiteral("0") },
             { QStringLiteral("macro_key_delaytime"), QStringLiteral("0") },
             { QStringLiteral("macro_cmd_str"), zeros.join(QLatin1Char(',')) },
             { QStringLiteral("macro_key_count"), QStringLiteral("0") },
             { QStringLiteral("macro_del_type"), QStringLiteral("0") },
             { QStringLiteral("macro_user_del_time"), QStringLiteral("10") } };
}

ini_entries new_text_macro_entries()
{
    return { { QStringLiteral("macro_type"), QStringLiteral("1") },
             { QStringLiteral("macro_key"), QString() },
             { QStringLiteral("macro_key_cmd"), QStringLiteral("0") },
             { QStringLiteral("macro_key_count"), QStringLiteral("0") },
             { QStringLiteral("macro_staet_key"), QStringLiteral("null") },
             { QStringLiteral("macro_end_key"), QStringLiteral("null") },
             { QStringLiteral("macro_staet_key_cmd"), QStringLiteral("0") },
             { QStringLiteral("macro_end_key_cmd"), QStringLiteral("0") } };
}

QStringList key_macro_import_keys()
{
    // macro_type comes first here, unlike in key_macro_read_keys, so values fetched in this order
    // do not fit bounded_key_macro.
    return { QStringLiteral("macro_type"), QStringLiteral("macro_key"), QStringLiteral("macro_key_state"),
             QStringLiteral("macro_key_delaytime"), QStringLiteral("macro_cmd_str"), QStringLiteral("macro_key_count"),
             QStringLiteral("macro_del_type"), QStringLiteral("macro_user_del_time") };
}

QStringList text_macro_import_keys()
{
    return { QStringLiteral("macro_type"), QStringLiteral("macro_key"), QStringLiteral("macro_staet_key"),
             QStringLiteral("macro_end_key"), QStringLiteral("macro_key_cmd"), QStringLiteral("macro_key_count"),
             QStringLiteral("macro_staet_key_cmd"), QStringLiteral("macro_end_key_cmd") };
}
