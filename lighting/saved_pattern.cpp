/*
 * Converts a gradient pattern between the five texts of its file, the arrays of stop colours and
 * flags, and two forms for drawing it. from_values parses and clamps, to_map writes the lists
 * back, and gradient_stops and gradient_text walk the same positions in rising order. Colours are
 * stored channel first, so one stop is the same index in three arrays.
 */
#include "lighting/saved_pattern.h"

#include "lighting/lighting_log.h"
#include "storage/ini_values.h"

#include <QStringList>

namespace {

const QString key_red = QStringLiteral("RColor");
const QString key_green = QStringLiteral("GColor");
const QString key_blue = QStringLiteral("BColor");
const QString key_vcolor = QStringLiteral("VColor");
const QString key_present = QStringLiteral("YValue");

// The trailing comma and space separate this stop from the next; gradient_text cuts them off after
// the last stop.
QString rgb_text(rgb_color c)
{
    // Three components only: a fourth, empty one makes Qt's style-sheet
    // parser warn about a missing alpha value on every repaint.
    return QStringLiteral("rgb(%1,%2,%3), ").arg(c.r).arg(c.g).arg(c.b);
}

} // namespace

saved_pattern::saved_pattern()
{
    stops.present[0] = true;
    stops.present[last_stop] = true;
}

// The split lists are indexed up to stop_count - 1, or 2 for VColor, with no size check here, so
// this relies on split_padded filling up short text.
saved_pattern saved_pattern::from_values(const std::array<QString, 5>& values)
{
    saved_pattern p;
    std::array<QStringList, 3> channels;
    for (int c = 0; c < 3; ++c)
        channels[c] = split_padded(values[std::size_t(c)], stop_count);
    const QStringList vcolor = split_padded(values[3], 3);
    const QStringList flags = split_padded(values[4], stop_count);
    for (int k = 0; k < stop_count; ++k) {
        for (int c = 0; c < 3; ++c)
            p.stops.stops[std::size_t(c)][std::size_t(k)] = clamped_number(channels[std::size_t(c)].at(k), 0, 255);
        // Spaces around the flag are dropped: " 1" counts, "01" and "true" do not. The colour is
        // kept in memory even when the flag is off.
        p.stops.present[std::size_t(k)] = flags.at(k).trimmed() == QLatin1String("1");
    }
    // The two ends always exist: a file that clears their flags still draws
    // them, and saving it again must not turn their colours into zeros.
    p.stops.present[0] = true;
    p.stops.present[last_stop] = true;
    for (int c = 0; c < 3; ++c)
        p.vcolor[std::size_t(c)] = clamped_number(vcolor.at(c), 0, 255);
    return p;
}

readini_map saved_pattern::to_map() const
{
    std::array<QStringList, 3> channels;
    QStringList flags;
    // Stop 3 holding 200,10,0 with its flag off goes out as 0 in each list, so its colour is gone
    // after the next read.
    for (int k = 0; k < stop_count; ++k) {
        const bool used = in_use(k);
        for (int c = 0; c < 3; ++c)
            channels[std::size_t(c)].append(QString::number(used ? stops.stops[std::size_t(c)][std::size_t(k)] : 0));
        flags.append(used ? QStringLiteral("1") : QStringLiteral("0"));
    }
    QStringList vcolor_list;
    for (int v : vcolor)
        vcolor_list.append(QString::number(v));
    const QString comma(QLatin1Char(','));
    qCDebug(lcLighting) << "paraseProfile" << channels[0].join(comma) << channels[1].join(comma)
                        << channels[2].join(comma);
    readini_map map;
    map[QStringLiteral("pattern")] = {
        {key_red, channels[0].join(comma)},   {key_green, channels[1].join(comma)},
        {key_blue, channels[2].join(comma)},  {key_vcolor, vcolor_list.join(comma)},
        {key_present, flags.join(comma)},
    };
    return map;
}

// `position` must be 0..10; nothing here checks it.
rgb_color saved_pattern::colour(int position) const
{
    const auto k = std::size_t(position);
    return {stops.stops[0][k], stops.stops[1][k], stops.stops[2][k]};
}

void saved_pattern::set_colour(int position, rgb_color c)
{
    const auto k = std::size_t(position);
    stops.stops[0][k] = c.r;
    stops.stops[1][k] = c.g;
    stops.stops[2][k] = c.b;
}

// Position 3 gives offset 0.3. Unused positions are left out, so the gradient blends straight
// between their neighbours.
QVector<std::pair<double, rgb_color>> saved_pattern::gradient_stops() const
{
    QVector<std::pair<double, rgb_color>> out;
    out.append({0.0, colour(0)});
    for (int k = 1; k < last_stop; ++k) {
        if (in_use(k))
            out.append({k / 10.0, colour(k)});
    }
    out.append({1.0, colour(last_stop)});
    return out;
}

QString saved_pattern::gradient_text() const
{
    QString text = QStringLiteral("qlineargradient(x1 : 0, y1 : 0, x2 : 1, y2 : 0, ");
    text += QStringLiteral("stop : 0.0 ") + rgb_text(colour(0));
    // `k` runs 1..9 here, so it is a single decimal digit: a red stop 3 adds "stop : 0.3
    // rgb(255,0,0), ".
    for (int k = 1; k < last_stop; ++k) {
        if (!in_use(k))
            continue;
        qCDebug(lcLighting) << "count" << k;
        text += QStringLiteral("stop : 0.%1 ").arg(k) + rgb_text(colour(k));
    }
    // The last stop closes the gradient's parenthesis as well.
    text += QStringLiteral("stop : 1 ") + rgb_text(colour(last_stop)).chopped(2) + QStringLiteral("); ");
    return text;
}
