#pragma once

#include "platform/eliding_combo.h"

#include <QLoggingCategory>
#include <QRect>
#include <QString>

struct function_list;
class QLabel;
class QWidget;

// Debug lines of the function panels.
Q_DECLARE_LOGGING_CATEGORY(lcFunctionPanels)

// The pieces the function panels are built from: their dark background, a
// caption and a fixed-font, non-editable list.
namespace function_panel_parts {

void set_panel_background(QWidget* panel, const QRect& geometry);
QLabel* add_caption(QWidget* panel, const char* name, const QString& style, const QRect& place);
eliding_combo* add_list(QWidget* panel, const char* name, const QRect& place);

// Appends the captions of a list, each translated in the given context (the
// panel's class name) as it is inserted.
void add_captions(QComboBox* list, const function_list& items, const char* context);

} // namespace function_panel_parts
