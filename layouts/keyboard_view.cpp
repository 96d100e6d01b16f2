/*
 * Shows the keyboard picture with a colour swatch under each key and turns mouse input into key
 * signals. build_layout() creates the swatches and the picture for a layout code; the colour calls
 * then change swatches by key number and repaint the view once. A mouse position goes through
 * hit_test(), which leaves the key number and code in hit_key_number and hit_fw_code for the
 * handler to read. Pick mode reports a single key and moves the callout, while multi-select mode
 * reports pressed keys and those inside a dragged band; both modes may be on together.
 */
#include "layouts/keyboard_view.h"

#include "app/globals.h"
#include "layouts/key_hit_test.h"
#include "layouts/key_show_img.h"
#include "layouts/key_table.h"
#include "layouts/keyboard_draw_rect.h"
#include "layouts/keyboard_geometry.h"
#include "layouts/keyboard_key_view.h"
#include "layouts/picture_log.h"

#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace {

int clamp_component(int value)
{
    return std::clamp(value, 0, 255);
}

} // namespace

keyboard_view::keyboard_view(QWidget* parent)
    : QWidget(parent)
{
    setGeometry(0, 0, 800, 290);
    // The global code may lie outside the known layouts; the clamped copy is what the view works
    // with from here on.
    layout_code = keyboard_geometry::clamp_layout(keyboard_layout_code);
    if (layout_code != keyboard_layout_code)
        qCDebug(lcPicture) << "keyboard_view() layout code" << keyboard_layout_code << "taken as" << layout_code;
    build_layout(layout_code, 0, 0);
    init_view();
    setMouseTracking(true);
}

// Runs after the first build_layout(), so the callout and the band are created above the swatches
// and the picture.
void keyboard_view::init_view()
{
    key_show_view = new key_show_img(this);
    // The callout stands over the keys above the one it names: a press or a
    // move there belongs to the key under it, not to the callout.
    key_show_view->setAttribute(Qt::WA_TransparentForMouseEvents);
    key_show_view->hide();
    draw_rect_view = new keyboard_draw_rect(this);
    // The band widget covers the view exactly, so mouse positions of the view can be passed to it
    // unchanged.
    draw_rect_view->setGeometry(0, 0, 800, 290);
    draw_rect_view->hide();
}

void keyboard_view::init_key_view(int x, int y)
{
    build_layout(0, x, y);
}

void keyboard_view::init_key_view_uk(int x, int y)
{
    build_layout(1, x, y);
}

void keyboard_view::init_key_view_jp(int x, int y)
{
    build_layout(2, x, y);
}

void keyboard_view::init_key_view_kr(int x, int y)
{
    build_layout(3, x, y);
}

// Replaces all swatches and the picture, shifted by x and y, and can be run again to change the
// layout. Function texts are kept, but colours are lost with the old swatches.
void keyboard_view::build_layout(int layout, int x, int y)
{
    // Slots are cleared as well as deleted, because the next layout may fill fewer of them: after
    // JP with 116 swatches, US fills 111 and the last five must read as null.
    for (keyboard_key_view*& swatch : key_views) {
        delete swatch;
        swatch = nullptr;
    }
    delete keyboard_image;

    layout_code = layout;
    // Key numbers of the previous layout name other keys on this one.
    picked_key_number = key_none;
    hover_key_number = key_none;
    const int count = keyboard_geometry::swatch_count(layout);
    // Siblings created later lie on top, so creating them by rising key number gives the order
    // that keyboard_geometry::stacking_order() starts from.
    for (int k = 0; k < count; ++k) {
        auto* swatch = new keyboard_key_view(this);
        swatch->setGeometry(keyboard_geometry::swatch_rect(layout, k).translated(x, y));
        const QSize painted = keyboard_geometry::paint_size(layout, k);
        // A new swatch already paints the default size, so only other sizes are passed on.
        if (painted != QSize(keyboard_geometry::default_paint_size, keyboard_geometry::default_paint_size))
            swatch->set_key_size(painted.width(), painted.height());
        key_views[size_t(k)] = swatch;
    }
    // Needs both swatches of a pair, so it has to wait until the loop has created them all.
    for (const auto& pair : keyboard_geometry::stack_under_pairs(layout))
        key_views[size_t(pair.first)]->stackUnder(key_views[size_t(pair.second)]);

    // Created after the swatches so that it lies over them.
    keyboard_image = new QLabel(this);
    keyboard_image->setGeometry(QRect(QPoint(x, y), keyboard_geometry::picture_size));
    // Tracking is set per widget. The label covers the keys, so without this a move with no button
    // pressed would not be reported over the picture, and hovering would not work.
    keyboard_image->setMouseTracking(true);
    const QString picture = keyboard_geometry::picture_file(layout, keyboard_picture_language);
    // With no picture file the style sheet stays unset, so no address made of the folder alone is
    // used.
    if (!picture.isEmpty()) {
        keyboard_image->setStyleSheet(QStringLiteral("border-image: url(\"") + application_folder + picture
                                      + QStringLiteral("\"); "));
    }

    // A second run creates its widgets above the callout and the band.
    if (key_show_view) {
        // The callout may still name a key of the previous layout, so it is hidden until the next
        // hover or pick.
        key_show_view->hide();
        key_show_view->raise();
    }
    if (draw_rect_view)
        draw_rect_view->raise();
}

