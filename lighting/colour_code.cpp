/*
 * Converts colours to hexadecimal text and back, and holds the fixed preset list. Parsing checks
 * the length first, then reads three channels of equal width, and a single bad digit discards the
 * whole code.
 */
#include "lighting/colour_code.h"

namespace {

int hex_digit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Channel `index` of a code whose channels are `width` digits wide; -1 when
// a digit is not hexadecimal.
int channel(const QString& text, int index, int width)
{
    int value = 0;
    for (int i = 0; i < width; ++i) {
        const int digit = hex_digit(text.at(index * width + i));
        if (digit < 0)
            return -1;
        // Digits accumulate from the left: "78" gives 7 * 16 + 8 = 120.
        value = value * 16 + digit;
    }
    // A short code's digit d stands for dd: 0xd * 17.
    return width == 1 ? value * 17 : value;
}

} // namespace

QString colour_code_text(rgb_color c)
{
    // The width of 2 below is only a minimum, so a channel above 255 would print three digits and
    // break the six-digit form.
    const rgb_color k = clamped_color(c);
    return QStringLiteral("%1%2%3")
        .arg(k.r, 2, 16, QLatin1Char('0'))
        .arg(k.g, 2, 16, QLatin1Char('0'))
        .arg(k.b, 2, 16, QLatin1Char('0'));
}

rgb_color parse_colour_code(const QString& text)
{
    if (text.size() != 3 && text.size() != 6)
        return {};
    // The width is 1 or 2 here: "f80" reads as 255, 136, 0.
    const int width = text.size() / 3;
    const int r = channel(text, 0, width);
    const int g = channel(text, 1, width);
    const int b = channel(text, 2, width);
    if (r < 0 || g < 0 || b < 0)
        return {};
    return {r, g, b};
}

const std::array<rgb_color, 10>& preset_colours()
{
    static const std::array<rgb_color, 10> presets{{
        {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {0, 255, 255},
        {255, 0, 255}, {255, 255, 255}, {255, 120, 0}, {108, 0, 255}, {255, 0, 108},
    }};
    return presets;
}
