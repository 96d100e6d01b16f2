#pragma once

#include <QBrush>
#include <QImage>
#include <QPalette>
#include <QWidget>

// The main window's background picture as the window shows it, for tests
// that place a page where the window puts it and look at what stays in sight.
namespace main_window_background {

// The window row of the footer line drawn in the picture.
constexpr int footer_line_row = 740;

inline QImage picture()
{
    return QImage(qEnvironmentVariable("Z9_PROGRAM_DIR") + QStringLiteral("/Image/UI Design 2016_Keyboard_out_0.0.png"))
        .scaled(1200, 800, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// Sizes the window as the main window and paints the picture behind it.
inline void paint_behind(QWidget& window, const QImage& background)
{
    QPalette palette = window.palette();
    palette.setBrush(QPalette::Window, QBrush(background));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(1200, 800);
}

} // namespace main_window_background
