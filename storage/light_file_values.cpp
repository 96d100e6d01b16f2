/*
 * Holds the key names, bounds and starting values of light records, custom colour lists and
 * patterns, and forces values read as text into those bounds. Records and patterns are plain lists
 * matched by position, so the order of a key list must agree with that of the bounds and of the
 * starting values. The bounding functions take lists of any length: missing entries read as 0 and
 * surplus ones are dropped. The number parsing and clamping is left to the ini_values helpers.
 */
#include "storage/light_file_values.h"

#include "storage/ini_values.h"

#include <array>

namespace {

struct value_range {
    int low;
    int high;
};

// Bounds of the ten record values, in light_record_keys() order.
constexpr std::array<value_range, 10> light_record_ranges { {
    { 0, 11 },  // effect
    { 0, 9 },   // mode
    { 0, 9 },   // mode2
    { 0, 255 }, // color_r
    { 0, 255 }, // color_g
    { 0, 255 }, // color_b
    { 0, 4 },   // speed
    { 0, 4 },   // bir
    { 0, 15 },  // pattern
    { 0, 1 },   // sync
} };

// Entries of a custom colour list that every layout's file held.
constexpr int customized_common_count = 111;
constexpr int pattern_stop_count = 11;

} // namespace

QStringList light_record_keys()
{
    return { QStringLiteral("effect"), QStringLiteral("mode"), QStringLiteral("mode2"),
             QStringLiteral("color_r"), QStringLiteral("color_g"), QStringLiteral("color_b"),
             QStringLiteral("speed"), QStringLiteral("bir"), QStringLiteral("pattern"), QStringLiteral("sync") };
}

QStringList bounded_light_record(const QStringList& values)
{
    QStringList record;
    // The bounds table sets the length of the result, not the input: {"12", "-1"} gives "11", "0"
    // and then eight more "0".
    for (int i = 0; i < int(light_record_ranges.size()); ++i) {
        const QString value = i < values.size() ? values.at(i) : QString();
        record.append(clamped_text(value, light_record_ranges[i].low, light_record_ranges[i].high));
    }
    return record;
}

QStringList factory_light_record()
{
    return { QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("255"),
             QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("4"),
             QStringLiteral("0"), QStringLiteral("0") };
}

QStringList customized_color_keys()
{
    return { QStringLiteral("color_r"), QStringLiteral("color_g"), QStringLiteral("color_b") };
}

int customized_layout_count(int layout)
{
    switch (layout) {
    case 1: return 112;
    case 2: return 115;
    case 3: return 113;
    default: return 111;
    }
}

QString bounded_customized_list(const QString& list, int layout)
{
    // Counted before padding, which would hide how many entries the list really had; an empty list
    // counts as 0 here, unlike in list_items.
    const int held = list.isEmpty() ? 0 : list.count(QLatin1Char(',')) + 1;
    QStringList items = split_padded(list, customized_key_count);
    // A list too short for its layout keeps only the common entries. For layout 2, which needs
    // 115, a list of 113 has its entries at index 111 and 112 set to 0, while one of 115 keeps
    // them all.
    if (held < customized_layout_count(layout)) {
        for (int i = customized_common_count; i < customized_key_count; ++i)
            items[i] = QStringLiteral("0");
    }
    return clamped_number_list(items.join(QLatin1Char(',')), customized_key_count, 0, 255);
}

QStringList pattern_keys()
{
    return { QStringLiteral("RColor"), QStringLiteral("GColor"), QStringLiteral("BColor"),
             QStringLiteral("VColor"), QStringLiteral("YValue") };
}

QStringList bounded_pattern(const QStringList& values)
{
    // A missing list reads as "", which clamped_number_list turns into a full row of zeros.
    const auto value = [&values](int i) { return i < values.size() ? values.at(i) : QString(); };
    return { clamped_number_list(value(0), pattern_stop_count, 0, 255),
             clamped_number_list(value(1), pattern_stop_count, 0, 255),
             clamped_number_list(value(2), pattern_stop_count, 0, 255),
             clamped_number_list(value(3), 3, 0, 255),
             clamped_number_list(value(4), pattern_stop_count, 0, 1) };
}

QStringList new_pattern_values()
{
    // These lengths and values already fit bounded_pattern, which returns them unchanged; a change
    // to its counts or ranges has to be matched here.
    return { QStringLiteral("255,0,0,0,0,0,0,0,0,0,0"), QStringLiteral("0,0,0,0,0,0,0,0,0,0,0"),
             QStringLiteral("0,0,0,0,0,0,0,0,0,0,0"), QStringLiteral("255,0,0"),
             QStringLiteral("1,0,0,0,0,0,0,0,0,0,1") };
}
