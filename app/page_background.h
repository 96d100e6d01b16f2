#pragma once

class QWidget;

// The full-window pages (plug-in prompt, settings, firmware update) cover the
// window's background picture with plain black.
void fill_black_background(QWidget* page);
