/*
 * Polls every 10 ms until a modal message box has the focus, types the letter once, and judges the
 * result on the next tick before closing the box.
 */
#include "tests/support/bare_letter_probe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QWindow>
#include <QtTest>

bare_letter_probe::bare_letter_probe()
{
    connect(&timer_, &QTimer::timeout, this, &bare_letter_probe::look);
    timer_.start(10);
}

void bare_letter_probe::look()
{
    if (!typed_) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || QGuiApplication::focusWindow() != box->windowHandle())
            return;
        box_ = box;
        text_ = box->text();
        typed_ = true;
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Y);
        return;
    }
    // A letter shortcut presses its button at once and clicks it a moment
    // later.
    timer_.stop();
    // box_ is a QPointer and turns null if the box was deleted meanwhile; that counts as not held,
    // as does any button still down.
    held_ = box_ && box_->isVisible();
    if (box_) {
        for (QAbstractButton* button : box_->buttons())
            held_ = held_ && !button->isDown();
    }
    if (box_ && box_->isVisible())
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
}
