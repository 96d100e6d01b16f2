#pragma once

#include "layouts/keyboard_geometry.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

class QLabel;
class keyboard_draw_rect;
class keyboard_key_view;
class key_show_img;

// The clickable picture of the keyboard: one colour swatch per key under a
// picture whose key caps are transparent. Pages colour the swatches; the
// picture reports what the user points at. In pick mode a left click picks
// one key and hovering shows the key's callout; in multi-select mode clicks
// report keys and a drag selects every key whose swatch corner lies inside
// the rubber band.
class keyboard_view : public QWidget
{
    Q_OBJECT

public:
    static constexpr int max_function_texts = 115;

    explicit keyboard_view(QWidget* parent = nullptr);

    void set_key_function_text(int key_number, const QString& text);
    // The text set for a key; empty for a key number out of range.
    QString function_text_of(int key_number) const;
    void set_pick_mode(bool on);
    void set_multi_select_mode(bool on);
    void set_current_color(int r, int g, int b);

    // Hit tests of the four layouts: return the caption of the key under the
    // point and leave its key number and code for last_hit_key_number() and
    // last_hit_fw_code(). The ISO test reads the picture language every time.
    QString point_to_key(int x, int y);
    QString point_to_key_uk(int x, int y);
    QString point_to_key_jp(int x, int y);
    QString point_to_key_kr(int x, int y);

    // Builders of the four layouts: swatches and picture at the given origin.
    // The constructor runs the one of the current layout at (0, 0); running a
    // builder again replaces what the previous run built.
    void init_key_view(int x, int y);
    void init_key_view_uk(int x, int y);
    void init_key_view_jp(int x, int y);
    void init_key_view_kr(int x, int y);

    // Key number <-> firmware code of the layouts (no state of the picture).
    static std::uint8_t key_number_to_fw_code(int key_number);
    static std::uint8_t key_number_to_fw_code_uk(int key_number);
    static std::uint8_t key_number_to_fw_code_jp(int key_number);
    static std::uint8_t key_number_to_fw_code_kr(int key_number);
    static int key_fw_code_to_number(int fw_code);
    static int key_fw_code_to_number_uk(int fw_code);
    static int key_fw_code_to_number_jp(int fw_code);
    static int key_fw_code_to_number_kr(int fw_code);

    int layout() const { return layout_code; }
    int last_hit_key_number() const { return hit_key_number; }
    std::uint8_t last_hit_fw_code() const { return hit_fw_code; }
    keyboard_key_view* key_view(int key_number) const;
    QLabel* picture_label() const { return keyboard_image; }
    key_show_img* callout() const { return key_show_view; }
    keyboard_draw_rect* band() const { return draw_rect_view; }

public slots:
    // One key (with the extra swatches of a key drawn in several parts).
    void change_signle_color(int key_number, int r, int g, int b);
    // Every swatch of the layout; `a` is accepted for the senders' signature.
    void change_all_color(int r, int g, int b, int a);

signals:
    void keyboard_signals(int mode);
    void keyboard_press_title(QString caption);
    void keyboard_press_key_code(char fw_code);
    void keyboard_press_key_number(int key_number);
    void keyboard_customized_left(int key_number);
    void keyboard_customized_right(int key_number);
    void keyboard_can_not_touch();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void build_layout(int layout, int x, int y);
    void init_view();
    QString hit_test(int x, int y);
    QString run_hit_test(int layout, int x, int y, const char* name);
    bool hit_is_pickable() const;
    // The callout names `key_number` with `caption` above the key.
    void show_callout_for(int key_number, const QString& caption);
    void show_callout();
    QString callout_function_text() const;
    void select_keys_in_band(int x, int y);
    void update_color(keyboard_key_view* swatch, int r, int g, int b);

    int layout_code = 0;
    keyboard_draw_rect* draw_rect_view = nullptr;
    std::array<keyboard_key_view*, keyboard_geometry::max_swatches> key_views{};
    key_show_img* key_show_view = nullptr;
    QLabel* keyboard_image = nullptr;
    bool pick_mode = false;
    bool multi_select_mode = false;
    bool dragging = false;
    Qt::MouseButton drag_button = Qt::NoButton;
    int current_r = 0;
    int current_g = 0;
    int current_b = 0;
    std::uint8_t hit_fw_code = 0;
    int hit_key_number = key_none;
    // The key the callout names: the one under the pointer, else the picked one.
    int hover_key_number = key_none;
    int picked_key_number = key_none;
    QString picked_caption;
    std::array<QString, max_function_texts> key_function_text;
    int press_x = 0;
    int press_y = 0;
    int move_x = 0;
    int move_y = 0;
};
