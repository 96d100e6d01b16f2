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

// The suffix of profile and macro export files, which the imports list.
inline const QString export_suffix = QStringLiteral("ini");

struct request
{
    purpose kind = purpose::open;
    QWidget* parent = nullptr;
    QString caption;
    QString directory;
    QString filter;
    // Added to a name that does not end in it, so a saved file matches the
    // filter the opening dialog shows ("ini" for the export files).
    QString default_suffix;
};

// Shows the modal open or save dialog (make_dialog) and returns the chosen
// path, or "" when the user cancelled. A save dialog adds the default
// suffix to a name that does not end in it and asks before replacing an
// existing file.
QString choose(const request& dialog);

// The dialog choose shows, not yet shown: application-modal and kept above
// the parent's window, but not its child, so it never takes on the style
// sheet of the page that opened it.
std::unique_ptr<QFileDialog> make_dialog(const request& dialog);

// path with "." + suffix added unless it ends in it already, in any case
// (and suffix is not empty): "team.red" gives "team.red.ini", "Team.INI"
// stays.
QString with_suffix(const QString& path, const QString& suffix);

// Replaces the dialog with a function; an empty function brings the dialog back.
using handler = std::function<QString(const request&)>;
void set_handler(handler answer);

} // namespace file_dialog
