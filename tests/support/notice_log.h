#pragma once

#include "platform/message_box.h"

#include <QStringList>

// Notes the text of every message box shown while it lives and answers it
// with Ok, or Yes where a question offers no Ok, so no test waits on a
// modal box.
class notice_log
{
public:
    notice_log()
    {
        message_box::set_handler([this](const message_box::request& box) {
            texts << box.text;
            return box.buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Yes;
        });
    }
    ~notice_log() { message_box::set_handler({}); }
    notice_log(const notice_log&) = delete;
    notice_log& operator=(const notice_log&) = delete;

    QStringList texts;
};
