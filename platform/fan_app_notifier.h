#pragma once

#include <QString>

// Tells the maker's separate fan-lighting application something, the way a
// window message would reach its window: the message number and its two
// parameters over a per-user local socket named after the application's
// window, in the runtime folder. Nobody listening means nothing happens, as
// when the window is not there. Never waits long: the socket is local and
// every step has a short bound.
class fan_app_notifier
{
public:
    explicit fan_app_notifier(const QString& window_title);

    // The socket the application listens on: "<runtime folder>/<title>.socket".
    QString socket_path() const { return socket_path_; }

    // Delivers (message, wparam, lparam) as three big-endian 32-bit numbers.
    // False when nobody took them.
    bool send(quint32 message, qint32 wparam, qint32 lparam) const;

private:
    QString socket_path_;
};
