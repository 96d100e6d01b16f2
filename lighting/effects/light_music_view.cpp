/*
 * Builds the Sound Control panel: a row of mode buttons, the fan link row and six colour swatches.
 * The base class handles the swatches and their selection, so this class stores just the index of
 * the mode row. Setters called from outside pass straight to the base class.
 */
#include "lighting/effects/light_music_view.h"

#include "lighting/effects/effect_panel_log.h"

namespace {

// A MODE button shows the on picture while it is held down.
panel_option_row mode_row()
{
    panel_option_row row{
        "music_change_function",
        {},
        {
            { "effect_zones_music_1_btn_function", 0, 0, { 38, 13 },
              { QT_TRANSLATE_NOOP("light_music_view", "MODE 1"), { 60, 15, 100, 12 } } },
            { "effect_zones_music_2_btn_function", 1, 1, { 188, 13 },
              { QT_TRANSLATE_NOOP("light_music_view", "MODE 2"), { 210, 15, 100, 12 } } },
            { "effect_zones_music_3_btn_function", 2, 2, { 343, 13 },
              { QT_TRANSLATE_NOOP("light_music_view", "MODE 3"), { 365, 15, 100, 12 } } },
        },
        0,
    };
    // Set by name, as the braces above end before this field. That is why the row comes from a
    // function and is not a plain constant like the rows of the other panels.
    row.on_while_pressed = true;
    return row;
}

const panel_caption fan_caption{ QT_TRANSLATE_NOOP("light_music_view", "ZQ RGB SYNC"), { 38, 180, 200, 12 } };

// Clicks in this area that miss every swatch let the selection go.
const QRect swatch_area(86, 66, 237, 79);

// ROW 1 is the top key row. Each caption stands left of its swatch.
const QVector<panel_swatch>& row_swatches()
{
    // Built on the first call and shared by later ones. The order matters, because a swatch's
    // place in the list is its row number: ROW 1 is row 0 with code 70, and ROW 6 is row 5 with
    // code 75. A swatch that is moved should stay within reach of swatch_area, or clicks beside it
    // will not let the selection go.
    static const QVector<panel_swatch> swatches{
        { { QT_TRANSLATE_NOOP("light_music_view", "ROW 1"), { 38, 71, 50, 12 } }, { 90, 65 }, QColor(255, 0, 255) },
        { { QT_TRANSLATE_NOOP("light_music_view", "ROW 2"), { 138, 71, 50, 12 } }, { 190, 65 }, QColor(0, 0, 255) },
        { { QT_TRANSLATE_NOOP("light_music_view", "ROW 3"), { 238, 71, 50, 12 } }, { 290, 65 }, QColor(0, 255, 255) },
        { { QT_TRANSLATE_NOOP("light_music_view", "ROW 4"), { 38, 126, 50, 12 } }, { 90, 120 }, QColor(0, 255, 0) },
        { { QT_TRANSLATE_NOOP("light_music_view", "ROW 5"), { 138, 126, 50, 12 } }, { 190, 120 }, QColor(255, 255, 0) },
        { { QT_TRANSLATE_NOOP("light_music_view", "ROW 6"), { 238, 126, 50, 12 } }, { 290, 120 }, QColor(255, 0, 0) },
    };
    return swatches;
}

} // namespace

light_music_view::light_music_view(QWidget* parent)
    : effect_swatch_panel(parent, { 0, 0, 960, 360 }, swatch_area)
{
    mode_row_ = add_option_row(mode_row());
    // The index is dropped because nothing here changes this row later.
    add_option_row(fan_link_row(fan_caption));
    add_swatches(row_swatches());
}

void light_music_view::music_change_function(int mode)
{
    show_option(mode_row_, mode);
}

void light_music_view::music_color_def()
{
    qCDebug(lcPanels) << "music_color_def()";
    restore_initial_colours();
}

void light_music_view::set_row_color(int r, int g, int b)
{
    // Takes no row number: the colour goes to whichever swatch is selected in the base class.
    set_selected_colour(r, g, b);
}
