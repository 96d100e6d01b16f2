#pragma once

#include <QWidget>

// The transparent overlay that draws the rubber band while keys are selected
// by dragging.
class keyboard_draw_rect : public QWidget
{
    Q_OBJECT

public:
    explicit keyboard_draw_rect(QWidget* parent = nullptr);

    // The band from the press point; width and height are negative when the
    // pointer is left of or above it.
    void change_draw_rect(int x, int y, int w, int h);

    QRect band() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int rect_x = 0;
    int rect_y = 0;
    int rect_w = 0;
    int rect_h = 0;
};
