#pragma once

#include "lighting/saved_pattern.h"

#include <array>

// The gradient-stop editor without its widgets: the loaded pattern, the 11
// marker slots that show its stops over the gradient bar, the stop selection
// and the dragging of a middle stop. Slot 0 always shows position 0, slot 10
// position 10, slots 1..9 the middle stops in use; x values are the settings
// page's own pixels.
class colour_stop_editor
{
public:
    static constexpr int slot_count = saved_pattern::stop_count;
    static constexpr int last_stop = saved_pattern::last_stop;
    static constexpr int no_stop = 0;   // marker_stop of a free middle slot

    // Marker x of each position; a position's press zone is the ten pixels
    // right of it.
    static constexpr std::array<int, slot_count> stop_x{524, 566, 604, 642, 680, 718, 756, 794, 832, 870, 912};
    static constexpr int marker_y = 105;
    static constexpr int marker_size = 11;

    // The position whose press zone holds x, or -1.
    static int zone_position(int x);

    // What a press on the stop zone did.
    enum class press_result { nothing, end_selected, middle_selected };

    // A pattern was loaded at PATTERN list position `list_index`: the stops
    // are replaced and the selection cleared. Built-in patterns (list
    // positions 0..4) get no markers and take no presses; the others one
    // marker per position in use.
    void load(const saved_pattern& pattern, int list_index);
    // The markers and selection rebuilt for the pattern held now.
    void rebuild(int list_index);

    const saved_pattern& pattern() const { return pattern_; }
    bool editable() const { return editable_; }
    int stop_count() const { return stop_count_; }

    // Marker slots: the position each slot shows, whether it has a marker.
    int marker_stop(int slot) const { return marker_stop_[std::size_t(slot)]; }
    bool has_marker(int slot) const { return has_marker_[std::size_t(slot)]; }
    bool slot_selected(int slot) const { return slot_selected_[std::size_t(slot)]; }

    int selected_marker() const { return selected_marker_; }
    int selected_stop() const { return selected_stop_; }
    bool stop_selected() const { return stop_selected_; }
    bool middle_stop_selected() const { return middle_stop_selected_; }
    bool drag_enabled() const { return drag_enabled_; }

    // A press at x on the stop zone (the caller checks y). Only an editable
    // pattern takes it: an end selects that end, a middle position in use
    // selects its stop and allows dragging it between its neighbours.
    press_result press(int x);

    // A move at x while the button is held: the selected middle stop moves to
    // the middle position whose zone holds x, if that lies strictly between
    // its neighbours. True when it moved.
    bool drag_to(int x);

    // The end of a gesture that began on a marker: the stop's position is
    // committed. True when there was such a gesture (the pattern is then
    // saved and sent, once).
    bool release();

    // The selected stop takes the colour; false when no stop is selected.
    bool recolour_selected(rgb_color c);

    // ADD STOP: a red stop at the lowest free middle position, shown by the
    // lowest free middle slot. Returns that slot, or -1 with all 11 in use
    // (or on a built-in pattern).
    int add_stop();

    // DEL STOP: removes the selected middle stop and clears the selection.
    // Returns the emptied slot, or -1 when no middle stop is selected.
    int delete_selected();

    // No stop selected, no gesture under way.
    void clear_selection();

private:
    void select_end(int position);
    void select_middle(int position);
    int slot_showing(int position) const;

    saved_pattern pattern_;
    bool editable_ = false;
    int stop_count_ = 2;
    std::array<int, slot_count> marker_stop_{};
    std::array<bool, slot_count> has_marker_{};
    std::array<bool, slot_count> slot_selected_{};
    int selected_marker_ = 0;
    int selected_stop_ = 0;
    bool middle_stop_selected_ = false;
    bool stop_selected_ = false;
    bool stop_pressed_ = false;
    int drag_left_stop_ = 0;
    int drag_right_stop_ = 0;
    bool drag_enabled_ = false;
};
