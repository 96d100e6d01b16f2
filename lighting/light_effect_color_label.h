#pragma once

#include <QLabel>

// A preset colour swatch of the colour editor: a plain label that reports
// every mouse-button release over it as a click.
class light_effect_color_label : public QLabel
{
    Q_OBJECT
public:
    explicit light_effect_color_label(QWidget* parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
