/*
 * Keeps a pattern's gradient stops in step with the markers that show them. The pattern's presence
 * flags say which positions hold a stop, while marker_stop_ and has_marker_ map slots to
 * positions; moving, adding or deleting a stop updates both. load() or rebuild() comes first,
 * since it decides whether the pattern can be edited and fills the markers. A press then selects a
 * stop, drag_to() moves a middle one, and release() ends the gesture but keeps the selection for
 * recolouring or deletion.
 */
#include "lighting/colour_stop_editor.h"

#include "lighting/lighting_log.h"
#include "lighting/pattern_folder.h"

namespace {

constexpr int zone_width = 10;
constexpr rgb_color new_stop_colour{255, 0, 0};

} // namespace

// The left edge is excluded and the right edge included, so position 1 at 566 takes x from 567 to
// 576. Markers are at least 38 pixels apart, so zones cannot overlap.
int colour_stop_editor::zone_position(int x)
{
    for (int k = 0; k < slot_count; ++k) {
        if (x > stop_x[std::size_t(k)] && x <= stop_x[std::size_t(k)] + zone_width)
            return k;
    }
    return -1;
}

void colour_stop_editor::load(const saved_pattern& pattern, int list_index)
{
    pattern_ = pattern;
    rebuild(list_index);
}

void colour_stop_editor::rebuild(int list_index)
{
    qCDebug(lcLighting) << "re_clier_color() count " << list_index;
    editable_ = list_index >= pattern_folder::first_editable;
    marker_stop_.fill(no_stop);
    has_marker_.fill(false);
    clear_selection();
    stop_count_ = 0;
    // Counted before the early return, so stop_count() also holds for built-in patterns.
    for (int k = 0; k < slot_count; ++k)
        stop_count_ += pattern_.in_use(k) ? 1 : 0;
    if (!editable_)
        return;
    marker_stop_[0] = 0;
    has_marker_[0] = true;
    marker_stop_[last_stop] = last_stop;
    has_marker_[last_stop] = true;
    // Middle stops fill the slots in position order: stops at 3 and 7 go to slots 1 and 2. Later
    // edits can break that order, which is why slot_showing() searches for a position.
    int slot = 1;
    for (int k = 1; k < last_stop; ++k) {
        if (!pattern_.in_use(k))
            continue;
        marker_stop_[std::size_t(slot)] = k;
        has_marker_[std::size_t(slot)] = true;
        ++slot;
    }
}

void colour_stop_editor::clear_selection()
{
    slot_selected_.fill(false);
    selected_marker_ = 0;
    selected_stop_ = 0;
    middle_stop_selected_ = false;
    stop_selected_ = false;
    stop_pressed_ = false;
    drag_enabled_ = false;
}

colour_stop_editor::press_result colour_stop_editor::press(int x)
{
    if (!editable_ || stop_count_ < 2)
        return press_result::nothing;
    qCDebug(lcLighting) << "----select color ----";
    const int k = zone_position(x);
    if (k < 0 || !pattern_.in_use(k))
        return press_result::nothing;
    if (k == 0 || k == last_stop) {
        select_end(k);
        return press_result::end_selected;
    }
    select_middle(k);
    return stop_selected_ ? press_result::middle_selected : press_result::nothing;
}

void colour_stop_editor::select_end(int position)
{
    slot_selected_.fill(false);
    stop_selected_ = true;
    // An end counts as pressed too, so release() returns true for it although an end cannot be
    // dragged.
    stop_pressed_ = true;
    middle_stop_selected_ = false;
    selected_marker_ = position;   // the end slots show their own positions
    selected_stop_ = position;
    slot_selected_[std::size_t(position)] = true;
}

