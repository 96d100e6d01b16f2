/*
 * Loads and stores per-key colours as comma-separated decimal lists, and tells which keys the
 * picture shows in each layout. read_lists() chooses how many entries to take, then fills the
 * three channels together, while to_lists() writes the arrays out in full. The key lists are built
 * once, on first use, and handed out by reference.
 */
#include "lighting/customized_colors.h"

#include <QStringList>
#include <algorithm>

void customized_colors::clear()
{
    r.fill(0);
    g.fill(0);
    b.fill(0);
}

namespace {

// Entries every layout takes, and how many a layout takes from a list that
// is long enough; a shorter list leaves the layout's later entries black.
constexpr int common_entries = 111;

// Entries taken from a long enough list: US, ISO, JP, KR.
constexpr std::array<int, 4> entries_by_layout = {111, 112, 115, 113};

int component_at(const QStringList& fields, int i)
{
    if (i >= fields.size())
        return 0;
    bool ok = false;
    const int v = fields.at(i).trimmed().toInt(&ok);
    return ok ? std::clamp(v, 0, 255) : 0;
}

} // namespace

void customized_colors::read_lists(const QString& red, const QString& green, const QString& blue, int layout)
{
    // An unknown layout leaves the stored colours as they were.
    if (layout < 0 || layout >= static_cast<int>(entries_by_layout.size()))
        return;
    const QStringList rs = red.split(',');
    const QStringList gs = green.split(',');
    const QStringList bs = blue.split(',');
    const int full = entries_by_layout[static_cast<size_t>(layout)];
    // The red list's length alone decides for all three channels. A JP red list of 114 fields is
    // one short of 115, so entries 0 to 110 are read and 111 to 114 turn black.
    const int taken = rs.size() >= full ? full : common_entries;
    // Entries from `full` upward are not touched: for US, 111 to 114 keep what they held.
    for (int i = 0; i < full; ++i) {
        if (i < taken)
            set(i, {component_at(rs, i), component_at(gs, i), component_at(bs, i)});
        else
            set(i, {0, 0, 0});
    }
}

std::array<QString, 3> customized_colors::to_lists() const
{
    auto join = [](const std::array<int, key_count>& channel) {
        QStringList fields;
        fields.reserve(key_count);
        for (int v : channel)
            fields << QString::number(v);
        return fields.join(',');
    };
    return {join(r), join(g), join(b)};
}

namespace {

// `last` is included: 109 with two skipped numbers gives 108 keys.
std::vector<int> keys_up_to_except(int last, std::initializer_list<int> skipped)
{
    std::vector<int> keys;
    for (int k = 0; k <= last; ++k) {
        if (std::find(skipped.begin(), skipped.end(), k) == skipped.end())
            keys.push_back(k);
    }
    return keys;
}

} // namespace

const std::vector<int>& customized_view_keys(int layout)
{
    static const std::array<std::vector<int>, 4> keys = {
        keys_up_to_except(109, {104, 105}),  // US
        keys_up_to_except(111, {106, 107}),  // ISO
        keys_up_to_except(114, {109, 110}),  // JP
        keys_up_to_except(111, {106, 107}),  // KR
    };
    static const std::vector<int> none;
    if (layout < 0 || layout >= static_cast<int>(keys.size()))
        return none;
    return keys[static_cast<size_t>(layout)];
}
