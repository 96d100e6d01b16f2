#include "message_box.h"

namespace message_box {
namespace {

handler& current_handler()
{
    static handler answer;
    return answer;
}

} // namespace

QMessageBox::StandardButton show(const request& box)
{
    if (current_handler())
        return current_handler()(box);
    QMessageBox dialog(box.icon, box.title, box.text, box.buttons);
    return static_cast<QMessageBox::StandardButton>(dialog.exec());
}

void set_handler(handler answer)
{
    current_handler() = std::move(answer);
}

} // namespace message_box