void colour_stop_editor::select_middle(int position)
{
    qCDebug(lcLighting) << "color_select_btn_point()" << position;
    stop_pressed_ = true;
    middle_stop_selected_ = true;
    slot_selected_.fill(false);
    // The bounds are the nearest stops in use on either side. With stops at 0, 3, 7 and 10,
    // pressing 3 gives bounds 0 and 7, so it can move within 1 to 6. A side without a stop keeps
    // the bound at the position itself, which leaves no room that way.
    drag_left_stop_ = position;
    for (int k = position - 1; k >= 0; --k) {
        if (pattern_.in_use(k)) {
            drag_left_stop_ = k;
            break;
        }
    }
    drag_right_stop_ = position;
    for (int k = position + 1; k <= last_stop; ++k) {
        if (pattern_.in_use(k)) {
            drag_right_stop_ = k;
            break;
        }
    }
    if (drag_left_stop_ == drag_right_stop_)
        return;
    drag_enabled_ = true;
    const int slot = slot_showing(position);
    if (slot < 0)
        return;
    qCDebug(lcLighting) << "color_select_btn_movewhitchone" << slot;
    selected_marker_ = slot;
    selected_stop_ = position;
    slot_selected_[std::size_t(slot)] = true;
    stop_selected_ = true;
}

int colour_stop_editor::slot_showing(int position) const
{
    for (int m = 1; m < last_stop; ++m) {
        if (has_marker_[std::size_t(m)] && marker_stop_[std::size_t(m)] == position)
            return m;
    }
    return -1;
}

bool colour_stop_editor::drag_to(int x)
{
    if (!drag_enabled_ || !stop_selected_)
        return false;
    const int p = zone_position(x);
    // Strict bounds keep a stop from landing on or passing a neighbour, so no two stops share a
    // position. An x outside the zones gives -1, which the left bound rejects because it is at
    // least 0.
    if (p <= drag_left_stop_ || p >= drag_right_stop_ || p == selected_stop_)
        return false;
    const rgb_color c = pattern_.colour(selected_stop_);
    // The stop takes its colour along and keeps its slot: a move from 3 to 5 clears flag 3, sets
    // flag 5 and points the same marker at 5, so selected_marker_ stays valid.
    pattern_.stops.present[std::size_t(selected_stop_)] = false;
    pattern_.set_colour(p, c);
    pattern_.stops.present[std::size_t(p)] = true;
    marker_stop_[std::size_t(selected_marker_)] = p;
    selected_stop_ = p;
    return true;
}

bool colour_stop_editor::release()
{
    if (!stop_pressed_)
        return false;
    drag_enabled_ = false;
    stop_pressed_ = false;
    return true;
}

bool colour_stop_editor::recolour_selected(rgb_color c)
{
    if (!stop_selected_)
        return false;
    pattern_.set_colour(selected_stop_, c);
    return true;
}

int colour_stop_editor::add_stop()
{
    if (!editable_ || stop_count_ >= slot_count)
        return -1;
    // Position and slot are searched separately because they need not match. With middle stops at
    // 1 and 4 in slots 1 and 2, the new stop takes position 2 and slot 3.
    int k = 1;
    while (k < last_stop && pattern_.in_use(k))
        ++k;
    int m = 1;
    while (m < last_stop && has_marker_[std::size_t(m)])
        ++m;
    if (k == last_stop || m == last_stop)
        return -1;
    qCDebug(lcLighting) << " car_park " << k;
    slot_selected_[std::size_t(m)] = false;
    pattern_.stops.present[std::size_t(k)] = true;
    marker_stop_[std::size_t(m)] = k;
    has_marker_[std::size_t(m)] = true;
    qCDebug(lcLighting) << " count " << m;
    pattern_.set_colour(k, new_stop_colour);
    ++stop_count_;
    return m;
}

int colour_stop_editor::delete_selected()
{
    // The marker must exist before its position is used: no_stop is 0, the same value as the left
    // end, so a free slot would otherwise remove the stop at position 0.
    if (!middle_stop_selected_ || selected_marker_ < 1 || selected_marker_ >= last_stop
        || !has_marker_[std::size_t(selected_marker_)])
        return -1;
    // Copied because clear_selection() resets selected_marker_ before the slot is returned.
    const int slot = selected_marker_;
    qCDebug(lcLighting) << "color_del_btn_function" << slot;
    const int position = marker_stop_[std::size_t(slot)];
    pattern_.stops.present[std::size_t(position)] = false;
    qCDebug(lcLighting) << "color_del_btn_function" << position;
    marker_stop_[std::size_t(slot)] = no_stop;
    has_marker_[std::size_t(slot)] = false;
    --stop_count_;
    clear_selection();
    return slot;
}
