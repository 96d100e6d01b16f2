#pragma once

#include <QString>

#include <functional>

class QWidget;

// Every file dialog of the profile panel goes through here, so that tests can
// answer them instead of blocking on a modal dialog.
namespace file_dialog {

enum class purpose { open, save };

struct request
{
    purpose kind = purpose::open;
    QWidget* parent = nullptr;
    QString caption;
    QString directory;
    QString filter;
};

// Shows the platform's modal open or save dialog and returns the chosen
// path, or "" when the user cancelled.
QString choose(const request& dialog);

// Replaces the dialog with a function; an empty function brings the dialog back.
using handler = std::function<QString(const request&)>;
void set_handler(handler answer);

} // namespace file_dialog
