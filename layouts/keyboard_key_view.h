#pragma once

#include <QWidget>

// The coloured swatch under one key of the keyboard picture. The picture's
// transparent key cap shows it; the swatch itself paints only its rectangle.
class keyboard_key_view : public QWidget
{
    Q_OBJECT

public:
    explicit keyboard_key_view(QWidget* parent = nullptr);

    // Stores the colour without repainting: the picture repaints itself once
    // after changing any number of swatches.
    void set_color(int r, int g, int b);
    void set_key_size(int w, int h);

    QColor color() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int r = 0;
    int g = 0;
    int b = 0;
    int paint_x = 0;
    int paint_y = 0;
    int paint_w = 28;
    int paint_h = 28;
};
