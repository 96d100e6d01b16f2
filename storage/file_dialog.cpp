#include "storage/file_dialog.h"

#include "platform/message_box.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QWindow>

namespace file_dialog {
namespace {

handler& current_handler()
{
    static handler answer;
    return answer;
}

// Whether the user may replace what is at path: asked only when a file is
// there.
bool may_replace(const QString& path)
{
    return !QFileInfo::exists(path)
        || message_box::confirm_destructive(
            QCoreApplication::translate("file_dialog", "%1 already exists.\nDo you want to replace it?")
                .arg(QFileInfo(path).fileName()));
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
    window->setDefaultSuffix(dialog.default_suffix);
    // Qt's own replace question takes a bare "y" as Yes; the program asks
    // its own destructive question instead (see choose()).
    window->setOption(QFileDialog::DontConfirmOverwrite, save);
    QWindow* owner = dialog.parent ? dialog.parent->window()->windowHandle() : nullptr;
    if (owner) {
        window->winId();
        window->windowHandle()->setTransientParent(owner);
    }
    return window;
}

QString with_suffix(const QString& path, const QString& suffix)
{
    const QString ending = QLatin1Char('.') + suffix;
    if (path.isEmpty() || suffix.isEmpty() || path.endsWith(ending, Qt::CaseInsensitive))
        return path;
    return path + ending;
}

QString choose(const request& dialog)
{
    if (current_handler())
        return current_handler()(dialog);
    QString typed;
    for (;;) {
        const std::unique_ptr<QFileDialog> window = make_dialog(dialog);
        // After No to the replace question the dialog comes back with the
        // name, as Qt's own question leaves it, so another can be chosen.
        if (!typed.isEmpty())
            window->selectFile(typed);
        if (window->exec() != QDialog::Accepted)
            return QString();
        const QString chosen = window->selectedFiles().value(0);
        if (dialog.kind != purpose::save)
            return chosen;
        // The dialog adds the suffix only while neither the name nor a
        // folder of the path holds a dot ("game v1.2").
        const QString path = with_suffix(chosen, dialog.default_suffix);
        if (may_replace(path))
            return path;
        typed = chosen;
    }
}

void set_handler(handler answer)
{
    current_handler() = std::move(answer);
}

} // namespace file_dialog