// Null stands both for a number outside the array and for a slot the current layout leaves empty,
// so callers have to test the result.
keyboard_key_view* keyboard_view::key_view(int key_number) const
{
    if (key_number < 0 || key_number >= int(key_views.size()))
        return nullptr;
    return key_views[size_t(key_number)];
}

void keyboard_view::update_color(keyboard_key_view* swatch, int r, int g, int b)
{
    if (swatch)
        swatch->set_color(r, g, b);
}

void keyboard_view::change_signle_color(int key_number, int r, int g, int b)
{
    qCDebug(lcPicture).nospace() << "change_signle_color() count " << key_number << " r " << r << " g " << g
                                 << " b " << b;
    // The limit is the swatch count of the current layout, not the array size: slots beyond it are
    // empty.
    if (key_number < 0 || key_number >= keyboard_geometry::swatch_count(layout_code)) {
        qCDebug(lcPicture) << "change_signle_color() no swatch" << key_number << "in layout" << layout_code;
        return;
    }
    // Values out of range are pulled to the nearest end, so 300 becomes 255 and -5 becomes 0.
    r = clamp_component(r);
    g = clamp_component(g);
    b = clamp_component(b);
    update_color(key_views[size_t(key_number)], r, g, b);
    // Parts follow their key: colouring US key 0 also colours 104 and 105. It does not work in
    // reverse, as colouring 104 changes that part alone.
    for (int part : keyboard_geometry::extra_parts(layout_code, key_number))
        update_color(key_views[size_t(part)], r, g, b);
    update();
}

// The last argument is ignored. The loop runs over every swatch number, parts included, so no
// look-up of extra parts is needed.
void keyboard_view::change_all_color(int r, int g, int b, int)
{
    qCDebug(lcPicture).nospace() << "change_signle_color() " << " r " << r << " g " << g << " b " << b;
    r = clamp_component(r);
    g = clamp_component(g);
    b = clamp_component(b);
    const int count = keyboard_geometry::swatch_count(layout_code);
    for (int k = 0; k < count; ++k)
        update_color(key_views[size_t(k)], r, g, b);
    update();
}

void keyboard_view::set_key_function_text(int key_number, const QString& text)
{
    // The bound is the size of the text table, not the swatch count, so a text can be stored for a
    // number the current layout does not show.
    if (key_number < 0 || key_number >= max_function_texts) {
        qCDebug(lcPicture) << "set_key_function_text() no key" << key_number;
        return;
    }
    key_function_text[size_t(key_number)] = text;
    // The callout shows what the key does now, not what it did when the
    // pointer last passed over it.
    if (key_number == hover_key_number)
        key_show_view->set_function_text(callout_function_text());
}

void keyboard_view::set_pick_mode(bool on)
{
    pick_mode = on;
}

void keyboard_view::set_multi_select_mode(bool on)
{
    multi_select_mode = on;
}

void keyboard_view::set_current_color(int r, int g, int b)
{
    current_r = r;
    current_g = g;
    current_b = b;
}

// Tests against layout 0 whatever layout is built. Like its three siblings it overwrites the
// stored hit; hit_test() picks the one that matches layout_code.
QString keyboard_view::point_to_key(int x, int y)
{
    return run_hit_test(0, x, y, "point_to_key()");
}

QString keyboard_view::point_to_key_uk(int x, int y)
{
    return run_hit_test(1, x, y, "point_to_key_uk()");
}

