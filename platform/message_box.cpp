#include "message_box.h"

namespace message_box {
namespace {

handler& current_handler()
{
    static handler answer;
    return answer;
}

} // namespace

std::unique_ptr<QMessageBox> make_box(const request& box)
{
    return std::make_unique<QMessageBox>(box.icon, box.title, box.text, box.buttons);
}

QMessageBox::StandardButton show(const request& box)
{
    if (current_handler())
        return current_handler()(box);
    return static_cast<QMessageBox::StandardButton>(make_box(box)->exec());
}

void set_handler(handler answer)
{
    current_handler() = std::move(answer);
}

} // namespace message_box
