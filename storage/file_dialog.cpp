#include "storage/file_dialog.h"

#include <QFileDialog>

namespace file_dialog {
namespace {

handler& current_handler()
{
    static handler answer;
    return answer;
}

} // namespace

QString choose(const request& dialog)
{
    if (current_handler())
        return current_handler()(dialog);
    if (dialog.kind == purpose::save)
        return QFileDialog::getSaveFileName(dialog.parent, dialog.caption, dialog.directory, dialog.filter);
    return QFileDialog::getOpenFileName(dialog.parent, dialog.caption, dialog.directory, dialog.filter);
}

void set_handler(handler answer)
{
    current_handler() = std::move(answer);
}

} // namespace file_dialog
