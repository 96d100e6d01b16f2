#include "link/keyboard_goodbye.h"

#include "link/link_log.h"
#include "link/usb_drive_write.h"

#include <QTimer>

#include <algorithm>
#include <utility>

keyboard_goodbye::keyboard_goodbye(writer write, QObject* parent)
    : QObject(parent)
    , write_(std::move(write))
{
}

void keyboard_goodbye::start(std::chrono::milliseconds within)
{
    if (running_)
        return;
    running_ = true;
    deadline_.setRemainingTime(within);
    try_once();
}

// A try waits for the keyboard up to what is left of the time, and at least
// as long as a retry of a stalled keyboard, so a healthy one always has time
// to take it.
void keyboard_goodbye::try_once()
{
    const qint64 left = deadline_.remainingTime();
    const auto timeout_ms = unsigned(std::clamp<qint64>(left, usb_drive_write::stalled_retry_timeout_ms,
                                                        keyboard_times::in_use().write_timeout.count()));
    const int result = write_(make_keyboard_command(0x41, 0x00), timeout_ms);
    if (result == LIBUSB_ERROR_TIMEOUT && !deadline_.hasExpired()) {
        qCDebug(lcLink) << "goodbye not taken yet, written again";
        QTimer::singleShot(0, this, &keyboard_goodbye::try_once);
        return;
    }
    running_ = false;
    qCDebug(lcLink) << "goodbye" << (result >= 0 ? "taken" : "not taken");
    emit done(result >= 0);
}
