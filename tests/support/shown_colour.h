#pragma once

#include "layouts/keyboard_view.h"
#include "lighting/light_control_view.h"
#include "lighting/light_effect_view.h"
#include "storage/readini.h"

#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QStringList>

// Where the lighting page shows its current colour: the R, G, B edits, the
// colour code, the colour editor's ring (read from a grab of the page) and
// the keyboard picture (most of its visible swatch area in one grab). Tests
// compare what each shows with the colour APPLY sends.
namespace shown_colour {

// The ring runs left of the palette; this pixel lies on its stroke.
constexpr int ring_x = 517;
constexpr int ring_y = 245;
// Far more pixels than the key caps' transparent parts of a single key.
constexpr int picture_pixels = 5000;

inline QString text_of(const QColor& c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

// The places that show another colour than `expected`, each with what it
// shows; empty when they all agree.
inline QStringList disagreements(light_control_view& page, const QColor& expected)
{
    light_effect_view* editor = page.settings_page();
    const auto edit = [editor](const QString& name) { return editor->findChild<QLineEdit*>(name)->text(); };
    QStringList wrong;
    const QColor edits(edit(QStringLiteral("rgb_edit_0")).toInt(), edit(QStringLiteral("rgb_edit_1")).toInt(),
                       edit(QStringLiteral("rgb_edit_2")).toInt());
    if (edits != expected)
        wrong << QStringLiteral("R, G, B edits ") + text_of(edits);
    const QString code = edit(QStringLiteral("code_edit"));
    if (QColor(QLatin1Char('#') + code) != expected)
        wrong << QStringLiteral("colour code ") + code;

    const QImage shown = page.grab().toImage();
    const QColor ring = shown.pixelColor(ring_x, editor->y() + ring_y);
    if (ring != expected)
        wrong << QStringLiteral("ring ") + text_of(ring);
    const QRect picture = page.picture()->geometry();
    int matching = 0;
    for (int y = picture.top(); y <= picture.bottom(); ++y)
        for (int x = picture.left(); x <= picture.right(); ++x)
            matching += shown.pixelColor(x, y) == expected ? 1 : 0;
    if (matching < picture_pixels)
        wrong << QStringLiteral("picture: only %1 pixels in that colour").arg(matching);
    return wrong;
}

// The colour of the profile's stored lighting record.
inline QColor stored(const QString& profile)
{
    const auto record = readini::readini_profile_light_cmd(profile);
    return QColor(record[3].toInt(), record[4].toInt(), record[5].toInt());
}

} // namespace shown_colour
