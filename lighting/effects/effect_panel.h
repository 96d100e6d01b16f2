#pragma once

#include "lighting/effects/effect_panel_rows.h"

#include <QPair>
#include <QString>
#include <QVector>
#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;

// Common ground of the twelve effect settings panels: a dark widget with
// white captions, rows of picture option buttons (one lit at a time) and
// 0..4 sliders. A panel describes its rows as data; this class builds them,
// turns clicks and slider moves into setting codes for the panel's own
// signal, lights a row's button for a restored value and sets every caption
// again after a language change.
class effect_panel : public QWidget
{
    Q_OBJECT
public:
    // Sets every caption again through the translation (the panel's class is
    // the context) and re-applies the caption style with the current UI font.
    void retranslate_view();

    // Lights YES or NO of the panel's fan-link row, if it has one, for a
    // link restored from a stored record. Sends nothing.
    void show_fan_link(bool linked);

protected:
    enum class caption_font { ui_font, arial_unicode };
    enum class backdrop { style_sheet, black_palette };

    effect_panel(QWidget* parent, const QRect& geometry,
                 caption_font font = caption_font::ui_font,
                 backdrop fill = backdrop::style_sheet);

    // Builds the row and returns its number for show_option.
    int add_option_row(const panel_option_row& row);
    QSlider* add_slider_row(const panel_slider_row& row);
    QLabel* add_caption(const panel_caption& caption);

    // Every button of the row unlit, then the one shown for `value` lit
    // (none when no button is). Sends nothing.
    void show_option(int row, int value);
    void set_row_visible(int row, bool visible);

    // Caption style in the usual pixel size, for texts that always fit.
    const QString& label_style() const { return label_style_; }

    // Style sheet of a picture under Image/ as a border image on a
    // transparent background.
    static QString picture_style(const QString& picture);

    // The panel's one signal carrying a setting code.
    virtual void send_setting_code(int code) = 0;

private:
    struct option_row_widgets
    {
        panel_option_row data;
        QLabel* caption = nullptr;
        QVector<QPushButton*> buttons;
        QVector<QLabel*> labels;
    };

    void press_option(int row, int index);
    void light_option(int row, int index);
    QString caption_family() const;
    QString current_label_style() const;
    // Sets the translated text in a pixel size that lets it fit its box.
    void show_caption(QLabel* label, const char* text) const;

    // Members in the order the panels hold them: caption style, then the
    // on and off pictures of the option buttons.
    QString label_style_;
    QString on_style_;
    QString off_style_;
    QString held_off_style_;
    caption_font font_;
    QVector<option_row_widgets> option_rows_;
    int fan_link_row_ = -1;
    QVector<QPair<QLabel*, const char*>> captions_;
};
