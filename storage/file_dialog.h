#pragma once

#include <QString>

#include <functional>
#include <memory>

class QFileDialog;
class QWidget;

// Every file dialog of the program goes through here, so that tests can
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

// Shows the modal open or save dialog (make_dialog) and returns the chosen
// path, or "" when the user cancelled. A save dialog asks before replacing
// an existing file.
QString choose(const request& dialog);

// The dialog choose shows, not yet shown: application-modal and kept above
// the parent's window, but not its child, so it never takes on the style
// sheet of the page that opened it.
std::unique_ptr<QFileDialog> make_dialog(const request& dialog);

// Replaces the dialog with a function; an empty function brings the dialog back.
using handler = std::function<QString(const request&)>;
void set_handler(handler answer);

} // namespace file_dialog