QString keyboard_view::point_to_key_jp(int x, int y)
{
    return run_hit_test(2, x, y, "point_to_key_jp()");
}

QString keyboard_view::point_to_key_kr(int x, int y)
{
    return run_hit_test(3, x, y, "point_to_key_kr()");
}

// Only the caption is returned; code and key number stay in the members until the next hit test,
// and in pick mode each mouse move runs one. Callers should read them straight away.
QString keyboard_view::run_hit_test(int layout, int x, int y, const char* name)
{
    const key_hit_test::key_hit hit = key_hit_test::hit_test(layout, keyboard_picture_language, x, y);
    hit_fw_code = hit.code;
    hit_key_number = hit.key_number;
    qCDebug(lcPicture) << name << char(hit_fw_code);
    return hit.caption;
}

QString keyboard_view::hit_test(int x, int y)
{
    switch (layout_code) {
    case 0:
        return point_to_key(x, y);
    case 1:
        return point_to_key_uk(x, y);
    case 2:
        return point_to_key_jp(x, y);
    default:
        return point_to_key_kr(x, y);
    }
}

// Picking needs both a key number and a code. Multi-select asks for the number alone, so a key
// without a code can still be reported there.
bool keyboard_view::hit_is_pickable() const
{
    return hit_key_number != key_none && hit_fw_code != input_code_none;
}

void keyboard_view::mousePressEvent(QMouseEvent* event)
{
    qCDebug(lcPicture) << "mousePressEvent()_by keyboard view";
    const int x = event->pos().x();
    const int y = event->pos().y();
    // Only the left button picks, while multi-select also takes the right one.
    const bool picks = pick_mode && event->button() == Qt::LeftButton;
    if (!picks && !multi_select_mode)
        return;
    const QString caption = hit_test(x, y);

    if (picks) {
        // A press that hits nothing pickable leaves the earlier pick in place.
        if (!hit_is_pickable()) {
            emit keyboard_can_not_touch();
        } else {
            // The pick is stored and the callout moved before the signals go out, so a slot that
            // runs directly already meets the new state. leaveEvent() needs number and caption to
            // bring the callout back.
            picked_key_number = hit_key_number;
            picked_caption = caption;
            show_callout_for(hit_key_number, caption);
            emit keyboard_press_key_number(hit_key_number);
            emit keyboard_press_title(caption);
            emit keyboard_press_key_code(char(hit_fw_code));
        }
    }

    if (multi_select_mode) {
        if (hit_key_number != key_none) {
            if (event->button() == Qt::LeftButton)
                emit keyboard_customized_left(hit_key_number);
            else if (event->button() == Qt::RightButton)
                emit keyboard_customized_right(hit_key_number);
        }
        // The drag starts even when the press hit no key, so a band can be opened from a gap
        // between keys.
        dragging = true;
        drag_button = event->button();
        press_x = x;
        press_y = y;
    }
}

void keyboard_view::mouseMoveEvent(QMouseEvent* event)
{
    qCDebug(lcPicture) << "keyboard_mouseMoveEvent";
    const int x = event->pos().x();
    const int y = event->pos().y();
    if (pick_mode) {
        const QString caption = hit_test(x, y);
        qCDebug(lcPicture) << "keyboard_mouseMoveEvent " << hit_key_number << " " << hover_key_number;
        qCDebug(lcPicture) << "keyboard_mouseMoveEvent " << hit_key_number << char(hit_fw_code);
        if (!hit_is_pickable())
            key_show_view->hide();
        else
            show_callout_for(hit_key_number, caption);
    }
    // Without a press seen in this mode there is no starting point, so plain moves draw no band.
    if (multi_select_mode && dragging) {
        draw_rect_view->show();
        move_x = x;
        move_y = y;
        // The size keeps its sign: a press at (100, 80) and a move to (60, 50) pass -40 and -30.
        draw_rect_view->change_draw_rect(press_x, press_y, move_x - press_x, move_y - press_y);
    }
}

// A number outside the table gives an empty text, which callout_function_text() treats like a key
// without a function.
QString keyboard_view::function_text_of(int key_number) const
{
    if (key_number < 0 || key_number >= max_function_texts)
        return {};
    return key_function_text[size_t(key_number)];
}

// A key without a function of its own shows its caption twice.
QString keyboard_view::callout_function_text() const
{
    const QString function = function_text_of(hover_key_number);
    return function.isEmpty() ? key_show_view->key_text() : function;
}

