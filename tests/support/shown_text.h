#pragma once

#include "platform/message_box.h"

#include <QFont>
#include <QLabel>
#include <QtTest>

#include <memory>

// How a box's text shows on screen as the program shows the box: the lines
// it takes (-1 when the box could not be shown), and the width and font they
// wrap in.
struct shown_text
{
    int lines = -1;
    int width = 0;
    QFont font;
};

inline shown_text show_text(const message_box::request& request)
{
    const std::unique_ptr<QMessageBox> box = message_box::make_box(request);
    box->show();
    if (!QTest::qWaitForWindowExposed(box.get()))
        return {};
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    // The height the text needs at the label's width: a box taller than the
    // screen would be cut to it.
    return { label->heightForWidth(label->width()) / label->fontMetrics().lineSpacing(), label->width(),
             label->font() };
}
