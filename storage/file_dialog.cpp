#include "storage/file_dialog.h"

#include <QFileDialog>
#include <QWindow>

namespace file_dialog {
namespace {

handler& current_handler()
{
    static handler answer;
    return answer;
}

} // namespace

std::unique_ptr<QFileDialog> make_dialog(const request& dialog)
{
    // A dialog takes on the style sheets of its parents, and the dark pages'
    // sheets left its texts black on black: without a parent it keeps the
    // application's own readable look, and stays modal and above the page.
    auto window = std::make_unique<QFileDialog>(nullptr, dialog.caption, dialog.directory, dialog.filter);
    window->setWindowModality(Qt::ApplicationModal);
    const bool save = dialog.kind == purpose::save;
    window->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    window->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QWindow* owner = dialog.parent ? dialog.parent->window()->windowHandle() : nullptr;
    if (owner) {
        window->winId();
        window->windowHandle()->setTransientParent(owner);
    }
    return window;
}

QString choose(const request& dialog)
{
    if (current_handler())
        return current_handler()(dialog);
    const std::unique_ptr<QFileDialog> window = make_dialog(dialog);
    if (window->exec() != QDialog::Accepted)
        return QString();
    return window->selectedFiles().value(0);
}

void set_handler(handler answer)
{
    current_handler() = std::move(answer);
}

} // namespace file_dialog