void keyboard_view::show_callout_for(int key_number, const QString& caption)
{
    // The order matters: callout_function_text() reads the hover key and may fall back to the
    // caption just set, and show_callout() places the callout by the hover key.
    hover_key_number = key_number;
    key_show_view->set_key_text(caption);
    key_show_view->set_function_text(callout_function_text());
    show_callout();
}

// A pointer that leaves the picture leaves the callout to the picked key:
// it never goes on naming a key the pointer merely passed.
void keyboard_view::leaveEvent(QEvent*)
{
    if (!pick_mode)
        return;
    // Going through show_callout_for() also makes the picked key the hover key again, so a later
    // change of its function text reaches the callout.
    if (picked_key_number == key_none)
        key_show_view->hide();
    else
        show_callout_for(picked_key_number, picked_caption);
}

void keyboard_view::show_callout()
{
    const keyboard_key_view* swatch = key_view(hover_key_number);
    if (!swatch)
        return;
    const QPoint corner = swatch->geometry().topLeft();
    // Places the 75 x 75 callout just above the key. For a swatch at (118, 147) it goes to (95,
    // 71) and ends at row 145, one row short of the swatch, roughly centred on a 27 pixel key.
    key_show_view->setGeometry(corner.x() - 23, corner.y() - 76, 75, 75);
    key_show_view->raise();
    key_show_view->show();
}

void keyboard_view::mouseReleaseEvent(QMouseEvent* event)
{
    qCDebug(lcPicture) << "mouseReleaseEvent()";
    if (draw_rect_view->isVisible())
        draw_rect_view->hide();
    if (multi_select_mode && dragging) {
        // The band is closed at the release point, which may differ from the last move. A click
        // without movement gives a band of no extent, so it selects nothing beyond what the press
        // reported.
        select_keys_in_band(event->pos().x(), event->pos().y());
        dragging = false;
    }
}

// A key is selected when the top-left corner of its swatch lies strictly
// inside the band, whichever corner the drag went toward. The keys are
// reported in ascending order with the signal of the button that dragged.
void keyboard_view::select_keys_in_band(int x, int y)
{
    const int left = std::min(press_x, x);
    const int right = std::max(press_x, x);
    const int top = std::min(press_y, y);
    const int bottom = std::max(press_y, y);
    // The limit must not exceed the swatch count, because the loop uses each slot without a null
    // test.
    const int limit = keyboard_geometry::band_selection_limit(layout_code);
    for (int k = 0; k < limit; ++k) {
        // The corner comes from the widget, so it already includes the offset given to
        // build_layout(). With US at offset 0, a drag between (60, 140) and (120, 180) reports 28,
        // 29, 30, 42 and 43, in either direction.
        const QPoint corner = key_views[size_t(k)]->geometry().topLeft();
        if (corner.x() <= left || corner.x() >= right || corner.y() <= top || corner.y() >= bottom)
            continue;
        if (drag_button == Qt::RightButton)
            emit keyboard_customized_right(k);
        else
            emit keyboard_customized_left(k);
    }
}

// This and the seven translations after it only forward to key_table. None looks at layout_code,
// so the caller has to choose the one for its layout.
std::uint8_t keyboard_view::key_number_to_fw_code(int key_number)
{
    return key_table::key_number_to_fw_code(key_number);
}

std::uint8_t keyboard_view::key_number_to_fw_code_uk(int key_number)
{
    return key_table::key_number_to_fw_code_uk(key_number);
}

std::uint8_t keyboard_view::key_number_to_fw_code_jp(int key_number)
{
    return key_table::key_number_to_fw_code_jp(key_number);
}

std::uint8_t keyboard_view::key_number_to_fw_code_kr(int key_number)
{
    return key_table::key_number_to_fw_code_kr(key_number);
}

// The way back from code to key number, again with one function per layout, since the same key
// number can name different keys on two layouts.
int keyboard_view::key_fw_code_to_number(int fw_code)
{
    return key_table::key_fw_code_to_number(fw_code);
}

int keyboard_view::key_fw_code_to_number_uk(int fw_code)
{
    return key_table::key_fw_code_to_number_uk(fw_code);
}

int keyboard_view::key_fw_code_to_number_jp(int fw_code)
{
    return key_table::key_fw_code_to_number_jp(fw_code);
}

int keyboard_view::key_fw_code_to_number_kr(int fw_code)
{
    return key_table::key_fw_code_to_number_kr(fw_code);
}
